/*
 * Checks both ways between chess notation and the player: a move in notation is put into a
 * sentence, and typed text is matched to a legal move of a position. Both tests walk a table and
 * name the failing row's input. Each typed move gets an engine of its own, so no row depends on
 * another.
 */
#include <gtest/gtest.h>

#include <string>

#include "MoveWords.h"

namespace {

TEST(MoveWords, AMoveIsSaidInWords) {
  struct Case {
    bool white;
    const char* san;
    bool check, mate;
    const char* words;
  };
  // Check and mate are taken from the flags, not from the notation: "Nf6" without a plus sign is
  // still said with check. With both flags set only checkmate is said.
  for (const Case& c : {
           Case{true, "e4", false, false, "White plays e4"},
           Case{false, "Nf6", true, false, "Black plays knight f6, check"},
           Case{true, "exd5", false, false, "White plays e takes d5"},
           Case{false, "Nxe4+", true, false, "Black plays knight takes e4, check"},
           Case{true, "Nbd2", false, false, "White plays knight from b to d2"},
           Case{true, "R1xa3", false, false, "White plays rook from 1 takes a3"},
           Case{true, "a8=Q#", true, true, "White plays a8 promotes to queen, checkmate"},
           Case{false, "exf1=N", false, false, "Black plays e takes f1 promotes to knight"},
           Case{false, "O-O", false, false, "Black castles kingside"},
           Case{true, "O-O-O+", true, false, "White castles queenside, check"},
       }) {
    EXPECT_EQ(MoveInWords(c.white, c.san, c.check, c.mate), c.words) << c.san;
  }
}

TEST(MoveWords, ATypedMoveNamesOneLegalMoveOrNone) {
  struct Case {
    const char* fen;
    const char* typed;
    // Squares count from a8 as 0, row by row, to h1 as 63: e2 is 6 * 8 + 4 = 52 and e4 is 4 * 8 +
    // 4 = 36. Castling is given as the king's own move, 60 to 62 or 58.
    int from, to;  // -1: refused
    char promotion;
  };
  const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const char* promotes = "7k/P7/6K1/8/8/8/8/8 w - - 0 1";
  // The knights on b1 and f1 both reach d2, so "Nd2" is refused until the file says which one is
  // meant.
  const char* twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
  const char* castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
  const char* captures = "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1";
  for (const Case& c : {
           Case{start, "e4", 52, 36, 0},        Case{start, "e2e4", 52, 36, 0},      Case{start, " e2-e4 ", 52, 36, 0},
           Case{start, "Nf3", 62, 45, 0},       Case{start, "e5", -1, -1, 0},        Case{start, "Ke2", -1, -1, 0},
           Case{start, "nf3", -1, -1, 0},       Case{start, "", -1, -1, 0},          Case{start, "e4Q", -1, -1, 0},
           Case{start, "Zz9", -1, -1, 0},       Case{promotes, "a8", 8, 0, 'Q'},     Case{promotes, "a8=N", 8, 0, 'N'},
           Case{promotes, "a7a8r", 8, 0, 'R'},  Case{promotes, "a8=K", -1, -1, 0},   Case{twoKnights, "Nd2", -1, -1, 0},
           Case{twoKnights, "Nbd2", 57, 51, 0}, Case{twoKnights, "Nfd2", 61, 51, 0}, Case{castles, "O-O", 60, 62, 0},
           Case{castles, "0-0-0", 60, 58, 0},   Case{captures, "exd5", 36, 27, 0},   Case{captures, "ed5", 36, 27, 0},
           Case{captures, "d5", -1, -1, 0},
       }) {
    Engine engine{std::string(c.fen)};
    TypedMove move;
    bool found = ResolveTypedMove(engine, c.typed, move);
    EXPECT_EQ(found, c.from >= 0) << c.fen << " " << c.typed;
    // A refused move has nothing to compare, and a wrong answer was already reported by the check
    // above.
    if (!found || c.from < 0) continue;
    EXPECT_EQ(move.from, c.from) << c.typed;
    EXPECT_EQ(move.to, c.to) << c.typed;
    EXPECT_EQ(move.promotion, c.promotion) << c.typed;
  }
}

}  // namespace
