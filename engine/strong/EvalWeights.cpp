/*
 * Holds the numbers the evaluation works with and a way to walk through them. DefaultWeights is
 * the constant set and Weights a changeable copy that starts out equal to it. ForEachWeight hands
 * a visitor the name, address and length of one field after another, and what the visitor writes
 * lands directly in the set it was given. Tables derived from that set do not follow by
 * themselves, hence the call to BuildPsq() after a change.
 */
#include "EvalWeights.h"

namespace strong {

// The tuner walks a Score array as its ints.
static_assert(sizeof(Score) == 2 * sizeof(int));

// Designated initialisers must keep the fields' declared order. Index 0 of a placement table is
// a8, while a Position counts from a1, so White's square becomes square ^ 56: e4 is 28 there and
// 36 here, where the middlegame pawn table holds 17. The pawn rows for ranks 8 and 1 are zero
// since no pawn rests there, and the king's piece value is zero since each side has exactly one.
// Mobility tables start at zero squares reached, so a knight's 0 to 8 needs nine entries, a
// bishop's 0 to 13 fourteen and a rook's 0 to 14 fifteen.
constexpr EvalWeights DefaultWeights = {
    .pieceValueMg = {82, 343, 365, 477, 1025, 0},
    .pieceValueEg = {99, 333, 347, 590, 1064, 0},
    .psqMg = {{0,  0,   0,   0,   0,   0,  0,   0,   98,  134, 61,  95,  68, 126, 34, -11, -6, 7,   26,  31, 65, 56,
               25, -20, -14, 13,  6,   21, 23,  12,  17,  -23, -27, -2,  -5, 12,  17, 6,   10, -25, -26, -4, -4, -10,
               3,  3,   33,  -12, -35, -1, -20, -23, -15, 24,  38,  -22, 0,  0,   0,  0,   0,  0,   0,   0},
              {-167, -89, -34, -49, 61, -97, -15, -107, -73,  -41, 72,  36,  23,  62,  7,   -17,
               -47,  60,  37,  65,  84, 129, 73,  44,   -9,   17,  19,  53,  37,  69,  18,  22,
               -13,  4,   16,  13,  28, 19,  21,  -8,   -23,  -9,  12,  10,  19,  17,  25,  -16,
               -29,  -53, -12, -3,  -1, 18,  -14, -19,  -105, -21, -58, -33, -17, -28, -19, -23},
              {-29, 4,  -82, -37, -25, -42, 7,  -8, -26, 16, -18, -13, 30,  59, 18,  -47, -16, 37,  43,  40, 35, 50,
               37,  -2, -4,  5,   19,  50,  37, 37, 7,   -2, -6,  13,  13,  26, 34,  12,  10,  4,   0,   15, 15, 15,
               14,  27, 18,  10,  4,   15,  16, 0,  7,   21, 33,  1,   -33, -3, -14, -21, -13, -12, -39, -21},
              {32, 42, 32,  51,  63,  9,   31,  43, 27, 32,  58,  62,  80,  67,  26, 44, -5, 19,  26,  36,  17,  45,
               61, 16, -24, -11, 7,   26,  24,  35, -8, -20, -36, -26, -12, -1,  9,  -7, 6,  -23, -45, -25, -16, -17,
               3,  0,  -5,  -33, -44, -16, -20, -9, -1, 11,  -6,  -71, -19, -13, 1,  17, 16, 7,   -37, -26},
              {-28, 0,  29,  12,  59,  44,  43, 45, -24, -39, -5, 1,   -16, 57,  28, 54, -13, -17, 7,   8,  29,  56,
               47,  57, -27, -27, -16, -16, -1, 17, -2,  1,   -9, -26, -9,  -10, -2, -4, 3,   -3,  -14, 2,  -11, -2,
               -5,  2,  14,  5,   -35, -8,  11, 2,  8,   15,  -3, 1,   -1,  -18, -9, 10, -15, -25, -31, -50},
              {-65, 23, 16,  -15, -56, -34, 2,   13,  29,  -1,  -20, -7,  -8,  -4,  -38, -29,
               -9,  24, 2,   -16, -20, 6,   22,  -22, -17, -20, -12, -27, -30, -25, -14, -36,
               -49, -1, -27, -39, -46, -44, -33, -51, -14, -14, -22, -46, -44, -30, -15, -27,
               1,   7,  -8,  -64, -43, -16, 9,   8,   -15, 36,  12,  -54, 8,   -28, 24,  14}},
    .psqEg = {{0,  0,  0,  0,  0,  0, 0,  0,  178, 173, 158, 134, 147, 132, 165, 187, 94, 100, 85, 67, 56, 53,
               82, 84, 32, 24, 13, 5, -2, 4,  17,  17,  13,  9,   -3,  -7,  -7,  -8,  3,  -1,  4,  7,  -6, 1,
               0,  -5, -1, -8, 13, 8, 8,  10, 13,  0,   2,   -7,  0,   0,   0,   0,   0,  0,   0,  0},
              {-58, -38, -13, -28, -31, -27, -63, -99, -25, -8,  -25, -2,  -9,  -25, -24, -52,
               -24, -20, 10,  9,   -1,  -9,  -19, -41, -17, 3,   22,  22,  22,  11,  8,   -18,
               -18, -6,  16,  25,  16,  17,  4,   -18, -23, -3,  -1,  15,  10,  -3,  -20, -22,
               -42, -20, -10, -5,  -2,  -20, -23, -44, -29, -51, -23, -15, -22, -18, -50, -64},
              {-14, -21, -11, -8,  -7,  -9,  -17, -24, -8, -4, 7,   -12, -3,  -13, -4,  -14, 2,  -8,  0,   -1, -2, 6,
               0,   4,   -3,  9,   12,  9,   14,  10,  3,  2,  -6,  3,   13,  19,  7,   10,  -3, -9,  -12, -3, 8,  10,
               13,  3,   -7,  -15, -14, -18, -7,  -1,  4,  -9, -15, -27, -23, -9,  -23, -5,  -9, -16, -5,  -17},
              {13, 10,  18, 15,  12, 12, 8, 5, 11, 13, 13,  11, -3, 3, 8,  3,  7,  7,   7,  5,  4,  -3,
               -5, -3,  4,  3,   13, 1,  2, 1, -1, 2,  3,   5,  8,  4, -5, -6, -8, -11, -4, 0,  -5, -1,
               -7, -12, -8, -16, -6, -6, 0, 2, -9, -9, -11, -3, -9, 2, 3,  -1, -5, -13, 4,  -20},
              {-9, 22, 22, 27, 27,  19,  10,  20,  -17, 20,  32,  41,  58,  25,  30,  0,   -20, 6,   9,   49,  47, 35,
               19, 9,  3,  22, 24,  45,  57,  40,  57,  36,  -18, 28,  19,  47,  31,  34,  39,  23,  -16, -27, 15, 6,
               9,  17, 10, 5,  -22, -23, -30, -16, -16, -23, -36, -32, -33, -28, -22, -43, -5,  -32, -20, -41},
              {-74, -35, -18, -18, -11, 15,  4,  -17, -12, 17, 14,  17,  17,  38,  23,  11,  10,  17,  23,  15, 20, 45,
               44,  13,  -8,  22,  24,  27,  26, 33,  26,  3,  -18, -4,  21,  24,  27,  23,  9,   -11, -19, -3, 11, 21,
               23,  16,  7,   -9,  -27, -11, 4,  13,  14,  4,  -5,  -17, -53, -34, -21, -11, -28, -14, -24, -43}},
    .knightMobility = {S(-16, -65), S(-7, -17), S(2, 8), S(5, 3), S(8, 10), S(10, 22), S(17, 24), S(15, 29), S(25, 8)},
    .bishopMobility = {S(-4, -33), S(2, -23), S(15, -8), S(9, 21), S(21, 29), S(27, 23), S(28, 33), S(29, 36),
                       S(26, 41), S(35, 34), S(33, 34), S(17, 63), S(53, 38), S(65, 56)},
    .rookMobility = {S(-62, -72), S(-4, -40), S(7, -2), S(1, 20), S(8, 16), S(6, 42), S(8, 42), S(12, 39), S(15, 44),
                     S(13, 57), S(20, 54), S(16, 63), S(30, 60), S(20, 64), S(38, 69)},
    .queenMobility = S(3, 3),
    .passedRank = {S(0, 0), S(0, 19), S(-4, 29), S(-5, 47), S(47, 44), S(42, 55), S(28, 48), S(0, 0)},
    .passedTheirKing = 3,
    .passedOurKing = 2,
    .passedBlocked = 11,
    .freePassed = {30, 22, -10},
    .doubled = S(-3, 21),
    .isolated = S(2, 14),
    .backward = S(2, 16),
    .connected = {S(0, 0), S(3, 2), S(2, 5), S(6, 2), S(6, 4), S(24, -5), S(57, 31), S(0, 0)},
    .bishopPair = S(20, 55),
    .rookOpenFile = S(28, 4),
    .rookHalfOpenFile = S(2, 1),
    .rookOnSeventh = S(-22, 9),
    .knightOutpost = S(24, 10),
    .bishopOutpost = S(39, 4),
    .bishopPawnSameColour = S(0, 12),
    .shieldPawn = S(8, 0),
    .kingOpenFile = S(17, 5),
    .attackWeight = {0, 1, 2, 1, 2, 0},
    .safeCheck = {0, 7, 0, 5, 9, 0},
    .dangerScale = 9,
    .dangerCap = 568,
    .threatByMinor = {S(4, 14), S(14, 29), S(30, 36), S(40, 24), S(36, 57), S(0, 0)},
    .threatByRook = {S(7, 22), S(27, 32), S(31, 35), S(10, 26), S(65, 26), S(0, 0)},
    .threatByKing = S(15, 45),
    .hanging = S(19, 20),
    .threatBySafePawn = S(68, 21),
    .tempo = 10,
};

// Filled from a constant expression, so it holds its values before any dynamic initialiser runs. A
// Position adds up piece-square values as pieces come and go; one set up before those tables
// change keeps its old sums until SetFen builds it again.
EvalWeights Weights = DefaultWeights;

// The fields are visited in their declared order, so a flat list of values collected by one walk
// can be written back by another. A new field needs its own line here, or a tuner will not reach
// it. The counts are typed by hand: one that is too large runs into the next field, one that is
// too small leaves entries untouched.
void ForEachWeight(EvalWeights& w, const WeightVisitor& visit) {
  const auto f = [&visit](const char* name, int* values, std::size_t n) { visit(name, values, n, false); };
  // Here n counts Scores, but the visitor gets twice as many ints, in the order mg, eg, mg, eg.
  // Entry i lies at ints 2i and 2i + 1, so knightMobility[2], S(2, 8), arrives as values[4] = 2
  // and values[5] = 8.
  const auto scores = [&visit](const char* name, Score* s, std::size_t n) { visit(name, &s->mg, 2 * n, true); };
  f("pieceValueMg", w.pieceValueMg, 6);
  f("pieceValueEg", w.pieceValueEg, 6);
  // Six tables of 64 go out as one run of 384 ints, with type t and table index i at 64 * t + i.
  // The knight's e4 is 64 + 36 = 100 and holds 28.
  f("psqMg", &w.psqMg[0][0], 6 * 64);
  f("psqEg", &w.psqEg[0][0], 6 * 64);
  scores("knightMobility", w.knightMobility, 9);
  scores("bishopMobility", w.bishopMobility, 14);
  scores("rookMobility", w.rookMobility, 15);
  scores("queenMobility", &w.queenMobility, 1);
  scores("passedRank", w.passedRank, 8);
  f("passedTheirKing", &w.passedTheirKing, 1);
  f("passedOurKing", &w.passedOurKing, 1);
  f("passedBlocked", &w.passedBlocked, 1);
  f("freePassed", w.freePassed, 3);
  scores("doubled", &w.doubled, 1);
  scores("isolated", &w.isolated, 1);
  scores("backward", &w.backward, 1);
  scores("connected", w.connected, 8);
  scores("bishopPair", &w.bishopPair, 1);
  scores("rookOpenFile", &w.rookOpenFile, 1);
  scores("rookHalfOpenFile", &w.rookHalfOpenFile, 1);
  scores("rookOnSeventh", &w.rookOnSeventh, 1);
  scores("knightOutpost", &w.knightOutpost, 1);
  scores("bishopOutpost", &w.bishopOutpost, 1);
  scores("bishopPawnSameColour", &w.bishopPawnSameColour, 1);
  scores("shieldPawn", &w.shieldPawn, 1);
  scores("kingOpenFile", &w.kingOpenFile, 1);
  f("attackWeight", w.attackWeight, 6);
  f("safeCheck", w.safeCheck, 6);
  // The danger formula squares the units, so a change here weighs far more on large attacks: at
  // the default of 9, 8 units give 9 and 16 units give 36.
  f("dangerScale", &w.dangerScale, 1);
  f("dangerCap", &w.dangerCap, 1);
  scores("threatByMinor", w.threatByMinor, 6);
  scores("threatByRook", w.threatByRook, 6);
  scores("threatByKing", &w.threatByKing, 1);
  scores("hanging", &w.hanging, 1);
  scores("threatBySafePawn", &w.threatBySafePawn, 1);
  f("tempo", &w.tempo, 1);
}

}  // namespace strong
