#include "PieceArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/gui/FontFace.h"

using namespace host;

namespace piece_art {
namespace {

using Profile = std::vector<std::pair<float, float>>;

Profile withFoot(const Profile& body) {
  Profile profile = {{0.032f, 0}, {0.032f, 0.006f}, {0.027f, 0.009f}, {0.022f, 0.013f}};
  profile.insert(profile.end(), body.begin(), body.end());
  return profile;
}

// Appends a box (centre, half sizes, turned by `tilt` radians about x) to a mesh
// standing along +z, with flat normals.
void appendBox(Mesh& mesh, Vec3 centre, Vec3 half, float tilt) {
  auto turn = [&](Vec3 v) {
    float c = std::cos(tilt), s = std::sin(tilt);
    return Vec3{v.x, v.y * c - v.z * s, v.y * s + v.z * c};
  };
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    Vec3 u = std::abs(n.x) > 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 w = cross(n, u);
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      Vec3 local{(n.x + u.x * a + w.x * b) * half.x, (n.y + u.y * a + w.y * b) * half.y,
                 (n.z + u.z * a + w.z * b) * half.z};
      mesh.vertices.push_back({centre + turn(local), turn(n), {}});
    }
    // Both windings, so the box shows whichever way the renderer culls.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u}) mesh.indices.push_back(base + i);
  }
  mesh.markChanged();
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> Meshes() {
  std::vector<std::shared_ptr<Mesh>> meshes;
  meshes.push_back(Mesh::lathe("pawn", withFoot({{0.012f, 0.030f}, {0.018f, 0.033f}, {0.011f, 0.037f},
                                                 {0.015f, 0.045f}, {0.013f, 0.053f}, {0.006f, 0.058f}, {0, 0.059f}}), 28));
  auto knight = Mesh::lathe("knight", withFoot({{0.018f, 0.028f}, {0.014f, 0.032f}, {0.0f, 0.033f}}), 28);
  appendBox(*knight, {0, 0.002f, 0.046f}, {0.011f, 0.014f, 0.016f}, -0.25f);  // neck
  appendBox(*knight, {0, -0.010f, 0.062f}, {0.010f, 0.018f, 0.008f}, 0.35f);  // head and muzzle
  appendBox(*knight, {0, 0.006f, 0.074f}, {0.006f, 0.004f, 0.006f}, 0.0f);    // ears
  meshes.push_back(knight);
  meshes.push_back(Mesh::lathe("bishop", withFoot({{0.012f, 0.035f}, {0.017f, 0.038f}, {0.011f, 0.042f},
                                                   {0.015f, 0.056f}, {0.011f, 0.066f}, {0.004f, 0.071f},
                                                   {0.005f, 0.074f}, {0, 0.077f}}), 28));
  meshes.push_back(Mesh::lathe("rook", withFoot({{0.017f, 0.040f}, {0.022f, 0.046f}, {0.022f, 0.058f},
                                                 {0.016f, 0.058f}, {0.016f, 0.053f}, {0, 0.053f}}), 28));
  meshes.push_back(Mesh::lathe("queen", withFoot({{0.012f, 0.050f}, {0.018f, 0.053f}, {0.012f, 0.057f},
                                                  {0.022f, 0.074f}, {0.012f, 0.077f}, {0.007f, 0.082f},
                                                  {0.004f, 0.086f}, {0, 0.087f}}), 28));
  auto king = Mesh::lathe("king", withFoot({{0.013f, 0.054f}, {0.019f, 0.057f}, {0.013f, 0.061f},
                                            {0.021f, 0.078f}, {0.010f, 0.082f}, {0, 0.083f}}), 28);
  appendBox(*king, {0, 0, 0.092f}, {0.003f, 0.003f, 0.010f}, 0);   // the cross
  appendBox(*king, {0, 0, 0.094f}, {0.009f, 0.003f, 0.003f}, 0);
  meshes.push_back(king);
  return meshes;
}

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name();
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> GlyphSprite(FontLibrary& fonts, char32_t glyph, std::string name, Color ink, Color outline,
                                    int size) {
  auto texture = std::make_shared<Texture>(name, size, size);
  auto face = fonts.face("DejaVuSans");
  if (!face) return SpriteOf(texture);
  FontFace::Bitmap bitmap = face->rasterize(glyph, static_cast<float>(size) * 0.82f);
  const int rim = std::max(2, size / 40);
  int left = (size - bitmap.width) / 2, top = (size - bitmap.height) / 2;
  auto coverage = [&](int x, int y) -> float {
    int bx = x - left, by = y - top;
    if (bx < 0 || by < 0 || bx >= bitmap.width || by >= bitmap.height) return 0;
    return bitmap.coverage[static_cast<std::size_t>(by * bitmap.width + bx)] / 255.0f;
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float inner = coverage(x, y), outer = 0;
      for (int dy = -rim; dy <= rim && outer < 1; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
          if (dx * dx + dy * dy <= rim * rim) outer = std::max(outer, coverage(x + dx, y + dy));
        }
      }
      if (outer <= 0) continue;
      Color c{ink.r * inner + outline.r * (1 - inner), ink.g * inner + outline.g * (1 - inner),
              ink.b * inner + outline.b * (1 - inner), outer};
      texture->setPixel(x, y, c);
    }
  }
  texture->markChanged();
  auto sprite = SpriteOf(texture);
  // 2.56 world units wide at any size: most of a square at the pieces' scale of 0.03.
  sprite->pixelsPerUnit = static_cast<float>(size) / 2.56f;
  return sprite;
}

