#include "PieceValidMoves.h"

#include "Board.h"
#include "MoveArrays.h"

#include <bit>

namespace {

AttackBoard& OwnAttackBoard(Board& board, const Piece& piece) {
  return piece.PieceColor == ChessPieceColor::White ? board.WhiteAttackBoard : board.BlackAttackBoard;
}

AttackBoard& EnemyAttackBoard(Board& board, const Piece& piece) {
  return piece.PieceColor == ChessPieceColor::White ? board.BlackAttackBoard : board.WhiteAttackBoard;
}

void SetCheck(Board& board, ChessPieceColor kingColor) {
  if (kingColor == ChessPieceColor::Black) board.BlackCheck = true;
  else board.WhiteCheck = true;
}

// The body of AnalyzeMove with the mover's attack board already chosen: the
// generator calls it for every target, so it must inline.
inline bool AnalyzeTarget(Board& board, AttackBoard& own, std::uint8_t dstPos, Piece& pcMoving) {
  own[dstPos] = true;
  auto& occupant = board.Squares[dstPos].Piece;
  if (!occupant) {
    pcMoving.ValidMoves.Push(dstPos);
    return true;
  }
  if (occupant->PieceColor == pcMoving.PieceColor) {
    occupant->DefendedValue = static_cast<std::int16_t>(occupant->DefendedValue + pcMoving.PieceActionValue);
    return false;
  }
  occupant->AttackedValue = static_cast<std::int16_t>(occupant->AttackedValue + pcMoving.PieceActionValue);
  // A king is never captured: bearing on it is a check, not a move.
  if (occupant->PieceType != ChessPieceType::King) pcMoving.ValidMoves.Push(dstPos);
  else SetCheck(board, occupant->PieceColor);
  return false;
}

inline void AnalyzePawnDiagonal(Board& board, AttackBoard& own, std::uint8_t dstPos, Piece& pcMoving) {
  if (board.EnPassantPosition != 0 && board.EnPassantPosition == dstPos && pcMoving.PieceColor != board.EnPassantColor) {
    pcMoving.ValidMoves.Push(dstPos);
    own[dstPos] = true;
  }
  auto& occupant = board.Squares[dstPos].Piece;
  if (!occupant) return;
  own[dstPos] = true;
  if (occupant->PieceColor == pcMoving.PieceColor) {
    occupant->DefendedValue = static_cast<std::int16_t>(occupant->DefendedValue + 6);
    return;
  }
  occupant->AttackedValue = static_cast<std::int16_t>(occupant->AttackedValue + 6);
  if (occupant->PieceType != ChessPieceType::King) pcMoving.ValidMoves.Push(dstPos);
  else SetCheck(board, occupant->PieceColor);
}

inline void PawnMoves(Board& board, AttackBoard& own, const std::uint8_t* moves, Piece& pcMoving,
                      std::uint8_t srcPosition, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t target = moves[i];
    if (target % 8 != srcPosition % 8) {
      AnalyzePawnDiagonal(board, own, target, pcMoving);
      own[target] = true;
    } else {
      // A blocked single step blocks the double step too; advances never capture.
      if (board.Squares[target].Piece) return;
      pcMoving.ValidMoves.Push(target);
    }
  }
}

inline void WalkRay(Board& board, AttackBoard& own, Piece& piece, const MoveSetTable& lists,
                    const MoveTotalTable& totals, int square) {
  const std::uint8_t* targets = lists[square].Moves.data();
  const int total = totals[square];
  for (int i = 0; i < total; ++i)
    if (!AnalyzeTarget(board, own, targets[i], piece)) break;
}

struct CastlingSide {
  std::uint8_t rook;
  std::uint8_t mustBeEmpty[3];
  int emptyCount;
  std::uint8_t mustBeSafe[2];
  std::uint8_t target;
};

