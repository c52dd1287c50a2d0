// The scenes around the game: the main menu, the options screen, and the
// stand-ins that keep build indices 1 to 30 away from the chess screens.
#include "ChessScenes.h"
#include "ExtrasScene.h"
#include "HideSpeechBubble.h"
#include "MainMenu.h"
#include "Options.h"
#include "PieceArt.h"
#include "ScreenLayout.h"
#include "StoreNotice.h"
#include "UiParts.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

namespace {

GameObject& LoadingPicture(Scene& scene) {
  GameObject& loading = ui::Panel(scene, "LoadingImage", {0, 0, 1, 1}, design::Current().scrim).gameObject();
  ui::Text(scene, "LoadingText", {0, 0.45f, 1, 0.1f}, "Loading...", &loading, 36);
  return loading;
}

void PlainCamera(Scene& scene) {
  GameObject& object = scene.createObject("MenuCamera");
  object.addComponent<Camera>().background = design::Current().background;
}

}  // namespace

void BuildMainMenu(Scene& scene, const ChessLinks& links) {
  PlainCamera(scene);
  GameObject& controller = scene.createObject("MainMenu");
  auto& menu = controller.addComponent<MainMenu>();
  menu.followLink = links.follow;
  menu.moreGamesLink = links.moreGames;
  // Landscape (wide) and portrait (tall) arrangements; buttons at least a
  // tenth of a landscape height, finger-sized on a phone held either way.
  auto& layout = controller.addComponent<ScreenLayout>();
  layout.wideAspect = 1;
  const design::Palette& palette = design::Current();
  auto& title = ui::Text(scene, "Title", {0, 0.02f, 1, 0.12f}, "Pocket Chess", nullptr, design::type::kTitle);
  layout.add(&title, {0, 0.03f, 1, 0.08f}, {0, 0.02f, 1, 0.12f});
  // The king stands on the screen's centre line in both arrangements.
  GameObject& king = scene.createObject("TitleKing");
  auto& picture = king.addComponent<ImageWidget>();
  picture.sprite = piece_art::GlyphSprite(scene.host().fonts(), U'\u265A', "TitleKing", Color::rgb(0xfaf6ec),
                                          Color::rgb(0x202024), 256);
  layout.add(&picture, {0.3f, 0.13f, 0.4f, 0.22f}, {0.42f, 0.13f, 0.16f, 0.22f});
  // A column of rows, the main action first: Continue without a stored game and
  // links not configured leave no hole.
  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* target,
                    const char* operation, int row) {
    auto made = ui::Button(scene, name, wide, label, target, operation);
    layout.add(made, tall, wide, row);
    return made;
  };
  const Rect tallContinue{0.15f, 0.4f, 0.7f, 0.1f}, wideContinue{0.3f, 0.37f, 0.4f, 0.11f};
  auto load = button("LoadButton", tallContinue, wideContinue, "Continue", "MainMenu", "LoadGame", 0);
  load.button->color = palette.accent;
  load.button->pressedColor = palette.accentPressed;
  load.label->color = palette.onAccent;
  // The word in the upper part, whom against and the move below it, in the caption size.
  auto upper = [](Rect r) { return Rect{r.x, r.y + r.height * 0.06f, r.width, r.height * 0.54f}; };
  auto lower = [](Rect r) { return Rect{r.x, r.y + r.height * 0.56f, r.width, r.height * 0.4f}; };
  layout.add(load.label, upper(tallContinue), upper(wideContinue), 0);
  auto& detail =
      ui::Text(scene, "ContinueDetail", lower(wideContinue), "", &load.button->gameObject(), design::type::kCaption);
  detail.color = palette.onAccent;
  detail.wordWrap = false;
  layout.add(&detail, lower(tallContinue), lower(wideContinue), 0);
  menu.LoadButton = &load.button->gameObject();
  menu.ContinueDetail = &detail;
  auto newGame = button("NewGameButton", {0.15f, 0.515f, 0.7f, 0.085f}, {0.3f, 0.49f, 0.4f, 0.1f}, "New Game",
                        "MainMenu", "StartNewGame", 1);
  menu.NewGame = newGame.button;
  menu.NewGameText = newGame.label;
  button("PuzzlesButton", {0.15f, 0.63f, 0.34f, 0.085f}, {0.3f, 0.61f, 0.19f, 0.1f}, "Puzzles", "MainMenu",
         "OpenPuzzles", 2);
  button("LibraryButton", {0.51f, 0.63f, 0.34f, 0.085f}, {0.51f, 0.61f, 0.19f, 0.1f}, "Library", "MainMenu",
         "OpenLibrary", 2);
  // The menu framework's screens (the options among them) and shops live in a scene of their own.
  scene.createObject("ExtrasLink").addComponent<OpenExtras>();
  button("ExtrasButton", {0.15f, 0.745f, 0.7f, 0.085f}, {0.3f, 0.73f, 0.4f, 0.1f}, "Extras", "ExtrasLink", "OpenExtras",
         3);
  if (!links.follow.empty()) {
    button("FollowButton", {0.15f, 0.86f, 0.34f, 0.085f}, {0.3f, 0.85f, 0.19f, 0.1f}, "Follow us", "MainMenu",
           "TwitterFollow", 4);
  }
  if (!links.moreGames.empty()) {
    button("MoreGamesButton", {0.51f, 0.86f, 0.34f, 0.085f}, {0.51f, 0.85f, 0.19f, 0.1f}, "More Games", "MainMenu",
           "MoreGames", 4);
  }
  // The bubble speaks from the king's right, clear of his centre line.
  const Rect tallBubble{0.66f, 0.15f, 0.32f, 0.06f}, wideBubble{0.6f, 0.17f, 0.26f, 0.08f};
  // Cream on the dark theme; on the light one a control's grey, so it does not melt into the page.
  auto& bubble = ui::Card(scene, "SpeechBubble", wideBubble, palette.dark ? Color::rgb(0xf4f1e8) : palette.control);
  layout.add(&bubble, tallBubble, wideBubble);
  auto& speech =
      ui::Text(scene, "SpeechText", wideBubble, "Fancy a game?", &bubble.gameObject(), design::type::kCaption);
  speech.color = palette.dark ? Color::rgb(0x202024) : palette.text;
  layout.add(&speech, tallBubble, wideBubble);
  controller.addComponent<HideSpeechBubble>().SpeechBubble = &bubble.gameObject();
  // A damaged file met at start is told here first: the Continue button is missing.
  AddStoreNotice(scene, layout, {0.03f, 0.005f, 0.94f, 0.075f}, {0.05f, 0.005f, 0.9f, 0.07f});
  menu.LoadingImage = &LoadingPicture(scene);  // last: drawn over everything
}

