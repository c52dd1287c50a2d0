#pragma once

#include <string>
#include <string_view>

#include "Engine.h"
#include "GameClock.h"

// Questions a player who cannot see the board types into the move field
// instead of a move: "help", "board", "pieces", "last", "turn" or "status",
// "moves", "where is the queen", "what attacks e5". Answers are in words for a
// screen reader.

struct QuestionContext {
  ChessPieceColor human = ChessPieceColor::White;
  bool twoPlayers = false;
  std::string ending;                // the result in words; empty while the game goes on
  const GameClock* clock = nullptr;  // none: a game without clocks
};

// The answer, or empty when the text asks nothing (it may then be a move).
std::string AnswerBoardQuestion(const Engine& engine, std::string_view text, const QuestionContext& context);

// The legal targets of the piece on `square`: "knight g1: f3, h3", "pawn e7: no moves".
std::string PieceTargetsInWords(const Engine& engine, int square);

// The pieces of either side on `target`'s attackers, in words ("white knight
// f3, black pawn d6"); empty when nothing attacks it.
std::string AttackersInWords(const Engine& engine, int target);
