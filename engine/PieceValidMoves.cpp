#include "PieceValidMoves.h"

#include <bit>

#include "Board.h"
#include "MoveArrays.h"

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

// What the generator keeps at hand while it fills one piece's stack. Held in
// locals, not read through the board: every attack-board mark and stack entry
// is a byte store, which the compiler must assume may change any field.
struct Mover {
  Board& board;
  Square* squares;
  std::uint64_t occupied;  // tested before any square is read: most targets are empty
  bool* own;  // the mover's attack board
  ChessPieceColor color;
  std::int16_t action;
  std::uint8_t* out;  // the mover's stack
  int count;
  int passant;  // the square this mover may take en passant on, or -1

  // passantSquare: the board's en-passant square when the mover may take on it.
  Mover(Board& b, Piece& piece, int alreadyPushed, int passantSquare)
      : board(b),
        squares(b.Squares.data()),
        occupied(b.OccupiedSquares()),
        own(OwnAttackBoard(b, piece).data()),
        color(piece.PieceColor),
        action(piece.PieceActionValue),
        out(piece.ValidMoves.Buffer()),
        count(alreadyPushed),
        passant(passantSquare) {}

  static int PassantFor(const Board& b, ChessPieceColor color) {
    return b.EnPassantPosition != 0 && b.EnPassantColor != color ? b.EnPassantPosition : -1;
  }
  Mover(Board& b, Piece& piece, int alreadyPushed)
      : Mover(b, piece, alreadyPushed, PassantFor(b, piece.PieceColor)) {}

  void Push(std::uint8_t square) { out[count++] = square; }

  // One target of a king, queen, rook, bishop or knight; true when the square
  // was empty, so a sliding piece may go on.
  bool Analyze(std::uint8_t dst) {
    own[dst] = true;
    if (!(occupied >> dst & 1)) {
      Push(dst);
      return true;
    }
    PieceSlot& occupant = squares[dst].Piece;
    if (occupant->PieceColor == color) {
      occupant->DefendedValue = static_cast<std::int16_t>(occupant->DefendedValue + action);
      return false;
    }
    occupant->AttackedValue = static_cast<std::int16_t>(occupant->AttackedValue + action);
    // A king is never captured: bearing on it is a check, not a move.
    if (occupant->PieceType != ChessPieceType::King) Push(dst);
    else SetCheck(board, occupant->PieceColor);
    return false;
  }

  // One diagonal of a pawn: an en-passant capture, a capture, or a cover. The
  // caller marks the square whatever stands there.
  void AnalyzePawnDiagonal(std::uint8_t dst) {
    if (dst == passant) Push(dst);
    if (!(occupied >> dst & 1)) return;
    PieceSlot& occupant = squares[dst].Piece;
    if (occupant->PieceColor == color) {
      occupant->DefendedValue = static_cast<std::int16_t>(occupant->DefendedValue + 6);
      return;
    }
    occupant->AttackedValue = static_cast<std::int16_t>(occupant->AttackedValue + 6);
    if (occupant->PieceType != ChessPieceType::King) Push(dst);
    else SetCheck(board, occupant->PieceColor);
  }

  // A pawn's list holds its diagonals (entries in another column than the
  // pawn's) first, then its advances. A blocked single step blocks the double
  // step too, and advances never capture.
  void Pawn(const std::uint8_t* targets, int total, std::uint8_t src) {
    const int column = src % 8;
    const int diagonals = total == 0 ? 0 : (column != 7) + (column != 0);
    int i = 0;
    for (; i < diagonals; ++i) {
      AnalyzePawnDiagonal(targets[i]);
      own[targets[i]] = true;  // covered whatever stands there
    }
    for (; i < total; ++i) {
      if (occupied >> targets[i] & 1) return;
      Push(targets[i]);
    }
  }

  void Ray(const MoveSetTable& lists, const MoveTotalTable& totals, int square) {
    const std::uint8_t* targets = lists[square].Moves.data();
    const int total = totals[square];
    for (int i = 0; i < total; ++i)
      if (!Analyze(targets[i])) break;
  }

  void Jumps(const MoveSetTable& lists, const MoveTotalTable& totals, int square) {
    const std::uint8_t* targets = lists[square].Moves.data();
    const int total = totals[square];
    for (int i = 0; i < total; ++i) Analyze(targets[i]);
  }
};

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
  Mover mover(board, pcMoving, pcMoving.ValidMoves.Count());
  const bool empty = mover.Analyze(dstPos);
  pcMoving.ValidMoves.SetCount(mover.count);
  return empty;
}

void PieceValidMoves::AnalyzeMovePawn(Board& board, std::uint8_t dstPos, Piece& pcMoving) {
  const int before = pcMoving.ValidMoves.Count();
  Mover mover(board, pcMoving, before);
  mover.AnalyzePawnDiagonal(dstPos);
  pcMoving.ValidMoves.SetCount(mover.count);
  // Marked for an en-passant capture or an occupied square, not an empty diagonal.
  if (board.Squares[dstPos].Piece || mover.count != before) mover.own[dstPos] = true;
}

void PieceValidMoves::CheckValidMovesPawn(const std::vector<std::uint8_t>& moves, Piece& pcMoving,
                                          std::uint8_t srcPosition, Board& board, std::uint8_t count) {
  Mover mover(board, pcMoving, pcMoving.ValidMoves.Count());
  mover.Pawn(moves.data(), count, srcPosition);
  pcMoving.ValidMoves.SetCount(mover.count);
}

