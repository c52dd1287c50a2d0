// Making a move on a board: the only code that changes a position.
#include "Board.h"
#include "Zobrist.h"

namespace {

// One castling move: the king's step that identifies it and the rook's step that goes with it. In
// the first entry White's king goes 60 to 62 (e1 to g1) and the rook 63 to 61 (h1 to f1).
struct CastlingRookMove {
  std::uint8_t kingFrom, kingTo;
  ChessPieceColor color;
  std::uint8_t rookFrom, rookTo;
};

// Castling is recognised by the king's squares and colour alone.
constexpr CastlingRookMove kCastlingRookMoves[] = {
    {60, 62, ChessPieceColor::White, 63, 61},
    {60, 58, ChessPieceColor::White, 56, 59},
    {4, 6, ChessPieceColor::Black, 7, 5},
    {4, 2, ChessPieceColor::Black, 0, 3},
};

}  // namespace

// Plays the move on the board in place without testing legality; callers regenerate the valid
// moves and look for check afterwards. The returned record is the board's own LastMove, which the
// next MovePiece on this board replaces.
MoveContent& Board::MovePiece(Board& board, std::uint8_t srcPosition, std::uint8_t dstPosition,
                              ChessPieceType promoteToPiece) {
  assert(board.Squares[srcPosition].Piece && "a move starts from a piece");
  const std::uint64_t hashBefore = board.ZobristHash;
  // Created before anything else because SetEnpassantMove and KingCastle write their part of the
  // record through board.LastMove.
  MoveContent& move = board.LastMove.emplace();

  Piece& moving = *board.Squares[srcPosition].Piece;
  if (moving.PieceColor == ChessPieceColor::Black) {
    ++board.MoveCount;
    ++board.FiftyMove;
  }

  // Zero stands for no en-passant square. That is free to use because square 0 is a8, which no
  // double step passes over.
  if (board.EnPassantPosition != 0)
    move.EnPassantOccured = SetEnpassantMove(board, srcPosition, dstPosition, moving.PieceColor);

  // An en-passant capture has already recorded its pawn. Its target square is empty, so running
  // this block would overwrite the record with "nothing taken".
  if (!move.EnPassantOccured) {
    const auto& target = board.Squares[dstPosition].Piece;
    if (target) {
      move.TakenPiece = PieceTaken(target->PieceColor, target->PieceType, target->Moved, dstPosition);
      board.FiftyMove = 0;
    } else {
      move.TakenPiece = PieceTaken(ChessPieceColor::White, ChessPieceType::None, false, dstPosition);
    }
  }

  // Recorded before the Moved flag is set and before any promotion, so the record keeps the old
  // flag and still says Pawn for a promoting move.
  move.MovingPiecePrimary = PieceMoving(moving.PieceColor, moving.PieceType, moving.Moved, srcPosition, dstPosition);

  moving.Moved = true;
  moving.Selected = false;
  board.RelocatePiece(srcPosition, dstPosition);
  // Looked up again at the destination, because the earlier reference belongs to the source
  // square.
  Piece& piece = *board.Squares[dstPosition].Piece;

  // Cleared after the capture test has used it and before RecordEnPassant may set a new one, so
  // the right to capture lasts for one reply only.
  board.EnPassantPosition = 0;

  if (piece.PieceType == ChessPieceType::Pawn) {
    board.FiftyMove = 0;
    RecordEnPassant(piece.PieceColor, piece.PieceType, board, srcPosition, dstPosition);
  }

  board.WhoseMove = board.WhoseMove == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;

  KingCastle(board, piece, srcPosition, dstPosition);
  const bool promoted = PromotePawns(board, piece, dstPosition, promoteToPiece);

  // Works from the hash saved on entry, and runs after castling and promotion so that the record
  // already holds the rook's move and the side to move has changed.
  board.ZobristHash = Zobrist::UpdateZobristHash(hashBefore, move, board.WhoseMove, promoted);
  move.PawnPromotedTo = promoted ? promoteToPiece : ChessPieceType::None;

  // The counter rises on Black's moves only, so it counts full moves, not single ones. A pawn move
  // or a capture by either side sets it back to 0.
  if (board.FiftyMove >= 50) board.StaleMate = true;
  return move;
}

