/*
 * Judges played moves by comparing two search values: the best one before the move and the one the
 * move left. JudgeGame replays the game into positions and hands each neighbouring pair to
 * JudgeMove, then Summarise folds the verdicts into counts and a mean accuracy for a side. Values
 * are compared from the mover's side; the copies kept in a verdict are turned to White's by
 * FromWhite.
 */
#include "GameAnalysis.h"

#include <algorithm>
#include <cmath>

#include "FenValidation.h"
#include "PieceValidMoves.h"
#include "SanMove.h"

namespace {

constexpr std::size_t kBetterLinePlies = 4;

PositionScore FromWhite(const PositionScore& score, ChessPieceColor side) {
  return side == ChessPieceColor::White ? score : score.Flipped();
}

// Plays the line on a copy and writes each move from the position before it, as short algebraic
// text needs. It ends at a move that cannot be played, so the result may hold fewer plies than the
// limit, or none.
std::vector<std::string> LineSans(Board& start, const std::vector<CoordinateMove>& line) {
  Board position = start.FastCopy();
  PieceValidMoves::GenerateValidMoves(position);
  std::vector<std::string> sans;
  for (const CoordinateMove& move : line) {
    if (sans.size() == kBetterLinePlies) break;
    auto after = PlayLegalMove(position, move);
    if (!after) break;
    sans.push_back(SanText(position, move));
    position = std::move(*after);
  }
  return sans;
}

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string SideText(const char* side, const SideSummary& s) {
  return std::string(side) + ": " + Count(s.Inaccuracies, "inaccuracy", "inaccuracies") + ", " +
         Count(s.Mistakes, "mistake", "mistakes") + ", " + Count(s.Blunders, "blunder", "blunders") + ", accuracy " +
         std::to_string(static_cast<int>(std::lround(s.Accuracy))) + "%.";
}

}  // namespace

MoveJudgement JudgeMove(Board& before, const Board& afterPosition, const CoordinateMove& played,
                        PositionAnalyser& analyser, const AnalysisLimits& limits) {
  MoveJudgement move;
  move.Move = played;
  move.Mover = before.WhoseMove;
  move.MoveNumber = before.MoveCount + 1;
  move.San = SanText(before, move.Move);
  const PositionAnalysis choice = analyser.Analyse(before, limits);
  const PositionScore best = choice.Score;
  const bool playedBest =
      !choice.Line.empty() && choice.Line.front().Src == move.Move.Src && choice.Line.front().Dst == move.Move.Dst;
  // The search's own move keeps its value; a mate comes a move nearer.
  PositionScore after = best;
  // Mate in 3 before the best move is mate in 2 after it; mate in 1 leaves the opponent mated,
  // hence Mated() flipped to the mover's view. A mate against the mover keeps its count.
  if (playedBest && best.Mate && best.Wins())
    after = *best.Mate > 1 ? PositionScore::MateIn(*best.Mate - 1) : PositionScore::Mated().Flipped();
  if (!playedBest) {
    AnalysisLimits shallower = limits;
    // Counted from the depth the first search reports, not from the limit: 12 before gives 11
    // after, with a floor of 1.
    shallower.Depth = std::max(1, choice.Depth - 1);
    after = analyser.Analyse(afterPosition, shallower).Score.Flipped();
  }
  move.Class = ClassifyMove(best, after, playedBest);
  move.After = FromWhite(after, move.Mover);
  move.BestBefore = FromWhite(best, move.Mover);
  move.Accuracy = playedBest ? 100.0 : MoveAccuracy(ExpectedScoreDrop(best, after));
  // Leans on the order of MoveClass: a class placed after Inaccuracy gets a better line too.
  if (move.Class >= MoveClass::Inaccuracy && !choice.Line.empty()) {
    move.Better = LineSans(before, choice.Line);
    move.BetterMove = choice.Line.front();
  }
  return move;
}

SideSummary Summarise(const std::vector<MoveJudgement>& moves, ChessPieceColor side) {
  SideSummary summary;
  double accuracy = 0;
  for (const MoveJudgement& move : moves) {
    if (move.Mover != side) continue;
    ++summary.Moves;
    summary.Inaccuracies += move.Class == MoveClass::Inaccuracy;
    summary.Mistakes += move.Class == MoveClass::Mistake;
    summary.Blunders += move.Class == MoveClass::Blunder;
    accuracy += move.Accuracy;
  }
  // Without moves the default of 100 stays and nothing is divided by zero.
  if (summary.Moves > 0) summary.Accuracy = accuracy / summary.Moves;
  return summary;
}

GameJudgement JudgeGame(const PgnGame& game, PositionAnalyser& analyser, const AnalysisLimits& limits,
                        const std::function<void(int, int)>& progress) {
  // StartFen must be readable and each move legal in turn, since both results are dereferenced
  // directly. Two moves give three positions, so positions[i + 1] exists for the last move too.
  std::vector<Board> positions;
  positions.push_back(*ReadFen(game.StartFen, FenCounter::FullMoves).position);
  PieceValidMoves::GenerateValidMoves(positions.back());
  for (const CoordinateMove& move : game.Moves) positions.push_back(*PlayLegalMove(positions.back(), move));

  const int count = static_cast<int>(game.Moves.size());
  GameJudgement judgement;
  for (int i = 0; i < count; ++i) {
    judgement.Moves.push_back(JudgeMove(positions[i], positions[i + 1], game.Moves[i], analyser, limits));
    if (progress) progress(i + 1, count);
  }
  judgement.White = Summarise(judgement.Moves, ChessPieceColor::White);
  judgement.Black = Summarise(judgement.Moves, ChessPieceColor::Black);
  return judgement;
}

std::string SummaryText(const GameJudgement& judgement) {
  return SideText("White", judgement.White) + " " + SideText("Black", judgement.Black);
}
