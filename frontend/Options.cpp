/*
 * Runs the New Game screen, with the settings store as the working copy of the choices: the
 * setters write there at once and then refresh the widgets. Because of that, start() first copies
 * the stored game's choices, and onDestroy() puts them back unless StartGame() has set starting_.
 * Input comes in two ways, keys and swipes polled in update() and button messages through
 * receiveMessage(), and both end in the same setters. A game from a given position also sets the
 * player's usual side choice aside until the screen is left or the game starts.
 */
#include "Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BoardArt.h"
#include "FenValidation.h"
#include "GameLibrary.h"
#include "Ladder.h"
#include "NewGameChoices.h"
#include "OpponentCatalogue.h"
#include "PieceArt.h"
#include "StoredGame.h"
#include "host/Host.h"

void Options::start() {
  auto& settings = host().settings();
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
  // The choices shown are the stored game's; a new game that is not started
  // leaves that game as it was.
  if (settings.hasKey(stored_game::kFen)) {
    // Copied before the setters below write to these same keys. An absent key is kept as nullopt,
    // so that onDestroy() deletes it again instead of leaving an empty text.
    for (std::string_view key : {stored_game::kSide, new_game::kSideChoiceKey, stored_game::kTwoD, stored_game::kEasy,
                                 ladder::kLevelKey, new_game::kTimeControlKey}) {
      storedGameChoices_.push_back({std::string(key), settings.hasKey(key)
                                                          ? std::optional<std::string>(settings.getString(key))
                                                          : std::nullopt});
    }
  }
  std::string side = settings.hasKey(new_game::kSideChoiceKey) ? settings.getString(new_game::kSideChoiceKey) : "";
  // Without a usable side choice the stored game's own side is taken, and without that, Random. A
  // "Side" text that is neither White nor Black also ends in SetRandomSide() below.
  if (side != "White" && side != "Black" && side != "Random") {
    side = settings.hasKey(stored_game::kSide) ? settings.getString(stored_game::kSide) : "Random";
  }
  if (side == "White") {
    SetWhite();
  } else if (side == "Black") {
    SetBlack();
  } else {
    SetRandomSide();
  }
  if (!settings.hasKey(stored_game::kTwoD) || settings.getString(stored_game::kTwoD) == "True") {
    Set2D();
  } else {
    Set3D();
  }
  // Written only when absent, so that the store has a definite answer, Hard, before the opponent
  // is read from it.
  if (!settings.hasKey(stored_game::kEasy)) settings.setString(stored_game::kEasy, "False");
  opponent_ = new_game::StoredOpponent(settings);
  ShowOpponent();
  timeControl_ = new_game::StoredTimeControl(settings);
  // Writes back what was understood: a stored text that is not in the list has become entry 0 and
  // is stored as "none", so the label and the store agree.
  settings.setString(new_game::kTimeControlKey, new_game::kTimeControls[timeControl_].Text());
  ShowTimeControl();
  ShowBoardTheme();
  // Comes last because it overrides the side set above and sets that choice aside.
  if (settings.hasKey(stored_game::kStartFrom)) StartFromPosition();
}

void Options::StartFromPosition() {
  auto& settings = host().settings();
  const auto reading = ReadFen(settings.getString(stored_game::kStartFrom), FenCounter::FullMoves);
  // A position that cannot be read is dropped, and the screen goes on as an ordinary new game.
  if (!reading.position) {
    settings.deleteKey(stored_game::kStartFrom);
    return;
  }
  // Has to be taken before SetBlack() or SetWhite() below, as both overwrite this key.
  sideChoiceBefore_ = Choice{std::string(new_game::kSideChoiceKey),
                             settings.hasKey(new_game::kSideChoiceKey)
                                 ? std::optional<std::string>(settings.getString(new_game::kSideChoiceKey))
                                 : std::nullopt};
  if (reading.position->WhoseMove == ChessPieceColor::Black) {
    SetBlack();
  } else {
    SetWhite();
  }
  if (TitleText != nullptr) TitleText->text = "Play from here";
}

