// The board's objects the game and the puzzles share: cameras, board, squares, marks and pieces.
#include "BoardScene.h"

#include "BoardArt.h"
#include "BoardSquares.h"
#include "PieceArt.h"
#include "UiParts.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Renderers.h"
#include "host/gui/Design.h"

using namespace host;

namespace {

// Of the objects built here, only the 64 squares go on this layer, so a pick limited to it passes
// over the frame, the table and the marks.
constexpr int kBoardLayer = 8;

// The camera's object starts inactive, so none of the four draws until BoardView::ShowView
// switches one on. Field of view and orthographic size are both set, and the flag decides which of
// them applies.
Camera& AddCamera(Scene& scene, const char* name, Vec3 position, Vec3 euler, bool orthographic) {
  GameObject& object = scene.createObject(name);
  object.localPosition = position;
  object.localEulerAngles = euler;
  Camera& camera = object.addComponent<Camera>();
  camera.orthographic = orthographic;
  camera.fieldOfView = 55;
  camera.orthographicSize = 0.5f;
  camera.background = design::Current().background;
  object.setActive(false);
  return camera;
}

// Mesh and material are shared, not copied: one box serves all 64 squares, and a later change to a
// material shows on every object that uses it.
GameObject& MeshObject(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vec3 position, GameObject* parent = nullptr) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.localPosition = position;
  object.addComponent<MeshFilter>().mesh = std::move(mesh);
  object.addComponent<MeshRenderer>().material = std::move(material);
  return object;
}

}  // namespace

