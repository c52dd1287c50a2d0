#include "PieceValidMoves.h"

#include <algorithm>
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
  if (kingColor == ChessPieceColor::Black)
    board.BlackCheck = true;
  else
    board.WhiteCheck = true;
}

// What the generator keeps at hand while it fills one piece's stack. Held in
// locals, not read through the board: every attack-board mark and stack entry
// is a byte store, which the compiler must assume may change any field.
struct Mover {
  Board& board;
  Square* squares;
  std::uint64_t occupied;  // tested before any square is read: most targets are empty
  bool* own;               // the mover's attack board
  ChessPieceColor color;
  std::int16_t action;
  std::uint8_t* out;  // the mover's stack
  int count;
  int passant;  // the square this mover may take en passant on, or -1

  // passantSquare: the board's en-passant square when the mover may take on it.
  Mover(Board& b, Piece& piece, int alreadyPushed, int passantSquare)
      : Mover(b, b.OccupiedSquares(), piece, alreadyPushed, passantSquare) {}
  Mover(Board& b, std::uint64_t occupiedSquares, Piece& piece, int alreadyPushed, int passantSquare)
      : board(b),
        squares(b.Squares.data()),
        occupied(occupiedSquares),
        own(OwnAttackBoard(b, piece).data()),
        color(piece.PieceColor),
        action(piece.PieceActionValue),
        out(piece.ValidMoves.Buffer()),
        count(alreadyPushed),
        passant(passantSquare) {}

  static int PassantFor(const Board& b, ChessPieceColor color) {
    return b.EnPassantPosition != 0 && b.EnPassantColor != color ? b.EnPassantPosition : -1;
  }
  Mover(Board& b, Piece& piece, int alreadyPushed) : Mover(b, piece, alreadyPushed, PassantFor(b, piece.PieceColor)) {}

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
    if (occupant->PieceType != ChessPieceType::King)
      Push(dst);
    else
      SetCheck(board, occupant->PieceColor);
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
    if (occupant->PieceType != ChessPieceType::King)
      Push(dst);
    else
      SetCheck(board, occupant->PieceColor);
  }

  // A pawn's list holds one or two diagonals (entries in another column than
  // the pawn's) first, then one or two advances. A blocked single step blocks
  // the double step too, and advances never capture.
  void Pawn(const PackedPawn& pawn) {
    if (pawn.Total == 0) return;
    const std::uint8_t* targets = pawn.Targets.data();
    AnalyzePawnDiagonal(targets[0]);
    own[targets[0]] = true;
    if (pawn.Diagonals == 2) {
      AnalyzePawnDiagonal(targets[1]);
      own[targets[1]] = true;
    }
    const std::uint8_t* advances = targets + pawn.Diagonals;
    const int advanceCount = pawn.Total - pawn.Diagonals;
    if (advanceCount < 1 || occupied >> advances[0] & 1) return;
    Push(advances[0]);
    if (advanceCount >= 2 && !(occupied >> advances[1] & 1)) Push(advances[1]);
  }

  // A ray of a queen, rook or bishop, nearest square first.
  void Ray(const std::uint8_t* targets, int total) {
    for (int i = 0; i < total; ++i)
      if (!Analyze(targets[i])) break;
  }
  // Some directions of the packed rays from one square, in the order given.
  template <int... Directions>
  void Rays(const SlidingRays& rays) {
    (Ray(rays.Targets[Directions].data(), rays.Totals[Directions]), ...);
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
  // As in the pawn tables, the first one or two entries (two away from the
  // edge files) are the diagonals. A list longer than a pawn's is cut short.
  PackedPawn pawn{};
  const int column = srcPosition % 8;
  const std::size_t total = std::min<std::size_t>({count, moves.size(), pawn.Targets.size()});
  std::copy_n(moves.begin(), total, pawn.Targets.begin());
  pawn.Total = static_cast<std::uint8_t>(total);
  pawn.Diagonals = static_cast<std::uint8_t>(
      total == 0 ? 0 : std::min<std::size_t>(std::size_t{column != 7} + std::size_t{column != 0}, total));
  Mover mover(board, pcMoving, pcMoving.ValidMoves.Count());
  mover.Pawn(pawn);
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
    if (enemy[target])
      mover.own[target] = true;
    else
      mover.Analyze(target);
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
  bool whiteCornerRook = false, blackCornerRook = false;  // a rook that never moved on its own corner
  const int whitePassant = Mover::PassantFor(board, ChessPieceColor::White);
  const int blackPassant = Mover::PassantFor(board, ChessPieceColor::Black);

  // Visiting the occupied squares in ascending order keeps the moves' order.
  const std::uint64_t occupiedSquares = board.OccupiedSquares();
  for (std::uint64_t occupied = occupiedSquares; occupied != 0; occupied &= occupied - 1) {
    const int s = std::countr_zero(occupied);
    Piece& piece = *board.Squares[s].Piece;
    piece.ValidMoves.Create();
    ++pieceCount;
    const bool white = piece.PieceColor == ChessPieceColor::White;
    Mover mover(board, occupiedSquares, piece, 0, white ? whitePassant : blackPassant);
    switch (piece.PieceType) {
      case ChessPieceType::King:
        if (piece.Moved) (white ? board.WhiteCanCastle : board.BlackCanCastle) = false;
        (white ? board.WhiteKingPosition : board.BlackKingPosition) = static_cast<std::uint8_t>(s);
        break;
      case ChessPieceType::Queen: mover.Rays<0, 1, 2, 3, 4, 5, 6, 7>(A::PackedRays[s]); break;
      case ChessPieceType::Rook:
        if (piece.Moved)
          ++(white ? movedWhiteRooks : movedBlackRooks);
        else if (white ? s == 56 || s == 63 : s == 0 || s == 7)
          (white ? whiteCornerRook : blackCornerRook) = true;
        mover.Rays<0, 1, 2, 3>(A::PackedRays[s]);
        break;
      case ChessPieceType::Bishop: mover.Rays<4, 5, 6, 7>(A::PackedRays[s]); break;
      case ChessPieceType::Knight: mover.Jumps(A::KnightMoves, A::KnightTotalMoves, s); break;
      case ChessPieceType::Pawn: mover.Pawn(A::PackedPawns[white ? 0 : 1][s]); break;
      default: break;
    }
    piece.ValidMoves.SetCount(mover.count);
  }

  // Two moved rooks end castling, unless a third (after a promotion, or in a
  // FEN) still stands unmoved on its corner.
  if (movedBlackRooks >= 2 && !blackCornerRook) board.BlackCanCastle = false;
  if (movedWhiteRooks >= 2 && !whiteCornerRook) board.WhiteCanCastle = false;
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
