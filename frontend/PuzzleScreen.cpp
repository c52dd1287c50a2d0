/*
 * Shows a tactic by keeping two move lists in step: the moves the session has played and the moves
 * the board has shown so far. A tap or a drop ends in TryMove, which asks the session for a
 * verdict; ShowNextMove then replays the board one move further at a time until Caught() holds,
 * and the board takes moves only then. Each frame update shows what is due before it reads input,
 * and lateUpdate draws the board and the texts. Finish writes the rating to the settings at most
 * once for each opened puzzle.
 */
#include "PuzzleScreen.h"

#include <algorithm>
#include <cstdlib>

#include "FenCounters.h"
#include "GameLibrary.h"
#include "GameScreenLayout.h"
#include "Ladder.h"
#include "LegalMoves.h"
#include "Puzzle.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "strong/Bitboards.h"
#include "strong/StrongSearch.h"

namespace {

// Board indexes as the engine numbers them: a8 = 0, h1 = 63.
std::string SquareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }
// The inverse of SquareName: "e4" gives 4 + 4 * 8 = 36. It reads two characters unchecked, so the
// caller must pass a whole square name.
int SquareIndex(std::string_view square) { return (square[0] - 'a') + ('8' - square[1]) * 8; }

bool Shown(const host::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

// A count past the end joins the whole list, and a count of 0 gives the empty text that ReplayGame
// gets for the bare start position.
std::string Joined(const std::vector<std::string>& moves, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < moves.size(); ++i) text += (i == 0 ? "" : " ") + moves[i];
  return text;
}

// The line in standard algebraic notation, as the game's move list writes it.
std::string LineInWords(const std::string& startFen, const std::vector<std::string>& line) {
  // A separate engine replays the line, so the board on the screen keeps its own position and
  // history.
  Engine scratch(startFen);
  scratch.ReplayGame(startFen, Joined(line, line.size()));
  std::string text;
  for (const MoveContent& move : scratch.GetMoveHistory()) text += (text.empty() ? "" : " ") + move.PgnMove;
  return text;
}

}  // namespace

std::string PuzzleScreen::ThemeWords(const Tactic& tactic) {
  // The first mate theme decides: "mateIn2" loses its six-letter prefix and gives "Mate in 2".
  for (const std::string& theme : tactic.themes)
    if (theme.rfind("mateIn", 0) == 0) return "Mate in " + theme.substr(6);
  return "Win material";
}

void PuzzleScreen::Finish() {
  // Only Open clears recorded_, so a puzzle rated by ShowSolution is not rated again when Next
  // follows.
  if (recorded_ || !session_) return;
  recorded_ = true;
  hinted_ = -1;
  // Clean() is read at this moment, so a caller that has help to report must tell the session
  // before it calls Finish.
  rating_.Record(session_->Puzzle().rating, session_->Clean());
  host::SettingsStore& settings = host().settings();
  settings.setInt(kRatingKey, rating_.rating);
  settings.setInt(kStreakKey, rating_.streak);
  settings.setInt(kBestStreakKey, rating_.bestStreak);
  settings.save();
}

