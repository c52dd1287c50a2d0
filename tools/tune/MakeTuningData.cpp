// chess-tuning-data: plays the full-strength search against itself at a small
// node budget from randomised openings and writes the quiet positions of each
// game with its result, one "FEN;result" a line (result from White's view:
// 1, 0.5 or 0), for chess-tune.
//   chess-tuning-data [--games N] [--threads N] [--nodes N] [--seed N] > positions.txt
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../ToolArguments.h"
#include "strong/Eval.h"
#include "strong/MoveGen.h"
#include "strong/Position.h"
#include "strong/StrongSearch.h"

namespace {

constexpr int kMaxPlies = 400;
constexpr int kWinScore = 1000;  // both sides' searches agree on this much for kWinPlies: adjudicated
constexpr int kWinPlies = 6;
constexpr int kDrawScore = 8;  // this close to level for kDrawPlies after kDrawFrom: a draw
constexpr int kDrawPlies = 16;
constexpr int kDrawFrom = 80;
constexpr int kOpeningLimit = 150;  // a random opening worse than this for either side is played again

// Captures only, without the search's pruning: the value the static
// evaluation reaches once the exchanges end.
int Quiescence(strong::Position& position, int alpha, int beta, int depth) {
  const int standPat = strong::Evaluate(position);
  if (standPat >= beta || depth == 0) return standPat;
  alpha = std::max(alpha, standPat);
  strong::MoveList list;
  strong::GenerateMoves(position, list, strong::GenCaptures);
  for (strong::Move m : list) {
    if (!position.Legal(m)) continue;
    position.Make(m);
    const int score = -Quiescence(position, -beta, -alpha, depth - 1);
    position.Unmake(m);
    if (score >= beta) return score;
    alpha = std::max(alpha, score);
  }
  return alpha;
}

// Not in check, and no capture changes the static value: the evaluation alone
// should tell who stands better here.
bool Quiet(strong::Position& position) {
  if (position.InCheck()) return false;
  const int standPat = strong::Evaluate(position);
  return Quiescence(position, standPat - 1, standPat + 1, 8) == standPat;
}

struct Shared {
  std::mutex lock;
  std::atomic<int> nextGame{0};
  long positions = 0;
  int finished = 0;
};

void PlayGames(Shared& shared, int games, int nodes, unsigned seed) {
  strong::StrongSearch player(8);
  const std::string start = strong::Position().Fen();
  for (int game = shared.nextGame++; game < games; game = shared.nextGame++) {
    std::mt19937 random(seed * 7919u + static_cast<unsigned>(game));
    strong::Position position;
    std::vector<std::string> moves;
    // A few random legal plies, played again while they leave a lopsided game.
    for (bool balanced = false; !balanced;) {
      position = strong::Position();
      moves.clear();
      const int plies = 4 + static_cast<int>(random() % 6);
      for (int ply = 0; ply < plies; ++ply) {
        strong::MoveList legal;
        strong::GenerateLegal(position, legal);
        if (legal.size == 0) break;
        const strong::Move m = legal.moves[random() % static_cast<unsigned>(legal.size)];
        moves.push_back(strong::MoveText(m));
        position.Make(m);
      }
      player.ClearHash();
      player.SetPosition(start, strong::StrongSearch::Dialect::Standard, moves);
      strong::SearchLimits limits;
      limits.nodes = static_cast<std::uint64_t>(nodes);
      const strong::SearchResult result = player.Search(limits);
      balanced = result.bestMove != "0000" && !result.score.mate && std::abs(result.score.value) <= kOpeningLimit;
    }
    position = strong::Position();
    for (const std::string& move : moves) position.PlayText(move);

    std::vector<std::string> kept;
    double result = 0.5;
    int winStreak = 0, drawStreak = 0, lastSign = 0;
    for (int ply = static_cast<int>(moves.size()); ply < kMaxPlies; ++ply) {
      if (position.IsRepetition() || position.FiftyMoveDraw() || position.InsufficientMaterial()) break;
      player.SetPosition(start, strong::StrongSearch::Dialect::Standard, moves);
      strong::SearchLimits limits;
      limits.nodes = static_cast<std::uint64_t>(nodes);
      const strong::SearchResult search = player.Search(limits);
      if (search.bestMove == "0000") {
        if (position.InCheck()) result = position.SideToMove() == strong::White ? 0.0 : 1.0;
        break;
      }
      const int white = position.SideToMove() == strong::White ? 1 : -1;
      const int score = search.score.mate ? (search.score.value > 0 ? 30000 : -30000) : search.score.value;
      const int whiteScore = score * white;
      const int sign = whiteScore > 0 ? 1 : -1;
      winStreak = std::abs(whiteScore) >= kWinScore && (winStreak == 0 || sign == lastSign) ? winStreak + 1 : 0;
      lastSign = sign;
      if (winStreak >= kWinPlies) {
        result = sign > 0 ? 1.0 : 0.0;
        break;
      }
      drawStreak = ply >= kDrawFrom && std::abs(whiteScore) <= kDrawScore ? drawStreak + 1 : 0;
      if (drawStreak >= kDrawPlies) break;
      if (!search.score.mate && Quiet(position)) kept.push_back(position.Fen());
      if (!position.PlayText(search.bestMove)) break;
      moves.push_back(search.bestMove);
    }
    std::lock_guard<std::mutex> guard(shared.lock);
    const char* label = result == 1.0 ? "1" : result == 0.0 ? "0" : "0.5";
    for (const std::string& fen : kept) std::cout << fen << ';' << label << '\n';
    shared.positions += static_cast<long>(kept.size());
    ++shared.finished;
    if (shared.finished % 50 == 0)
      std::cerr << "\rgames " << shared.finished << "/" << games << ", positions " << shared.positions << std::flush;
  }
}

int Number(const char* text, const char* what) { return NumberArgument("chess-tuning-data", text, what, 100000000); }

}  // namespace

int main(int argc, char** argv) {
  int games = 100, threads = 4, nodes = 8000, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--games") {
      games = Number(argv[++i], "--games");
    } else if (i + 1 < argc && arg == "--threads") {
      threads = std::max(1, Number(argv[++i], "--threads"));
    } else if (i + 1 < argc && arg == "--nodes") {
      nodes = std::max(1, Number(argv[++i], "--nodes"));
    } else if (i + 1 < argc && arg == "--seed") {
      seed = Number(argv[++i], "--seed");
    } else {
      std::cerr << "usage: chess-tuning-data [--games N] [--threads N] [--nodes N] [--seed N] > positions.txt\n";
      return 2;
    }
  }
  std::ios::sync_with_stdio(false);
  Shared shared;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] { PlayGames(shared, games, nodes, static_cast<unsigned>(seed)); });
  for (auto& worker : workers) worker.join();
  std::cout.flush();
  std::cerr << "\n" << shared.positions << " positions from " << games << " games\n";
  return 0;
}
