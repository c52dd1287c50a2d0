// The game scene "MainScene": board, cameras, pieces, markers, panels and the controller.
#include <string>

#include "AudioState.h"
#include "BoardArt.h"
#include "BoardCameraFit.h"
#include "BoardSquares.h"
#include "ChessScenes.h"
#include "GamePlay.h"
#include "PieceArt.h"
#include "SceneController.h"
#include "ScreenLayout.h"
#include "StoreNotice.h"
#include "UiParts.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Renderers.h"

using namespace host;

namespace {

// Has to match the layer in the pointer code's ray mask, layerBit(8). If the two differ, the ray
// passes the squares by and taps find nothing.
constexpr int kBoardLayer = 8;
const Color kPanel = Color::rgb(0x1c232c, 0.94f);

// Sets the values for both projections, and the orthographic flag tells which kind of camera it
// is. The object is left inactive, so building the four cameras does not yet choose a view.
Camera& AddCamera(Scene& scene, const char* name, Vec3 position, Vec3 euler, bool orthographic) {
  GameObject& object = scene.createObject(name);
  object.localPosition = position;
  object.localEulerAngles = euler;
  Camera& camera = object.addComponent<Camera>();
  camera.orthographic = orthographic;
  camera.fieldOfView = 55;
  camera.orthographicSize = 0.5f;
  camera.background = Color::rgb(0x1a1f26);
  object.setActive(false);
  return camera;
}

// Mesh and material are shared pointers, so many objects can use the same ones: the 64 squares
// share one mesh and two materials, and recolouring a material changes every square that uses it.
GameObject& MeshObject(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vec3 position, GameObject* parent = nullptr) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.localPosition = position;
  object.addComponent<MeshFilter>().mesh = std::move(mesh);
  object.addComponent<MeshRenderer>().material = std::move(material);
  return object;
}

// Builds the menu from a table. Each operation is a plain string naming what the button calls on
// GamePlay, so renaming such a method means changing the string too; the compiler does not notice
// a mismatch. Rectangles are x, y, width and height as fractions of the screen, the first for tall
// screens and the second for wide ones.
void BuildMenuPanel(Scene& scene, GameSceneContent& content, ScreenLayout& layout) {
  const Rect tallPanel{0.3f, 0.1f, 0.4f, 0.8f}, widePanel{0.25f, 0.1f, 0.5f, 0.8f};
  auto& panel = ui::Panel(scene, "Menu", tallPanel, kPanel);
  layout.add(&panel, tallPanel, widePanel);
  GameObject& menu = panel.gameObject();
  content.Menu = &menu;
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
    // Where to store the button's label for later changes; null for a button whose caption stays
    // the same.
    TextWidget** text;
  };
  const Entry entries[] = {
      {"NewGameButton", "New Game", "NewGame", nullptr},
      {"SidesButton", "Change Sides", "ChangeSides", nullptr},
      {"DifficultyButton", "Easy Mode", "ChangeDifficulty", &content.DifficultyText},
      {"PlayerButton", "1 Player", "TogglePlayer", &content.PlayerText},
      {"CameraButton", "2D Mode", "ChangeCamera", &content.CameraText},
      {"SoundButton", "Sound On", "ToggleSound", &content.SoundText},
      {"PGNButton", "PGN", "ShowPNG", nullptr},
      {"MainMenuButton", "Main Menu", "GoToMainMenu", nullptr},
      {"CloseMenuButton", "Close", "ToggleMenu", nullptr},
  };
  // One column on tall screens; two on wide ones, where a column of nine would be too short for a finger.
  int i = 0;
  for (const Entry& entry : entries) {
    // The ninth entry, i = 8, starts at 0.115 + 0.692 = 0.807 and ends at 0.882, just inside the
    // panel's lower edge at 0.9. A tenth would not fit without smaller steps.
    Rect tall{0.32f, 0.115f + 0.0865f * static_cast<float>(i), 0.36f, 0.075f};
    // Even entries go left and odd ones right, two to a row: i = 5 lands in the right column at
    // 0.12 + 0.155 * 2 = 0.43. The ninth stands alone at the left and ends at 0.875.
    Rect wide{i % 2 == 0 ? 0.27f : 0.51f, 0.12f + 0.155f * static_cast<float>(i / 2), 0.22f, 0.135f};
    auto button = ui::Button(scene, entry.name, tall, entry.label, "GamePlay", entry.operation, &menu);
    layout.add(button, tall, wide);
    if (entry.text != nullptr) *entry.text = button.label;
    ++i;
  }
  menu.setActive(false);
}

