#include "UciSession.h"

#include <algorithm>
#include <cctype>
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
#include "strong/Position.h"
#include "strong/StandardPerft.h"

namespace {

// Deeper counts would keep a client waiting for minutes; perft has no stop point.
constexpr int kMaxPerftDepth = 7;
constexpr int kMaxHashMegabytes = 1024;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The words from `from` up to `to`, joined by single spaces.
std::string Joined(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
  std::string text;
  for (; from != to; ++from) text += (text.empty() ? "" : " ") + *from;
  return text;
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
         "option name UCI_Elo type spin default " +
         std::to_string(levels.back().Rating) + " min " + std::to_string(levels.front().Rating) + " max " +
         std::to_string(levels.back().Rating) + "\noption name Level type spin default 0 min 0 max " +
         std::to_string(Opponent::LevelCount) + "\n";
}

}  // namespace

UciSession::UciSession(std::ostream& out)
    : out_(out), strong_(std::make_unique<strong::StrongSearch>(DefaultHashMegabytes)), seed_(std::random_device{}()) {
  NewGame();
}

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
    strongStop_ = true;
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
    Write(
        "id name Pocket Chess\nid author The Pocket Chess team\n"
        "option name OwnBook type check default true\n"
        "option name Depth type spin default 10 min 1 max " +
        std::to_string(strong::SearchLimits::MaxDepth) + "\noption name Hash type spin default " +
        std::to_string(DefaultHashMegabytes) + " min 1 max " + std::to_string(kMaxHashMegabytes) +
        "\noption name Clear Hash type button\n"
        "option name Ponder type check default false\n"
        "option name UCI_ShowWDL type check default false\n"
        "option name MultiPV type spin default 1 min 1 max " +
        std::to_string(MaxMultiPV) + "\noption name Move Overhead type spin default 30 min 0 max 5000\n" +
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
  refused_.reset();
  strong_->ClearHash();
  strong_->SetPosition(Engine::StartFen, strong::StrongSearch::Dialect::Standard);
}

void UciSession::StartEngine(const Board& position, std::shared_ptr<SearchContext> context) {
  // The book is built when a search may play from it (Go), so that OwnBook
  // off, which clients send after the session has started, builds none.
  engine_ = std::make_unique<Engine>(position, std::move(context), Engine::OpeningBookUse::None);
  ApplyLevel();
}

void UciSession::SetOption(const std::vector<std::string>& words) {
  // setoption name <name, maybe of several words> [value <value>]; names and
  // values are read without regard to case.
  const auto name = std::find_if(words.begin(), words.end(), [](const std::string& w) { return Lower(w) == "name"; });
  if (name == words.end()) {
    Write("info string setoption needs a name\n");
    return;
  }
  const auto value = std::find_if(name, words.end(), [](const std::string& w) { return Lower(w) == "value"; });
  const std::string option = Lower(Joined(name + 1, value));
  const std::string text = value == words.end() ? "" : Joined(value + 1, words.end());
  const std::string lower = Lower(text);
  const auto refuse = [this, &text](const std::string& shown, const std::string& expected) {
    Write("info string option " + shown + ": value '" + text + "' refused, " + expected + "\n");
  };
  const auto check = [&](const std::string& shown, bool& field) {
    if (lower == "true")
      field = true;
    else if (lower == "false")
      field = false;
    else
      return refuse(shown, "true or false expected"), false;
    return true;
  };
  // A number out of range is taken as the nearest end of it, and the client told.
  const auto spin = [&](const std::string& shown, int min, int max) -> std::optional<int> {
    const std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    const auto number = Number(text);
    if (!number) {
      refuse(shown, range + " expected");
      return std::nullopt;
    }
    const int used = std::clamp(*number, min, max);
    if (used != *number)
      Write("info string option " + shown + ": " + text + " is outside " + range + ", " + std::to_string(used) +
            " used\n");
    return used;
  };
  if (option == "ownbook") {
    if (check("OwnBook", ownBook_) && !ownBook_) engine_->ClearOpeningBook();
  } else if (option == "depth") {
    if (const auto depth = spin("Depth", 1, strong::SearchLimits::MaxDepth)) depth_ = *depth;
  } else if (option == "hash") {
    if (const auto megabytes = spin("Hash", 1, kMaxHashMegabytes)) {
      strong_->SetHashMegabytes(
          static_cast<std::size_t>(*megabytes));  // allocated and touched now, before the next readyok
    }
  } else if (option == "clear hash") {
    strong_->ClearHash();
  } else if (option == "ponder") {
    check("Ponder", ponder_);
  } else if (option == "uci_showwdl") {
    check("UCI_ShowWDL", showWdl_);
  } else if (option == "multipv") {
    if (const auto lines = spin("MultiPV", 1, MaxMultiPV)) multiPV_ = *lines;
  } else if (option == "move overhead") {
    if (const auto ms = spin("Move Overhead", 0, 5000)) moveOverhead_ = *ms;
  } else if (option == "uci_limitstrength") {
    if (check("UCI_LimitStrength", limitStrength_)) ApplyLevel();
  } else if (option == "uci_elo") {
    const auto& levels = Opponent::Levels();
    if (const auto elo = spin("UCI_Elo", levels.front().Rating, levels.back().Rating)) {
      elo_ = *elo;
      ApplyLevel();
    }
  } else if (option == "level") {
    if (const auto level = spin("Level", 0, Opponent::LevelCount)) {
      level_ = *level;
      ApplyLevel();
    }
  } else {
    Write("info string no option named '" + Joined(name + 1, value) + "'\n");
  }
}

