/*
 * Scores a position statically by adding up terms from White's point of view. EvaluateBoardScore
 * first looks for a cached score, then settles draws and mates, and otherwise walks the occupied
 * squares, adding PieceScore for White's pieces and subtracting it for Black's. That walk also
 * fills the pawn tallies and piece counters, which the closing terms for dead material, isolated
 * pawns and unopposed files read, so those terms must come after it. The attack, defence and move
 * data on the pieces must be current before the call.
 */
#include "Evaluation.h"

#include <bit>

#include "Board.h"
#include "HashTables.h"

// Square tables as seen from White, a8 first: a Black piece on s reads entry 63 - s.
const std::array<std::int16_t, 64> Evaluation::PawnTable = {
    0,  0,  0,   0,   0,   0,   0,  0,   //
    50, 50, 50,  50,  50,  50,  50, 50,  //
    20, 20, 30,  40,  40,  30,  20, 20,  //
    5,  5,  10,  30,  30,  10,  5,  5,   //
    0,  0,  0,   25,  25,  0,   0,  0,   //
    5,  -5, -10, 0,   0,   -10, -5, 5,   //
    5,  10, 10,  -30, -30, 10,  10, 5,   //
    0,  0,  0,   0,   0,   0,   0,  0,
};

const std::array<std::int16_t, 64> Evaluation::KnightTable = {
    -50, -40, -30, -30, -30, -30, -40, -50,  //
    -40, -20, 0,   0,   0,   0,   -20, -40,  //
    -30, 0,   10,  15,  15,  10,  0,   -30,  //
    -30, 5,   15,  20,  20,  15,  5,   -30,  //
    -30, 0,   15,  20,  20,  15,  0,   -30,  //
    -30, 5,   10,  15,  15,  10,  5,   -30,  //
    -40, -20, 0,   5,   5,   0,   -20, -40,  //
    -50, -30, -20, -30, -30, -20, -30, -50,
};

const std::array<std::int16_t, 64> Evaluation::BishopTable = {
    -20, -10, -10, -10, -10, -10, -10, -20,  //
    -10, 0,   0,   0,   0,   0,   0,   -10,  //
    -10, 0,   5,   10,  10,  5,   0,   -10,  //
    -10, 5,   5,   10,  10,  5,   5,   -10,  //
    -10, 0,   10,  10,  10,  10,  0,   -10,  //
    -10, 10,  10,  10,  10,  10,  10,  -10,  //
    -10, 5,   0,   0,   0,   0,   5,   -10,  //
    -20, -10, -40, -10, -10, -40, -10, -20,
};

// Used outside the end-game phase: the two rows nearest White's edge reward a king at home towards
// the corners, while the rows beyond cost more the further it advances. KingTableEndGame turns
// this round and draws the king to the centre.
const std::array<std::int16_t, 64> Evaluation::KingTable = {
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -20, -30, -30, -40, -40, -30, -30, -20,  //
    -10, -20, -20, -20, -20, -20, -20, -10,  //
    20,  20,  0,   0,   0,   0,   20,  20,   //
    20,  30,  10,  0,   0,   10,  30,  20,
};

const std::array<std::int16_t, 64> Evaluation::KingTableEndGame = {
    -50, -40, -30, -20, -20, -30, -40, -50,  //
    -30, -20, -10, 0,   0,   -10, -20, -30,  //
    -30, -10, 20,  30,  30,  20,  -10, -30,  //
    -30, -10, 30,  40,  40,  30,  -10, -30,  //
    -30, -10, 30,  40,  40,  30,  -10, -30,  //
    -30, -10, 20,  30,  30,  20,  -10, -30,  //
    -30, -30, 0,   0,   0,   0,   -30, -30,  //
    -50, -30, -30, -30, -30, -30, -30, -50,
};

namespace {

// Indexed by file, a to h; the central files cost most. It is charged once per file, so doubled
// isolated pawns pay it once.
constexpr std::int32_t kIsolatedPawnPenalty[8] = {12, 14, 16, 20, 20, 16, 14, 12};

// A zero tally means a file without pawns, because PieceScore adds at least 10 for each pawn. The
// edge files have one neighbour, and the missing one counts as empty.
bool IsIsolated(const std::array<std::int16_t, 8>& tally, int file) {
  if (tally[file] <= 0) return false;
  const bool leftEmpty = file == 0 || tally[file - 1] == 0;
  const bool rightEmpty = file == 7 || tally[file + 1] == 0;
  return leftEmpty && rightEmpty;
}

// An advanced pawn that is not attacked earns a bonus into its file's tally.
std::int16_t AdvancementBonus(const Piece& pawn, std::uint8_t position) {
  if (pawn.AttackedValue != 0) return 0;
  const bool defended = pawn.DefendedValue != 0;
  if (pawn.PieceColor == ChessPieceColor::White) {
    // Index 0 is a8, so 8..15 is White's seventh rank and 16..23 the sixth. For Black the matching
    // ranks are 48..55 and 40..47.
    if (position >= 8 && position <= 15) return defended ? 100 : 50;
    if (position >= 16 && position <= 23) return defended ? 50 : 25;
  } else {
    if (position >= 48 && position <= 55) return defended ? 250 : 200;
    if (position >= 40 && position <= 47) return defended ? 125 : 100;
  }
  return 0;
}

}  // namespace