// This panel has a single rectangle and is not added to the layout, so it keeps the same fractions
// on tall and wide screens. GamePlay compares taps with the panel's own rectangle: a press and
// release both outside it cancel the promotion.
void BuildPromotionPanel(Scene& scene, GameSceneContent& content) {
  GameObject& panel = ui::Panel(scene, "PromoteImage", {0.15f, 0.33f, 0.7f, 0.36f}, kPanel).gameObject();
  ui::Text(scene, "PromoteTitle", {0.15f, 0.34f, 0.7f, 0.06f}, "Promote to", &panel, 24);
  const char* names[4] = {"Queen", "Rook", "Bishop", "Knight"};
  for (int i = 0; i < 4; ++i) {
    // The button's name and its operation are the same string, such as "PromoQueen". The fourth
    // button runs from 0.17 + 0.51 = 0.68 to 0.83, within the panel's right edge at 0.85.
    ui::Button(scene, std::string("Promo") + names[i], {0.17f + 0.17f * static_cast<float>(i), 0.41f, 0.15f, 0.12f},
               names[i], "GamePlay", std::string("Promo") + names[i], &panel);
  }
  ui::Button(scene, "PromoCancel", {0.36f, 0.56f, 0.28f, 0.11f}, "Cancel", "GamePlay", "PromoCancel", &panel);
  content.PromoteImage = &panel;
  panel.setActive(false);
}

// Over the board at the end of a game: the result, then the ways on.
void BuildEndPanel(Scene& scene, GameSceneContent& content, ScreenLayout& layout) {
  const Rect tallPanel{0.05f, 0.3f, 0.9f, 0.42f}, widePanel{0.3f, 0.12f, 0.4f, 0.76f};
  auto& background = ui::Panel(scene, "EndPanel", tallPanel, kPanel);
  layout.add(&background, tallPanel, widePanel);
  GameObject& panel = background.gameObject();
  const Rect tallText{0.05f, 0.31f, 0.9f, 0.1f}, wideText{0.3f, 0.13f, 0.4f, 0.14f};
  // Created empty; CheckEndOfGame writes the result here, with a second line when the ladder pays
  // something, and then shows the panel.
  content.EndText = &ui::Text(scene, "EndText", tallText, "", &panel, 30);
  layout.add(content.EndText, tallText, wideText);
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry entries[] = {
      {"EndNewGameButton", "New Game", "NewGame"},
      {"OtherSideButton", "Play the Other Side", "PlayOtherSide"},
      {"ShowBoardButton", "Show the Board", "ShowBoard"},
      {"EndMainMenuButton", "Main Menu", "GoToMainMenu"},
  };
  // Two by two on tall screens, one column on wide ones.
  int i = 0;
  for (const Entry& entry : entries) {
    // The last entry, i = 3, goes to the right column at 0.43 + 0.14 = 0.57 and ends at 0.69,
    // above the panel's edge at 0.72.
    Rect tall{i % 2 == 0 ? 0.07f : 0.51f, 0.43f + 0.14f * static_cast<float>(i / 2), 0.42f, 0.12f};
    // In one column the last entry starts at 0.29 + 0.435 = 0.725 and ends at 0.85, above the
    // panel's edge at 0.88.
    Rect wide{0.33f, 0.29f + 0.145f * static_cast<float>(i), 0.34f, 0.125f};
    layout.add(ui::Button(scene, entry.name, tall, entry.label, "GamePlay", entry.operation, &panel), tall, wide);
    ++i;
  }
  content.EndPanel = &panel;
  panel.setActive(false);
}