// King side first. The b-file square only has to be empty.
constexpr CastlingSide kWhiteCastling[2] = {{63, {61, 62, 0}, 2, {61, 62}, 62}, {56, {57, 58, 59}, 3, {58, 59}, 58}};
constexpr CastlingSide kBlackCastling[2] = {{7, {5, 6, 0}, 2, {5, 6}, 6}, {0, {1, 2, 3}, 3, {2, 3}, 2}};

}  // namespace

bool PieceValidMoves::AnalyzeMove(Board& board, std::uint8_t dstPos, Piece& pcMoving) {
  return AnalyzeTarget(board, OwnAttackBoard(board, pcMoving), dstPos, pcMoving);
}

void PieceValidMoves::AnalyzeMovePawn(Board& board, std::uint8_t dstPos, Piece& pcMoving) {
  AnalyzePawnDiagonal(board, OwnAttackBoard(board, pcMoving), dstPos, pcMoving);
}

void PieceValidMoves::CheckValidMovesPawn(const std::vector<std::uint8_t>& moves, Piece& pcMoving,
                                          std::uint8_t srcPosition, Board& board, std::uint8_t count) {
  PawnMoves(board, OwnAttackBoard(board, pcMoving), moves.data(), pcMoving, srcPosition, count);
}

void PieceValidMoves::GenerateValidMovesKing(Piece* piece, Board& board, std::uint8_t srcPosition) {
  if (piece == nullptr) return;
  const std::uint8_t* neighbours = MoveArrays::KingMoves[srcPosition].Moves.data();
  const int total = MoveArrays::KingTotalMoves[srcPosition];
  AttackBoard& own = OwnAttackBoard(board, *piece);
  const AttackBoard& enemy = EnemyAttackBoard(board, *piece);
  for (int i = 0; i < total; ++i) {
    const std::uint8_t target = neighbours[i];
    if (enemy[target]) own[target] = true;
    else AnalyzeTarget(board, own, target, *piece);
  }
}

void PieceValidMoves::GenerateValidMovesKingCastle(Board& board, Piece* king) {
  if (king == nullptr) return;
  const CastlingSide* sides = king->PieceColor == ChessPieceColor::White ? kWhiteCastling : kBlackCastling;
  const AttackBoard& enemy = EnemyAttackBoard(board, *king);
  for (int side = 0; side < 2; ++side) {
    const CastlingSide& castling = sides[side];
    const auto& rook = board.Squares[castling.rook].Piece;
    if (!rook || rook->PieceType != ChessPieceType::Rook || rook->PieceColor != king->PieceColor || rook->Moved)
      continue;
    bool clear = true;
    for (int i = 0; i < castling.emptyCount; ++i)
      if (board.Squares[castling.mustBeEmpty[i]].Piece) clear = false;
    for (std::uint8_t square : castling.mustBeSafe)
      if (enemy[square]) clear = false;
    if (!clear) continue;
    king->ValidMoves.Push(castling.target);
    OwnAttackBoard(board, *king)[castling.target] = true;
  }
}

