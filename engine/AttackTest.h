#pragma once

#include <cstdint>

#include "Board.h"

// Whether a king stands attacked, found without generating moves. The searches
// make many moves whose positions they never look into (illegal ones, and those
// the hash tables answer): this tells them legality and check as the move
// generator would, for a fraction of its work.
namespace AttackTest {

// True when a piece of the other colour bears on the king of kingColor on
// kingSquare: a slider with nothing between, a knight, or a pawn's diagonal.
// Another king next to it is not looked at.
bool KingAttacked(const Board& board, std::uint8_t kingSquare, ChessPieceColor kingColor);

// Sets WhiteCheck, BlackCheck, the king squares and EndGamePhase as
// GenerateValidMoves would, the kings standing on the given squares. Returns
// false and changes nothing when the shortcut does not apply: a king is not
// where it is said to be, or the two kings stand side by side (the generator's
// view of that depends on what defends them).
bool SetCheckFlags(Board& board, std::uint8_t whiteKing, std::uint8_t blackKing);

// Makes the move (a pawn becomes a queen) on child, a FastCopy of board whose
// moves are generated, and sets the child's check flags: by the attack test, or
// by generating the child's moves where it does not apply. True when the
// child's moves were generated.
bool MakeMove(const Board& board, std::uint8_t src, std::uint8_t dst, Board& child);

}  // namespace AttackTest
