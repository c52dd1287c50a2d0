// Time per computer move of the root search from a few middlegame positions,
// at depths 3, 5 and 7 (the game's easy and hard levels, and the deepest
// level the engine allows). Each position is searched once per depth in a
// fresh sequence: the hash tables and killers carry over, as in a game.
//
//   chess-search-bench [max depth]      (default 7; odd depths from 3)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Board.h"
#include "MoveArrays.h"
#include "OpeningMove.h"
#include "PieceValidMoves.h"
#include "Search.h"
#include "SearchContext.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Named {
  const char* name;
  const char* fen;
};

const Named kPositions[] = {
    {"Italian, move 8", "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2PP1N2/PP3PPP/RNBQ1RK1 w - - 0 8"},
    {"Queen's Gambit, move 9", "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 9"},
    {"Sicilian, move 10", "r1b2rk1/pp2bppp/2nqpn2/3p4/3N4/2N1B1P1/PPQ1PPBP/R4RK1 w - - 0 10"},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
};

}  // namespace

int main(int argc, char** argv) {
  const int maxDepth = argc > 1 ? std::atoi(argv[1]) : 7;
  PieceMoves::InitiateChessPieceMotion();
  const std::vector<OpeningMove> noRecord;
  SearchContext context;
  for (int depth = 3; depth <= maxDepth; depth += 2) {
    double total = 0;
    for (const Named& position : kPositions) {
      Board board(position.fen);
      PieceValidMoves::GenerateValidMoves(board);
      std::int32_t nodes = 0, quiescence = 0;
      std::string line;
      std::uint8_t reached = 0, rootMoves = 0;
      const auto start = Clock::now();
      MoveContent move = Search::IterativeSearch(context, board, static_cast<std::uint8_t>(depth), nodes, quiescence,
                                                 line, reached, rootMoves, noRecord);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      total += seconds;
      std::printf("depth %d  %-24s %8.3f s  %-7s nodes %10d  quiescence %10d  line %s\n", depth, position.name, seconds,
                  move.ToString().c_str(), nodes, quiescence, line.c_str());
    }
    std::printf("depth %d  mean %.3f s a move\n\n", depth, total / static_cast<double>(std::size(kPositions)));
  }
  return 0;
}
