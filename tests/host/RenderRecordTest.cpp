/*
 * Builds small scenes, runs frames and checks what the renderer reports as drawn: mesh, material
 * or sprite by object name, the active camera's name and a sprite's world size. The size check
 * reads the host's last render frame, which holds the transforms; the other tests read the
 * DrawRecord kept by the platform. Pieces share the fixture's mesh, sprite and material.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "HostTestSupport.h"
#include "host/Renderers.h"

namespace host {
namespace {

using testing::HeadlessHost;

struct RenderRecord : ::testing::Test {
  HeadlessHost h;
  std::shared_ptr<Mesh> pawnMesh = Mesh::box("pawn-mesh", {0.05f, 0.05f, 0.05f});
  // The 256 px texture comes out 2.56 units wide, 100 px to a unit, which the scaling test counts
  // on.
  std::shared_ptr<Sprite> pawnSprite =
      std::make_shared<Sprite>(Sprite{"WhitePawnSprite", std::make_shared<Texture>("pawn", 256, 256)});
  std::shared_ptr<Material> whiteMaterial = [] {
    auto m = std::make_shared<Material>();
    m->name = "White";
    return m;
  }();

  GameObject& meshPiece(const std::string& name) {
    GameObject& o = h.host->scene().createObject(name);
    o.addComponent<MeshFilter>().mesh = pawnMesh;
    o.addComponent<MeshRenderer>().material = whiteMaterial;
    return o;
  }
  GameObject& spritePiece(const std::string& name) {
    GameObject& o = h.host->scene().createObject(name);
    o.addComponent<SpriteRenderer>().sprite = pawnSprite;
    return o;
  }
};

TEST_F(RenderRecord, ShowsWhichMeshOrSpriteEachVisibleObjectDraws) {
  meshPiece("p52");
  spritePiece("p12");
  GameObject& hiddenByRenderer = meshPiece("p0");
  hiddenByRenderer.getComponent<Renderer>()->setEnabled(false);  // an empty square's object
  meshPiece("p1").setActive(false);
  GameObject& noMesh = meshPiece("p2");
  // Drops this object's share of the mesh; the other pieces still hold pawnMesh.
  noMesh.getComponent<MeshFilter>()->mesh.reset();

  const DrawRecord& record = h.frame();
  // Of five objects two remain: p0 has its renderer off, p1 is inactive and p2 has no mesh.
  ASSERT_EQ(record.objects.size(), 2u);
  ASSERT_NE(record.findObject("p52"), nullptr);
  EXPECT_EQ(record.findObject("p52")->mesh, "pawn-mesh");
  EXPECT_EQ(record.findObject("p52")->material, "White");
  ASSERT_NE(record.findObject("p12"), nullptr);
  EXPECT_EQ(record.findObject("p12")->sprite, "WhitePawnSprite");
  EXPECT_EQ(record.findObject("p0"), nullptr);
}

TEST_F(RenderRecord, SpritesAreScaledToTheirWorldSize) {
  GameObject& piece = spritePiece("p12");
  piece.localScale = {0.03f, 0.03f, 0.03f};
  h.frames(1);
  const auto& sprites = h.host->lastRenderFrame().sprites;
  ASSERT_EQ(sprites.size(), 1u);
  // The sprite is a unit square about its centre, so the corner at 0.5 lands at 0.5 x 2.56 x 0.03
  // = 0.0384.
  Vec3 corner = sprites[0].world.transformPoint({0.5f, 0.5f, 0});
  EXPECT_NEAR(corner.x, 0.5f * 2.56f * 0.03f, 1e-5);
}

TEST_F(RenderRecord, NamesTheActiveCamera) {
  auto cameras = testing::addBoardCameras(h.host->scene());
  EXPECT_EQ(h.frame().camera, "");  // all four start inactive
  cameras.white3d->gameObject().setActive(true);
  EXPECT_EQ(h.frame().camera, "Camera3dWhite");
  cameras.white3d->gameObject().setActive(false);
  cameras.black2d->gameObject().setActive(true);
  EXPECT_EQ(h.frame().camera, "Camera2dBlack");
  // Camera2dBlack stays active, so here two cameras compete.
  cameras.white2d->gameObject().setActive(true);
  cameras.white2d->depth = 1;  // of two active cameras the deeper one draws
  EXPECT_EQ(h.frame().camera, "Camera2dWhite");
}

// Hides the piece p5 from the GUI pass, as a menu button would.
class Toggle : public ComponentOf<Toggle> {
 public:
  static constexpr std::string_view kKind = "Toggle";
  void onGUI() override {
    if (GameObject* piece = gameObject().scene().find("p5")) piece->getComponent<Renderer>()->setEnabled(false);
  }
};

TEST_F(RenderRecord, AChangeMadeInTheGuiPassShowsInTheSameFrame) {
  meshPiece("p5");
  h.host->scene().createObject("menu").addComponent<Toggle>();
  // The renderer is switched off during onGUI; the object can be missing from this frame only if
  // the scene is gathered after the GUI pass.
  EXPECT_EQ(h.frame().findObject("p5"), nullptr);
}

}  // namespace
}  // namespace host