// Puts the side choice back once: the reset at the end turns a second call into a no-op. "Side" is
// left alone, so the coming game keeps the side picked for it.
void Options::RestoreSideChoice() {
  if (!sideChoiceBefore_) return;
  auto& settings = host().settings();
  if (sideChoiceBefore_->value) {
    settings.setString(sideChoiceBefore_->key, *sideChoiceBefore_->value);
  } else {
    settings.deleteKey(sideChoiceBefore_->key);
  }
  sideChoiceBefore_.reset();
}

bool Options::Swiped() const {
  const host::Input& input = host().input();
  if (OpponentButton == nullptr || !input.pointerReleasedThisFrame()) return false;
  const host::Vec2 from = input.pressPosition(), to = input.releasePosition();
  const float dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  // The least travel is 4% of the screen's width but no less than 16 pixels: 1000 pixels wide asks
  // for 40, 300 wide for 16 rather than 12. Shorter moves stay taps.
  const float least = std::max(16.0f, 0.04f * static_cast<float>(host().screenWidth()));
  // Only the press has to be on the name, the release may be anywhere. The travel must be more
  // sideways than up or down.
  return OpponentButton->pixelRect().contains(from) && dx >= least && dx > dy;
}

void Options::update() {
  const host::Input& input = host().input();
  if (input.keyHeld(host::Key::Escape)) BackMenu();
  // Left and Right step the opponent; Up and Down still walk the buttons.
  if (input.keyPressedThisFrame(host::Key::Left) || input.keyPressedThisFrame(host::Key::Right))
    host().gui().claimKeys();
  // Home and End step by the whole list's length, which is more than enough from any place;
  // StepOpponent() holds the result at the ends.
  const int all = static_cast<int>(opponent_catalogue::All().size());
  struct KeyStep {
    host::Key key;
    int by;
  };
  for (const KeyStep& step :
       {KeyStep{host::Key::Right, 1}, KeyStep{host::Key::Left, -1}, KeyStep{host::Key::PageUp, kManySteps},
        KeyStep{host::Key::PageDown, -kManySteps}, KeyStep{host::Key::End, all}, KeyStep{host::Key::Home, -all}}) {
    if (input.keyPressedThisFrame(step.key)) StepOpponent(step.by);
  }
  if (Swiped()) {
    // A swipe to the left brings the stronger ones in from the right, a step
    // for each quarter of the name's width it travels.
    const float dx = input.releasePosition().x - input.pressPosition().x;
    // At least one pixel, so that a button without width does not lead to a division by zero.
    const float quarter = std::max(1.0f, OpponentButton->pixelRect().width / 4);
    // With a name 400 pixels wide a quarter is 100: a swipe of 260 gives 2.6, rounded to 3 steps.
    // A swipe of 40 rounds to 0 and is raised to 1, since Swiped() has already accepted it.
    const int steps = std::max(1, static_cast<int>(std::lround(std::abs(dx) / quarter)));
    StepOpponent(dx < 0 ? steps : -steps);
  }
}

void Options::ShowSide(std::string_view side, const std::shared_ptr<host::Sprite>& picture) {
  const std::string label = "Side: " + std::string(side);
  if (SideText != nullptr) SideText->text = label;
  if (SideButton != nullptr) {
    SideButton->image = picture;
    SideButton->accessibleName = label;
  }
}

void Options::SetWhite() {
  host().log().write("White");
  host().settings().setString(stored_game::kSide, "White");
  host().settings().setString(new_game::kSideChoiceKey, "White");
  ShowSide("White", WhitePawn);
}

void Options::SetBlack() {
  host().log().write("Black");
  host().settings().setString(stored_game::kSide, "Black");
  host().settings().setString(new_game::kSideChoiceKey, "Black");
  ShowSide("Black", BlackPawn);
}

// Leaves "Side" untouched, unlike SetWhite() and SetBlack(); StartGame() fills it in.
void Options::SetRandomSide() {
  // The side is drawn when the game starts; until then "Side" stays the stored game's.
  host().settings().setString(new_game::kSideChoiceKey, "Random");
  ShowSide("Random", RandomPawn);
}

