// The game scene "MainScene": board, cameras, pieces, markers, panels and the controller.
#include <string>

#include "AudioState.h"
#include "BoardScene.h"
#include "ChessScenes.h"
#include "GamePlay.h"
#include "GameScreenLayout.h"
#include "SceneController.h"
#include "StoreNotice.h"
#include "UiParts.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

namespace {

void BuildMenuPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& panel = ui::Card(scene, "Menu", {}, design::Current().surface);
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

// A card beside or below the board at the end of a game (the final position stays
// in view): the result with its reason, the ways on and the next opponent offered.
void BuildEndPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& background = ui::Card(scene, "EndPanel", {}, design::Current().surface);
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
  auto& background = ui::Card(scene, "ConfirmPanel", {}, design::Current().surface);
  background.fadesIn = true;
  GameObject& panel = background.gameObject();
  content.ConfirmText = &ui::Text(scene, "ConfirmText", {}, "", &panel, 28);
  GameScreenLayout::Overlay overlay{&background, content.ConfirmText, {}};
  // The answer that changes nothing first, on the left: it takes the keyboard
  // when the question opens, so Enter alone never resigns.
  auto no = ui::Button(scene, "ConfirmNoButton", {}, "No", "GamePlay", "ConfirmNo", &panel);
  auto yes = ui::Button(scene, "ConfirmYesButton", {}, "Yes", "GamePlay", "ConfirmYes", &panel);
  content.ConfirmYesText = yes.label;
  content.ConfirmNoText = no.label;
  overlay.buttons = {no, yes};
  layout.overlays.push_back(std::move(overlay));
  content.ConfirmPanel = &panel;
  panel.setActive(false);
}

// The game's text as a card beside or below the board, as the end card is, so
// the position stays in view: its title, the text, then Copy, Close and Share.
void BuildPgnPanel(Scene& scene, GameSceneContent& content, GameScreenLayout& layout) {
  auto& background = ui::Card(scene, "PNGMenu", {}, design::Current().surface);
  GameObject& panel = background.gameObject();
  auto& title = ui::Text(scene, "PNGTitle", {}, "Game (PGN)", &panel, design::type::kBody);
  GameScreenLayout::Overlay overlay{&background, &title, {}, true, true};
  struct Entry {
    const char* name;
    const char* label;
    const char* operation;
  };
  const Entry entries[] = {{"CopyPNGButton", "Copy", "CopyPNG"},
                           {"ClosePNGButton", "Close", "ClosePNG"},
                           {"SharePNGButton", "Share", "SharePNG"}};
  for (const Entry& entry : entries) {
    overlay.buttons.push_back(ui::Button(scene, entry.name, {}, entry.label, "GamePlay", entry.operation, &panel));
  }
  content.SharePNGButton = &overlay.buttons.back().button->gameObject();
  layout.overlays.push_back(std::move(overlay));
  content.PNGMenu = &panel;
  panel.setActive(false);
}

}  // namespace

void BuildMainScene(Scene& scene) {
  Host& h = scene.host();
  GameObject& controller = scene.createObject("GamePlay");
  auto& game = controller.addComponent<GamePlay>();
  GameSceneContent content;
  AudioState::applyStoredVolume(h);
  auto& fit = BuildBoardScene(scene, controller, content);

  controller.addComponent<AudioSource>().clip = AudioClip::knock("MoveSound");

  // The game's layout (GameLayout) places everything around the board.
  auto& around = controller.addComponent<GameScreenLayout>();
  around.fit = &fit;
  content.Layout = &around;
  content.TurnText = &ui::Text(scene, "TurnText", {}, "", nullptr, 30);
  around.status = content.TurnText;
  // Whose turn, while the status line shows a message.
  content.TurnStateText = &ui::Text(scene, "TurnStateText", {}, "", nullptr, 26);
  around.turnState = content.TurnStateText;
  around.notice = AddStoreNotice(scene).Button();
  // Undo and Hint one tap away, beside the Menu button. Made in the order they
  // stand on screen, left to right, which is the order Tab walks them.
  around.undo = ui::Button(scene, "UndoButton", {}, "Undo", "GamePlay", "Undo");
  content.UndoButton = around.undo.button;
  around.hint = ui::Button(scene, "HintButton", {}, "Hint", "GamePlay", "Hint");
  content.HintButton = around.hint.button;
  around.menu = ui::Button(scene, "MenuButton", {}, "Menu", "GamePlay", "ToggleMenu");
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
  for (host::TextWidget* clock : {content.BlackClockText, content.WhiteClockText}) {
    clock->alignment = host::TextAnchor::MiddleRight;  // flush with the board's or the buttons' edge
    clock->gameObject().setActive(false);
  }
  BuildMenuPanel(scene, content, around);
  BuildPromotionPanel(scene, content, "GamePlay");
  BuildPgnPanel(scene, content, around);
  BuildEndPanel(scene, content, around);
  BuildConfirmPanel(scene, content, around);

  GameObject& loading = ui::Panel(scene, "LoadingImage", {0, 0, 1, 1}, design::Current().scrim).gameObject();
  ui::Text(scene, "LoadingText", {0, 0.45f, 1, 0.1f}, "Loading...", &loading, 36);
  auto& sceneController = controller.addComponent<SceneController>();
  sceneController.LoadingImage = &loading;
  sceneController.backKeyTaken = [&game] { return game.BackKeyTaken(); };
  game.SetSceneContent(std::move(content));
}