// Builds only the frame, the title and the buttons. The game text is drawn by GamePlay::onGUI
// between 0.23 and 0.71 of the height, so the title has to end above that band (0.22) and the
// buttons start below it (0.72 at the earliest).
void BuildPgnPanel(Scene& scene, GameSceneContent& content, ScreenLayout& layout) {
  GameObject& panel = ui::Panel(scene, "PNGMenu", {0.08f, 0.16f, 0.84f, 0.68f}, kPanel).gameObject();
  ui::Text(scene, "PNGTitle", {0.08f, 0.17f, 0.84f, 0.05f}, "Game (PGN)", &panel, 22);
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry entries[] = {
      {"CopyPNGButton", "Copy", "CopyPNG"}, {"ClosePNGButton", "Close", "ClosePNG"}, {"SharePNGButton", "Share", "SharePNG"}};
  for (int i = 0; i < 3; ++i) {
    Rect tall{0.1f + 0.28f * static_cast<float>(i), 0.74f, 0.24f, 0.08f};
    Rect wide{0.14f + 0.26f * static_cast<float>(i), 0.72f, 0.2f, 0.1f};
    auto button = ui::Button(scene, entries[i].name, tall, entries[i].label, "GamePlay", entries[i].operation, &panel);
    layout.add(button, tall, wide);
    // Index 2 is the Share entry, kept because ShowPNG hides it where the platform cannot share.
    // Reordering the table means changing this index.
    if (i == 2) content.SharePNGButton = &button.button->gameObject();
  }
  content.PNGMenu = &panel;
  panel.setActive(false);
}

}  // namespace

