// The game scene "MainScene": board, cameras, pieces, markers, panels and the controller.
#include <string>

#include "AudioState.h"
#include "BoardArt.h"
#include "BoardCameraFit.h"
#include "BoardSquares.h"
#include "ChessScenes.h"
#include "GamePlay.h"
#include "GameScreenLayout.h"
#include "PieceArt.h"
#include "SceneController.h"
#include "ScreenLayout.h"
#include "StoreNotice.h"
#include "UiParts.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Renderers.h"
#include "host/gui/Design.h"

using namespace host;

namespace {

constexpr int kBoardLayer = 8;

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

GameObject& MeshObject(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vec3 position, GameObject* parent = nullptr) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.localPosition = position;
  object.addComponent<MeshFilter>().mesh = std::move(mesh);
  object.addComponent<MeshRenderer>().material = std::move(material);
  return object;
}

void BuildMenuPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& panel = ui::Panel(scene, "Menu", {}, design::Current().surface);
  panel.fadesIn = true;
  GameScreenLayout::Overlay overlay{&panel, nullptr, {}};
  GameObject& menu = panel.gameObject();
  content.Menu = &menu;
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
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
      {"OfferDrawButton", "Offer a Draw", "OfferDraw", nullptr},
      {"ResignButton", "Resign", "Resign", nullptr},
      {"MenuReviewButton", "Review", "ReviewGame", nullptr},
      {"MainMenuButton", "Main Menu", "GoToMainMenu", nullptr},
      {"CloseMenuButton", "Close", "ToggleMenu", nullptr},
  };
  for (const Entry& entry : entries) {
    auto button = ui::Button(scene, entry.name, {}, entry.label, "GamePlay", entry.operation, &menu);
    overlay.buttons.push_back(button);
    if (entry.text != nullptr) *entry.text = button.label;
  }
  layout.overlays.push_back(std::move(overlay));
  menu.setActive(false);
}

void BuildPromotionPanel(Scene& scene, GameSceneContent& content) {
  GameObject& panel =
      ui::Panel(scene, "PromoteImage", {0.15f, 0.33f, 0.7f, 0.36f}, design::Current().surface).gameObject();
  ui::Text(scene, "PromoteTitle", {0.15f, 0.34f, 0.7f, 0.06f}, "Promote to", &panel, 24);
  const char* names[4] = {"Queen", "Rook", "Bishop", "Knight"};
  for (int i = 0; i < 4; ++i) {
    ui::Button(scene, std::string("Promo") + names[i], {0.17f + 0.17f * static_cast<float>(i), 0.41f, 0.15f, 0.12f},
               names[i], "GamePlay", std::string("Promo") + names[i], &panel);
  }
  ui::Button(scene, "PromoCancel", {0.36f, 0.56f, 0.28f, 0.11f}, "Cancel", "GamePlay", "PromoCancel", &panel);
  content.PromoteImage = &panel;
  panel.setActive(false);
}

// A card beside or below the board at the end of a game (the final position stays
// in view): the result with its reason, the ways on and the next opponent offered.
void BuildEndPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& background = ui::Panel(scene, "EndPanel", {}, design::Current().surface);
  background.fadesIn = true;
  GameObject& panel = background.gameObject();
  content.EndText = &ui::Text(scene, "EndText", {}, "", &panel, 30);
  GameScreenLayout::Overlay overlay{&background, content.EndText, {}, true};
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry entries[] = {
      {"EndNewGameButton", "New Game", "NewGame"},        {"OtherSideButton", "Play the Other Side", "PlayOtherSide"},
      {"EndReviewButton", "Review", "ReviewGame"},        {"ShowBoardButton", "Show the Board", "ShowBoard"},
      {"EndMainMenuButton", "Main Menu", "GoToMainMenu"},
  };
  for (const Entry& entry : entries) {
    overlay.buttons.push_back(ui::Button(scene, entry.name, {}, entry.label, "GamePlay", entry.operation, &panel));
  }
  ui::LabelledButton offer = ui::Button(scene, "OfferButton", {}, "", "GamePlay", "PlayOffered", &panel);
  overlay.buttons.push_back(offer);
  content.OfferButton = &offer.button->gameObject();
  content.OfferText = offer.label;
  content.OfferButton->setActive(false);
  layout.overlays.push_back(std::move(overlay));
  content.EndPanel = &panel;
  panel.setActive(false);
}

