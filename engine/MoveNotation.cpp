// The text forms of a move: short algebraic notation and the plainer search form.
#include "Board.h"
#include "MoveContent.h"

namespace {

// Square 36 gives file 4 and rank 8 - 4, so "e4".
std::string SquareName(std::uint8_t square) {
  return MoveContent::GetColumnFromInt(square % 8) + std::to_string(8 - square / 8);
}

std::string PromotionSuffix(ChessPieceType promotedTo) {
  switch (promotedTo) {
    case ChessPieceType::Queen: return "=Q";
    case ChessPieceType::Rook: return "=R";
    case ChessPieceType::Bishop: return "=B";
    case ChessPieceType::Knight: return "=N";
    // Covers None and also the King that a fresh record holds, so neither adds a suffix.
    default: return "";
  }
}

// Castling is named by the rook's source square; another square names nothing.
std::string CastlingText(const PieceMoving& rook) {
  const bool white = rook.PieceColor == ChessPieceColor::White;
  if ((white && rook.SrcPosition == 56) || (!white && rook.SrcPosition == 0)) return "O-O-O";
  if ((white && rook.SrcPosition == 63) || (!white && rook.SrcPosition == 7)) return "O-O";
  return "";
}

}  // namespace

const std::string& MoveContent::GeneratePGNString(const Board& board) {
  // ToString keeps its text in the same field, so whichever of the two runs first on a record
  // fixes what both return until PgnMove is cleared.
  if (!PgnMove.empty()) return PgnMove;

  const std::uint8_t src = MovingPiecePrimary.SrcPosition;
  const std::uint8_t dst = MovingPiecePrimary.DstPosition;
  const int srcFile = src % 8;
  const int srcRank = 8 - src / 8;

  // Other pieces of the same kind and colour that could also have gone to dst;
  // their valid moves still describe the position before the move.
  bool otherCandidate = false, candidateOnFile = false, candidateOnRank = false;
  for (int s = 0; s < 64; ++s) {
    // The moved piece itself now stands on dst and must not count as its own rival.
    if (s == dst) continue;
    const auto& piece = board.Squares[s].Piece;
    if (!piece || piece->PieceType != MovingPiecePrimary.PieceType ||
        piece->PieceColor != MovingPiecePrimary.PieceColor || !piece->ValidMoves.Contains(dst))
      continue;
    otherCandidate = true;
    if (s % 8 == srcFile) candidateOnFile = true;
    if (8 - s / 8 == srcRank) candidateOnRank = true;
  }

  // Castling is told by the rook in the second slot and replaces the whole text, so no piece
  // letter or square is added.
  if (MovingPieceSecondary.PieceType == ChessPieceType::Rook) {
    PgnMove = CastlingText(MovingPieceSecondary);
    return PgnMove;
  }

  std::string text = GetPgnMove(MovingPiecePrimary.PieceType);
  const std::string srcFileName = GetColumnFromInt(srcFile);
  const std::string srcRankName = std::to_string(srcRank);
  const bool captured = TakenPiece.PieceType != ChessPieceType::None;
  switch (MovingPiecePrimary.PieceType) {
    case ChessPieceType::Queen:
    case ChessPieceType::Rook:
    case ChessPieceType::Bishop:
    case ChessPieceType::Knight:
      // Names the source file if that settles it, else the rank, else both. Knights on b1 and f3
      // that can reach d2 give "Nbd2"; rooks on a1 and a5 that can reach a3 share the file, so the
      // first gives "R1a3".
      if (otherCandidate) {
        if (!candidateOnFile)
          text += srcFileName;
        else if (!candidateOnRank)
          text += srcRankName;
        else
          text += srcFileName + srcRankName;
      }
      break;
    case ChessPieceType::Pawn:
      // A capturing pawn is named by its file, as in "exd5". En passant gets this too, because its
      // record holds the taken pawn although the target square was empty.
      if (captured || (src % 8 != dst % 8 && otherCandidate)) text += srcFileName;
      break;
    default: break;
  }
  if (captured) text += "x";
  text += SquareName(dst);
  // The record still says Pawn for a promoting move, so the text has no leading letter and ends in
  // the new piece: "e8=Q".
  text += PromotionSuffix(PawnPromotedTo);
  PgnMove = std::move(text);
  return PgnMove;
}

// Needs no board, so it cannot look for rival pieces. Rooks and knights carry their full source
// square instead, whether needed or not, while queens, bishops and kings show only the target.
std::string MoveContent::ToString() {
  if (!PgnMove.empty()) return PgnMove;

  if (MovingPieceSecondary.PieceType == ChessPieceType::Rook) {
    PgnMove = CastlingText(MovingPieceSecondary);
    return PgnMove;
  }

  const std::uint8_t src = MovingPiecePrimary.SrcPosition;
  const std::uint8_t dst = MovingPiecePrimary.DstPosition;
  std::string text = GetPgnMove(MovingPiecePrimary.PieceType);
  switch (MovingPiecePrimary.PieceType) {
    case ChessPieceType::Rook:
    case ChessPieceType::Knight: text += SquareName(src); break;
    case ChessPieceType::Pawn:
      // A change of file marks a pawn capture, so the file letter comes before the "x" added
      // below.
      if (src % 8 != dst % 8) text += GetColumnFromInt(src % 8);
      break;
    default: break;
  }
  if (TakenPiece.PieceType != ChessPieceType::None) text += "x";
  text += SquareName(dst);
  text += PromotionSuffix(PawnPromotedTo);
  PgnMove = std::move(text);
  return PgnMove;
}
