#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "HostTestSupport.h"

namespace host {
namespace {

using testing::HeadlessHost;

constexpr std::uint32_t kBoardLayer = layerBit(8);  // the mask 256

struct Picking : ::testing::Test {
  HeadlessHost h;
  testing::BoardCameras cameras{};
  void SetUp() override {
    h.loadScene("Board", [this](Scene& scene) {
      testing::buildBoard(scene);
      cameras = testing::addBoardCameras(scene);
    });
  }
  void use(Camera* camera) {
    for (Camera* c : {cameras.white3d, cameras.black3d, cameras.white2d, cameras.black2d}) {
      c->gameObject().setActive(c == camera);
    }
  }
  Vec2 screen() const {
    return {static_cast<float>(h.host->screenWidth()), static_cast<float>(h.host->screenHeight())};
  }
  std::string hitAt(Vec2 point) {
    auto hit = h.host->raycastFromScreen(point, 100, kBoardLayer);
    if (!hit) return "none";
    EXPECT_EQ(std::to_string(hit->collider->index), hit->object->name()) << "the hit names its collider";
    return hit->object->name();
  }
};

TEST_F(Picking, TheRayThroughEverySquaresCentreHitsThatSquareFromEveryCamera) {
  for (Camera* camera : {cameras.white3d, cameras.black3d, cameras.white2d, cameras.black2d}) {
    use(camera);
    ASSERT_EQ(h.host->activeCamera(), camera);
    for (int i = 0; i < 64; ++i) {
      Vec2 point = camera->worldToScreenPoint(testing::squareCentre(i), screen());
      EXPECT_EQ(hitAt(point), std::to_string(i)) << camera->gameObject().name() << " square " << i;
    }
  }
}

TEST_F(Picking, WorksOnOtherScreenShapes) {
  for (auto [w, h2] : {std::pair{720, 1280}, std::pair{2048, 1536}, std::pair{320, 480}}) {
    h.platform.setScreenSize(w, h2);
    for (Camera* camera : {cameras.white3d, cameras.black2d}) {
      use(camera);
      for (int i : {0, 7, 27, 56, 63}) {
        Vec2 point = camera->worldToScreenPoint(testing::squareCentre(i), screen());
        EXPECT_EQ(hitAt(point), std::to_string(i)) << w << "x" << h2 << " square " << i;
      }
    }
  }
}

TEST_F(Picking, SquaresAtTheScreensEdgesAreHit) {
  use(cameras.white2d);  // the board fills the screen's height: its outer ranks touch the edges
  float w = screen().x, hgt = screen().y;
  EXPECT_EQ(hitAt({w / 2 - 1, 0.5f}), "3");                   // top edge: rank 8, d-file
  EXPECT_EQ(hitAt({w / 2 + 1, hgt - 0.5f}), "60");            // bottom edge: rank 1, e-file
  EXPECT_EQ(hitAt({w / 2 - 0.5f * hgt + 1, 1}), "0");         // top left corner of the board: a8
  EXPECT_EQ(hitAt({w / 2 + 0.5f * hgt - 1, hgt - 1}), "63");  // bottom right: h1
  EXPECT_EQ(hitAt({1, hgt / 2}), "none");                     // left of the board
  use(cameras.black2d);
  EXPECT_EQ(hitAt({w / 2 - 1, 0.5f}), "60");  // Black sees rank 1 at the top, mirrored
}

TEST_F(Picking, WhiteSeesTheAFileOnTheLeftAndBlackOnTheRight) {
  for (Camera* camera : {cameras.white3d, cameras.white2d}) {
    EXPECT_LT(camera->worldToScreenPoint(testing::squareCentre(56), screen()).x,
              camera->worldToScreenPoint(testing::squareCentre(63), screen()).x);
    // Rank 8 (row 0) is the far side: higher on the screen.
    EXPECT_LT(camera->worldToScreenPoint(testing::squareCentre(0), screen()).y,
              camera->worldToScreenPoint(testing::squareCentre(56), screen()).y);
  }
  for (Camera* camera : {cameras.black3d, cameras.black2d}) {
    EXPECT_GT(camera->worldToScreenPoint(testing::squareCentre(56), screen()).x,
              camera->worldToScreenPoint(testing::squareCentre(63), screen()).x);
  }
}

TEST_F(Picking, LayerMaskDistanceAndActiveFlagsFilterHits) {
  use(cameras.white2d);
  Vec2 centre = cameras.white2d->worldToScreenPoint(testing::squareCentre(27), screen());
  // A collider on another layer above the square does not hide it from the board mask.
  GameObject& cover = h.host->scene().createObject("cover");
  cover.layer = 5;
  cover.localPosition = {testing::squareCentre(27).x, 0.5f, testing::squareCentre(27).z};
  cover.addComponent<BoxCollider>().size = {0.3f, 0.01f, 0.3f};
  EXPECT_EQ(hitAt(centre), "27");
  auto any = h.host->raycastFromScreen(centre, 100, 0xffffffffu);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->object->name(), "cover");   // the nearest, when every layer counts
  EXPECT_NEAR(any->distance, 0.485f, 1e-3);  // rays start on the near plane, 0.01 ahead

  EXPECT_FALSE(h.host->raycastFromScreen(centre, 0.9f, kBoardLayer));  // the board is 1 below the camera
  GameObject* square = h.host->scene().find("27");
  square->setActive(false);
  EXPECT_EQ(hitAt(centre), "none");
  square->setActive(true);
  square->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(hitAt(centre), "none");
}

TEST_F(Picking, NoActiveCameraMeansNoHit) {
  use(nullptr);
  EXPECT_EQ(h.host->activeCamera(), nullptr);
  EXPECT_EQ(hitAt({640, 360}), "none");
}

TEST_F(Picking, RotatedAndScaledCollidersAreHitWhereTheyAre) {
  GameObject& bar = h.host->scene().createObject("bar");
  bar.layer = 8;
  bar.localPosition = {0, 0.2f, 0};
  bar.localEulerAngles = {0, 45, 0};
  bar.localScale = {2, 1, 1};
  bar.addComponent<BoxCollider>().size = {0.2f, 0.01f, 0.02f};  // 0.4 long after scaling, along the diagonal
  Ray down{{0.12f, 1, -0.12f}, {0, -1, 0}};                     // on the turned bar's axis
  auto hit = raycast(h.host->scene(), down, 10, kBoardLayer);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "bar");
  EXPECT_NEAR(hit->point.y, 0.205f, 1e-3);
  Ray offAxis{{0.12f, 1, 0.12f}, {0, -1, 0}};  // the other diagonal misses the bar
  auto miss = raycast(h.host->scene(), offAxis, 10, kBoardLayer);
  ASSERT_TRUE(miss);
  EXPECT_NE(miss->object->name(), "bar");
}

}  // namespace
}  // namespace host
