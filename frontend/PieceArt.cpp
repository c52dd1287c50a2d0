/*
 * Makes the game's pictures and materials in code. The painters fill a texture pixel by pixel,
 * call markChanged() once the pixels are set, and wrap it with SpriteOf(); pixelsPerUnit then
 * fixes the size in the world apart from the texture's resolution. Pieces and coordinate labels
 * share the glyph painter, the marks share one sampler that takes a shape function, and the board
 * picture can be painted again on the texture it already has.
 */
#include "PieceArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "PieceMeshes.h"
#include "host/gui/FontFace.h"

using namespace host;

namespace piece_art {

std::vector<std::shared_ptr<Mesh>> Meshes() { return piece_meshes::Make(); }

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  // The name is read before the move below, which leaves `texture` null. The texture passed in
  // must not be null.
  sprite->name = texture->name();
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> GlyphSprite(FontLibrary& fonts, char32_t glyph, std::string name, Color ink, Color outline,
                                    int size, float fill) {
  auto texture = std::make_shared<Texture>(name, size, size);
  auto face = fonts.face("DejaVuSans");
  // Without the font the sprite comes back with nothing painted and its pixelsPerUnit unset here,
  // so callers still get a valid pointer.
  if (!face) return SpriteOf(texture);
  FontFace::Bitmap bitmap = face->rasterize(glyph, static_cast<float>(size) * fill);
  // The outline's width in pixels: 3 for a texture of 128, and 2 for one of 64, where the division
  // alone would give 1.
  const int rim = std::max(2, size / 40);
  int left = (size - bitmap.width) / 2, top = (size - bitmap.height) / 2;
  // The glyph's coverage from 0 to 1 at a texture pixel, and 0 outside its bitmap, so the rim
  // search below may reach past the edges.
  auto coverage = [&](int x, int y) -> float {
    int bx = x - left, by = y - top;
    if (bx < 0 || by < 0 || bx >= bitmap.width || by >= bitmap.height) return 0;
    return bitmap.coverage[static_cast<std::size_t>(by * bitmap.width + bx)] / 255.0f;
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float inner = coverage(x, y), outer = 0;
      // Finds the strongest coverage within a disc of radius `rim`, which spreads the glyph
      // outward by that much. The disc includes the pixel itself, so `outer` is not less than
      // `inner`; full coverage ends the search early.
      for (int dy = -rim; dy <= rim && outer < 1; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
          if (dx * dx + dy * dy <= rim * rim) outer = std::max(outer, coverage(x + dx, y + dy));
        }
      }
      if (outer <= 0) continue;
      // `inner` mixes ink over outline and `outer` is the alpha: inside the glyph the pixel is
      // pure ink, in the rim pure outline, and at the glyph's edge a blend of both.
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
  // The order is what callers index by: colour * 6 + piece, so the Black queen is 6 + 4 = 10. Both
  // colours use the same solid glyphs and differ only in ink and outline.
  for (int colour = 0; colour < 2; ++colour) {
    for (int i = 0; i < 6; ++i) {
      bool white = colour == 0;
      sprites.push_back(GlyphSprite(fonts, glyphs[i], std::string(white ? "White" : "Black") + names[i],
                                    white ? Color::rgb(0xfaf6ec) : Color::rgb(0x1c1c20),
                                    white ? Color::rgb(0x202024) : Color::rgb(0xd8d2c4), 128, 0.94f));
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
  // Ivory and ebony: both shine, the dark one more, and a rim of light keeps
  // its outline on the dark squares; each piece casts a soft shadow.
  auto white = MakeMaterial("WhitePieces", Color::rgb(0xe2d3b0));
  white->specular = 0.22f;
  white->shininess = 24;
  // A fill from the viewer too: faces turned to the player (the knight's head) stay ivory, not grey.
  white->rim = 0.4f;
  white->contactShadow = 0.042f;
  auto black = MakeMaterial("BlackPieces", Color::rgb(0x2b2421));
  black->specular = 0.7f;
  black->shininess = 48;
  black->rim = 0.5f;
  black->contactShadow = 0.042f;
  // Callers find a material by its place here, so the order must stay.
  return {MakeMaterial("LightSquare", Color::rgb(0xe8d5b0)), MakeMaterial("DarkSquare", Color::rgb(0x9a6a44)),
          MakeMaterial("Frame", Color::rgb(0x4a2e1c)), white, black};
}

namespace {
// A mark whose coverage at each point is `shape`(distance from the centre, x,
// y), all in units of half the texture.
std::shared_ptr<Sprite> MarkSprite(std::string name, float (*shape)(float d, float x, float y)) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>(std::move(name), kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Four samples a pixel for smooth edges.
      float cover = 0;
      for (float oy : {0.25f, 0.75f}) {
        for (float ox : {0.25f, 0.75f}) {
          // Maps the sample point to -1..1 across the texture: pixel 0 at offset 0.25 gives 0.25 /
          // 32 - 1, about -0.99. Each of the four samples adds a quarter of the coverage.
          float u = (static_cast<float>(x) + ox) / (kSize / 2.0f) - 1,
                v = (static_cast<float>(y) + oy) / (kSize / 2.0f) - 1;
          cover += shape(std::sqrt(u * u + v * v), u, v) / 4;
        }
      }
      texture->setPixel(x, y, Color{1, 1, 1, std::clamp(cover, 0.0f, 1.0f)});
    }
  }
  texture->markChanged();
  auto sprite = SpriteOf(texture);
  // 640 pixels to a world unit, so the 64 pixels span 0.1, one square. A change of kSize keeps
  // that width.
  sprite->pixelsPerUnit = kSize / 0.1f;
  return sprite;
}
}  // namespace

MarkSprites MakeMarkSprites() {
  MarkSprites m;
  m.square = MarkSprite("MarkSquare", [](float, float, float) { return 1.0f; });
  m.dot = MarkSprite("MarkDot", [](float d, float, float) { return d < 0.3f ? 1.0f : 0.0f; });
  m.ring = MarkSprite("MarkRing", [](float d, float, float) { return d > 0.8f && d < 0.98f ? 1.0f : 0.0f; });
  m.frame = MarkSprite(
      "MarkFrame", [](float, float x, float y) { return std::max(std::abs(x), std::abs(y)) > 0.88f ? 1.0f : 0.0f; });
  // Full strength up to 0.15 from the centre, then an even fall: 0.15 is left at the middle of
  // each side and nothing in the corners, where the distance is about 1.41.
  m.glow = MarkSprite("MarkGlow", [](float d, float, float) { return std::clamp(1.15f - d, 0.0f, 1.0f); });
  return m;
}

std::shared_ptr<Sprite> CoordinateSprite(FontLibrary& fonts, char label) {
  auto sprite = GlyphSprite(fonts, static_cast<char32_t>(label), std::string("Coordinate").append(1, label),
                            Color::rgb(0xf6efdd), Color::rgb(0x2a1c10), 64);
  // Replaces the scale GlyphSprite() set for pieces: the whole texture is now 0.042 wide, and the
  // default fill of 0.82 makes the em about 0.034.
  sprite->pixelsPerUnit = 64 / 0.042f;
  return sprite;
}

std::shared_ptr<Sprite> BoardPicture(std::string name, bool flat, Color light, Color dark) {
  auto texture = std::make_shared<Texture>(name, 128, 128);
  PaintBoardPicture(*texture, flat, light, dark);
  return SpriteOf(texture);
}

void PaintBoardPicture(Texture& texture, bool flat, Color light, Color dark) {
  // The width serves for both directions, so the texture must be square, and at least 8 pixels
  // wide or `cell` would be 0 and divide below. At 128 a cell is 16 pixels.
  const int size = texture.width(), cell = size / 8;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The 3D picture leans back: rows shrink toward the top.
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      if (!flat) {
        float t = fy / static_cast<float>(size), width = 0.6f + 0.4f * t;
        // Stretches x about the middle to find the board column under this pixel. In the top row
        // the board is 0.6 of the width: at 128, x = 20 maps to about -9 and is skipped, x = 64
        // stays 64.
        fx = (fx - static_cast<float>(size) / 2.0f) / width + static_cast<float>(size) / 2.0f;
        // Pixels beside the leaning board keep what they had. The slant does not depend on the
        // colours, so painting again covers the same pixels and leaves no old colour behind.
        if (fx < 0 || fx >= static_cast<float>(size)) continue;
      }
      // The row comes from the unchanged y, so the leaning board's rows get narrower toward the
      // top but keep equal heights.
      int cx = static_cast<int>(fx) / cell, cy = static_cast<int>(fy) / cell;
      texture.setPixel(x, y, (cx + cy) % 2 == 0 ? light : dark);
    }
  }
  texture.markChanged();
}

}  // namespace piece_art