BoardCameraFit& BuildBoardScene(Scene& scene, GameObject& controller, GameSceneContent& content) {
  Host& h = scene.host();
  content.piecesMeshes = piece_art::Meshes();
  content.piecesSprites = piece_art::Sprites(h.fonts());
  content.piecesMaterials = piece_art::Materials();
  // The squares and the rim in the colours chosen in the options screen.
  const BoardTheme& theme = BoardArt::theme(h);
  // Slots 0 to 2 belong to the board. The pieces' materials start at slot 3, where BoardView adds
  // the value of the piece's colour.
  content.piecesMaterials[0]->color = theme.light;
  content.piecesMaterials[1]->color = theme.dark;
  content.piecesMaterials[2]->color = theme.frame;
  // The marks' colours, with how much of the square shows through.
  content.targetMaterial = piece_art::MakeMaterial("TargetMark", Color::rgb(0x1e5a2a, 0.5f), false);
  // BoardView::Tint takes nothing but the colour from the mark materials, and a mark whose
  // material is null stays hidden.
  content.lastMoveMaterial = piece_art::MakeMaterial("LastMoveMark", Color::rgb(0xe0b93a, 0.5f), false);
  // Violet: a hue no board art has, so the hint shows on the Ocean board's blue too.
  content.hintMaterial = piece_art::MakeMaterial("HintMark", Color::rgb(0xa84dff, 0.6f), false);
  content.selectedMaterial = piece_art::MakeMaterial("SelectedMark", Color::rgb(0x3fa34d, 0.6f), false);
  content.checkMaterial = piece_art::MakeMaterial("CheckMark", Color::rgb(0xff2a1a, 0.9f), false);
  content.hoverMaterial = piece_art::MakeMaterial("Rollover", Color::rgb(0xffffff, 0.75f), false);

  // From White's side the camera looks along +z from behind rank 1 (negative z).
  content.Camera3dWhite = &AddCamera(scene, "Camera3dWhite", {0, 0.66f, -0.6f}, {50, 0, 0}, false);
  // Mirrors White's camera: z changes sign and the yaw turns by 180 degrees, which brings rank 8
  // near and puts the h-file on the left.
  content.Camera3dBlack = &AddCamera(scene, "Camera3dBlack", {0, 0.66f, 0.6f}, {50, 180, 0}, false);
  content.Camera2dWhite = &AddCamera(scene, "Camera2dWhite", {0, 1, 0}, {90, 0, 0}, true);
  content.Camera2dBlack = &AddCamera(scene, "Camera2dBlack", {0, 1, 0}, {90, 180, 0}, true);
  auto& fit = controller.addComponent<BoardCameraFit>();
  fit.cameras[0] = content.Camera3dWhite;
  fit.cameras[1] = content.Camera3dBlack;
  fit.cameras[2] = content.Camera2dWhite;
  fit.cameras[3] = content.Camera2dBlack;

  const auto& materials = content.piecesMaterials;
  // The frame's top is at -0.021 + 0.015 = -0.006 and the squares' top at -0.006 + 0.006 = 0, so
  // the squares rise above the rim and pieces stand at height 0. Eight squares of 0.1 leave a rim
  // of 0.05 on each side of the 0.9 frame.
  GameObject& board =
      MeshObject(scene, "board3D", Mesh::box("BoardFrame", {0.9f, 0.03f, 0.9f}), materials[2], {0, -0.021f, 0});
  content.board3D = &board;
  GameObject& table = MeshObject(scene, "Table", Mesh::box("Table", {12, 0.01f, 12}),
                                 piece_art::MakeMaterial("Table", design::Current().tableTop), {0, -0.045f, 0});
  // Only the table is listed, so BoardView::Show3DObjects hides it in 2D while the frame stays.
  content.HideGameObjects = {&table};

  auto squareMesh = Mesh::box("Square", {0.1f, 0.012f, 0.1f});
  piece_art::MarkSprites marks = piece_art::MakeMarkSprites();
  content.squareSprite = marks.square;
  content.glowSprite = marks.glow;
  content.dotSprite = marks.dot;
  content.ringSprite = marks.ring;
  // Flat on the squares, under the pieces: drawn before them, and in 3D seen around their feet.
  auto flatMark = [&](std::string name, std::shared_ptr<Sprite> sprite, Vec3 at) -> GameObject& {
    GameObject& mark = scene.createObject(std::move(name));
    mark.localPosition = at;
    mark.localEulerAngles = {90, 0, 0};
    auto& renderer = mark.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.setEnabled(false);
    return mark;
  };
  for (int i = 0; i < 64; ++i) {
    int column = i % 8, row = i / 8;
    Vec3 c = SquareCentre(i);
    // An even sum is a light square: a8 (index 0) gives 0 + 0, while a1 (index 56) gives 0 + 7 and
    // is dark.
    GameObject& square = MeshObject(scene, std::to_string(i), squareMesh,
                                    (column + row) % 2 == 0 ? materials[0] : materials[1], {c.x, -0.006f, c.z});
    square.layer = kBoardLayer;
    auto& collider = square.addComponent<BoxCollider>();
    collider.size = {0.1f, 0.012f, 0.1f};
    collider.index = i;  // what a tap on it picks
    // The flat marks lie at separate small heights so that overlapping ones do not compete for the
    // same depth: square marks 0.0004, selection 0.0006, pointer 0.0008, targets 0.001, letters
    // 0.0012.
    content.squareMarks[static_cast<std::size_t>(i)] =
        &flatMark("mark" + std::to_string(i), marks.square, {c.x, 0.0004f, c.z});
  }
  content.squareSelected = &flatMark("squareSelected", marks.square, {0, 0.0006f, 0});
  content.squareRollover = &flatMark("squareRollover", marks.frame, {0, 0.0008f, 0});
  for (int i = 0; i < 64; ++i) {
    Vec3 c = SquareCentre(i);
    c.y = 0.001f;
    content.targetMarks[static_cast<std::size_t>(i)] = &flatMark("target" + std::to_string(i), marks.dot, c);
  }
  for (int i = 0; i < 16; ++i) {
    // Indices 0 to 7 give a to h and 8 to 15 give 1 to 8; BoardView::PlaceCoordinates relies on
    // this order.
    char label = i < 8 ? static_cast<char>('a' + i) : static_cast<char>('1' + i - 8);
    content.coordinates[static_cast<std::size_t>(i)] = &flatMark(
        std::string("coordinate").append(1, label), piece_art::CoordinateSprite(h.fonts(), label), {0, 0.0012f, 0});
    content.coordinates[static_cast<std::size_t>(i)]->getComponent<SpriteRenderer>()->setEnabled(true);
  }
  // The piece a capture takes, fading where it stood (one for each view).
  content.takenPiece3D = &scene.createObject("takenPiece3D");
  content.takenPiece3D->localEulerAngles = {270, 0, 0};
  content.takenPiece3D->addComponent<MeshFilter>();
  content.takenPiece3D->addComponent<MeshRenderer>().setEnabled(false);
  content.takenPiece2D = &flatMark("takenPiece2D", nullptr, {});
  // BoardView::Rebuild destroys every child of this object before making the pieces, so anything
  // else parented here would go too.
  content.Pieces = &scene.createObject("Pieces");
  return fit;
}

void BuildPromotionPanel(Scene& scene, GameSceneContent& content, const std::string& target) {
  GameObject& panel =
      ui::Card(scene, "PromoteImage", {0.15f, 0.33f, 0.7f, 0.36f}, design::Current().surface).gameObject();
  ui::Text(scene, "PromoteTitle", {0.15f, 0.34f, 0.7f, 0.06f}, "Promote to", &panel, 24);
  const char* names[4] = {"Queen", "Rook", "Bishop", "Knight"};
  for (int i = 0; i < 4; ++i) {
    // One string is both the button's name and the message it sends. The last button starts at
    // 0.17 + 0.51 = 0.68 and ends at 0.83, inside the card's right edge at 0.85.
    ui::Button(scene, std::string("Promo") + names[i], {0.17f + 0.17f * static_cast<float>(i), 0.41f, 0.15f, 0.12f},
               names[i], target, std::string("Promo") + names[i], &panel);
  }
  ui::Button(scene, "PromoCancel", {0.36f, 0.56f, 0.28f, 0.11f}, "Cancel", target, "PromoCancel", &panel);
  content.PromoteImage = &panel;
  // Hiding the parent takes the title and the buttons with it, so showing the chooser needs one
  // call.
  panel.setActive(false);
}
