// The 3D pieces as the game stands them on the board, and the cameras' fit to the window.
#include <algorithm>
#include <cmath>
#include <set>

#include "BoardArt.h"
#include "GameTestSupport.h"
#include "PieceArt.h"
#include "host/Matrix.h"

namespace {

using chess_testing::GameHarness;

struct Bounds {
  host::Vec3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
  float widestAtY = 0;  // the height of the widest vertex
};

// The mesh's vertices turned as the game places a piece: rotation (270, 0, 0).
Bounds Placed(const host::Mesh& mesh) {
  host::Mat4 placed = host::Mat4::trs({0, 0, 0}, {270, 0, 0}, {1, 1, 1});
  Bounds b;
  float widest = -1;
  for (const host::MeshVertex& v : mesh.vertices) {
    host::Vec3 p = placed.transformPoint(v.position);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    float radius = std::hypot(p.x, p.z);
    if (radius > widest) {
      widest = radius;
      b.widestAtY = p.y;
    }
  }
  return b;
}

TEST(PieceMeshes, SixDistinctWellFormedPiecesStandOnTheirSquareUprightAndFitIt) {
  auto meshes = piece_art::Meshes();
  ASSERT_EQ(meshes.size(), 6u);  // pawn, knight, bishop, rook, queen, king
  std::set<std::string> names;
  std::vector<float> heights;
  for (const auto& mesh : meshes) {
    ASSERT_NE(mesh, nullptr);
    names.insert(mesh->name());
    SCOPED_TRACE(mesh->name());
    ASSERT_FALSE(mesh->vertices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    EXPECT_GE(mesh->indices.size(), 3u * 50);  // a turned solid, not a stand-in box
    for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
    for (const host::MeshVertex& v : mesh->vertices) {
      float length = std::sqrt(v.normal.x * v.normal.x + v.normal.y * v.normal.y + v.normal.z * v.normal.z);
      ASSERT_NEAR(length, 1.0f, 0.01f);
    }
    Bounds b = Placed(*mesh);
    EXPECT_NEAR(b.min.y, 0.0f, 0.002f);  // stands on the board, not below or floating
    float height = b.max.y - b.min.y;
    EXPECT_GT(height, 0.045f);
    EXPECT_LT(height, 0.12f);               // no taller than a square and a bit
    EXPECT_LT(b.widestAtY, 0.3f * height);  // the foot is at the bottom: upright, not upside down
    for (float extent : {b.max.x - b.min.x, b.max.z - b.min.z}) {
      EXPECT_GT(extent, 0.04f);
      EXPECT_LT(extent, 0.095f);  // within its square of 0.1
    }
    EXPECT_NEAR((b.max.x + b.min.x) / 2, 0.0f, 0.01f);  // centred on the square
    EXPECT_NEAR((b.max.z + b.min.z) / 2, 0.0f, 0.01f);
    heights.push_back(height);
  }
  EXPECT_EQ(names.size(), 6u);
  // The king is the tallest, the pawn lower than the bishop, queen and king.
  EXPECT_EQ(std::max_element(heights.begin(), heights.end()) - heights.begin(), 5);
  for (std::size_t taller : {2u, 4u, 5u}) EXPECT_LT(heights[0], heights[taller]);
  // Told apart at a phone's size: the bishop far taller than the pawn,
  // the king's cross clearly over the queen's coronet.
  EXPECT_GT(heights[2], 1.7f * heights[0]);
  EXPECT_GT(heights[5] - heights[4], 0.02f);
}

struct ViewCase {
  int width, height;
  const char* side;
  const char* twoD;
  const char* camera;
};

TEST(BoardCameras, ShowTheWholeBoardFromTheHumansSideInPortraitAndLandscapeWindows) {
  const ViewCase cases[] = {
      {1280, 720, "White", "False", "Camera3dWhite"}, {1280, 720, "Black", "False", "Camera3dBlack"},
      {1280, 720, "White", "True", "Camera2dWhite"},  {1280, 720, "Black", "True", "Camera2dBlack"},
      {720, 1280, "White", "False", "Camera3dWhite"}, {720, 1280, "Black", "False", "Camera3dBlack"},
      {720, 1280, "White", "True", "Camera2dWhite"},  {720, 1280, "Black", "True", "Camera2dBlack"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.camera);
    GameHarness t(c.width, c.height);
    t.store().setString("FEN", Engine::StartFen);
    t.store().setString("Side", c.side);
    t.store().setString("2D", c.twoD);
    t.store().setString("2Player", "True");  // no computer move
    t.open("MainScene");
    host::Camera* camera = t.h.host->activeCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), c.camera);
    host::Vec2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
    // The squares' outer corners and a strip of the frame around them are on the screen.
    for (float x : {-0.42f, 0.42f}) {
      for (float z : {-0.42f, 0.42f}) {
        host::Vec2 p = camera->worldToScreenPoint({x, -0.006f, z}, screen);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, screen.x);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, screen.y);
      }
    }
    // White's first rank is nearest (lowest) for White and farthest for Black,
    // with the a-file on the human's left.
    bool white = std::string(c.side) == "White";
    host::Vec2 a1 = t.squarePoint(GameHarness::square("a1")), h1 = t.squarePoint(GameHarness::square("h1"));
    host::Vec2 a8 = t.squarePoint(GameHarness::square("a8")), h8 = t.squarePoint(GameHarness::square("h8"));
    EXPECT_EQ(a1.y > a8.y, white);
    EXPECT_EQ(a1.x < h1.x, white);
    // Not shrunk to a stamp: the human's first rank spans at least half the narrower side.
    float nearRank = white ? h1.x - a1.x : a8.x - h8.x;
    EXPECT_GE(nearRank, 0.5f * std::min(screen.x, screen.y));
  }
}

// Hue in degrees and saturation (0..1) of a colour.
std::pair<float, float> HueAndSaturation(host::Color c) {
  float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), span = high - low;
  if (span <= 0) return {0, 0};
  float hue = high == c.r   ? std::fmod((c.g - c.b) / span, 6.0f)
              : high == c.g ? (c.b - c.r) / span + 2
                            : (c.r - c.g) / span + 4;
  return {std::fmod(hue * 60 + 360, 360.0f), span / high};
}

// On every board art the hint's squares stand out by their hue (a blue hint
// on blue squares does not), and the last move's by its colour, on the light
// and the dark squares alike.
TEST(BoardMarks, TheHintAndTheLastMoveShowOnEveryBoardArt) {
  GameHarness t;
  t.open("MainScene");
  const GameSceneContent& c = t.game().SceneContent();
  const host::Color hint = c.hintMaterial->color, last = c.lastMoveMaterial->color;
  for (const BoardTheme& theme : BoardArt::themes()) {
    for (host::Color square : {theme.light, theme.dark}) {
      SCOPED_TRACE(std::string(theme.name) + (square == theme.light ? " light" : " dark"));
      auto [squareHue, squareSaturation] = HueAndSaturation(square);
      auto [hintHue, hintSaturation] = HueAndSaturation(hint);
      float apart = std::abs(hintHue - squareHue);
      apart = std::min(apart, 360 - apart);
      EXPECT_GT(hintSaturation, 0.5f);
      if (squareSaturation > 0.2f) {
        EXPECT_GT(apart, 50.0f);
      }
      float a = last.a;
      float distance = std::hypot(a * (last.r - square.r), a * (last.g - square.g), a * (last.b - square.b));
      EXPECT_GT(distance, 0.15f);
    }
  }
}

}  // namespace