void BuildOptions(Scene& scene) {
  PlainCamera(scene);
  GameObject& controller = scene.createObject("Options");
  auto& options = controller.addComponent<Options>();
  FontLibrary& fonts = scene.host().fonts();
  options.WhitePawn =
      piece_art::GlyphSprite(fonts, U'\u265F', "WhitePawnButton", Color::rgb(0xfaf6ec), Color::rgb(0x202024), 256);
  options.BlackPawn =
      piece_art::GlyphSprite(fonts, U'\u265F', "BlackPawnButton", Color::rgb(0x1c1c20), Color::rgb(0xd8d2c4), 256);
  options.RandomPawn =
      piece_art::GlyphSprite(fonts, U'\u265F', "RandomPawnButton", Color::rgb(0x8c9098), Color::rgb(0xfaf6ec), 256);
  options.ChesBoard2D = piece_art::BoardPicture("Board2DButton", true);
  options.ChesBoard3D = piece_art::BoardPicture("Board3DButton", false);
  auto& layout = controller.addComponent<ScreenLayout>();  // landscape (wide) and portrait (tall)
  layout.wideAspect = 1;
  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* operation) {
    auto made = ui::Button(scene, name, wide, label, "Options", operation);
    layout.add(made, tall, wide);
    return made;
  };
  auto text = [&](const char* name, Rect tall, Rect wide, const char* words, float size) -> TextWidget& {
    TextWidget& made = ui::Text(scene, name, wide, words, nullptr, size);
    layout.add(&made, tall, wide);
    return made;
  };
  options.TitleText = &text("Title", {0, 0.02f, 1, 0.07f}, {0, 0.02f, 1, 0.09f}, "New Game", 48);

  // The opponent: a step either way, five at a time, or a tap on the name for the next one up.
  text("OpponentLabel", {0, 0.095f, 1, 0.04f}, {0, 0.12f, 1, 0.05f}, "Opponent", 28);
  struct Step {
    const char* name;
    const char* label;
    const char* spoken;
    const char* operation;
    float tallX, wideX;
  };
  const Step steps[] = {
      {"MuchWeakerButton", "\u00AB", "Much weaker opponent", "MuchWeakerOpponent", 0.02f, 0.22f},
      {"WeakerButton", "\u2039", "Weaker opponent", "WeakerOpponent", 0.13f, 0.30f},
      {"StrongerButton", "\u203A", "Stronger opponent", "StrongerOpponent", 0.77f, 0.63f},
      {"MuchStrongerButton", "\u00BB", "Much stronger opponent", "MuchStrongerOpponent", 0.88f, 0.71f},
  };
  auto stepButton = [&](const Step& step) {
    auto made = button(step.name, {step.tallX, 0.14f, 0.1f, 0.08f}, {step.wideX, 0.18f, 0.07f, 0.12f}, step.label,
                       step.operation);
    made.button->accessibleName = step.spoken;
    made.label->fontSize = 40;
  };
  // Made in reading order: the weaker steps, the name, the stronger steps.
  stepButton(steps[0]);
  stepButton(steps[1]);
  auto opponent =
      button("OpponentButton", {0.24f, 0.14f, 0.52f, 0.08f}, {0.38f, 0.18f, 0.24f, 0.12f}, "", "NextOpponent");
  options.OpponentButton = opponent.button;
  options.OpponentText = opponent.label;
  stepButton(steps[2]);
  stepButton(steps[3]);
  options.OpponentMeaning = &text("OpponentMeaning", {0, 0.225f, 1, 0.04f}, {0, 0.31f, 1, 0.05f}, "", 24);

  options.SideText = &text("SideLabel", {0.05f, 0.28f, 0.44f, 0.04f}, {0.08f, 0.38f, 0.24f, 0.05f}, "Side", 28);
  options.ViewText = &text("ViewLabel", {0.51f, 0.28f, 0.44f, 0.04f}, {0.28f, 0.38f, 0.24f, 0.05f}, "View", 28);
  // Square pictures: as wide as high in pixels on a 16:9 screen.
  options.SideButton =
      button("SideButton", {0.08f, 0.325f, 0.38f, 0.2f}, {0.127f, 0.44f, 0.146f, 0.26f}, "", "ToggleSide").button;
  options.BoardModeButton =
      button("BoardModeButton", {0.54f, 0.325f, 0.38f, 0.2f}, {0.327f, 0.44f, 0.146f, 0.26f}, "", "ToggleChessBoard")
          .button;
  auto clock = button("TimeControlButton", {0.09f, 0.56f, 0.82f, 0.075f}, {0.55f, 0.45f, 0.35f, 0.1f},
                      "Time control: None", "ToggleTimeControl");
  options.TimeControlButton = clock.button;
  options.TimeControlText = clock.label;
  options.BoardThemeText = button("BoardThemeButton", {0.09f, 0.66f, 0.82f, 0.075f}, {0.55f, 0.58f, 0.35f, 0.1f},
                                  "Board: Walnut", "ToggleBoardTheme")
                               .label;
  // On a wide screen Back lies under the two pictures and Start under the buttons beside them.
  button("StartButton", {0.53f, 0.86f, 0.38f, 0.08f}, {0.55f, 0.82f, 0.35f, 0.1f}, "Start", "StartGame");
  button("BackButton", {0.09f, 0.86f, 0.38f, 0.08f}, {0.127f, 0.82f, 0.346f, 0.1f}, "Back", "BackMenu");
  options.LoadingImage = &LoadingPicture(scene);
}

int RegisterChessScenes(SceneManager& scenes, const ChessLinks& links) {
  int menu = scenes.registerScene("MainMenu", [links](Scene& scene) { BuildMainMenu(scene, links); });
  // The menu framework's stage select (the game chooses its opponents under
  // New Game) loads levels 1 to 30 by build index: they have no scene, so
  // such a load logs and stays.
  scenes.reserveIndices(30);
  scenes.registerScene("Options", BuildOptions);
  scenes.registerScene("MainScene", BuildMainScene);
  scenes.registerScene("Library", BuildLibrary);
  scenes.registerScene("Puzzles", BuildPuzzles);
  scenes.registerScene("Review", BuildReview);
  scenes.registerScene("Extras", [](Scene& scene) { BuildExtrasScene(scene); });
  return menu;
}