void PuzzleScreen::Endgame() {
  using Maker = std::unique_ptr<Engine> (*)();
  constexpr Maker kKinds[] = {Puzzle::NewPuzzleRookKing, Puzzle::NewPuzzleKnightBishopKing, Puzzle::NewPuzzlePawnKing};
  host::SettingsStore& settings = host().settings();
  // Load uses the same counter, so starting an endgame also moves on the choice of the next
  // puzzle.
  const int count = settings.getInt(kCountKey, 0);
  settings.setInt(kCountKey, count + 1);
  // A king and pawn may be a draw: only a position the full search calls won is set (the rook's always is).
  std::unique_ptr<Engine> engine;
  // The counter picks the first kind to try and the others follow in a circle: a count of 4 tries
  // knight and bishop, then pawn, then rook. A position that the search cannot read is passed
  // over.
  for (int k = 0; k < 3 && !engine; ++k) {
    std::unique_ptr<Engine> candidate = kKinds[(count + k) % 3]();
    strong::StrongSearch search(4);
    if (!search.SetPosition(candidate->FEN(), strong::StrongSearch::Dialect::Engine)) continue;
    strong::SearchLimits limits;
    limits.depth = 12;
    const strong::SearchScore score = search.Search(limits).score;
    if ((score.mate && score.value > 0) || (!score.mate && score.value >= 400)) engine = std::move(candidate);
  }
  // When no candidate passed, a new rook ending is taken without a search.
  if (!engine) engine = Puzzle::NewPuzzleRookKing();
  // This has to come before the deletions below, which clear the stored game's keys.
  GameLibrary(settings).KeepStoredGame();
  for (std::string_view key : stored_game::kGameKeys) settings.deleteKey(key);
  settings.deleteKey(ladder::kLevelKey);
  settings.deleteKey(stored_game::kTwoPlayer);
  settings.setString(stored_game::kFen, engine->FEN());
  settings.setString(stored_game::kStartFen, engine->FEN());
  settings.setString(stored_game::kMoves, "");
  settings.setString(stored_game::kSide, "White");
  settings.setString(stored_game::kEasy, "False");  // the harder defence
  settings.save();
  host().loadScene("MainScene");
}

void PuzzleScreen::start() {
  host::SettingsStore& settings = host().settings();
  rating_.rating = settings.getInt(kRatingKey, PuzzleRating::kStart);
  rating_.streak = settings.getInt(kStreakKey, 0);
  rating_.bestStreak = settings.getInt(kBestStreakKey, 0);
  twoD_ = settings.getString(stored_game::kTwoD) == "True";  // the view the game is played in
  Load();
}

// With no tactics at all it returns before a session exists, which is why the other methods test
// session_ first.
void PuzzleScreen::Load() {
  const std::vector<Tactic>& tactics = ShippedTactics();
  if (tactics.empty()) return;
  // The puzzles within 200 of the player's rating, taken in turn (all when none is).
  std::vector<std::size_t> near;
  // Both ends count: a rating of 1500 takes puzzles from 1300 to 1700.
  for (std::size_t i = 0; i < tactics.size(); ++i)
    if (std::abs(tactics[i].rating - rating_.rating) <= 200) near.push_back(i);
  host::SettingsStore& settings = host().settings();
  const int count = settings.getInt(kCountKey, 0);
  // The large step spreads the picks over the list: with ten puzzles near, counts 0, 1 and 2 pick
  // entries 0, 9 and 8.
  const std::size_t turn = static_cast<std::size_t>(count) * 7919u;
  const std::size_t index = near.empty() ? turn % tactics.size() : near[turn % near.size()];
  // The counter goes up when a puzzle is picked, not when it is solved, so coming back to the
  // screen moves on to another pick.
  settings.setInt(kCountKey, count + 1);
  settings.save();
  Open(tactics[index]);
}

void PuzzleScreen::Open(const Tactic& tactic) {
  // The session must be in place before ShowPosition, which takes the start position and the
  // player's side from it.
  session_.emplace(tactic);
  selected_ = hinted_ = -1;
  promoting_.clear();
  recorded_ = announceReply_ = false;
  // A chooser still open belongs to the former puzzle, whose waiting move has just been dropped.
  if (Shown(scene_.PromoteImage)) scene_.PromoteImage->setActive(false);
  message_ = std::string(session_->PlayerColor() == strong::White ? "White" : "Black") + " to move";
  ShowPosition();
  Refresh();
}

void PuzzleScreen::ShowPosition() {
  // The start is kept in the engine's dialect because each later step replays the game from it.
  startFen_ = EngineFenFromStandard(session_->Puzzle().fen);
  board_ = std::make_shared<Engine>(startFen_);
  board_->HumanPlayer = HumanPlaysBlack() ? ChessPieceColor::Black : ChessPieceColor::White;
  view_.Rebuild(host().scene(), twoD_, HumanPlaysBlack());
  view_.ShowView(twoD_, HumanPlaysBlack());
  if (scene_.Layout != nullptr) scene_.Layout->ShowView(!twoD_, HumanPlaysBlack());
  // Zero has always passed, so the former puzzle's delay does not hold back this one.
  nextShowAt_ = 0;
}