void Options::ToggleSide() {
  // Reads the side choice and not "Side", which cannot tell Random from a fixed side. A text other
  // than "White" or "Black" moves on to White.
  const std::string side = host().settings().getString(new_game::kSideChoiceKey);
  if (side == "White") {
    SetBlack();
  } else if (side == "Black") {
    SetRandomSide();
  } else {
    SetWhite();
  }
}

void Options::Set2D() {
  host().log().write("2D");
  host().settings().setString(stored_game::kTwoD, "True");
  if (BoardModeButton != nullptr) {
    BoardModeButton->image = ChesBoard2D;
    BoardModeButton->accessibleName = "View: 2D";
  }
  if (ViewText != nullptr) ViewText->text = "View: 2D";
}

void Options::Set3D() {
  host().log().write("3D");
  host().settings().setString(stored_game::kTwoD, "False");
  if (BoardModeButton != nullptr) {
    BoardModeButton->image = ChesBoard3D;
    BoardModeButton->accessibleName = "View: 3D";
  }
  if (ViewText != nullptr) ViewText->text = "View: 3D";
}

void Options::ToggleChessBoard() {
  // start() stores a view through Set2D() or Set3D(), so after it there is a value to toggle.
  if (!host().settings().hasKey(stored_game::kTwoD)) return;
  if (host().settings().getString(stored_game::kTwoD) == "True") {
    Set3D();
  } else {
    Set2D();
  }
}

void Options::StepOpponent(int by) {
  const long last = static_cast<long>(opponent_catalogue::All().size()) - 1;
  // Signed arithmetic, because the sum may fall below zero: from place 2, a step of -5 gives -3
  // and is held at 0. In an unsigned type it would wrap to a huge place.
  const auto next = static_cast<std::size_t>(std::clamp(static_cast<long>(opponent_) + by, 0L, last));
  // At either end a further step changes nothing, so nothing is stored or redrawn.
  if (next == opponent_) return;
  opponent_ = next;
  new_game::StoreOpponent(host().settings(), opponent_catalogue::All()[opponent_]);
  ShowOpponent();
}

void Options::NextOpponent() {
  if (Swiped()) return;  // the swipe has stepped already
  if (opponent_ + 1 == opponent_catalogue::All().size()) {
    // From the last place, a step back by the place's own number lands on 0.
    StepOpponent(-static_cast<int>(opponent_));
  } else {
    StepOpponent(1);
  }
}

void Options::ShowOpponent() {
  const OpponentEntry& opponent = opponent_catalogue::All()[opponent_];
  // Looked up anew at each showing; the text, the accessible name and the meaning below all carry
  // the mark from this one answer.
  const bool beaten = ladder::Beaten(host().settings(), opponent);
  if (OpponentText != nullptr) {
    OpponentText->text =
        std::string(opponent.Name) + (beaten ? " ✓" : "") + "\nabout " + std::to_string(opponent.Rating);
  }
  if (OpponentButton != nullptr)
    OpponentButton->accessibleName = "Opponent: " + opponent.Label() + (beaten ? ", beaten" : "");
  if (OpponentMeaning != nullptr) {
    OpponentMeaning->text =
        "Plays like " + std::string(new_game::RatingMeaning(opponent.Rating)) + (beaten ? " · beaten" : "");
  }
}

void Options::ToggleTimeControl() {
  // The remainder brings the last place round to 0: with six entries, 5 + 1 gives 0, which is no
  // clock.
  timeControl_ = (timeControl_ + 1) % new_game::kTimeControls.size();
  host().settings().setString(new_game::kTimeControlKey, new_game::kTimeControls[timeControl_].Text());
  ShowTimeControl();
}

void Options::ShowTimeControl() {
  const new_game::TimeControl& control = new_game::kTimeControls[timeControl_];
  // The label says "None", while the store holds Text()'s "none"; StoredTimeControl() compares
  // exactly, so the label must not be what is stored.
  const std::string label = "Time control: " + (control.minutes == 0 ? std::string("None") : control.Text());
  if (TimeControlText != nullptr) TimeControlText->text = label;
  if (TimeControlButton != nullptr) TimeControlButton->accessibleName = label;
}

void Options::ToggleBoardTheme() {
  BoardArt::chooseNext(host());
  ShowBoardTheme();
}

