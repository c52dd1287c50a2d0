// Leaves per second of perft 5 from the start position: the engine's
// copy-make-generate pipeline, and Stockfish's `go perft 5` measured in the
// same run for scale (when it is installed).
//
//   chess-perft-bench [runs]      (default 5; the best run counts)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "Board.h"
#include "MoveArrays.h"
#include "Perft.h"
#include "PieceValidMoves.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr int kDepth = 5;
constexpr std::uint64_t kExpectedLeaves = 4865609;
constexpr const char* kStockfish = "/usr/games/stockfish";

struct Measure {
  std::uint64_t leaves = 0;
  double seconds = 0;  // best run
};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

Measure BenchEngine(int runs) {
  PieceMoves::InitiateChessPieceMotion();
  Measure best;
  for (int run = 0; run < runs; ++run) {
    // A fresh board each run, built outside the timing: counting rewrites the
    // root's attack boards.
    Board board(kStartFen);
    PieceValidMoves::GenerateValidMoves(board);
    const auto start = Clock::now();
    const std::uint64_t leaves = Perft::Count(board, kDepth);
    const double seconds = SecondsSince(start);
    if (leaves != kExpectedLeaves) return {leaves, seconds};  // a wrong count ends the bench
    if (run == 0 || seconds < best.seconds) best = {leaves, seconds};
  }
  return best;
}

// A child process spoken to through two pipes, one line at a time.
class Peer {
 public:
  bool Start(const char* path) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0) return false;
    if (pipe(fromChild) != 0) {
      close(toChild[0]);
      close(toChild[1]);
      return false;
    }
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[0]);
      close(toChild[1]);
      close(fromChild[0]);
      close(fromChild[1]);
      execl(path, path, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fdopen(fromChild[0], "r");
    return out_ != nullptr;
  }

  ~Peer() {
    if (in_ >= 0) {
      Send("quit");
      close(in_);
    }
    if (out_) std::fclose(out_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  bool Send(const std::string& line) {
    const std::string text = line + "\n";
    return write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  // The next line, without its end; nothing at the end of the output.
  std::optional<std::string> ReadLine() {
    std::string line;
    int c;
    while ((c = std::fgetc(out_)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF && line.empty()) return std::nullopt;
    return line;
  }

  // Reads up to the first line that starts with `prefix` and returns it.
  std::optional<std::string> ReadUntil(const std::string& prefix) {
    while (auto line = ReadLine()) {
      if (line->starts_with(prefix)) return line;
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  std::FILE* out_ = nullptr;
};

std::optional<Measure> BenchStockfish(int runs) {
  Peer stockfish;
  if (!stockfish.Start(kStockfish)) return std::nullopt;
  if (!stockfish.Send("uci") || !stockfish.ReadUntil("uciok")) return std::nullopt;
  Measure best;
  for (int run = 0; run < runs; ++run) {
    // The position is set up before the clock starts.
    stockfish.Send("position startpos");
    if (!stockfish.Send("isready") || !stockfish.ReadUntil("readyok")) return std::nullopt;
    const auto start = Clock::now();
    stockfish.Send("go perft " + std::to_string(kDepth));
    const auto line = stockfish.ReadUntil("Nodes searched:");
    const double seconds = SecondsSince(start);
    if (!line) return std::nullopt;
    const std::uint64_t leaves = std::strtoull(line->c_str() + std::string("Nodes searched:").size(), nullptr, 10);
    if (run == 0 || seconds < best.seconds) best = {leaves, seconds};
  }
  return best;
}

void Print(const char* who, const Measure& m) {
  std::printf("%-13s %llu leaves in %.3f s, %.2f M leaves/s\n", who, static_cast<unsigned long long>(m.leaves),
              m.seconds, static_cast<double>(m.leaves) / m.seconds / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  if (runs < 1) {
    std::fprintf(stderr, "usage: %s [runs]   (runs >= 1, default 5)\n", argv[0]);
    return 2;
  }
  // A peer that dies early must not take the bench with it.
  signal(SIGPIPE, SIG_IGN);

  std::printf("perft %d from the start position, best of %d runs, one thread each (%u cores here)\n", kDepth, runs,
              std::thread::hardware_concurrency());
  const Measure ours = BenchEngine(runs);
  Print("Pocket Chess:", ours);
  if (ours.leaves != kExpectedLeaves) {
    std::printf("wrong count: expected %llu\n", static_cast<unsigned long long>(kExpectedLeaves));
    return 1;
  }

  if (access(kStockfish, X_OK) != 0) {
    std::printf("Stockfish is not installed (%s; apt-get install stockfish): no comparison\n", kStockfish);
    return 0;
  }
  const auto theirs = BenchStockfish(runs);
  if (!theirs) {
    std::printf("Stockfish (%s) did not answer go perft: no comparison\n", kStockfish);
    return 0;
  }
  Print("Stockfish:", *theirs);
  std::printf("ratio: our time is %.1f times Stockfish's\n", ours.seconds / theirs->seconds);
  return 0;
}
