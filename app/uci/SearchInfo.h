#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "LegalMoves.h"
#include "Search.h"

// What the client is told about a search: the line in coordinates and the
// score as UCI gives it.

// The line from position as coordinate moves, as far as each move is legal
// where it is played (a pawn reaching the last rank becomes a queen); empty
// when its first move is not.
std::vector<CoordinateMove> LegalLine(const Board& position, const Search::PrincipalVariation& line);

// "cp 31" or "mate 3" / "mate -2" for a value of the root's side to move. A
// mate's distance comes from the line when it ends in that mate, else from
// the depth the mate was found with.
std::string ScoreText(std::int32_t value, const Board& position, const std::vector<CoordinateMove>& line, int depth);

// " wdl <win> <draw> <loss>" in permille for the side to move, from a
// centipawn value or a mate (mateIn > 0: the side to move mates).
std::string WdlText(bool mate, int value);

std::string LineText(const std::vector<CoordinateMove>& line);
