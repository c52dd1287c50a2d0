#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MoveVerdict.h"
#include "PgnReader.h"
#include "PositionAnalysis.h"

// A game's moves judged one by one: the value after each, its class, and the
// line the search preferred where the move lost something.
struct MoveJudgement {
  CoordinateMove Move;
  std::string San;
  ChessPieceColor Mover = ChessPieceColor::White;
  int MoveNumber = 1;
  PositionScore After;       // the position after the move, from White's side
  PositionScore BestBefore;  // the best value before it, from White's side
  MoveClass Class = MoveClass::Good;
  std::vector<std::string> Better;           // the preferred line in short algebraic text, for a classed move
  std::optional<CoordinateMove> BetterMove;  // that line's first move, from the position before
  double Accuracy = 100;                     // 0 to 100, from how much the move lost
};

struct SideSummary {
  int Moves = 0;
  int Inaccuracies = 0;
  int Mistakes = 0;
  int Blunders = 0;
  double Accuracy = 100;  // the mean of its moves' accuracies
};

struct GameJudgement {
  std::vector<MoveJudgement> Moves;
  SideSummary White, Black;
};

// One move: searches the position before it (its moves generated) and, where
// the move is not the search's choice, the position after it one ply less
// deep, so that both values end at the same horizon.
MoveJudgement JudgeMove(Board& before, const Board& after, const CoordinateMove& move, PositionAnalyser& analyser,
                        const AnalysisLimits& limits);

// One side's counts and mean accuracy over the judged moves given.
SideSummary Summarise(const std::vector<MoveJudgement>& moves, ChessPieceColor side);

// Searches the position before every move; where the move is not the search's
// choice, the position after it too, one ply less deep, so that both values
// end at the same horizon. progress(moves done, moves) after each move.
GameJudgement JudgeGame(const PgnGame& game, PositionAnalyser& analyser, const AnalysisLimits& limits,
                        const std::function<void(int, int)>& progress = {});

// "White: 1 inaccuracy, 0 mistakes, 1 blunder, accuracy 71%. Black: ..."
std::string SummaryText(const GameJudgement& judgement);