// A king on a1 (56) shows why the wrap test is needed: 56 - 9 is 47, which is h3 and not a
// neighbour. The range test must precede the lookup in Squares, since a king on its last rank
// yields squares off the board. Only pawnPos is checked, so kingPos must be 0..63.
std::int32_t Evaluation::CheckPawnWall(const Board& board, int pawnPos, int kingPos) {
  // Squares that would wrap around the board's edge.
  if ((pawnPos % 8 == 0 && kingPos % 8 == 7) || (kingPos % 8 == 0 && pawnPos % 8 == 7)) return 0;
  if (pawnPos < 0 || pawnPos > 63) return 0;
  const auto& pawn = board.Squares[pawnPos].Piece;
  const auto& king = board.Squares[kingPos].Piece;
  if (pawn && king && pawn->PieceType == ChessPieceType::Pawn && pawn->PieceColor == king->PieceColor) return 10;
  return 0;
}

namespace {

// The board's loop calls this for every piece of every evaluated position:
// inlined there, its counters stay in registers.
inline std::int32_t PieceScore(const Piece& piece, std::uint8_t position, bool endGamePhase, std::uint8_t& knightCount,
                               std::uint8_t& bishopCount, bool& insufficientMaterial,
                               Evaluation::PawnTallies& tallies) {
  using E = Evaluation;
  std::int32_t score = piece.PieceValue + piece.DefendedValue - piece.AttackedValue;
  // A piece attacked by more than defends it pays the difference eleven times in all: with 10
  // defended and 30 attacked, the line above takes 20 and this one another 200.
  if (piece.DefendedValue < piece.AttackedValue) score -= 10 * (piece.AttackedValue - piece.DefendedValue);
  if (!piece.ValidMoves.IsNull()) score += piece.ValidMoves.Count();

  // 63 - position turns the board by half a circle, so it mirrors the files as well as the ranks.
  // Each table row reads the same in both directions, which keeps the two colours equal; an edited
  // row must stay symmetric.
  const int index = piece.PieceColor == ChessPieceColor::White ? position : 63 - position;
  switch (piece.PieceType) {
    case ChessPieceType::King:
      if (!piece.ValidMoves.IsNull() && piece.ValidMoves.Count() <= 1) score -= 5;
      score += endGamePhase ? E::KingTableEndGame[index] : E::KingTable[index];
      break;
    case ChessPieceType::Queen:
      insufficientMaterial = false;
      if (piece.Moved && !endGamePhase) score -= 10;
      break;
    case ChessPieceType::Rook: insufficientMaterial = false; break;
    case ChessPieceType::Bishop:
      ++bishopCount;
      // The counter belongs to one colour, so the bonus goes to the second bishop met and to any
      // later one, not to the first.
      if (bishopCount >= 2) score += 10;  // the pair
      if (endGamePhase) score += 10;
      score += E::BishopTable[index];
      break;
    case ChessPieceType::Knight:
      ++knightCount;
      score += E::KnightTable[index];
      if (endGamePhase) score -= 10;
      break;
    case ChessPieceType::Pawn: {
      insufficientMaterial = false;
      const int file = position % 8;
      auto& tally = piece.PieceColor == ChessPieceColor::White ? tallies.whitePawnCount : tallies.blackPawnCount;
      if (file == 0 || file == 7) score -= 15;
      score += E::PawnTable[index];
      if (tally[file] > 0) score -= 15;  // doubled: a pawn nearer rank 8 was counted already
      // The tally is a weight, not a number of pawns: a defended, unattacked White pawn on e7 adds
      // 100 + 10. The bonus reaches the score only at the end, if the opponent has no pawn on that
      // file.
      tally[file] = static_cast<std::int16_t>(tally[file] + AdvancementBonus(piece, position) + 10);
      break;
    }
    default: break;
  }
  return score;
}

}  // namespace

std::int32_t Evaluation::EvaluatePieceScore(const Square& square, std::uint8_t position, bool endGamePhase,
                                            std::uint8_t& knightCount, std::uint8_t& bishopCount,
                                            bool& insufficientMaterial, PawnTallies& tallies) {
  // The square must hold a piece, as it is dereferenced without a test.
  return PieceScore(*square.Piece, position, endGamePhase, knightCount, bishopCount, insufficientMaterial, tallies);
}

namespace {

// Guards both lookup and store, so a position with an en passant square or in the end-game phase
// is computed afresh each time.
bool Cacheable(const Board& board) { return board.EnPassantPosition == 0 && !board.EndGamePhase; }

}  // namespace

std::optional<std::int32_t> Evaluation::CachedBoardScore(HashTables& tables, const Board& board) {
  if (!Cacheable(board)) return std::nullopt;
  const auto cached = tables.SearchEval(board.ZobristHash);
  if (cached && *cached != 0) return cached;  // a stored 0 counts as a miss
  return std::nullopt;
}