// Only the lengths are compared. Without a session or a board there is nothing left to show, so
// that counts as caught up.
bool PuzzleScreen::Caught() const {
  return !session_ || !board_ || board_->GetMoveHistory().size() >= session_->Played().size();
}

void PuzzleScreen::ShowNextMove() {
  if (Caught()) return;
  const double now = host().time().time;
  // A move waits for both its delay and the end of the slide before it. The wake-up is at least
  // 1/30 second away, so a slide that outlasts the delay is looked at again without asking for a
  // wait of zero or less.
  if (now < nextShowAt_ || view_.Moving(now)) {
    host().wakeWithin(std::max(1.0 / 30, nextShowAt_ - now));
    return;
  }
  // The whole game is replayed with one move more: with two moves on the board, the first three of
  // the session are played from the start.
  const std::size_t shown = board_->GetMoveHistory().size() + 1;
  if (!board_->ReplayGame(startFen_, Joined(session_->Played(), shown))) {
    // The set is checked when it is made: a move the board refuses is a fault, shown as the session's position.
    host().log().write("Puzzle move refused: " + session_->Played()[shown - 1]);
    // The board goes back to the start, and dropping the session makes Caught() true and
    // BoardTakesMoves() false, so the refused move is not tried again every frame.
    board_->ReplayGame(startFen_, "");
    session_.reset();
    message_ = "This puzzle cannot be shown";
    return;
  }
  nextShowAt_ = now + kReplyDelay;
  const MoveContent& last = board_->GetMoveHistory().back();
  const bool defence = last.MovingPiecePrimary.PieceColor != board_->HumanPlayer;
  // The player's own right move passes through here first. It is not the defence's, so the flag
  // stays set until the reply appears.
  if (defence && announceReply_) {
    announceReply_ = false;
    message_ = std::string("Right! ") +
               (last.MovingPiecePrimary.PieceColor == ChessPieceColor::White ? "White" : "Black") + " plays " +
               last.PgnMove + ". Your move.";
  }
  if (!Caught()) host().wakeWithin(kReplyDelay);
}

void PuzzleScreen::update() {
  if (host().input().keyPressedThisFrame(host::Key::Escape)) {
    // With the chooser open the key only cancels the promotion; otherwise it leaves the screen,
    // and the rest of the frame is skipped.
    if (PanelOpen()) {
      Promote(0);
    } else {
      Back();
      return;
    }
  }
  // Moves that are due are shown before input is read, so a tap in this frame meets the board as
  // it now stands.
  ShowNextMove();
  input_.Update(host(), *this, true);
  // The rating and the ways on in the room the game's layout gives its move list.
  if (scene_.Layout != nullptr) {
    const GameLayout layout = scene_.Layout->Current();
    const float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
    if (w > 0 && h > 0) {
      const host::Rect& room = layout.moves;
      // The rating takes the first row and the two buttons share the second. In a room 200 wide
      // the gap is 8, each button is 96 wide and Endgame starts at 104.
      const float line = std::min(layout.buttonHeight, room.height / 2);
      const float gap = 0.04f * room.width;
      auto place = [&](host::Widget* widget, host::Rect r) {
        if (widget != nullptr) widget->screenFraction = {r.x / w, r.y / h, r.width / w, r.height / h};
      };
      place(RatingText, {room.x, room.y, room.width, line});
      const host::Rect next{room.x, room.y + line * 1.2f, (room.width - gap) / 2, line};
      const host::Rect endgame{room.x + (room.width + gap) / 2, next.y, (room.width - gap) / 2, line};
      place(NextButton.button, next);
      place(NextButton.label, next);
      place(EndgameButton.button, endgame);
      place(EndgameButton.label, endgame);
    }
  }
}

