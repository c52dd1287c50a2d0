// chess-selfplay: whole games played through the Engine facade the way the
// game plays them, printed for an independent check.
//
//   chess-selfplay [--pgn-dir DIR] [--restart-every N] < games
//
// Each input line is a game: "<name>\t<depth>\t<max plies>\t<FEN>\t<moves>".
// A new Engine per game (the start position or the FEN, as the game starts a
// new or a stored one). The moves, coordinate texts that may be none, are
// made as a player makes them: IsValidMove, the promotion piece, MovePiece.
// Then, at a depth of 1 to 7, the computer moves for both sides (AiPonderMove
// on a worker job, as the game runs it) until the game is over or has max
// plies. Prints per game:
//
//   game <name>
//   move <coordinate> <short algebraic text> <FEN after it>     (per ply)
//   end <reason> [<detail>]
//   pgn <file> <microseconds to make the text>                   (with --pgn-dir)
//   memory <resident kB> <resident kB of the hash tables>
//
// With --restart-every, after every N plies the engine is replaced by a new
// one that replays the game's start and moves, as Continue does after the
// program was closed; a replay that does not reach the same position ends the
// game with "end error replay".
//
// The memory line comes after the game's engine is released (the last worker
// job holds on to it until the next one starts, as in the game).
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "EngineThread.h"
#include "FenCounters.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "PGN.h"
#include "SearchContext.h"

namespace {

struct Game {
  std::string name;
  int depth = 0;
  int maxPlies = 0;
  std::string fen;  // standard FEN
  std::vector<std::string> moves;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator))
    if (separator != ' ' || !part.empty()) parts.push_back(part);
  if (!text.empty() && text.back() == separator && separator != ' ') parts.emplace_back();
  return parts;
}

std::optional<Game> ParseGame(const std::string& line) {
  const auto fields = Split(line, '\t');
  if (fields.size() != 5) return std::nullopt;
  Game game;
  game.name = fields[0];
  game.depth = std::atoi(fields[1].c_str());
  game.maxPlies = std::atoi(fields[2].c_str());
  game.fen = fields[3];
  game.moves = Split(fields[4], ' ');
  if (game.depth < 0 || game.depth > 7 || game.maxPlies < 0) return std::nullopt;
  return game;
}

const char* EndReason(const Engine& engine) {
  const Board& board = engine.GetBoard();
  if (board.WhiteMate || board.BlackMate) return "checkmate";
  if (board.FiftyMove >= 50) return "fifty-moves";
  if (board.RepeatedMove > 2) return "repetition";
  if (board.InsufficientMaterial) return "insufficient-material";
  if (board.StaleMate) return "stalemate";
  return "none";
}