void Options::ShowBoardTheme() {
  const BoardTheme& theme = BoardArt::theme(host());
  if (BoardThemeText != nullptr) BoardThemeText->text = "Board: " + std::string(theme.name);
  // The view's pictures show the chosen colours, painted over in place: the
  // button may have drawn one of them this frame already.
  if (ChesBoard2D && ChesBoard2D->texture)
    piece_art::PaintBoardPicture(*ChesBoard2D->texture, true, theme.light, theme.dark);
  if (ChesBoard3D && ChesBoard3D->texture)
    piece_art::PaintBoardPicture(*ChesBoard3D->texture, false, theme.light, theme.dark);
}

void Options::onDestroy() {
  // The new game needs the choices as they now stand, so none of them is put back.
  if (starting_) return;
  auto& settings = host().settings();
  // Before the loop, so that the copy made when the screen opened has the last word on the side
  // choice. Without a stored game that copy is empty and this call alone restores it.
  RestoreSideChoice();
  settings.deleteKey(stored_game::kStartFrom);
  for (const Choice& choice : storedGameChoices_) {
    if (choice.value) {
      settings.setString(choice.key, *choice.value);
    } else {
      settings.deleteKey(choice.key);
    }
  }
}

void Options::StartGame() {
  // Set before the scene changes, as onDestroy() would otherwise undo the choices the game is
  // about to read.
  starting_ = true;
  auto& settings = host().settings();
  // Drawn before RestoreSideChoice() below. If the choice set aside were Random and already back
  // in the store, this test would pass and the draw would replace the side picked for the
  // position.
  if (settings.getString(new_game::kSideChoiceKey) == "Random") {
    settings.setString(stored_game::kSide, host().randomRange(0, 1) == 1 ? "White" : "Black");
  }
  if (sideChoiceBefore_) {
    // A game from a reviewed position is against the opponent chosen here.
    settings.setString(stored_game::kTwoPlayer, "False");
    RestoreSideChoice();
    GameLibrary(settings).KeepStoredGame();  // the game reviewed, when it was the one under way
  }
  // Must follow KeepStoredGame(), which needs the old game still in the store.
  for (std::string_view key : stored_game::kGameKeys) settings.deleteKey(key);
  ladder::ForgetGameResult(settings);
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainScene");
}

void Options::BackMenu() {
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  // starting_ stays false on this way out, so onDestroy() restores the stored game's choices.
  host().loadScene("MainMenu");
}

bool Options::receiveMessage(std::string_view name, const host::MessageArgument&) {
  struct Operation {
    std::string_view name;
    void (*call)(Options&);
  };
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // constexpr. A button's message must match a name here exactly; an unknown one returns false and
  // changes nothing.
  static constexpr Operation kOperations[] = {
      {"ToggleSide", [](Options& o) { o.ToggleSide(); }},
      {"SetWhite", [](Options& o) { o.SetWhite(); }},
      {"SetBlack", [](Options& o) { o.SetBlack(); }},
      {"SetRandomSide", [](Options& o) { o.SetRandomSide(); }},
      {"WeakerOpponent", [](Options& o) { o.StepOpponent(-1); }},
      {"StrongerOpponent", [](Options& o) { o.StepOpponent(1); }},
      {"MuchWeakerOpponent", [](Options& o) { o.StepOpponent(-kManySteps); }},
      {"MuchStrongerOpponent", [](Options& o) { o.StepOpponent(kManySteps); }},
      {"NextOpponent", [](Options& o) { o.NextOpponent(); }},
      {"ToggleTimeControl", [](Options& o) { o.ToggleTimeControl(); }},
      {"ToggleChessBoard", [](Options& o) { o.ToggleChessBoard(); }},
      {"ToggleBoardTheme", [](Options& o) { o.ToggleBoardTheme(); }},
      {"Set2D", [](Options& o) { o.Set2D(); }},
      {"Set3D", [](Options& o) { o.Set3D(); }},
      {"StartGame", [](Options& o) { o.StartGame(); }},
      {"BackMenu", [](Options& o) { o.BackMenu(); }},
  };
  for (const Operation& operation : kOperations) {
    if (operation.name == name) {
      operation.call(*this);
      return true;
    }
  }
  return false;
}
