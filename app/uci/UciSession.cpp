#include "UciSession.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>

#include "Evaluation.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "Perft.h"
#include "Search.h"
#include "TextFields.h"

namespace {

// Deeper counts would keep a client waiting for hours; the engine has no stop point.
constexpr int kMaxPerftDepth = 7;

std::optional<int> Number(const std::string& text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// A position with fresh valid moves, attack boards and sums.
Board Regenerated(Board board) {
  Board copy = board.FastCopy();
  PieceValidMoves::GenerateValidMoves(copy);
  return copy;
}

// Plays a protocol move on the engine as a human move; false when it is not legal.
bool PlayMove(Engine& engine, const std::string& text) {
  const auto move = ParseCoordinate(text);
  if (!move || !engine.IsValidMove(move->Src, move->Dst)) return false;
  if (engine.GetPieceColorAt(move->Src) != engine.WhoseMove()) return false;
  const bool promotes = IsPromotion(engine.GetBoard(), move->Src, move->Dst);
  if (!promotes && move->Promotion != ChessPieceType::None) return false;
  engine.PromoteToPieceType = move->Promotion == ChessPieceType::None ? ChessPieceType::Queen : move->Promotion;
  return engine.MovePiece(move->Src, move->Dst);
}

// The ladder's options, with the table's range of ratings.
std::string LadderOptions() {
  const auto& levels = Opponent::Levels();
  return "option name UCI_LimitStrength type check default false\n"
         "option name UCI_Elo type spin default " + std::to_string(levels.back().Rating) +
         " min " + std::to_string(levels.front().Rating) + " max " + std::to_string(levels.back().Rating) +
         "\noption name Level type spin default 0 min 0 max " + std::to_string(Opponent::LevelCount) + "\n";
}

}  // namespace

UciSession::UciSession(std::ostream& out) : out_(out), seed_(std::random_device{}()) { NewGame(); }

// At the end of input an infinite search answers rather than waiting for a
// stop that can no longer come.
UciSession::~UciSession() { WaitForSearch(); }

void UciSession::Write(const std::string& lines) {
  std::lock_guard lock(outMutex_);
  out_ << lines;
  out_.flush();
}

bool UciSession::Searching() const {
  std::lock_guard lock(searchMutex_);
  return searching_;
}

void UciSession::Stop() {
  {
    std::lock_guard lock(searchMutex_);
    if (!searching_) return;
    stopRequested_ = true;
    engine_->Context().stop = true;
  }
  searchChanged_.notify_all();
}

void UciSession::ReleaseAnswer() {
  bool unbounded;
  {
    std::lock_guard lock(searchMutex_);
    unbounded = searching_ && (limits_.infinite || pondering_);
  }
  if (unbounded) Stop();
}

void UciSession::WaitForSearch() {
  ReleaseAnswer();
  JoinSearch();
}

void UciSession::JoinSearch() {
  if (worker_.joinable()) worker_.join();
  if (watcher_.joinable()) watcher_.join();
}

bool UciSession::HandleLine(const std::string& line) {
  const std::vector<std::string> words = SplitIntoWords(line);
  if (words.empty()) return true;
  const std::string& command = words[0];

  // Answered at once, even while a search runs.
  if (command == "isready") {
    Write("readyok\n");
    return true;
  }
  if (command == "stop") {
    Stop();
    return true;
  }
  if (command == "ponderhit") {
    PonderHit();
    return true;
  }
  if (command == "quit") return false;
  if (command == "uci") {
    Write("id name Pocket Chess\nid author The Pocket Chess team\n"
          "option name OwnBook type check default true\n"
          "option name Depth type spin default 5 min 1 max 7\n" +
          LadderOptions() + "uciok\n");
    return true;
  }

  static const char* const changesTheEngine[] = {"ucinewgame", "position", "go", "setoption", "d", "eval"};
  if (std::find(std::begin(changesTheEngine), std::end(changesTheEngine), command) == std::end(changesTheEngine))
    return true;  // unknown lines are ignored
  // An infinite or ponder search answers first: waiting for its stop here
  // would hang a client that forgot to send one.
  WaitForSearch();

  if (command == "ucinewgame") {
    NewGame();
  } else if (command == "position") {
    SetPosition(words);
  } else if (command == "go") {
    Go(words);
  } else if (command == "setoption") {
    SetOption(words);
  } else if (command == "d") {
    Display();
  } else if (command == "eval") {
    Eval();
  }
  return true;
}

void UciSession::NewGame() {
  // A new engine has empty tables and killers, so that the same position
  // always gets the same answer.
  StartEngine(Board(Engine::StartFen), std::make_shared<SearchContext>());
  base_ = {"startpos"};
  moves_.clear();
}

void UciSession::StartEngine(const Board& position, std::shared_ptr<SearchContext> context) {
  // The book is built when a search may play from it (Go), so that OwnBook
  // off, which clients send after the session has started, builds none.
  engine_ = std::make_unique<Engine>(position, std::move(context), Engine::OpeningBookUse::None);
  ApplyLevel();
}

void UciSession::SetOption(const std::vector<std::string>& words) {
  // setoption name <name> value <value>
  const auto name = std::find(words.begin(), words.end(), "name");
  const auto value = std::find(words.begin(), words.end(), "value");
  if (name == words.end() || name + 1 >= words.end() || value == words.end() || value + 1 >= words.end()) return;
  if (name[1] == "OwnBook") {
    if (value[1] == "true") ownBook_ = true;
    else if (value[1] == "false") ownBook_ = false;
    else return;
    if (!ownBook_) engine_->ClearOpeningBook();
  } else if (name[1] == "Depth") {
    if (const auto depth = Number(value[1])) depth_ = std::clamp(*depth, MinDepth, MaxDepth);
  } else if (name[1] == "UCI_LimitStrength") {
    if (value[1] == "true") limitStrength_ = true;
    else if (value[1] == "false") limitStrength_ = false;
    ApplyLevel();
  } else if (name[1] == "UCI_Elo") {
    if (const auto elo = Number(value[1])) elo_ = *elo;
    ApplyLevel();
  } else if (name[1] == "Level") {
    if (const auto level = Number(value[1])) level_ = std::clamp(*level, 0, Opponent::LevelCount);
    ApplyLevel();
  }
}

// Level wins over UCI_Elo; without either the engine searches depth_ deep.
void UciSession::ApplyLevel() {
  int level = level_;
  if (level == 0 && limitStrength_) level = Opponent::NearestLevel(elo_).Number;
  engine_->SetOpponentLevel(level, ++seed_);
}

void UciSession::SetPosition(const std::vector<std::string>& words) {
  // position (startpos | fen <fields>) [moves <move>...]
  if (words.size() < 2) return;
  auto baseEnd = words.begin() + 2;
  FenReading fen;
  if (words[1] == "fen") {
    baseEnd = std::find(baseEnd, words.end(), "moves");
    fen = ReadFen(std::vector<std::string>(words.begin() + 2, baseEnd), FenCounter::HalfMoves);
    if (!fen.position) {
      Write("info string invalid fen\n");
      return;  // the previous position stays
    }
  } else if (words[1] != "startpos") {
    return;
  }
  const std::vector<std::string> base(words.begin() + 1, baseEnd);

  std::vector<std::string> moves;
  if (baseEnd != words.end() && *baseEnd == "moves") moves.assign(baseEnd + 1, words.end());

  // A position that only extends the game so far plays just the new moves, so
  // that the game record and the repetition count stay whole.
  const bool extends = base == base_ && moves.size() >= moves_.size() &&
                       std::equal(moves_.begin(), moves_.end(), moves.begin());
  std::size_t from = moves_.size();
  if (!extends) {
    // Within a game the tables and killers carry over, as from move to move.
    StartEngine(fen.position ? *fen.position : Board(Engine::StartFen), engine_->SharedContext());
    base_ = base;
    moves_.clear();
    from = 0;
  }
  for (std::size_t i = from; i < moves.size(); ++i) {
    if (!PlayMove(*engine_, moves[i])) {
      Write("info string illegal move " + moves[i] + "\n");
      break;  // the moves after it are ignored
    }
    moves_.push_back(moves[i]);
  }
}

void UciSession::Go(const std::vector<std::string>& words) {
  if (words.size() >= 2 && words[1] == "perft") {
    if (words.size() < 3) return;
    const auto depth = Number(words[2]);
    if (depth && *depth >= 1) Perft(std::min(*depth, kMaxPerftDepth));
    return;
  }
  const GoLimits limits = GoLimits::Parse(words);
  if (ownBook_ && engine_->BookUse() == Engine::OpeningBookUse::None) engine_->LoadOpeningBook();
  if (const OpponentLevel* level = engine_->GetOpponentLevel())
    Write("info string level " + std::to_string(level->Number) + " " + level->Name + " " +
          std::to_string(level->Rating) + "\n");
  {
    std::lock_guard lock(searchMutex_);
    limits_ = limits;
    searching_ = true;
    stopRequested_ = false;
    finished_ = false;
    pondering_ = limits.ponder;
    softDeadline_.reset();
    hardDeadline_.reset();
    engine_->Context().stop = false;
    if (!pondering_) StartClock(std::chrono::steady_clock::now());
  }
  worker_ = std::thread([this, limits] { Search(limits); });
  watcher_ = std::thread([this] { Watch(); });
}

void UciSession::Perft(int depth) {
  Board board = Regenerated(engine_->GetBoard());
  std::uint64_t total = 0;
  std::string text;
  for (const auto& [move, count] : Perft::Divide(board, depth)) {
    text += ToCoordinate(move) + ": " + std::to_string(count) + "\n";
    total += count;
  }
  Write(text + "\nNodes searched: " + std::to_string(total) + "\n");
}

void UciSession::Display() {
  std::string text;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const auto& piece = engine_->GetBoard().Squares[col + row * 8].Piece;
      char letter = '.';
      if (piece) {
        letter = Piece::GetPieceTypeShort(piece->PieceType)[0];
        if (piece->PieceColor == ChessPieceColor::Black) letter = static_cast<char>(letter - 'A' + 'a');
      }
      text += letter;
      text += col < 7 ? ' ' : '\n';
    }
  }
  Write(text + "Fen: " + engine_->FEN() + "\n");
}

void UciSession::Eval() {
  Board scored = Regenerated(engine_->GetBoard());
  Evaluation::EvaluateBoardScore(engine_->Context().Tables, scored);
  Write("Score: " + std::to_string(scored.Score) + "\n");
}