void PuzzleScreen::lateUpdate() {
  if (PanelOpen()) host().gui().declareDialog(scene_.PromoteImage);
  if (board_ != nullptr) {
    BoardView::Marks marks;
    marks.selected = selected_;
    marks.showTargets = BoardTakesMoves();
    marks.hover = input_.HoverSquare();
    marks.dragged = input_.DraggedSquare();
    marks.draggedTo = input_.DraggedTo();
    // The pair holds the same square twice, so the piece is marked without showing where it should
    // go.
    if (hinted_ >= 0)
      marks.hint = std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(hinted_), static_cast<std::uint8_t>(hinted_)};
    view_.Draw(*board_, host().time().time, marks);
  }
  Refresh();
}

void PuzzleScreen::onGUI() {
  if (!PanelOpen()) view_.DrawCoordinates(host());
}

bool PuzzleScreen::Busy() const { return !Caught() || view_.Moving(host().time().time); }

bool PuzzleScreen::PanelOpen() const { return Shown(scene_.PromoteImage); }

// The session is tested first: Open makes the board along with it, so the last test has a board to
// ask.
bool PuzzleScreen::BoardTakesMoves() const {
  return session_ && !session_->Solved() && Caught() && !PanelOpen() &&
         board_->WhoseMove() == board_->HumanPlayer.load();
}

bool PuzzleScreen::MoveShowing() const { return view_.Moving(host().time().time); }

bool PuzzleScreen::HumanPlaysBlack() const { return session_ && session_->PlayerColor() == strong::Black; }

bool PuzzleScreen::Movable(int square) const {
  // The range is checked before the cast, which would turn -1 into 255.
  if (!BoardTakesMoves() || square < 0 || square > 63) return false;
  const auto index = static_cast<std::uint8_t>(square);
  return board_->GetPieceTypeAt(index) != ChessPieceType::None &&
         board_->GetPieceColorAt(index) == board_->HumanPlayer.load();
}

void PuzzleScreen::TapSquare(const std::string& square) {
  if (square.size() == 2 && square[0] >= 'a' && square[0] <= 'h' && square[1] >= '1' && square[1] <= '8')
    Tap(SquareIndex(square));
}

void PuzzleScreen::Tap(int square) {
  if (!BoardTakesMoves() || square < 0 || square > 63) return;
  // The player's own piece is always a selection, never a target: a second tap on it lets it go,
  // and a tap on another one changes the choice.
  if (Movable(square)) {
    selected_ = selected_ == square ? -1 : square;
    return;
  }
  if (selected_ < 0) {
    if (board_->GetPieceTypeAt(static_cast<std::uint8_t>(square)) != ChessPieceType::None)
      message_ = HumanPlaysBlack() ? "You play Black" : "You play White";
    return;
  }
  const std::string move = SquareName(selected_) + SquareName(square);
  selected_ = -1;
  TryMove(move);
}

void PuzzleScreen::Drop(int from, int to) {
  if (to < 0 || to == from) return;  // on its own square it stays picked up, as after a tap
  // With the piece selected, Tap treats the target as the second tap of a move. A longer history
  // afterwards means that the move was accepted and is already on the board.
  selected_ = from;
  const std::size_t before = board_->GetMoveHistory().size();
  Tap(to);
  // Already where it goes: no slide from its old square.
  if (board_ != nullptr && board_->GetMoveHistory().size() > before) view_.Landed(*board_, host().time().time);
  selected_ = -1;
}

