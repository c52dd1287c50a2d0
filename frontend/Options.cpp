/*
 * Lets the player choose side, view, difficulty and board colours, and writes each choice to the
 * settings as it is made. Because the settings may also describe a stored game, start() first
 * copies that game's choices and only then sets its own. Leaving through BackMenu lets onDestroy
 * put the copies back, while StartGame raises starting_, which keeps the new choices.
 */
#include "Options.h"

#include "BoardArt.h"
#include "Ladder.h"
#include "PieceArt.h"
#include "StoredGame.h"
#include "host/Host.h"

void Options::start() {
  auto& settings = host().settings();
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
  // The side and view shown are the stored game's; a new game that is not
  // started leaves that game as it was.
  if (settings.hasKey(stored_game::kFen)) {
    // This must run before the setters below, which overwrite these keys. An absent key is kept as
    // an empty value, so that it can be deleted again later.
    for (std::string_view key : {stored_game::kSide, stored_game::kTwoD, stored_game::kEasy}) {
      storedGameChoices_.push_back(
          {std::string(key), settings.hasKey(key) ? std::optional<std::string>(settings.getString(key)) : std::nullopt});
    }
  }
  if (settings.hasKey(stored_game::kSide)) {
    if (settings.getString(stored_game::kSide) == "White") {
      SetWhite();
    } else {
      SetBlack();
    }
  } else if (host().randomRange(0, 1) == 1) {
    SetWhite();
  } else {
    SetBlack();
  }
  // With nothing stored the view is 2D; any stored text other than "True" means 3D.
  if (!settings.hasKey(stored_game::kTwoD) || settings.getString(stored_game::kTwoD) == "True") {
    Set2D();
  } else {
    Set3D();
  }
  std::string difficulty = "Hard";
  if (settings.hasKey(stored_game::kEasy)) {
    if (settings.getString(stored_game::kEasy) == "True") difficulty = "Easy";
  } else {
    // Stored so that the settings agree with the "Hard" shown.
    settings.setString(stored_game::kEasy, "False");
  }
  if (DifficultyText != nullptr) DifficultyText->text = difficulty;
  ShowBoardTheme();
}

void Options::update() {
  if (host().input().keyHeld(host::Key::Escape)) BackMenu();
}

// The setting is written whether or not a button is bound. The button's picture and accessible
// name change together so that they cannot disagree.
void Options::SetWhite() {
  host().log().write("White");
  host().settings().setString(stored_game::kSide, "White");
  if (SideButton != nullptr) {
    SideButton->image = WhitePawn;
    SideButton->accessibleName = "Side: White";
  }
}

void Options::SetBlack() {
  host().log().write("Black");
  host().settings().setString(stored_game::kSide, "Black");
  if (SideButton != nullptr) {
    SideButton->image = BlackPawn;
    SideButton->accessibleName = "Side: Black";
  }
}

void Options::Set2D() {
  host().log().write("2D");
  host().settings().setString(stored_game::kTwoD, "True");
  if (BoardModeButton != nullptr) {
    BoardModeButton->image = ChesBoard2D;
    BoardModeButton->accessibleName = "View: 2D";
  }
}

void Options::Set3D() {
  host().log().write("3D");
  host().settings().setString(stored_game::kTwoD, "False");
  if (BoardModeButton != nullptr) {
    BoardModeButton->image = ChesBoard3D;
    BoardModeButton->accessibleName = "View: 3D";
  }
}

void Options::ToggleSide() {
  // Without a stored side there is nothing to flip; start() sees to it that one is there.
  if (!host().settings().hasKey(stored_game::kSide)) return;
  if (host().settings().getString(stored_game::kSide) == "White") {
    SetBlack();
  } else {
    SetWhite();
  }
}

void Options::ToggleChessBoard() {
  if (!host().settings().hasKey(stored_game::kTwoD)) return;
  if (host().settings().getString(stored_game::kTwoD) == "True") {
    Set3D();
  } else {
    Set2D();
  }
}

void Options::ToggleDifficulty() {
  // The shown text is the state that is flipped, not the stored key, so it must read exactly
  // "Hard" for Easy to follow.
  bool toEasy = DifficultyText != nullptr && DifficultyText->text == "Hard";
  if (DifficultyText != nullptr) DifficultyText->text = toEasy ? "Easy" : "Hard";
  host().settings().setString(stored_game::kEasy, toEasy ? "True" : "False");
}

void Options::ToggleBoardTheme() {
  BoardArt::chooseNext(host());
  // The new theme must be chosen first, as ShowBoardTheme reads the current one back.
  ShowBoardTheme();
}

void Options::ShowBoardTheme() {
  const BoardTheme& theme = BoardArt::theme(host());
  if (BoardThemeText != nullptr) BoardThemeText->text = "Board: " + std::string(theme.name);
  // The view's pictures show the chosen colours, painted over in place: the
  // button may have drawn one of them this frame already.
  if (ChesBoard2D && ChesBoard2D->texture) piece_art::PaintBoardPicture(*ChesBoard2D->texture, true, theme.light, theme.dark);
  if (ChesBoard3D && ChesBoard3D->texture) piece_art::PaintBoardPicture(*ChesBoard3D->texture, false, theme.light, theme.dark);
}

void Options::onDestroy() {
  // A new game keeps the choices made here; restoring would undo them.
  if (starting_) return;
  auto& settings = host().settings();
  // The list is empty when no game was stored, and then the choices made here stay in the
  // settings.
  for (const Choice& choice : storedGameChoices_) {
    if (choice.value) {
      settings.setString(choice.key, *choice.value);
    } else {
      settings.deleteKey(choice.key);
    }
  }
}

void Options::StartGame() {
  // Set before loadScene, since onDestroy reads the flag when this screen goes away.
  starting_ = true;
  for (std::string_view key : stored_game::kGameKeys) host().settings().deleteKey(key);
  // Against the options' Easy or Hard, not a ladder level.
  host().settings().deleteKey(ladder::kLevelKey);
  host().settings().deleteKey(ladder::kPaidKey);
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainScene");
}

void Options::BackMenu() {
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainMenu");
}

bool Options::receiveMessage(std::string_view name, const host::MessageArgument&) {
  struct Operation {
    std::string_view name;
    void (Options::*call)();
  };
  // A message reaches a method by the exact name listed here; an unlisted name returns false, and
  // the argument is ignored.
  static constexpr Operation kOperations[] = {
      {"ToggleSide", &Options::ToggleSide}, {"ToggleDifficulty", &Options::ToggleDifficulty},
      {"ToggleChessBoard", &Options::ToggleChessBoard}, {"ToggleBoardTheme", &Options::ToggleBoardTheme},
      {"SetWhite", &Options::SetWhite},
      {"SetBlack", &Options::SetBlack},     {"Set2D", &Options::Set2D},
      {"Set3D", &Options::Set3D},           {"StartGame", &Options::StartGame},
      {"BackMenu", &Options::BackMenu},
  };
  for (const Operation& operation : kOperations) {
    if (operation.name == name) {
      (this->*operation.call)();
      return true;
    }
  }
  return false;
}
