/*
 * Turns a search result into the pieces of a UCI info line. The raw principal variation is first
 * replayed into legal coordinate moves; that list then serves both as the printed line and as
 * evidence for a mate's distance. Scores are from the side to move at the root, so a negative one
 * means it is losing.
 */
#include "SearchInfo.h"
#include <cmath>

#include <algorithm>
#include <cstdlib>

#include "Engine.h"

std::vector<CoordinateMove> LegalLine(const Board& position, const Search::PrincipalVariation& line) {
  std::vector<CoordinateMove> moves;
  Board board(position);
  Engine::Regenerate(board);
  for (const Search::Position& step : line) {
    // Promotion is judged on the board before the step, so the board must advance with each move.
    const CoordinateMove move{
        step.SrcPosition, step.DstPosition,
        IsPromotion(board, step.SrcPosition, step.DstPosition) ? ChessPieceType::Queen : ChessPieceType::None};
    std::optional<Board> after = PlayLegalMove(board, move);
    if (!after) break;
    moves.push_back(move);
    board = std::move(*after);
  }
  return moves;
}

namespace {

// Whether the line ends with the side to move mated.
bool EndsInMate(const Board& position, const std::vector<CoordinateMove>& line) {
  Board board(position);
  Engine::Regenerate(board);
  for (const CoordinateMove& move : line) {
    std::optional<Board> after = PlayLegalMove(board, move);
    if (!after) return false;
    board = std::move(*after);
  }
  // Having no legal move would also fit stalemate, hence the check test.
  const bool inCheck = board.WhoseMove == ChessPieceColor::White ? board.WhiteCheck : board.BlackCheck;
  return inCheck && LegalMoves(board).empty();
}

}  // namespace

std::string ScoreText(std::int32_t value, const Board& position, const std::vector<CoordinateMove>& line, int depth) {
  if (std::abs(value) < Search::MateScore) return "cp " + std::to_string(value);
  // The search scores a mate found with d plies left as MateScore + d.
  int plies = static_cast<int>(line.size());
  // Found at depth 6 with MateScore + 4, the mate is 6 - 4 = 2 plies away.
  if (line.empty() || !EndsInMate(position, line)) plies = std::max(1, depth - (std::abs(value) - Search::MateScore));
  // Plies become full moves: 3 plies to give mate are 2 moves, 4 plies to receive it are -2, and a
  // single ply still gives -1, not 0.
  const int moves = value > 0 ? (plies + 1) / 2 : -std::max(1, plies / 2);
  return "mate " + std::to_string(moves);
}

std::string WdlText(bool mate, int value) {
  int win = 0, loss = 0;
  if (mate) {
    (value > 0 ? win : loss) = 1000;
  } else {
    // A logistic curve each way: even at zero a few games are decided, past
    // three pawns few are drawn.
    const auto share = [](double cp) {
      // At 0 each side gets 76, leaving 848 for the draw; at 150 the win share is 500.
      return static_cast<int>(std::lround(1000.0 / (1.0 + std::exp((150.0 - cp) / 60.0))));
    };
    win = share(value);
    loss = share(-value);
  }
  return " wdl " + std::to_string(win) + " " + std::to_string(1000 - win - loss) + " " + std::to_string(loss);
}

std::string LineText(const std::vector<CoordinateMove>& line) {
  std::string text;
  for (const CoordinateMove& move : line) {
    if (!text.empty()) text += ' ';
    text += ToCoordinate(move);
  }
  return text;
}