void PuzzleScreen::TryMove(std::string move) {
  if (!session_ || move.size() < 4) return;
  const auto from = static_cast<std::uint8_t>(SquareIndex(move.substr(0, 2)));
  const auto to = static_cast<std::uint8_t>(SquareIndex(move.substr(2, 2)));
  const std::vector<std::uint8_t> targets = board_->LegalTargets(from);
  // A move outside the legal targets stops here and the session is not asked about it.
  if (std::find(targets.begin(), targets.end(), to) == targets.end()) {
    message_ = "That piece cannot move there";
    return;
  }
  // A pawn's move to the last row waits in promoting_ while the chooser is open. Promote sends it
  // back with its piece, as "e7e8q", and five characters pass this test.
  if (move.size() == 4 && IsPromotion(board_->GetBoard(), from, to)) {
    promoting_ = move;
    if (scene_.PromoteImage != nullptr) scene_.PromoteImage->setActive(true);
    return;
  }
  const TacticSession::Answer answer = session_->Play(move);
  switch (answer.verdict) {
    case TacticSession::Verdict::Illegal: message_ = "That piece cannot move there"; return;
    // A wrong move returns before anything is shown, so the board stays as it was for another try.
    case TacticSession::Verdict::Wrong: message_ = "Not quite. Try again."; return;
    case TacticSession::Verdict::Right:
      hinted_ = -1;
      message_ = "Right!";
      announceReply_ = true;
      break;
    case TacticSession::Verdict::Solved:
      Finish();
      message_ = session_->Clean() ? "Solved!" : "Solved, with help.";
      break;
  }
  // ShowNextMove sets the delay again after the player's move, and that holds back the reply.
  nextShowAt_ = 0;  // the player's own move at once, the reply after a moment
  ShowNextMove();
}

void PuzzleScreen::Promote(char piece) {
  if (scene_.PromoteImage != nullptr) scene_.PromoteImage->setActive(false);
  // The waiting move is taken out before TryMove runs, so a cancel or a second message finds
  // nothing to play.
  std::string move = std::move(promoting_);
  promoting_.clear();
  if (piece != 0 && move.size() == 4) TryMove(move + piece);
}

void PuzzleScreen::Hint() {
  // While a reply waits, the session is ahead of the board, and a hint would speak of a position
  // not yet shown.
  if (!session_ || session_->Solved() || !Caught()) return;
  session_->NoteHint();
  hinted_ = SquareIndex(session_->HintSquare());
  message_ = "Hint: move the piece on " + session_->HintSquare() + ".";
}

void PuzzleScreen::ShowSolution() {
  if (!session_ || session_->Solved()) return;
  // The waiting promotion is cancelled first, since the position it was meant for is about to be
  // played past.
  if (PanelOpen()) Promote(0);
  session_->ShowSolution();
  Finish();
  selected_ = -1;
  announceReply_ = false;
  // The text gives the whole line from the puzzle's start, even when some of its moves are already
  // on the board.
  message_ = "Solution: " + LineInWords(startFen_, session_->Puzzle().line);
  ShowNextMove();
}

void PuzzleScreen::Next() {
  // Leaving a puzzle unsolved counts as a miss.
  if (session_ && !session_->Solved()) {
    // The help is noted before Finish, which reads Clean() for the rating.
    session_->NoteHint();
    Finish();
  }
  Load();
}

void PuzzleScreen::Back() { host().loadScene("MainMenu"); }

void PuzzleScreen::Refresh() {
  if (RatingText != nullptr) {
    // No-break spaces in each figure and its word: a narrow column wraps between the figures, never inside one.
    auto line = [&](const std::string& space) {
      return "Your" + space + "rating" + space + std::to_string(rating_.rating) + "   Streak" + space +
             std::to_string(rating_.streak) +
             (session_ ? "   Puzzle" + space + std::to_string(session_->Puzzle().rating) : "");
    };
    RatingText->text = line("\u00A0");
    RatingText->spoken = line(" ");
  }
  if (MessageText != nullptr) MessageText->text = message_;
  if (ThemeText != nullptr) ThemeText->text = session_ ? ThemeWords(session_->Puzzle()) : "";
}

// The names are those the scene's buttons send; false tells the caller that the message was not
// one of them.
bool PuzzleScreen::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name == "Hint") {
    Hint();
  } else if (name == "Solution") {
    ShowSolution();
  } else if (name == "Endgame") {
    Endgame();
  } else if (name == "Next") {
    Next();
  } else if (name == "Back") {
    Back();
  } else if (name == "PromoQueen" || name == "PromoRook" || name == "PromoBishop" || name == "PromoKnight") {
    Promote(name == "PromoQueen" ? 'q' : name == "PromoRook" ? 'r' : name == "PromoBishop" ? 'b' : 'n');
  } else if (name == "PromoCancel") {
    Promote(0);
  } else {
    return false;
  }
  return true;
}