void PieceValidMoves::GenerateValidMovesKing(Piece* piece, Board& board, std::uint8_t srcPosition) {
  if (piece == nullptr) return;
  const std::uint8_t* neighbours = MoveArrays::KingMoves[srcPosition].Moves.data();
  const int total = MoveArrays::KingTotalMoves[srcPosition];
  const bool* enemy = EnemyAttackBoard(board, *piece).data();
  Mover mover(board, *piece, piece->ValidMoves.Count());
  for (int i = 0; i < total; ++i) {
    const std::uint8_t target = neighbours[i];
    if (enemy[target]) mover.own[target] = true;
    else mover.Analyze(target);
  }
  piece->ValidMoves.SetCount(mover.count);
}

void PieceValidMoves::GenerateValidMovesKingCastle(Board& board, Piece* king) {
  if (king == nullptr) return;
  const CastlingSide* sides = king->PieceColor == ChessPieceColor::White ? kWhiteCastling : kBlackCastling;
  const AttackBoard& enemy = EnemyAttackBoard(board, *king);
  const std::uint64_t occupied = board.OccupiedSquares();
  for (int side = 0; side < 2; ++side) {
    const CastlingSide& castling = sides[side];
    // All conditions must hold; the cheapest and most often failing first.
    bool clear = true;
    for (int i = 0; i < castling.emptyCount; ++i)
      if (occupied >> castling.mustBeEmpty[i] & 1) clear = false;
    if (!clear) continue;
    const auto& rook = board.Squares[castling.rook].Piece;
    if (!rook || rook->PieceType != ChessPieceType::Rook || rook->PieceColor != king->PieceColor || rook->Moved)
      continue;
    if (enemy[castling.mustBeSafe[0]] || enemy[castling.mustBeSafe[1]]) continue;
    king->ValidMoves.Push(castling.target);
    OwnAttackBoard(board, *king)[castling.target] = true;
  }
}

void PieceValidMoves::GenerateValidMoves(Board& board) {
  using A = MoveArrays;
  board.BlackCheck = false;
  board.WhiteCheck = false;
  int pieceCount = 0, movedWhiteRooks = 0, movedBlackRooks = 0;
  const int whitePassant = Mover::PassantFor(board, ChessPieceColor::White);
  const int blackPassant = Mover::PassantFor(board, ChessPieceColor::Black);

  // Visiting the occupied squares in ascending order keeps the moves' order.
  for (std::uint64_t occupied = board.OccupiedSquares(); occupied != 0; occupied &= occupied - 1) {
    const int s = std::countr_zero(occupied);
    Piece& piece = *board.Squares[s].Piece;
    piece.ValidMoves.Create();
    ++pieceCount;
    const bool white = piece.PieceColor == ChessPieceColor::White;
    Mover mover(board, piece, 0, white ? whitePassant : blackPassant);
    switch (piece.PieceType) {
      case ChessPieceType::King:
        if (piece.Moved) (white ? board.WhiteCanCastle : board.BlackCanCastle) = false;
        (white ? board.WhiteKingPosition : board.BlackKingPosition) = static_cast<std::uint8_t>(s);
        break;
      case ChessPieceType::Queen:
        mover.Ray(A::QueenMoves1, A::QueenTotalMoves1, s);
        mover.Ray(A::QueenMoves2, A::QueenTotalMoves2, s);
        mover.Ray(A::QueenMoves3, A::QueenTotalMoves3, s);
        mover.Ray(A::QueenMoves4, A::QueenTotalMoves4, s);
        mover.Ray(A::QueenMoves5, A::QueenTotalMoves5, s);
        mover.Ray(A::QueenMoves6, A::QueenTotalMoves6, s);
        mover.Ray(A::QueenMoves7, A::QueenTotalMoves7, s);
        mover.Ray(A::QueenMoves8, A::QueenTotalMoves8, s);
        break;
      case ChessPieceType::Rook:
        if (piece.Moved) ++(white ? movedWhiteRooks : movedBlackRooks);
        mover.Ray(A::RookMoves1, A::RookTotalMoves1, s);
        mover.Ray(A::RookMoves2, A::RookTotalMoves2, s);
        mover.Ray(A::RookMoves3, A::RookTotalMoves3, s);
        mover.Ray(A::RookMoves4, A::RookTotalMoves4, s);
        break;
      case ChessPieceType::Bishop:
        mover.Ray(A::BishopMoves1, A::BishopTotalMoves1, s);
        mover.Ray(A::BishopMoves2, A::BishopTotalMoves2, s);
        mover.Ray(A::BishopMoves3, A::BishopTotalMoves3, s);
        mover.Ray(A::BishopMoves4, A::BishopTotalMoves4, s);
        break;
      case ChessPieceType::Knight:
        mover.Jumps(A::KnightMoves, A::KnightTotalMoves, s);
        break;
      case ChessPieceType::Pawn:
        if (white) mover.Pawn(A::WhitePawnMoves[s].Moves.data(), A::WhitePawnTotalMoves[s], static_cast<std::uint8_t>(s));
        else mover.Pawn(A::BlackPawnMoves[s].Moves.data(), A::BlackPawnTotalMoves[s], static_cast<std::uint8_t>(s));
        break;
      default:
        break;
    }
    piece.ValidMoves.SetCount(mover.count);
  }

  if (movedBlackRooks >= 2) board.BlackCanCastle = false;
  if (movedWhiteRooks >= 2) board.WhiteCanCastle = false;
  if (pieceCount <= EndGamePieces) board.EndGamePhase = true;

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
