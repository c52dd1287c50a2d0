#include "PuzzleScreen.h"

#include <cstdlib>

#include "Engine.h"
#include "GameLibrary.h"
#include "Ladder.h"
#include "Puzzle.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "strong/Bitboards.h"
#include "strong/StrongSearch.h"

namespace {

// The filled figurines, by the strong board's piece type.
constexpr const char* kGlyphs[] = {"\u265F", "\u265E", "\u265D", "\u265C", "\u265B", "\u265A"};
constexpr const char* kNames[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};

int SquareIndex(const std::string& square) { return (square[1] - '1') * 8 + (square[0] - 'a'); }

}  // namespace

std::string PuzzleScreen::ThemeWords(const Tactic& tactic) {
  for (const std::string& theme : tactic.themes)
    if (theme.rfind("mateIn", 0) == 0) return "Mate in " + theme.substr(6);
  return "Win material";
}

std::string PuzzleScreen::SquareAt(int cell) const {
  const bool black = session_ && session_->PlayerColor() == strong::Black;
  const int row = cell / 8, column = cell % 8;
  const int file = black ? 7 - column : column;
  const int rank = black ? row : 7 - row;
  return std::string{static_cast<char>('a' + file), static_cast<char>('1' + rank)};
}

void PuzzleScreen::start() {
  host::SettingsStore& settings = host().settings();
  rating_.rating = settings.getInt(kRatingKey, PuzzleRating::kStart);
  rating_.streak = settings.getInt(kStreakKey, 0);
  rating_.bestStreak = settings.getInt(kBestStreakKey, 0);
  Load();
}

void PuzzleScreen::update() {
  if (host().input().keyPressedThisFrame(host::Key::Escape)) Back();
}

void PuzzleScreen::Load() {
  const std::vector<Tactic>& tactics = ShippedTactics();
  if (tactics.empty()) return;
  // The puzzles within 200 of the player's rating, taken in turn (all when none is).
  std::vector<std::size_t> near;
  for (std::size_t i = 0; i < tactics.size(); ++i)
    if (std::abs(tactics[i].rating - rating_.rating) <= 200) near.push_back(i);
  host::SettingsStore& settings = host().settings();
  const int count = settings.getInt(kCountKey, 0);
  const std::size_t turn = static_cast<std::size_t>(count) * 7919u;
  const std::size_t index = near.empty() ? turn % tactics.size() : near[turn % near.size()];
  settings.setInt(kCountKey, count + 1);
  settings.save();
  session_.emplace(tactics[index]);
  picked_.clear();
  hinted_.clear();
  recorded_ = false;
  message_ = std::string(session_->PlayerColor() == strong::White ? "White" : "Black") +
             " to move: " + ThemeWords(tactics[index]);
  Refresh();
}

void PuzzleScreen::TapCell(int cell) {
  if (cell >= 0 && cell < 64) TapSquare(SquareAt(cell));
}

void PuzzleScreen::TapSquare(const std::string& square) {
  if (!session_ || session_->Solved() || square.size() != 2) return;
  const strong::Position& position = session_->Position();
  const int piece = position.PieceOn(SquareIndex(square));
  const bool own = piece != strong::NoPiece && strong::ColorOf(piece) == session_->PlayerColor();
  if (own) {
    picked_ = picked_ == square ? "" : square;
    Refresh();
    return;
  }
  if (picked_.empty()) return;
  std::string move = picked_ + square;
  const std::string& expected = session_->NextMove();
  if (expected.size() == 5 && expected.compare(0, 4, move) == 0) {
    move = expected;  // the line's promotion
  } else if (strong::TypeOf(position.PieceOn(SquareIndex(picked_))) == strong::Pawn &&
             (square[1] == '8' || square[1] == '1')) {
    move += 'q';
  }
  const TacticSession::Answer answer = session_->Play(move);
  picked_.clear();
  switch (answer.verdict) {
    case TacticSession::Verdict::Illegal: break;
    case TacticSession::Verdict::Wrong: message_ = "Not quite. Try again."; break;
    case TacticSession::Verdict::Right:
      hinted_.clear();
      message_ = "Right! The reply: " + answer.reply + ". Your move.";
      break;
    case TacticSession::Verdict::Solved:
      Finish();
      message_ = session_->Clean() ? "Solved!" : "Solved, with help.";
      break;
  }
  Refresh();
}

void PuzzleScreen::Hint() {
  if (!session_ || session_->Solved()) return;
  session_->NoteHint();
  hinted_ = session_->HintSquare();
  message_ = "Hint: move the piece on " + hinted_ + ".";
  Refresh();
}

