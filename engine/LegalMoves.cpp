/*
 * Turns coordinate text into moves and back, and tests a move against a board before playing it.
 * ParseCoordinate checks only the form of the text; PlayLegalMove decides whether the position
 * allows the move and plays it on a copy. LegalMoves lists the choices by way of ForEachLegalMove.
 * Both read the valid moves stored with the pieces, so these must be generated for the current
 * position first.
 */
#include "LegalMoves.h"

#include "PieceLetters.h"

// Reads the piece on src, so ask before the move is made; an empty src gives false.
bool IsPromotion(const Board& board, std::uint8_t src, std::uint8_t dst) {
  const auto& piece = board.Squares[src].Piece;
  return piece && piece->PieceType == ChessPieceType::Pawn && (dst < 8 || dst >= 56);
}

std::string ToCoordinate(const MoveContent& move) {
  ChessPieceType promotion = ChessPieceType::None;
  // A fresh record holds King here and a plain move None; both fall to the default and add no
  // letter.
  switch (move.PawnPromotedTo) {
    case ChessPieceType::Queen:
    case ChessPieceType::Rook:
    case ChessPieceType::Bishop:
    case ChessPieceType::Knight: promotion = move.PawnPromotedTo; break;
    default: break;
  }
  return ToCoordinate({move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition, promotion});
}

std::string ToCoordinate(const CoordinateMove& move) {
  auto square = [](std::uint8_t s) {
    // Square 0 is a8 and rows run down the board: 52 gives 'a' + 4 = 'e' and '8' - 6 = '2', so
    // "e2".
    return std::string{static_cast<char>('a' + s % 8), static_cast<char>('8' - s / 8)};
  };
  std::string text = square(move.Src) + square(move.Dst);
  switch (move.Promotion) {
    case ChessPieceType::Queen: text += 'q'; break;
    case ChessPieceType::Rook: text += 'r'; break;
    case ChessPieceType::Bishop: text += 'b'; break;
    case ChessPieceType::Knight: text += 'n'; break;
    default: break;
  }
  return text;
}

std::optional<CoordinateMove> ParseCoordinate(const std::string& text) {
  // The length check comes first because the lambda below reads two characters at offsets 0 and 2
  // unchecked.
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  auto square = [&text](std::size_t at) -> std::optional<std::uint8_t> {
    const char file = text[at], rank = text[at + 1];
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return std::nullopt;
    return static_cast<std::uint8_t>((file - 'a') + ('8' - rank) * 8);
  };
  const auto src = square(0), dst = square(2);
  if (!src || !dst) return std::nullopt;
  CoordinateMove move{*src, *dst, ChessPieceType::None};
  if (text.size() == 5) {
    // Lower case, and only the four kinds a pawn becomes.
    const auto type = IsLowerCase(text[4]) ? PieceTypeFromLetter(text[4]) : std::nullopt;
    if (!type || *type == ChessPieceType::King || *type == ChessPieceType::Pawn) return std::nullopt;
    move.Promotion = *type;
  }
  return move;
}

std::vector<CoordinateMove> LegalMoves(Board& board) {
  std::vector<CoordinateMove> moves;
  ForEachLegalMove(board, [&](std::uint8_t src, std::uint8_t dst, const Board&) {
    // The board still holds the position before the move, so the pawn is found on src. Each
    // promotion is listed once, as a queen.
    moves.push_back({src, dst, IsPromotion(board, src, dst) ? ChessPieceType::Queen : ChessPieceType::None});
  });
  return moves;
}

std::optional<Board> PlayLegalMove(Board& board, const CoordinateMove& move) {
  const auto& piece = board.Squares[move.Src].Piece;
  // ValidMoves may include moves that leave the king attacked; those are dropped only after the
  // move is tried on the copy below.
  if (!piece || piece->PieceColor != board.WhoseMove || piece->ValidMoves.IsNull() ||
      !piece->ValidMoves.Contains(move.Dst))
    return std::nullopt;
  const bool promotes = IsPromotion(board, move.Src, move.Dst);
  if (!promotes && move.Promotion != ChessPieceType::None) return std::nullopt;

  const ChessPieceColor mover = board.WhoseMove;
  Board after = board.FastCopy();
  Board::MovePiece(after, move.Src, move.Dst,
                   promotes && move.Promotion != ChessPieceType::None ? move.Promotion : ChessPieceType::Queen);
  PieceValidMoves::GenerateValidMoves(after);
  if (mover == ChessPieceColor::White ? after.WhiteCheck : after.BlackCheck) return std::nullopt;
  return after;
}
