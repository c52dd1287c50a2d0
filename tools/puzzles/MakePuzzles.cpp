// chess-make-puzzles: plays the full-strength search against itself and keeps
// the positions where it finds one clearly best line (a short mate, or a
// material gain), each passing the set's own check, as the set's text.
//   chess-make-puzzles [--games N] [--threads N] [--seed N] > engine/tactics/tactics.txt
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../ToolArguments.h"
#include "strong/Position.h"
#include "strong/StrongSearch.h"
#include "tactics/Tactic.h"
#include "tactics/TacticCheck.h"

namespace {

constexpr int kValues[] = {100, 300, 300, 500, 900, 0};
constexpr int kPlayDepth = 7;
constexpr int kRandomPlies = 8;
constexpr int kMaxPlies = 160;
constexpr int kMaxMateMoves = 3;
constexpr int kMaterialGain = 200;

int Material(const strong::Position& position, int color) {
  int sum = 0;
  for (int type = strong::Pawn; type <= strong::Queen; ++type)
    sum += kValues[type] * strong::Count(position.Pieces(color, type));
  return sum;
}

int Balance(const strong::Position& position, int color) {
  return Material(position, color) - Material(position, 1 - color);
}

// The shortest prefix of the line, ending on the player's move, after which
// the player is a clear amount of material up on the start.
std::optional<std::vector<std::string>> MaterialLine(const strong::Position& start,
                                                     const std::vector<std::string>& pv) {
  strong::Position position = start;
  const int player = start.SideToMove();
  const int before = Balance(start, player);
  for (std::size_t ply = 0; ply < pv.size() && ply < 5; ++ply) {
    if (!position.PlayText(pv[ply])) return std::nullopt;
    if (ply % 2 == 0 && Balance(position, player) - before >= kMaterialGain) {
      // The defence must not simply take back what was won: look one reply on.
      strong::Position after = position;
      if (ply + 1 < pv.size() && after.PlayText(pv[ply + 1]) && Balance(after, player) - before < kMaterialGain)
        continue;
      return std::vector<std::string>(pv.begin(), pv.begin() + static_cast<long>(ply) + 1);
    }
  }
  return std::nullopt;
}

// The depth from which the search keeps the solution's first move: deeper is harder.
int DepthFound(strong::StrongSearch& search, const Tactic& tactic) {
  search.SetPosition(tactic.fen, strong::StrongSearch::Dialect::Standard);
  search.ClearHash();
  strong::SearchLimits limits;
  limits.depth = tactic_check::kDepth;
  int found = tactic_check::kDepth;
  search.Search(limits, [&](const strong::SearchInfo& info) {
    if (info.lines.empty() || info.lines[0].pv.empty()) return;
    if (info.lines[0].pv[0] != tactic.line[0]) {
      found = tactic_check::kDepth;
    } else if (found == tactic_check::kDepth) {
      found = info.depth;
    }
  });
  return found;
}

std::optional<Tactic> Candidate(strong::StrongSearch& search, const strong::Position& position,
                                const strong::SearchResult& result, const std::string& lastMove, bool lastCaptured) {
  if (result.lines.size() < 2 || result.lines[0].pv.empty()) return std::nullopt;
  const strong::SearchLine& best = result.lines[0];
  Tactic tactic;
  tactic.fen = position.Fen();
  const int player = position.SideToMove();
  if (best.score.mate && best.score.value > 0 && best.score.value <= kMaxMateMoves) {
    // A bare or nearly bare king's mate is an endgame lesson, not a tactic.
    if (!position.HasNonPawnMaterial(1 - player)) return std::nullopt;
    const std::size_t plies = static_cast<std::size_t>(2 * best.score.value - 1);
    if (best.pv.size() < plies) return std::nullopt;
    tactic.line.assign(best.pv.begin(), best.pv.begin() + static_cast<long>(plies));
    tactic.themes = {"mateIn" + std::to_string(best.score.value)};
  } else if (!best.score.mate && best.score.value >= 150 && best.score.value < 1500 &&
             !(result.lines[1].score.mate && result.lines[1].score.value > 0)) {
    // Winning more in a game already won or lost teaches little.
    if (std::abs(Balance(position, player)) > 300) return std::nullopt;
    auto line = MaterialLine(position, best.pv);
    if (!line) return std::nullopt;
    // Taking back on the square just taken on is no puzzle.
    if (lastCaptured && (*line)[0].substr(2, 2) == lastMove.substr(2, 2)) return std::nullopt;
    tactic.line = *line;
    tactic.themes = {"material"};
  } else {
    return std::nullopt;
  }
  if (tactic.line.size() >= 3) tactic.themes.push_back(tactic.line.size() >= 5 ? "long" : "short");
  if (!tactic_check::Check(search, tactic, tactic_check::kMakerMarginCentipawns).empty()) return std::nullopt;
  const int depth = DepthFound(search, tactic);
  tactic.rating = std::clamp(600 + 120 * depth + 150 * (tactic.PlayerMoves() - 1), 600, 2400);
  return tactic;
}

struct Shared {
  std::mutex lock;
  std::set<std::string> seen;  // the positions kept, by their board and side
  std::vector<Tactic> kept;
  std::atomic<int> nextGame{0};
};

void PlayGames(Shared& shared, int games, unsigned seed) {
  strong::StrongSearch player(16);
  strong::StrongSearch checker(tactic_check::kHashMegabytes);
  for (int game = shared.nextGame++; game < games; game = shared.nextGame++) {
    std::mt19937 random(seed * 7919u + static_cast<unsigned>(game));
    strong::Position position;
    std::vector<std::string> moves;
    player.ClearHash();
    bool lastCaptured = false;
    int quietUntil = 0;  // the next plies of a kept puzzle would repeat it
    for (int ply = 0; ply < kMaxPlies; ++ply) {
      if (position.IsRepetition() || position.FiftyMoveDraw() || position.InsufficientMaterial()) break;
      player.SetPosition(strong::Position().Fen(), strong::StrongSearch::Dialect::Standard, moves);
      strong::SearchLimits limits;
      limits.depth = kPlayDepth;
      limits.multiPV = ply < kRandomPlies ? 4 : 2;
      const strong::SearchResult result = player.Search(limits);
      if (result.bestMove == "0000" || result.lines.empty()) break;
      if (ply >= kRandomPlies && ply >= quietUntil) {
        if (auto tactic = Candidate(checker, position, result, moves.empty() ? "" : moves.back(), lastCaptured)) {
          const std::string key = tactic->fen.substr(0, tactic->fen.rfind(' ', tactic->fen.rfind(' ') - 1));
          std::lock_guard<std::mutex> guard(shared.lock);
          if (shared.seen.insert(key).second) {
            shared.kept.push_back(*tactic);
            quietUntil = ply + 8;
            std::cerr << "\rgames " << game + 1 << "/" << games << ", puzzles " << shared.kept.size() << std::flush;
          }
        }
      }
      std::string move = result.bestMove;
      if (ply < kRandomPlies) {
        // Any of the better few, so the games differ.
        std::vector<std::string> near;
        for (const auto& line : result.lines)
          if (!line.pv.empty() && !line.score.mate && !result.lines[0].score.mate &&
              line.score.value >= result.lines[0].score.value - 60)
            near.push_back(line.pv[0]);
        if (!near.empty()) move = near[random() % near.size()];
      }
      const int before = strong::Count(position.Occupied());
      if (!position.PlayText(move)) break;
      lastCaptured = strong::Count(position.Occupied()) < before;
      moves.push_back(move);
    }
  }
}

int Number(const char* text, const char* what) { return NumberArgument("chess-make-puzzles", text, what, 1000000); }

}  // namespace

int main(int argc, char** argv) {
  int games = 100;
  int threads = 4;
  int seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--games") {
      games = Number(argv[++i], "--games");
    } else if (i + 1 < argc && arg == "--threads") {
      threads = std::max(1, Number(argv[++i], "--threads"));
    } else if (i + 1 < argc && arg == "--seed") {
      seed = Number(argv[++i], "--seed");
    } else {
      std::cerr << "usage: chess-make-puzzles [--games N] [--threads N] [--seed N] > tactics.txt\n";
      return 2;
    }
  }
  Shared shared;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] { PlayGames(shared, games, static_cast<unsigned>(seed)); });
  for (auto& worker : workers) worker.join();
  std::sort(shared.kept.begin(), shared.kept.end(), [](const Tactic& a, const Tactic& b) {
    return a.rating != b.rating ? a.rating < b.rating : a.fen < b.fen;
  });
  std::cout << "# Tactics from the full-strength search's self-play, made and checked by chess-make-puzzles.\n";
  for (const Tactic& tactic : shared.kept) std::cout << FormatTactic(tactic) << '\n';
  std::cerr << "\n" << shared.kept.size() << " puzzles from " << games << " games\n";
  return 0;
}