std::vector<std::shared_ptr<Sprite>> Sprites(FontLibrary& fonts) {
  // The solid glyphs U+265F pawn, U+265E knight, U+265D bishop, U+265C rook, U+265B queen, U+265A king.
  const char32_t glyphs[6] = {U'\u265F', U'\u265E', U'\u265D', U'\u265C', U'\u265B', U'\u265A'};
  const char* names[6] = {"Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int colour = 0; colour < 2; ++colour) {
    for (int i = 0; i < 6; ++i) {
      bool white = colour == 0;
      sprites.push_back(GlyphSprite(fonts, glyphs[i], std::string(white ? "White" : "Black") + names[i],
                                    white ? Color::rgb(0xfaf6ec) : Color::rgb(0x1c1c20),
                                    white ? Color::rgb(0x202024) : Color::rgb(0xd8d2c4)));
    }
  }
  return sprites;
}

std::shared_ptr<Material> MakeMaterial(std::string name, Color color, bool lit) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  material->lit = lit;
  return material;
}

std::vector<std::shared_ptr<Material>> Materials() {
  return {MakeMaterial("LightSquare", Color::rgb(0xe8d5b0)), MakeMaterial("DarkSquare", Color::rgb(0x9a6a44)),
          MakeMaterial("Frame", Color::rgb(0x4a2e1c)), MakeMaterial("WhitePieces", Color::rgb(0xf2ede2)),
          MakeMaterial("BlackPieces", Color::rgb(0x2e2e34))};
}

std::shared_ptr<Sprite> BoardPicture(std::string name, bool flat, Color light, Color dark) {
  const int size = 128, cell = size / 8;
  auto texture = std::make_shared<Texture>(name, size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The 3D picture leans back: rows shrink toward the top.
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      if (!flat) {
        float t = fy / size, width = 0.6f + 0.4f * t;
        fx = (fx - size / 2.0f) / width + size / 2.0f;
        if (fx < 0 || fx >= size) continue;
      }
      int cx = static_cast<int>(fx) / cell, cy = static_cast<int>(fy) / cell;
      texture->setPixel(x, y, (cx + cy) % 2 == 0 ? light : dark);
    }
  }
  texture->markChanged();
  return SpriteOf(texture);
}

}  // namespace piece_art