// A question over the board: its text, then yes and no.
void BuildConfirmPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& background = ui::Panel(scene, "ConfirmPanel", {}, design::Current().surface);
  background.fadesIn = true;
  GameObject& panel = background.gameObject();
  content.ConfirmText = &ui::Text(scene, "ConfirmText", {}, "", &panel, 28);
  GameScreenLayout::Overlay overlay{&background, content.ConfirmText, {}};
  auto yes = ui::Button(scene, "ConfirmYesButton", {}, "Yes", "GamePlay", "ConfirmYes", &panel);
  auto no = ui::Button(scene, "ConfirmNoButton", {}, "No", "GamePlay", "ConfirmNo", &panel);
  content.ConfirmYesText = yes.label;
  content.ConfirmNoText = no.label;
  overlay.buttons = {yes, no};
  layout.overlays.push_back(std::move(overlay));
  content.ConfirmPanel = &panel;
  panel.setActive(false);
}

void BuildPgnPanel(Scene& scene, GameSceneContent& content, ScreenLayout& layout) {
  GameObject& panel = ui::Panel(scene, "PNGMenu", {0.08f, 0.16f, 0.84f, 0.68f}, design::Current().surface).gameObject();
  ui::Text(scene, "PNGTitle", {0.08f, 0.17f, 0.84f, 0.05f}, "Game (PGN)", &panel, 22);
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry entries[] = {{"CopyPNGButton", "Copy", "CopyPNG"},
                           {"ClosePNGButton", "Close", "ClosePNG"},
                           {"SharePNGButton", "Share", "SharePNG"}};
  for (int i = 0; i < 3; ++i) {
    Rect tall{0.1f + 0.28f * static_cast<float>(i), 0.74f, 0.24f, 0.08f};
    Rect wide{0.14f + 0.26f * static_cast<float>(i), 0.72f, 0.2f, 0.1f};
    auto button = ui::Button(scene, entries[i].name, tall, entries[i].label, "GamePlay", entries[i].operation, &panel);
    layout.add(button, tall, wide);
    if (i == 2) content.SharePNGButton = &button.button->gameObject();
  }
  content.PNGMenu = &panel;
  panel.setActive(false);
}

}  // namespace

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
  content.piecesMaterials[0]->color = theme.light;
  content.piecesMaterials[1]->color = theme.dark;
  content.piecesMaterials[2]->color = theme.frame;
  AudioState::applyStoredVolume(h);
  // The marks' colours, with how much of the square shows through.
  content.targetMaterial = piece_art::MakeMaterial("TargetMark", Color::rgb(0x1e5a2a, 0.5f), false);
  content.lastMoveMaterial = piece_art::MakeMaterial("LastMoveMark", Color::rgb(0xe0b93a, 0.5f), false);
  // Violet: a hue no board art has, so the hint shows on the Ocean board's blue too.
  content.hintMaterial = piece_art::MakeMaterial("HintMark", Color::rgb(0xa84dff, 0.6f), false);
  content.selectedMaterial = piece_art::MakeMaterial("SelectedMark", Color::rgb(0x3fa34d, 0.6f), false);
  content.checkMaterial = piece_art::MakeMaterial("CheckMark", Color::rgb(0xff2a1a, 0.9f), false);
  content.hoverMaterial = piece_art::MakeMaterial("Rollover", Color::rgb(0xffffff, 0.75f), false);

  // From White's side the camera looks along +z from behind rank 1 (negative z).
  content.Camera3dWhite = &AddCamera(scene, "Camera3dWhite", {0, 0.66f, -0.6f}, {50, 0, 0}, false);
  content.Camera3dBlack = &AddCamera(scene, "Camera3dBlack", {0, 0.66f, 0.6f}, {50, 180, 0}, false);
  content.Camera2dWhite = &AddCamera(scene, "Camera2dWhite", {0, 1, 0}, {90, 0, 0}, true);
  content.Camera2dBlack = &AddCamera(scene, "Camera2dBlack", {0, 1, 0}, {90, 180, 0}, true);
  auto& fit = controller.addComponent<BoardCameraFit>();
  fit.cameras[0] = content.Camera3dWhite;
  fit.cameras[1] = content.Camera3dBlack;
  fit.cameras[2] = content.Camera2dWhite;
  fit.cameras[3] = content.Camera2dBlack;

  const auto& materials = content.piecesMaterials;
  GameObject& board =
      MeshObject(scene, "board3D", Mesh::box("BoardFrame", {0.9f, 0.03f, 0.9f}), materials[2], {0, -0.021f, 0});
  content.board3D = &board;
  GameObject& table = MeshObject(scene, "Table", Mesh::box("Table", {12, 0.01f, 12}),
                                 piece_art::MakeMaterial("Table", design::Current().tableTop), {0, -0.045f, 0});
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
    GameObject& square = MeshObject(scene, std::to_string(i), squareMesh,
                                    (column + row) % 2 == 0 ? materials[0] : materials[1], {c.x, -0.006f, c.z});
    square.layer = kBoardLayer;
    auto& collider = square.addComponent<BoxCollider>();
    collider.size = {0.1f, 0.012f, 0.1f};
    collider.index = i;  // what a tap on it picks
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
  content.Pieces = &scene.createObject("Pieces");

  controller.addComponent<AudioSource>().clip = AudioClip::knock("MoveSound");

  // The generic layout places the panels that lie over the whole screen; the
  // game's own (GameLayout) the rest, around the board.
  auto& layout = controller.addComponent<ScreenLayout>();
  auto& around = controller.addComponent<GameScreenLayout>();
  around.fit = &fit;
  content.Layout = &around;
  content.TurnText = &ui::Text(scene, "TurnText", {}, "", nullptr, 30);
  around.status = content.TurnText;
  // Whose turn, while the status line shows a message.
  content.TurnStateText = &ui::Text(scene, "TurnStateText", {}, "", nullptr, 26);
  around.turnState = content.TurnStateText;
  around.menu = ui::Button(scene, "MenuButton", {}, "Menu", "GamePlay", "ToggleMenu");
  around.notice = AddStoreNotice(scene).Button();
  // Undo and Hint one tap away, beside the Menu button.
  around.undo = ui::Button(scene, "UndoButton", {}, "Undo", "GamePlay", "Undo");
  content.UndoButton = around.undo.button;
  around.hint = ui::Button(scene, "HintButton", {}, "Hint", "GamePlay", "Hint");
  content.HintButton = around.hint.button;
  // Each side's bar: its name and the pieces it has taken, with the difference in material.
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    std::string colour = side == ChessPieceColor::White ? "White" : "Black";
    auto s = static_cast<std::size_t>(side);
    auto& name = ui::Text(scene, colour + "NameText", {}, colour, nullptr, 24);
    name.alignment = TextAnchor::MiddleLeft;
    name.wordWrap = false;
    auto& captured = ui::Text(scene, colour + "CapturedText", {}, "", nullptr, 24);
    captured.alignment = TextAnchor::MiddleLeft;
    captured.wordWrap = false;
    around.sides[s] = {&name, &captured};
    content.CapturedTexts[s] = &captured;
    content.PlayerNames[s] = &name;
  }
  // The ladder's opponent, after the name of the side at the far edge.
  content.OpponentText = &ui::Text(scene, "OpponentText", {}, "", nullptr, 22);
  content.OpponentText->alignment = TextAnchor::MiddleLeft;
  content.OpponentText->wordWrap = false;
  around.opponent = content.OpponentText;
  // Each side's clock, in its player bar (ShowClocks places it each frame).
  content.BlackClockText = &ui::Text(scene, "BlackClockText", {}, "", nullptr, 26);
  content.WhiteClockText = &ui::Text(scene, "WhiteClockText", {}, "", nullptr, 26);
  content.BlackClockText->gameObject().setActive(false);
  content.WhiteClockText->gameObject().setActive(false);
  BuildMenuPanel(scene, content, around);
  BuildPromotionPanel(scene, content);
  BuildPgnPanel(scene, content, layout);
  BuildEndPanel(scene, content, around);
  BuildConfirmPanel(scene, content, around);

  GameObject& loading = ui::Panel(scene, "LoadingImage", {0, 0, 1, 1}, design::Current().scrim).gameObject();
  ui::Text(scene, "LoadingText", {0, 0.45f, 1, 0.1f}, "Loading...", &loading, 36);
  auto& sceneController = controller.addComponent<SceneController>();
  sceneController.LoadingImage = &loading;
  sceneController.backKeyTaken = [&game] { return game.BackKeyTaken(); };
  game.SetSceneContent(std::move(content));
}
