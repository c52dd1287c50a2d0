#pragma once

#include "Board.h"

// Whether `side` still has the pieces to mate with: a lone king, or a king
// and one bishop or knight, has not. What decides a game lost on time: the
// side whose flag fell loses unless the other side has no mating material.
bool HasMatingMaterial(const Board& board, ChessPieceColor side);
