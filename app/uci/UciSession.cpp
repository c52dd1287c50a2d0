#include "UciSession.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>

#include "Evaluation.h"
#include "FenCounters.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "Perft.h"
#include "Search.h"

namespace {

// Deeper counts would keep a client waiting for hours; the engine has no stop point.
constexpr int kMaxPerftDepth = 7;
// The killer table has 20 columns, and depth 0 would wrap below zero.
constexpr int kMinDepth = 1, kMaxDepth = 7;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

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
Board Regenerated(Board& board) {
  Board copy = board.FastCopy();
  PieceValidMoves::GenerateValidMoves(copy);
  return copy;
}

// Plays a protocol move on the engine as a human move; false when it is not legal.
bool PlayMove(Engine& engine, const std::string& text) {
  const auto move = ParseCoordinate(text);
  if (!move || !engine.IsValidMove(move->Src, move->Dst)) return false;
  if (engine.GetPieceColorAt(move->Src) != engine.WhoseMove()) return false;
  const bool promotes = IsPromotion(engine.ChessBoard, move->Src, move->Dst);
  if (!promotes && move->Promotion != ChessPieceType::None) return false;
  engine.PromoteToPieceType = move->Promotion == ChessPieceType::None ? ChessPieceType::Queen : move->Promotion;
  return engine.MovePiece(move->Src, move->Dst);
}

// The search's line, given in its plain algebraic text, as coordinate moves
// replayed from the position it was searched in.
std::string CoordinateLine(Board position, const std::string& line) {
  Engine::Regenerate(position);  // a board's copy has no valid moves yet
  std::string coordinates;
  for (std::string step : Words(line)) {
    while (!step.empty() && (step.back() == '+' || step.back() == '#')) step.pop_back();
    std::optional<Board> next;
    for (const CoordinateMove& move : LegalMoves(position)) {
      std::optional<Board> after = PlayLegalMove(position, move);
      if (after && after->LastMove && after->LastMove->ToString() == step) {
        if (!coordinates.empty()) coordinates += ' ';
        coordinates += ToCoordinate(move);
        next = std::move(after);
        break;
      }
    }
    if (!next) break;
    position = std::move(*next);
  }
  return coordinates;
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

void UciSession::ReleaseAnswer() {
  {
    std::lock_guard lock(searchMutex_);
    stopRequested_ = true;
  }
  searchChanged_.notify_all();
}

void UciSession::WaitForSearch() {
  ReleaseAnswer();
  JoinSearch();
}

void UciSession::JoinSearch() {
  if (worker_.joinable()) worker_.join();
}

bool UciSession::HandleLine(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return true;
  const std::string& command = words[0];

  // Answered at once, even while a search runs.
  if (command == "isready") {
    Write("readyok\n");
    return true;
  }
  if (command == "stop") {
    ReleaseAnswer();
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
  // An infinite search answers first: waiting for its stop here would hang a
  // client that forgot to send one.
  WaitForSearch();

  if (command == "ucinewgame") {
    NewGame();
  } else if (command == "position") {
    SetPosition(line.substr(line.find(command) + command.size()));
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
  engine_ = std::make_unique<Engine>();
  if (!ownBook_) engine_->OpeningBook.clear();
  ApplyLevel();
  base_ = "startpos";
  moves_.clear();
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
    if (ownBook_) engine_->LoadOpeningBook();
    else engine_->OpeningBook.clear();
  } else if (name[1] == "Depth") {
    if (const auto depth = Number(value[1])) depth_ = std::clamp(*depth, kMinDepth, kMaxDepth);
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

void UciSession::SetPosition(const std::string& arguments) {
  const std::vector<std::string> words = Words(arguments);
  if (words.empty()) return;

  std::size_t next = 0;
  std::string base;
  std::string fen;
  if (words[0] == "startpos") {
    base = "startpos";
    fen = Engine::StartFen;
    next = 1;
  } else if (words[0] == "fen") {
    std::vector<std::string> fields;
    for (next = 1; next < words.size() && words[next] != "moves"; ++next) fields.push_back(words[next]);
    std::string joined;
    for (const std::string& field : fields) {
      if (!joined.empty()) joined += ' ';
      joined += field;
    }
    if (FenProblem(joined)) {
      Write("info string invalid fen\n");
      return;  // the previous position stays
    }
    base = joined;
    fen = EngineFenFromStandard(joined);
  } else {
    return;
  }

  std::vector<std::string> moves;
  if (next < words.size() && words[next] == "moves") moves.assign(words.begin() + static_cast<long>(next) + 1, words.end());

  // A position that only extends the game so far plays just the new moves, so
  // that the game record and the repetition count stay whole.
  const bool extends = base == base_ && moves.size() >= moves_.size() &&
                       std::equal(moves_.begin(), moves_.end(), moves.begin());
  std::size_t from = moves_.size();
  if (!extends) {
    // Within a game the tables and killers carry over, as from move to move.
    engine_ = std::make_unique<Engine>(fen, engine_->SharedContext());
    if (!ownBook_) engine_->OpeningBook.clear();
    ApplyLevel();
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
  int depth = depth_;
  bool infinite = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "infinite") infinite = true;
    if (words[i] == "depth" && i + 1 < words.size())
      if (const auto n = Number(words[i + 1])) depth = std::clamp(*n, kMinDepth, kMaxDepth);
  }
  if (const OpponentLevel* level = engine_->GetOpponentLevel())
    Write("info string level " + std::to_string(level->Number) + " " + level->Name + " " +
          std::to_string(level->Rating) + "\n");
  {
    std::lock_guard lock(searchMutex_);
    searching_ = true;
    stopRequested_ = false;
  }
  worker_ = std::thread([this, depth, infinite] { Search(depth, infinite); });
}

void UciSession::Search(int depth, bool infinite) {
  Engine& engine = *engine_;
  Board before = Regenerated(engine.ChessBoard);
  const std::vector<CoordinateMove> legal = LegalMoves(before);
  std::string answer = "bestmove (none)\n";

  if (!legal.empty()) {
    engine.PlyDepthSearched = static_cast<std::uint8_t>(depth);
    const std::int32_t quiescenceBefore = engine.NodesQuiessence;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t played = engine.MoveHistory.size();
    engine.AiPonderMove();
    if (engine.MoveHistory.size() == played) {
      // A draw rule holds and the engine declines; clients adjudicate draws
      // themselves, so answer with a searched move, played like the client's.
      Board root(engine.ChessBoard);
      Engine::Regenerate(root);
      engine.NodesSearched = 0;
      const MoveContent move = Search::IterativeSearch(
          engine.Context(), root, static_cast<std::uint8_t>(depth), engine.NodesSearched, engine.NodesQuiessence,
          engine.pvLine, engine.PlyDepthReached, engine.RootMovesSearched, engine.CurrentGameBook);
      engine.PromoteToPieceType = ChessPieceType::Queen;
      engine.MovePiece(move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    const MoveContent& move = engine.MoveHistory.back();
    const std::uint8_t src = move.MovingPiecePrimary.SrcPosition, dst = move.MovingPiecePrimary.DstPosition;
    const CoordinateMove best{src, dst, IsPromotion(before, src, dst) ? ChessPieceType::Queen : ChessPieceType::None};
    moves_.push_back(ToCoordinate(best));

    std::string info;
    if (legal.size() == 1) {
      info = "info string forced move\n";
    } else if (engine.NodesSearched == 0) {
      info = "info string book move\n";
    } else {
      const long long nodes = static_cast<long long>(engine.NodesSearched) +
                              static_cast<std::uint32_t>(engine.NodesQuiessence - quiescenceBefore);
      info = "info depth " + std::to_string(depth) + " seldepth " + std::to_string(engine.PlyDepthReached) +
             " nodes " + std::to_string(nodes) + " time " + std::to_string(elapsed) + " nps " +
             std::to_string(nodes * 1000 / std::max<long long>(elapsed, 1)) + " pv " +
             CoordinateLine(before, engine.pvLine) + "\n";
    }
    Write(info);
    answer = "bestmove " + ToCoordinate(best) + "\n";
  }

  std::unique_lock lock(searchMutex_);
  if (infinite) searchChanged_.wait(lock, [this] { return stopRequested_; });
  Write(answer);
  searching_ = false;
}

void UciSession::Perft(int depth) {
  Board board = Regenerated(engine_->ChessBoard);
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
      const auto& piece = engine_->ChessBoard.Squares[col + row * 8].Piece;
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
  Board scored = Regenerated(engine_->ChessBoard);
  Evaluation::EvaluateBoardScore(engine_->Context().Tables, scored);
  Write("Score: " + std::to_string(scored.Score) + "\n");
}