void PuzzleScreen::ShowSolution() {
  if (!session_ || session_->Solved()) return;
  session_->ShowSolution();
  Finish();
  std::string line;
  for (const std::string& move : session_->Puzzle().line) line += (line.empty() ? "" : " ") + move;
  message_ = "Solution: " + line;
  Refresh();
}

void PuzzleScreen::Finish() {
  if (recorded_ || !session_) return;
  recorded_ = true;
  hinted_.clear();
  rating_.Record(session_->Puzzle().rating, session_->Clean());
  host::SettingsStore& settings = host().settings();
  settings.setInt(kRatingKey, rating_.rating);
  settings.setInt(kStreakKey, rating_.streak);
  settings.setInt(kBestStreakKey, rating_.bestStreak);
  settings.save();
}

void PuzzleScreen::Next() {
  // Leaving a puzzle unsolved counts as a miss.
  if (session_ && !session_->Solved()) {
    session_->NoteHint();
    Finish();
  }
  Load();
}

void PuzzleScreen::Endgame() {
  using Maker = std::unique_ptr<Engine> (*)();
  constexpr Maker kKinds[] = {Puzzle::NewPuzzleRookKing, Puzzle::NewPuzzleKnightBishopKing, Puzzle::NewPuzzlePawnKing};
  host::SettingsStore& settings = host().settings();
  const int count = settings.getInt(kCountKey, 0);
  settings.setInt(kCountKey, count + 1);
  // A king and pawn may be a draw: only a position the full search calls won is set (the rook's always is).
  std::unique_ptr<Engine> engine;
  for (int k = 0; k < 3 && !engine; ++k) {
    std::unique_ptr<Engine> candidate = kKinds[(count + k) % 3]();
    strong::StrongSearch search(4);
    if (!search.SetPosition(candidate->FEN(), strong::StrongSearch::Dialect::Engine)) continue;
    strong::SearchLimits limits;
    limits.depth = 12;
    const strong::SearchScore score = search.Search(limits).score;
    if ((score.mate && score.value > 0) || (!score.mate && score.value >= 400)) engine = std::move(candidate);
  }
  if (!engine) engine = Puzzle::NewPuzzleRookKing();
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

void PuzzleScreen::Back() { host().loadScene("MainMenu"); }

void PuzzleScreen::Refresh() {
  if (RatingText != nullptr)
    RatingText->text = "Your rating " + std::to_string(rating_.rating) + "   Streak " + std::to_string(rating_.streak) +
                       (session_ ? "   Puzzle " + std::to_string(session_->Puzzle().rating) : "");
  if (MessageText != nullptr) MessageText->text = message_;
  if (!session_) return;
  const strong::Position& position = session_->Position();
  for (int cell = 0; cell < 64; ++cell) {
    ui::LabelledButton& made = Squares[static_cast<std::size_t>(cell)];
    if (made.button == nullptr || made.label == nullptr) continue;
    const std::string square = SquareAt(cell);
    const int index = SquareIndex(square);
    const bool light = ((index / 8) + (index % 8)) % 2 == 1;
    host::Color color = light ? host::Color::rgb(0xe8dcc0) : host::Color::rgb(0xa07850);
    if (square == picked_) color = host::Color::rgb(0x7ab0e0);
    if (square == hinted_) color = host::Color::rgb(0x8cd08c);
    made.button->color = color;
    const int piece = position.PieceOn(index);
    std::string spoken = square;
    if (piece == strong::NoPiece) {
      made.label->text.clear();
    } else {
      const int type = strong::TypeOf(piece);
      const bool white = strong::ColorOf(piece) == strong::White;
      made.label->text = kGlyphs[type];
      made.label->color = white ? host::Color::rgb(0xffffff) : host::Color::rgb(0x101014);
      spoken += std::string(white ? " white " : " black ") + kNames[type];
    }
    if (square == picked_) spoken += ", picked up";
    if (square == hinted_) spoken += ", hint";
    made.button->accessibleName = spoken;
  }
}

bool PuzzleScreen::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name.rfind("Cell", 0) == 0) {
    TapCell(std::atoi(std::string(name.substr(4)).c_str()));
  } else if (name == "Hint") {
    Hint();
  } else if (name == "Solution") {
    ShowSolution();
  } else if (name == "Endgame") {
    Endgame();
  } else if (name == "Next") {
    Next();
  } else if (name == "Back") {
    Back();
  } else {
    return false;
  }
  return true;
}
