// The scenes around the game: the main menu, the options screen, and the
// stand-ins that keep build indices 1 to 30 away from the chess screens.
#include "ChessScenes.h"
#include "HideSpeechBubble.h"
#include "MainMenu.h"
#include "Options.h"
#include "PieceArt.h"
#include "UiParts.h"
#include "ExtrasScene.h"
#include "host/Camera.h"
#include "host/Host.h"

using namespace host;

namespace {

const Color kBackground = Color::rgb(0x1a1f26);

GameObject& LoadingPicture(Scene& scene) {
  GameObject& loading = ui::Panel(scene, "LoadingImage", {0, 0, 1, 1}, Color::rgb(0x10141a)).gameObject();
  ui::Text(scene, "LoadingText", {0, 0.45f, 1, 0.1f}, "Loading...", &loading, 36);
  return loading;
}

void PlainCamera(Scene& scene) {
  GameObject& object = scene.createObject("MenuCamera");
  object.addComponent<Camera>().background = kBackground;
}

}  // namespace

void BuildMainMenu(Scene& scene, const ChessLinks& links) {
  PlainCamera(scene);
  GameObject& controller = scene.createObject("MainMenu");
  auto& menu = controller.addComponent<MainMenu>();
  menu.followLink = links.follow;
  menu.moreGamesLink = links.moreGames;
  ui::Text(scene, "Title", {0, 0.08f, 1, 0.12f}, "Pocket Chess", nullptr, 64);
  GameObject& king = scene.createObject("TitleKing");
  auto& picture = king.addComponent<ImageWidget>();
  picture.sprite = piece_art::GlyphSprite(scene.host().fonts(), U'\u265A', "TitleKing", Color::rgb(0xfaf6ec),
                                          Color::rgb(0x202024), 256);
  picture.screenFraction = {0.42f, 0.2f, 0.16f, 0.16f * 16 / 9};
  ui::Button(scene, "NewGameButton", {0.3f, 0.52f, 0.4f, 0.09f}, "New Game", "MainMenu", "StartNewGame");
  menu.LoadButton =
      &ui::Button(scene, "LoadButton", {0.3f, 0.63f, 0.4f, 0.09f}, "Continue", "MainMenu", "LoadGame").button->gameObject();
  if (!links.follow.empty()) {
    ui::Button(scene, "FollowButton", {0.3f, 0.76f, 0.19f, 0.08f}, "Follow us", "MainMenu", "TwitterFollow");
  }
  if (!links.moreGames.empty()) {
    ui::Button(scene, "MoreGamesButton", {0.51f, 0.76f, 0.19f, 0.08f}, "More Games", "MainMenu", "MoreGames");
  }
  GameObject& bubble = ui::Panel(scene, "SpeechBubble", {0.6f, 0.22f, 0.3f, 0.08f}, Color::rgb(0xf4f1e8)).gameObject();
  ui::Text(scene, "SpeechText", {0.6f, 0.22f, 0.3f, 0.08f}, "Fancy a game?", &bubble, 24).color =
      Color::rgb(0x202024);
  controller.addComponent<HideSpeechBubble>().SpeechBubble = &bubble;
  // The menu framework's screens and shops live in a scene of their own.
  scene.createObject("ExtrasLink").addComponent<OpenExtras>();
  ui::Button(scene, "ExtrasButton", {0.3f, 0.87f, 0.4f, 0.08f}, "Extras", "ExtrasLink", "OpenExtras");
  menu.LoadingImage = &LoadingPicture(scene);  // last: drawn over everything
}

void BuildOptions(Scene& scene) {
  PlainCamera(scene);
  GameObject& controller = scene.createObject("Options");
  auto& options = controller.addComponent<Options>();
  FontLibrary& fonts = scene.host().fonts();
  options.WhitePawn = piece_art::GlyphSprite(fonts, U'\u265F', "WhitePawnButton", Color::rgb(0xfaf6ec),
                                             Color::rgb(0x202024), 256);
  options.BlackPawn = piece_art::GlyphSprite(fonts, U'\u265F', "BlackPawnButton", Color::rgb(0x1c1c20),
                                             Color::rgb(0xd8d2c4), 256);
  options.ChesBoard2D = piece_art::BoardPicture("Board2DButton", true);
  options.ChesBoard3D = piece_art::BoardPicture("Board3DButton", false);
  ui::Text(scene, "Title", {0, 0.04f, 1, 0.1f}, "New Game", nullptr, 48);
  ui::Text(scene, "SideLabel", {0.1f, 0.16f, 0.35f, 0.06f}, "Side", nullptr, 28);
  ui::Text(scene, "ViewLabel", {0.55f, 0.16f, 0.35f, 0.06f}, "View", nullptr, 28);
  // Square pictures: as wide as high in pixels on a 16:9 screen.
  options.SideButton =
      ui::Button(scene, "SideButton", {0.18f, 0.23f, 0.19f, 0.34f}, "", "Options", "ToggleSide").button;
  options.BoardModeButton =
      ui::Button(scene, "BoardModeButton", {0.63f, 0.23f, 0.19f, 0.34f}, "", "Options", "ToggleChessBoard").button;
  options.DifficultyText =
      ui::Button(scene, "DifficultyButton", {0.35f, 0.62f, 0.3f, 0.09f}, "Hard", "Options", "ToggleDifficulty").label;
  ui::Button(scene, "StartButton", {0.55f, 0.78f, 0.3f, 0.1f}, "Start", "Options", "StartGame");
  ui::Button(scene, "BackButton", {0.15f, 0.78f, 0.3f, 0.1f}, "Back", "Options", "BackMenu");
  options.LoadingImage = &LoadingPicture(scene);
}

int RegisterChessScenes(SceneManager& scenes, const ChessLinks& links) {
  int menu = scenes.registerScene("MainMenu", [links](Scene& scene) { BuildMainMenu(scene, links); });
  // The menu framework's stage select loads levels 1 to 30 by build index:
  // they have no scene, so such a load logs and stays.
  scenes.reserveIndices(30);
  scenes.registerScene("Options", BuildOptions);
  scenes.registerScene("MainScene", BuildMainScene);
  scenes.registerScene("Extras", BuildExtrasScene);
  return menu;
}