void Evaluation::EvaluateBoardScore(HashTables& tables, Board& board) {
  const bool cacheable = Cacheable(board);
  if (const auto cached = CachedBoardScore(tables, board)) {
    board.Score = *cached;
    return;
  }

  board.Score = 0;
  bool insufficientMaterial = true;

  // Draws are tested before mates, so a board carrying both flags scores 0. FiftyMove counts full
  // moves here, hence 49 and not 99.
  if (board.StaleMate || board.FiftyMove > 49 || board.RepeatedMove > 2) return;
  if (board.BlackMate) {
    // Mate scores return before the store at the end, so they never enter the evaluation table.
    board.Score = 32767;
    return;
  }
  if (board.WhiteMate) {
    board.Score = -32767;
    return;
  }

  std::int32_t score = 0;
  // In the end-game phase a further 10 follows below, so a check is worth 90 there and 70
  // otherwise.
  if (board.BlackCheck)
    score = board.EndGamePhase ? 80 : 70;
  else if (board.WhiteCheck)
    score = board.EndGamePhase ? -80 : -70;
  if (board.BlackCastled) score -= 50;
  if (board.WhiteCastled) score += 50;
  score += board.WhoseMove == ChessPieceColor::White ? 10 : -10;

  PawnTallies tallies;
  const auto& blackPawnCount = tallies.blackPawnCount;
  const auto& whitePawnCount = tallies.whitePawnCount;
  std::uint8_t whiteKnights = 0, whiteBishops = 0, blackKnights = 0, blackBishops = 0;
  const bool endGame = board.EndGamePhase;

  // The occupied squares in ascending order, as the pawn tallies need.
  for (std::uint64_t pieces = board.OccupiedSquares(); pieces != 0; pieces &= pieces - 1) {
    // The lowest set bit is the next square, and the loop step clears that bit. A square marked
    // occupied must hold a piece, because it is dereferenced unchecked.
    const int s = std::countr_zero(pieces);
    const Piece& piece = *board.Squares[s].Piece;
    const auto position = static_cast<std::uint8_t>(s);
    if (piece.PieceColor == ChessPieceColor::White) {
      score += PieceScore(piece, position, endGame, whiteKnights, whiteBishops, insufficientMaterial, tallies);
      // 59 and 60 are d1 and e1: a king still in the centre gets nothing for its pawns. Elsewhere
      // each own pawn on the three squares in front adds 10, at most 30. Black's case below uses
      // d8 and e8 and looks the other way.
      if (piece.PieceType == ChessPieceType::King && s != 59 && s != 60)
        score += CheckPawnWall(board, s - 8, s) + CheckPawnWall(board, s - 7, s) + CheckPawnWall(board, s - 9, s);
    } else {
      score -= PieceScore(piece, position, endGame, blackKnights, blackBishops, insufficientMaterial, tallies);
      if (piece.PieceType == ChessPieceType::King && s != 3 && s != 4)
        score -= CheckPawnWall(board, s + 8, s) + CheckPawnWall(board, s + 7, s) + CheckPawnWall(board, s + 9, s);
    }
  }
  // The counts only grow, so testing them once the pieces are counted is
  // testing them after every piece.
  if (whiteKnights + blackKnights >= 2 || whiteBishops + blackBishops >= 2 || blackKnights + blackBishops >= 2 ||
      whiteKnights + whiteBishops >= 2)
    insufficientMaterial = false;

  // Any queen, rook or pawn has cleared the flag already. King and knight against king ends here,
  // and so does a lone bishop against a lone knight; two knights or two bishops on the board do
  // not. The sum so far is dropped.
  if (insufficientMaterial) {
    board.Score = 0;
    board.StaleMate = true;
    board.InsufficientMaterial = true;
    return;
  }

  if (board.EndGamePhase) {
    if (board.BlackCheck)
      score += 10;
    else if (board.WhiteCheck)
      score -= 10;
  } else {
    // Losing the right to castle without having castled costs 50, while having castled earned 50
    // above, so the two outcomes lie 100 apart.
    if (!board.WhiteCanCastle && !board.WhiteCastled) score -= 50;
    if (!board.BlackCanCastle && !board.BlackCastled) score += 50;
  }

  for (int f = 0; f < 8; ++f)
    if (IsIsolated(blackPawnCount, f)) score += kIsolatedPawnPenalty[f];
  for (int f = 0; f < 8; ++f)
    if (IsIsolated(whitePawnCount, f)) score -= kIsolatedPawnPenalty[f];

  // On a file where the other side has no pawn, the whole tally counts: a plain pawn brings 10,
  // the e7 pawn above 110.
  for (int f = 0; f < 8; ++f)
    if (blackPawnCount[f] > 0 && whitePawnCount[f] == 0) score -= blackPawnCount[f];
  for (int f = 0; f < 8; ++f)
    if (whitePawnCount[f] > 0 && blackPawnCount[f] == 0) score += whitePawnCount[f];

  board.Score = score;
  // A zero is not stored because CachedBoardScore reads a stored 0 as a miss.
  if (cacheable && score != 0) tables.AddEntryEval(board.ZobristHash, score);
}
