#pragma once

#include <string>

#include "GameAnalysis.h"
#include "PgnReader.h"

// A judged game in PGN's export form: the seven standard tags first, then the
// game's others, and the move text wrapped at 79 columns, with the summary as
// comments before the first move, an evaluation comment after every move
// ("{[%eval 0.35]}"), the NAG of each classed move and the better line as a
// variation.
std::string AnnotatedPgn(const PgnGame& game, const GameJudgement& judgement);