// As the game's PGN panel names the players and the result.
std::string GamePgn(Engine& engine) {
  const bool humanWhite = engine.HumanPlayer == ChessPieceColor::White;
  PGN::Result result = PGN::Result::Ongoing;
  if (engine.IsGameOver()) {
    result = engine.GetBoard().WhiteMate   ? PGN::Result::Black
             : engine.GetBoard().BlackMate ? PGN::Result::White
                                           : PGN::Result::Tie;
  }
  std::vector<MoveContent> history = engine.GetMoveHistory();
  return PGN::GeneratePGN(history, 0, humanWhite ? "Human Opponent" : "Computer Opponent",
                          humanWhite ? "Computer Opponent" : "Human Opponent", result, engine.HistoryStartFEN);
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The hash tables are handed out as zero pages and become resident as slots
// are used, so they are counted apart from the rest.
long ResidentKilobytes(const void* start, std::size_t bytes) {
  if (start == nullptr || bytes == 0) return 0;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
  std::vector<unsigned char> resident((end - first + page - 1) / page);
  if (::mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return -1;
  long pages = 0;
  for (unsigned char r : resident) pages += r & 1;
  return pages * static_cast<long>(page / 1024);
}

// The tables of a context still alive; an engine's go with it.
long TableKilobytes(const std::weak_ptr<SearchContext>& context) {
  const auto alive = context.lock();
  if (!alive) return 0;
  const HashTables& tables = alive->Tables;
  return ResidentKilobytes(tables.SearchTableMemory(), HashTables::MaxSize * sizeof(HashTables::TableEntry)) +
         ResidentKilobytes(tables.EvalTableMemory(), HashTables::MaxSize * sizeof(HashTables::TableEntryEval));
}

void PrintMove(const Engine& engine) {
  MoveContent move = engine.GetMoveHistory().back();
  std::cout << "move " << ToCoordinate(move) << ' ' << move.PgnMove << ' ' << engine.FEN() << '\n';
}

// The player's move as the game makes it from two taps and the promotion buttons.
std::string HumanMove(Engine& engine, const std::string& text) {
  const auto move = ParseCoordinate(text);
  if (!move) return "not a coordinate move";
  const auto column = [](std::uint8_t s) { return static_cast<std::uint8_t>(s % 8); };
  const auto row = [](std::uint8_t s) { return static_cast<std::uint8_t>(s / 8); };
  if (!engine.IsValidMove(column(move->Src), row(move->Src), column(move->Dst), row(move->Dst)))
    return "IsValidMove refused it";
  engine.PromoteToPieceType = move->Promotion == ChessPieceType::None ? ChessPieceType::Queen : move->Promotion;
  if (!engine.MovePiece(move->Src, move->Dst)) return "MovePiece refused it";
  return "";
}

// The computer's move as the game runs it: prepared on the game, searched by
// a job on a worker, polled until done, and played on the game.
std::string ComputerMove(const std::shared_ptr<Engine>& engine) {
  engine->HumanPlayer = Opposite(engine->WhoseMove());
  auto job = std::make_shared<EngineThread>();
  job->search = engine->PrepareComputerMove();
  job->Start();
  while (!job->Update()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  if (job->Result()) engine->PlayComputerMove(*job->Result());
  return job->TakeError();
}

// The game as the game screen stores it and brings it back.
std::shared_ptr<Engine> Restarted(const Engine& engine) {
  auto replayed = std::make_shared<Engine>(engine.FEN());
  replayed->HumanPlayer = engine.HumanPlayer.load();
  replayed->PlyDepthSearched = engine.PlyDepthSearched.load();
  if (!replayed->ReplayGame(engine.GameStartFEN(), engine.GameMoves()) || replayed->FEN() != engine.FEN())
    return nullptr;
  return replayed;
}

void Play(const Game& game, const std::filesystem::path& pgnFolder, int restartEvery) {
  std::cout << "game " << game.name << '\n';
  if (auto problem = FenProblem(game.fen)) {
    std::cout << "end refused-fen " << *problem << '\n';
    return;
  }
  // A new game starts from the initial position; a stored one from its FEN.
  auto engine = game.fen == Engine::StartFen ? std::make_shared<Engine>()
                                             : std::make_shared<Engine>(EngineFenFromStandard(game.fen));
  engine->PlyDepthSearched = static_cast<std::uint8_t>(game.depth);
  std::string end;
  auto restartDue = [&] {
    const auto plies = static_cast<int>(engine->GetMoveHistory().size());
    if (restartEvery <= 0 || plies == 0 || plies % restartEvery != 0) return false;
    auto replayed = Restarted(*engine);
    if (!replayed) {
      end = "error replay";
      return true;
    }
    engine = std::move(replayed);
    return false;
  };
  for (const std::string& move : game.moves) {
    if (std::string why = HumanMove(*engine, move); !why.empty()) {
      end = "refused " + move + " " + why;
      break;
    }
    PrintMove(*engine);
    if (restartDue()) break;
  }
  if (end.empty() && game.depth > 0) {
    while (static_cast<int>(engine->GetMoveHistory().size()) < game.maxPlies && !engine->IsGameOver()) {
      const std::size_t before = engine->GetMoveHistory().size();
      if (std::string error = ComputerMove(engine); !error.empty()) {
        end = "error " + error;
        break;
      }
      if (engine->GetMoveHistory().size() == before) break;  // mated, stalemated or drawn: no move
      PrintMove(*engine);
      if (restartDue()) break;
    }
  }
  if (end.empty()) {
    if (engine->IsGameOver())
      end = EndReason(*engine);
    else if (game.depth == 0)
      end = "moves-played";
    else if (static_cast<int>(engine->GetMoveHistory().size()) >= game.maxPlies)
      end = "ply-limit";
    else
      end = "none";  // the computer made no move in a game that goes on
  }
  std::cout << "end " << end << '\n';

  if (!pgnFolder.empty()) {
    const auto started = std::chrono::steady_clock::now();
    const std::string text = GamePgn(*engine);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    const std::filesystem::path file = pgnFolder / (game.name + ".pgn");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::cout << "pgn " << file.string() << ' ' << micros << '\n';
  }
  const std::weak_ptr<SearchContext> context = engine->SharedContext();
  engine.reset();
  ThreadedJob::WaitForLast();
  std::cout << "memory " << ResidentKilobytes() << ' ' << TableKilobytes(context) << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path pgnFolder;
  int restartEvery = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--pgn-dir" && i + 1 < argc) {
      pgnFolder = argv[++i];
    } else if (argument == "--restart-every" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      restartEvery = std::atoi(argv[++i]);
    } else {
      std::cerr << "usage: chess-selfplay [--pgn-dir DIR] [--restart-every N] < games\n";
      return 2;
    }
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    const auto game = ParseGame(line);
    if (!game) {
      std::cerr << "not a game line: " << line << '\n';
      return 2;
    }
    Play(*game, pgnFolder, restartEvery);
  }
  return 0;
}