// Level wins over UCI_Elo; without either the engine searches depth_ deep.
void UciSession::ApplyLevel() {
  int level = level_;
  if (level == 0 && limitStrength_) level = Opponent::NearestLevel(elo_).Number;
  engine_->SetOpponentLevel(level, ++seed_);
}

void UciSession::SetPosition(const std::vector<std::string>& words) {
  // position (startpos | fen <fields>) [moves <move>...]. A refused one leaves
  // no position behind: searching the one before would answer for another game.
  const auto refuse = [this](const std::string& why) {
    refused_ = why;
    Write("info string position refused: " + why + "\n");
  };
  if (words.size() < 2 || (words[1] != "fen" && words[1] != "startpos"))
    return refuse("it starts with neither startpos nor fen");
  auto baseEnd = words.begin() + 2;
  FenReading fen;
  std::string standardFen = Engine::StartFen;
  if (words[1] == "fen") {
    baseEnd = std::find(baseEnd, words.end(), "moves");
    const std::vector<std::string> fields(words.begin() + 2, baseEnd);
    fen = ReadFen(fields, FenCounter::HalfMoves);
    if (!fen.position) return refuse("invalid fen: " + fen.problem);
    standardFen = Joined(fields.begin(), fields.end());
  } else if (baseEnd != words.end() && *baseEnd != "moves") {
    return refuse("'" + *baseEnd + "' after startpos is neither moves nor the end");
  }
  const std::vector<std::string> base(words.begin() + 1, baseEnd);

  std::vector<std::string> moves;
  if (baseEnd != words.end() && *baseEnd == "moves") moves.assign(baseEnd + 1, words.end());

  // The strong search's position first: it names the move refused and why.
  std::string problem;
  if (!strong_->SetPosition(standardFen, strong::StrongSearch::Dialect::Standard, moves, &problem))
    return refuse(problem);

  // A position that only extends the game so far plays just the new moves, so
  // that the game record and the repetition count stay whole.
  const bool extends = !refused_ && base == base_ && moves.size() >= moves_.size() &&
                       std::equal(moves_.begin(), moves_.end(), moves.begin());
  std::size_t from = moves_.size();
  if (!extends) {
    // Within a game the tables and killers carry over, as from move to move.
    StartEngine(fen.position ? *fen.position : Board(Engine::StartFen), engine_->SharedContext());
    base_ = base;
    moves_.clear();
    from = 0;
  }
  refused_.reset();
  for (std::size_t i = from; i < moves.size(); ++i) {
    if (!PlayMove(*engine_, moves[i])) {
      // Legal for the strong search's board but not playable here: no position either.
      return refuse("move " + std::to_string(i + 1) + " '" + moves[i] + "' cannot be played");
    }
    moves_.push_back(moves[i]);
  }
}

void UciSession::Go(const std::vector<std::string>& words) {
  if (words.size() >= 2 && words[1] == "perft") {
    if (words.size() < 3) return;
    const auto depth = Number(words[2]);
    if (refused_)
      Write("info string no position to count: " + *refused_ + "\n");
    else if (depth && *depth >= 1)
      Perft(std::min(*depth, kMaxPerftDepth));
    return;
  }
  if (refused_) {
    Write("info string no position to search: " + *refused_ + "\nbestmove 0000\n");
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
    strongStop_ = false;
    strongPondering_ = limits.ponder;
    if (!pondering_ && !StrongPlays()) StartClock(std::chrono::steady_clock::now());
  }
  if (StrongPlays())
    worker_ = std::thread([this, limits] { SearchStrong(limits); });
  else
    worker_ = std::thread([this, limits] { Search(limits); });
  watcher_ = std::thread([this] { Watch(); });
}

void UciSession::Perft(int depth) {
  // Every promotion counted, per root move and in all, from the strong search's board.
  strong::Position position = strong_->CurrentPosition();
  std::uint64_t total = 0;
  std::string text;
  for (const auto& [move, count] : strong::PerftDivide(position, depth)) {
    text += move + ": " + std::to_string(count) + "\n";
    total += count;
  }
  Write(text + "\nNodes searched: " + std::to_string(total) + "\n");
}

void UciSession::Display() {
  if (refused_) return Write("info string no position: " + *refused_ + "\n");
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