// Creates the objects and collects pointers to them in content, which goes to GamePlay in the last
// step. The controller object carries GamePlay together with the sound, layout, camera fit and
// scene components, because GamePlay looks some of these up on its own object.
void BuildMainScene(Scene& scene) {
  Host& h = scene.host();
  GameObject& controller = scene.createObject("GamePlay");
  auto& game = controller.addComponent<GamePlay>();
  GameSceneContent content;
  content.piecesMeshes = piece_art::Meshes();
  content.piecesSprites = piece_art::Sprites(h.fonts());
  content.piecesMaterials = piece_art::Materials();
  // The squares and the rim in the colours chosen in the options screen.
  const BoardTheme& theme = BoardArt::theme(h);
  // Slots 0 and 1 colour the squares and slot 2 the rim, so their order in piecesMaterials matters
  // here and again where the board is built.
  content.piecesMaterials[0]->color = theme.light;
  content.piecesMaterials[1]->color = theme.dark;
  content.piecesMaterials[2]->color = theme.frame;
  AudioState::applyStoredVolume(h);
  // The marks' colours, with how much of the square shows through.
  content.targetMaterial = piece_art::MakeMaterial("TargetMark", Color::rgb(0x1e5a2a, 0.5f), false);
  content.lastMoveMaterial = piece_art::MakeMaterial("LastMoveMark", Color::rgb(0xe0b93a, 0.5f), false);
  content.hintMaterial = piece_art::MakeMaterial("HintMark", Color::rgb(0x2f8fe0, 0.55f), false);
  content.selectedMaterial = piece_art::MakeMaterial("SelectedMark", Color::rgb(0x3fa34d, 0.6f), false);
  content.checkMaterial = piece_art::MakeMaterial("CheckMark", Color::rgb(0xff2a1a, 0.9f), false);
  content.hoverMaterial = piece_art::MakeMaterial("Rollover", Color::rgb(0xffffff, 0.75f), false);

  // From White's side the camera looks along +z from behind rank 1 (negative z).
  content.Camera3dWhite = &AddCamera(scene, "Camera3dWhite", {0, 0.66f, -0.6f}, {50, 0, 0}, false);
  // Black's camera mirrors White's: it stands at positive z and is turned 180 degrees about the
  // vertical axis, so that Black's pieces are the near ones.
  content.Camera3dBlack = &AddCamera(scene, "Camera3dBlack", {0, 0.66f, 0.6f}, {50, 180, 0}, false);
  // Both flat cameras look straight down from the same point; only the half turn puts the other
  // side at the bottom.
  content.Camera2dWhite = &AddCamera(scene, "Camera2dWhite", {0, 1, 0}, {90, 0, 0}, true);
  content.Camera2dBlack = &AddCamera(scene, "Camera2dBlack", {0, 1, 0}, {90, 180, 0}, true);
  auto& fit = controller.addComponent<BoardCameraFit>();
  fit.cameras[0] = content.Camera3dWhite;
  fit.cameras[1] = content.Camera3dBlack;
  fit.cameras[2] = content.Camera2dWhite;
  fit.cameras[3] = content.Camera2dBlack;

  const auto& materials = content.piecesMaterials;
  // The rim's top lies at -0.021 + 0.015 = -0.006, below the squares' top at 0, so the squares
  // stand out of it. Its underside at -0.036 stays clear of the table's top at -0.04.
  GameObject& board = MeshObject(scene, "board3D", Mesh::box("BoardFrame", {0.9f, 0.03f, 0.9f}), materials[2],
                                 {0, -0.021f, 0});
  content.board3D = &board;
  GameObject& table = MeshObject(scene, "Table", Mesh::box("Table", {12, 0.01f, 12}),
                                 piece_art::MakeMaterial("Table", Color::rgb(0x3b4450)), {0, -0.045f, 0});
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
    // The index counts along the rows, so 28 is column 4, row 3. The pointer code splits a tapped
    // index in the same way.
    int column = i % 8, row = i / 8;
    Vec3 c = SquareCentre(i);
    GameObject& square = MeshObject(scene, std::to_string(i), squareMesh,
                                    (column + row) % 2 == 0 ? materials[0] : materials[1], {c.x, -0.006f, c.z});
    square.layer = kBoardLayer;
    auto& collider = square.addComponent<BoxCollider>();
    collider.size = {0.1f, 0.012f, 0.1f};
    collider.index = i;  // what a tap on it picks
    // The squares' top is at 0 and each kind of mark has its own height above it, from 0.0004 here
    // to 0.0012 for the coordinates. On equal heights overlapping marks would compete for the same
    // depth and flicker.
    content.squareMarks[static_cast<std::size_t>(i)] = &flatMark("mark" + std::to_string(i), marks.square, {c.x, 0.0004f, c.z});
  }
  content.squareSelected = &flatMark("squareSelected", marks.square, {0, 0.0006f, 0});
  content.squareRollover = &flatMark("squareRollover", marks.frame, {0, 0.0008f, 0});
  // One dot for each square, since a piece may have many targets at once, whereas the selection
  // and the pointer need a single mark each.
  for (int i = 0; i < 64; ++i) {
    Vec3 c = SquareCentre(i);
    c.y = 0.001f;
    content.targetMarks[static_cast<std::size_t>(i)] = &flatMark("target" + std::to_string(i), marks.dot, c);
  }
  for (int i = 0; i < 16; ++i) {
    // The first eight are the files and the rest the ranks: i = 7 gives 'h', i = 8 gives '1' and i
    // = 15 gives '8'.
    char label = i < 8 ? static_cast<char>('a' + i) : static_cast<char>('1' + i - 8);
    content.coordinates[static_cast<std::size_t>(i)] =
        &flatMark(std::string("coordinate").append(1, label), piece_art::CoordinateSprite(h.fonts(), label), {0, 0.0012f, 0});
    // Unlike the other marks these are visible from the start, so the disabled state set by
    // flatMark is undone.
    content.coordinates[static_cast<std::size_t>(i)]->getComponent<SpriteRenderer>()->setEnabled(true);
  }
  // The piece a capture takes, fading where it stood (one for each view).
  content.takenPiece3D = &scene.createObject("takenPiece3D");
  content.takenPiece3D->localEulerAngles = {270, 0, 0};
  // Mesh and material stay empty here, and the renderer is off until there is a captured piece to
  // show.
  content.takenPiece3D->addComponent<MeshFilter>();
  content.takenPiece3D->addComponent<MeshRenderer>().setEnabled(false);
  content.takenPiece2D = &flatMark("takenPiece2D", nullptr, {});
  content.Pieces = &scene.createObject("Pieces");

  // Has to be on the controller, where ToggleSound looks for it.
  controller.addComponent<AudioSource>().clip = AudioClip::knock("MoveSound");

  // Above the board on tall screens, beside it on wide ones.
  auto& layout = controller.addComponent<ScreenLayout>();
  const Rect tallStatus{0.2f, 0.005f, 0.6f, 0.06f}, tallMenu{0.8f, 0.01f, 0.19f, 0.06f};
  content.TurnText = &ui::Text(scene, "TurnText", tallStatus, "", nullptr, 30);
  layout.add(content.TurnText, tallStatus, {0.01f, 0.03f, 0.18f, 0.2f});
  // Whose turn, while the status line shows a message: left of it on tall screens, under it on wide ones.
  const Rect tallTurn{0.01f, 0.005f, 0.19f, 0.06f};
  // lateUpdate fills this only while it differs from the status line, and turns it red for a
  // check.
  content.TurnStateText = &ui::Text(scene, "TurnStateText", tallTurn, "", nullptr, 26);
  layout.add(content.TurnStateText, tallTurn, {0.01f, 0.23f, 0.18f, 0.1f});
  layout.add(ui::Button(scene, "MenuButton", tallMenu, "Menu", "GamePlay", "ToggleMenu"), tallMenu,
             {0.81f, 0.03f, 0.18f, 0.12f});
  // Below the board on tall screens, under the status on wide ones; the panels open over it.
  AddStoreNotice(scene, layout, {0.03f, 0.88f, 0.94f, 0.1f}, {0.01f, 0.4f, 0.18f, 0.3f});
  // Undo and Hint one tap away: under the Menu button, at least 48 pixels high
  // on a phone either way up.
  const Rect tallUndo{0.6f, 0.075f, 0.19f, 0.06f}, tallHint{0.8f, 0.075f, 0.19f, 0.06f};
  auto undo = ui::Button(scene, "UndoButton", tallUndo, "Undo", "GamePlay", "Undo");
  layout.add(undo, tallUndo, {0.81f, 0.17f, 0.18f, 0.12f});
  content.UndoButton = undo.button;
  auto hint = ui::Button(scene, "HintButton", tallHint, "Hint", "GamePlay", "Hint");
  layout.add(hint, tallHint, {0.81f, 0.31f, 0.18f, 0.12f});
  content.HintButton = hint.button;
  // The ladder's opponent: under the status line on tall screens, under whose turn it is on wide ones.
  const Rect tallOpponent{0.01f, 0.075f, 0.58f, 0.06f};
  content.OpponentText = &ui::Text(scene, "OpponentText", tallOpponent, "", nullptr, 22);
  layout.add(content.OpponentText, tallOpponent, {0.01f, 0.35f, 0.18f, 0.1f});
  BuildMenuPanel(scene, content, layout);
  BuildPromotionPanel(scene, content);
  BuildPgnPanel(scene, content, layout);
  BuildEndPanel(scene, content, layout);

  // Covers the whole screen. It is not switched off here as the other panels are, but handed to
  // the scene controller below.
  GameObject& loading = ui::Panel(scene, "LoadingImage", {0, 0, 1, 1}, Color::rgb(0x10141a)).gameObject();
  ui::Text(scene, "LoadingText", {0, 0.45f, 1, 0.1f}, "Loading...", &loading, 36);
  // GoToMainMenu looks for this component on its own object and loads the menu through it when it
  // is there.
  auto& sceneController = controller.addComponent<SceneController>();
  sceneController.LoadingImage = &loading;
  // Lets the scene controller ask whether a panel used up the back key, so that one press does not
  // close a panel and leave the game as well. The reference to game is good as long as that
  // component lives on the controller.
  sceneController.backKeyTaken = [&game] { return game.BackKeyTaken(); };
  // Has to stay last: the move empties content, and the steps above still read its widgets and
  // materials.
  game.SetSceneContent(std::move(content));
}