// Takes the pawn that just made a double step, if this move is that capture. EnPassantColor is the
// side that made the step, so that side cannot capture. Example: Black has played e7 to e5, the
// target is e6 (20), and a white pawn moving there takes the pawn on 20 + 8 = 28, e5.
bool Board::SetEnpassantMove(Board& board, std::uint8_t srcPosition, std::uint8_t dstPosition,
                             ChessPieceColor pcColor) {
  if (dstPosition != board.EnPassantPosition || pcColor == board.EnPassantColor) return false;
  const auto& capturer = board.Squares[srcPosition].Piece;
  if (!capturer || capturer->PieceType != ChessPieceType::Pawn) return false;

  // The pawn taken stands one rank behind the target, seen from the capturer.
  const int takenSquare = board.EnPassantColor == ChessPieceColor::Black ? dstPosition + 8 : dstPosition - 8;
  if (takenSquare < 0 || takenSquare > 63) return false;
  auto& taken = board.Squares[takenSquare].Piece;
  if (!taken) return false;  // no pawn to take: an en-passant square that no double step made

  board.LastMove->TakenPiece =
      PieceTaken(taken->PieceColor, taken->PieceType, taken->Moved, static_cast<std::uint8_t>(takenSquare));
  board.RemovePiece(static_cast<std::uint8_t>(takenSquare));
  board.FiftyMove = 0;
  return true;
}

void Board::RecordEnPassant(ChessPieceColor pcColor, ChessPieceType pcType, Board& board, std::uint8_t srcPosition,
                            std::uint8_t dstPosition) {
  if (pcType != ChessPieceType::Pawn) return;
  board.FiftyMove = 0;
  // The target is the square jumped over. White's e2 to e4 is 52 - 36 = 16, giving 36 + 8 = 44
  // (e3); Black's e7 to e5 is 12 - 28 = -16, giving 28 - 8 = 20 (e6).
  const int difference = srcPosition - dstPosition;
  if (difference == 16 || difference == -16) {
    board.EnPassantPosition = static_cast<std::uint8_t>(dstPosition + difference / 2);
    board.EnPassantColor = pcColor;
  }
}

// Adds the rook's half of castling once the king has been moved. A king move that matches no table
// entry changes nothing here.
void Board::KingCastle(Board& board, Piece& piece, std::uint8_t srcPosition, std::uint8_t dstPosition) {
  if (piece.PieceType != ChessPieceType::King) return;
  for (const CastlingRookMove& castling : kCastlingRookMoves) {
    if (castling.kingFrom != srcPosition || castling.kingTo != dstPosition || castling.color != piece.PieceColor)
      continue;
    auto& rookSquare = board.Squares[castling.rookFrom].Piece;
    if (!rookSquare) return;  // only the king moves
    Piece& rook = *rookSquare;
    if (castling.color == ChessPieceColor::White)
      board.WhiteCastled = true;
    else
      board.BlackCastled = true;
    // Filled in before the rook's Moved flag changes. The notation code recognises castling by
    // this second piece being a rook.
    board.LastMove->MovingPieceSecondary =
        PieceMoving(rook.PieceColor, rook.PieceType, rook.Moved, castling.rookFrom, castling.rookTo);
    rook.Moved = true;
    board.RelocatePiece(castling.rookFrom, castling.rookTo);
    return;
  }
}

bool Board::PromotePawns(Board& /*board*/, Piece& piece, std::uint8_t dstPosition, ChessPieceType promoteToPiece) {
  if (piece.PieceType != ChessPieceType::Pawn) return false;
  // Both end ranks count for either colour, which is enough because a pawn never moves backwards.
  if (dstPosition > 7 && dstPosition < 56) return false;
  // The same piece object, now of the new kind.
  piece.PieceType = promoteToPiece;
  // Both values follow the piece type, so they must change with it or the piece would still count
  // as a pawn.
  piece.PieceValue = Piece::CalculatePieceValue(promoteToPiece);
  piece.PieceActionValue = Piece::CalculatePieceActionValue(promoteToPiece);
  return true;
}