void PieceValidMoves::GenerateValidMoves(Board& board) {
  board.BlackCheck = false;
  board.WhiteCheck = false;
  int pieceCount = 0, movedWhiteRooks = 0, movedBlackRooks = 0;

  // Visiting the occupied squares in ascending order keeps the moves' order.
  for (std::uint64_t occupied = board.OccupiedSquares(); occupied != 0; occupied &= occupied - 1) {
    const int s = std::countr_zero(occupied);
    Piece& piece = *board.Squares[s].Piece;
    piece.ValidMoves.Create();
    ++pieceCount;
    const bool white = piece.PieceColor == ChessPieceColor::White;
    AttackBoard& own = white ? board.WhiteAttackBoard : board.BlackAttackBoard;
    switch (piece.PieceType) {
      case ChessPieceType::King:
        if (piece.Moved) (white ? board.WhiteCanCastle : board.BlackCanCastle) = false;
        (white ? board.WhiteKingPosition : board.BlackKingPosition) = static_cast<std::uint8_t>(s);
        break;
      case ChessPieceType::Queen:
        WalkRay(board, own, piece, MoveArrays::QueenMoves1, MoveArrays::QueenTotalMoves1, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves2, MoveArrays::QueenTotalMoves2, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves3, MoveArrays::QueenTotalMoves3, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves4, MoveArrays::QueenTotalMoves4, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves5, MoveArrays::QueenTotalMoves5, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves6, MoveArrays::QueenTotalMoves6, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves7, MoveArrays::QueenTotalMoves7, s);
        WalkRay(board, own, piece, MoveArrays::QueenMoves8, MoveArrays::QueenTotalMoves8, s);
        break;
      case ChessPieceType::Rook:
        if (piece.Moved) ++(white ? movedWhiteRooks : movedBlackRooks);
        WalkRay(board, own, piece, MoveArrays::RookMoves1, MoveArrays::RookTotalMoves1, s);
        WalkRay(board, own, piece, MoveArrays::RookMoves2, MoveArrays::RookTotalMoves2, s);
        WalkRay(board, own, piece, MoveArrays::RookMoves3, MoveArrays::RookTotalMoves3, s);
        WalkRay(board, own, piece, MoveArrays::RookMoves4, MoveArrays::RookTotalMoves4, s);
        break;
      case ChessPieceType::Bishop:
        WalkRay(board, own, piece, MoveArrays::BishopMoves1, MoveArrays::BishopTotalMoves1, s);
        WalkRay(board, own, piece, MoveArrays::BishopMoves2, MoveArrays::BishopTotalMoves2, s);
        WalkRay(board, own, piece, MoveArrays::BishopMoves3, MoveArrays::BishopTotalMoves3, s);
        WalkRay(board, own, piece, MoveArrays::BishopMoves4, MoveArrays::BishopTotalMoves4, s);
        break;
      case ChessPieceType::Knight: {
        const std::uint8_t* targets = MoveArrays::KnightMoves[s].Moves.data();
        const int total = MoveArrays::KnightTotalMoves[s];
        for (int i = 0; i < total; ++i) AnalyzeTarget(board, own, targets[i], piece);
        break;
      }
      case ChessPieceType::Pawn:
        if (white)
          PawnMoves(board, own, MoveArrays::WhitePawnMoves[s].Moves.data(), piece, static_cast<std::uint8_t>(s),
                    MoveArrays::WhitePawnTotalMoves[s]);
        else
          PawnMoves(board, own, MoveArrays::BlackPawnMoves[s].Moves.data(), piece, static_cast<std::uint8_t>(s),
                    MoveArrays::BlackPawnTotalMoves[s]);
        break;
      default:
        break;
    }
  }

  if (movedBlackRooks >= 2) board.BlackCanCastle = false;
  if (movedWhiteRooks >= 2) board.WhiteCanCastle = false;
  if (pieceCount <= 9) board.EndGamePhase = true;

  // A board read from bad text may lack a king; then nothing stands in for it.
  auto kingAt = [&board](std::uint8_t square) -> Piece* {
    auto& slot = board.Squares[square].Piece;
    return slot && slot->PieceType == ChessPieceType::King ? &*slot : nullptr;
  };
  // The side not to move first, so the king to move also keeps away from the other king.
  if (board.WhoseMove == ChessPieceColor::Black) {
    GenerateValidMovesKing(kingAt(board.WhiteKingPosition), board, board.WhiteKingPosition);
    GenerateValidMovesKing(kingAt(board.BlackKingPosition), board, board.BlackKingPosition);
  } else {
    GenerateValidMovesKing(kingAt(board.BlackKingPosition), board, board.BlackKingPosition);
    GenerateValidMovesKing(kingAt(board.WhiteKingPosition), board, board.WhiteKingPosition);
  }

  if (!board.WhiteCastled && board.WhiteCanCastle && !board.WhiteCheck)
    GenerateValidMovesKingCastle(board, kingAt(board.WhiteKingPosition));
  if (!board.BlackCastled && board.BlackCanCastle && !board.BlackCheck)
    GenerateValidMovesKingCastle(board, kingAt(board.BlackKingPosition));
}
