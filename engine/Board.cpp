#include "Board.h"

#include <bit>
#include <cstring>
#include <utility>

#include "PieceLetters.h"
#include "TextFields.h"
#include "Zobrist.h"

namespace {

constexpr std::uint8_t E1 = 60, H1 = 63, A1 = 56, E8 = 4, H8 = 7, A8 = 0;

bool HasPieceOfType(const Board& board, std::uint8_t square, ChessPieceType type) {
  return board.Squares[square].Piece && board.Squares[square].Piece->PieceType == type;
}

bool HasUnmovedPiece(const Board& board, std::uint8_t square) {
  return board.Squares[square].Piece && !board.Squares[square].Piece->Moved;
}

// The castling letters mark king and rook unmoved; only the kind is tested.
void GrantCastling(Board& board, std::uint8_t kingSquare, std::uint8_t rookSquare) {
  if (HasPieceOfType(board, kingSquare, ChessPieceType::King)) board.Squares[kingSquare].Piece->Moved = false;
  if (HasPieceOfType(board, rookSquare, ChessPieceType::Rook)) board.Squares[rookSquare].Piece->Moved = false;
}

// Digits accumulate in eight bits, as the counters they fill.
std::uint8_t ReadCounter(const std::string& field) {
  std::uint8_t value = 0;
  for (char c : field)
    if (c >= '0' && c <= '9') value = static_cast<std::uint8_t>(value * 10 + (c - '0'));
  return value;
}

}  // namespace

Board::Board() : BlackCanCastle(true), WhiteCanCastle(true), LastMove(std::in_place) {}

Board::Board(std::int32_t score) : Board() { Score = score; }

Board::Board(const std::array<Square, 64>& squares) {
  std::uint64_t occupied = 0;
  for (int s = 0; s < 64; ++s)
    if (squares[s].Piece) occupied |= std::uint64_t{1} << s;
  CopySquaresFrom(squares, occupied);
}

// Copying the squares whole and then fixing up the pieces is far cheaper than
// copying piece by piece; this runs at every node of the searches. The stacks
// are read from the source, so that no load waits on the bulk copy's stores.
void Board::CopySquaresFrom(const std::array<Square, 64>& squares, std::uint64_t occupied) {
  Squares = squares;
  occupied_ = occupied;
  ForgetPiecesBoardState(squares);
}

void Board::ForgetPiecesBoardState(const std::array<Square, 64>& source) {
  for (std::uint64_t occupied = occupied_; occupied != 0; occupied &= occupied - 1) {
    const int s = std::countr_zero(occupied);
    Squares[s].Piece->ForgetBoardState(*source[s].Piece);
  }
}

namespace {

template <std::size_t... Index>
std::array<Square, 64> UninitialisedSquares(std::index_sequence<Index...>) {
  return {{(static_cast<void>(Index), Square(Piece::Uninitialised{}))...}};
}

}  // namespace

// What a new copy keeps of a piece is its first bytes; the rest is reset, and
// the valid moves' squares are not copied at all, as a null stack never reads
// them. Copying a square's first bytes alone also empties it when the source
// square is empty. Every square is treated alike, with no test for a piece:
// this is the board copy made at every node of the searches, and what it
// writes on an empty square is never read.
Board::Board(const Board& board, SquaresOnly)
    : Squares(UninitialisedSquares(std::make_index_sequence<64>{})), occupied_(board.occupied_) {
#pragma GCC unroll 8
  for (int s = 0; s < 64; ++s) {
    Piece& to = Squares[s].Piece.piece_;
    const Piece& from = board.Squares[s].Piece.piece_;
    Piece::CopyForNewBoard(to, from);
  }
}

Piece& Board::PlacePiece(std::uint8_t square, const Piece& piece) {
  // A blank piece of no kind is no piece: placing one empties the square.
  if (piece.PieceType == ChessPieceType::None) {
    RemovePiece(square);
    return Squares[square].Piece.piece_;
  }
  occupied_ |= std::uint64_t{1} << square;
  return Squares[square].Piece.emplace(piece);
}

void Board::RemovePiece(std::uint8_t square) {
  occupied_ &= ~(std::uint64_t{1} << square);
  Squares[square].Piece.reset();
}

void Board::RelocatePiece(std::uint8_t from, std::uint8_t to) {
  Squares[to].Piece = Squares[from].Piece;
  Squares[from].Piece.reset();
  occupied_ = (occupied_ & ~(std::uint64_t{1} << from)) | std::uint64_t{1} << to;
}

Board::Board(const std::string& fen) : Board(SplitOnSpaces(fen)) {}

Board::Board(const std::vector<std::string>& fenFields) : Board() {
  BlackCastled = true;
  WhiteCastled = true;
  WhoseMove = ChessPieceColor::White;

  // The six fields a FEN has; missing ones are empty, further ones are not read.
  static const std::string missing;
  const auto field = [&fenFields](std::size_t i) -> const std::string& {
    return i < fenFields.size() ? fenFields[i] : missing;
  };

  const std::string& passant = field(3);
  if (passant.size() >= 2 && passant[0] >= 'a' && passant[0] <= 'h') {
    const int file = passant[0] - 'a';
    if (passant[1] == '3') {
      EnPassantPosition = static_cast<std::uint8_t>(40 + file);
      EnPassantColor = ChessPieceColor::White;
    } else if (passant[1] == '6') {
      EnPassantPosition = static_cast<std::uint8_t>(16 + file);
      EnPassantColor = ChessPieceColor::Black;
    }
  }

  // Black moves when a field between two others reads "b", as a search of the
  // text for " b " has always found it.
  for (std::size_t i = 1; i + 1 < fenFields.size(); ++i)
    if (fenFields[i] == "b") WhoseMove = ChessPieceColor::Black;

  int square = 0;
  for (char c : field(0)) {
    if (c >= '1' && c <= '8') {
      // A run that ends on h1 would step past the board; those squares are empty anyway.
      if (square + (c - '0') <= 63) square += c - '0';
      continue;
    }
    const bool black = IsLowerCase(c);
    const auto type = PieceTypeFromLetter(c);
    if (!type) continue;
    if (square < 64) {
      PlacePiece(static_cast<std::uint8_t>(square),
                 Piece(*type, black ? ChessPieceColor::Black : ChessPieceColor::White))
          .Moved = true;
    }
    ++square;
  }

  for (char c : field(2)) {
    switch (c) {
      case 'K':
        GrantCastling(*this, E1, H1);
        WhiteCastled = false;
        break;
      case 'Q':
        GrantCastling(*this, E1, A1);
        WhiteCastled = false;
        break;
      case 'k':
        GrantCastling(*this, E8, H8);
        BlackCastled = false;
        break;
      case 'q':
        GrantCastling(*this, E8, A8);
        BlackCastled = false;
        break;
      default: break;
    }
  }

  FiftyMove = ReadCounter(field(4));
  if (!field(5).empty()) MoveCount = ReadCounter(field(5)) - 1;

  ZobristHash = Zobrist::CalculateZobristHash(*this);
}

void Board::CopyGameStateFrom(const Board& board) {
  CopySquaresFrom(board.Squares, board.occupied_);
  BlackAttackBoard = board.BlackAttackBoard;
  WhiteAttackBoard = board.WhiteAttackBoard;
  EndGamePhase = board.EndGamePhase;
  FiftyMove = board.FiftyMove;
  RepeatedMove = board.RepeatedMove;
  WhiteCastled = board.WhiteCastled;
  BlackCastled = board.BlackCastled;
  WhiteCanCastle = board.WhiteCanCastle;
  BlackCanCastle = board.BlackCanCastle;
  WhiteKingPosition = board.WhiteKingPosition;
  BlackKingPosition = board.BlackKingPosition;
  BlackCheck = board.BlackCheck;
  WhiteCheck = board.WhiteCheck;
  StaleMate = board.StaleMate;
  WhiteMate = board.WhiteMate;
  BlackMate = board.BlackMate;
  WhoseMove = board.WhoseMove;
  EnPassantPosition = board.EnPassantPosition;
  EnPassantColor = board.EnPassantColor;
  ZobristHash = board.ZobristHash;
  Score = board.Score;
  LastMove.reset();
  if (board.LastMove) LastMove = MoveContent::CopyWithoutText(*board.LastMove);
  MoveCount = board.MoveCount;
  InsufficientMaterial = false;  // until the next evaluation
}

Board::Board(const Board& board) { CopyGameStateFrom(board); }

Board& Board::operator=(const Board& board) {
  if (this != &board) CopyGameStateFrom(board);
  return *this;
}

Board Board::FastCopy() {
  Board copy(*this, SquaresOnly{});
  copy.EndGamePhase = EndGamePhase;
  copy.WhoseMove = WhoseMove;
  copy.MoveCount = MoveCount;
  copy.FiftyMove = FiftyMove;
  copy.ZobristHash = ZobristHash;
  copy.BlackCastled = BlackCastled;
  copy.WhiteCastled = WhiteCastled;
  copy.WhiteCanCastle = WhiteCanCastle;
  copy.BlackCanCastle = BlackCanCastle;
  // Without the en-passant square an en-passant capture made on the copy would
  // leave the captured pawn on the board.
  copy.EnPassantPosition = EnPassantPosition;
  copy.EnPassantColor = EnPassantColor;
  BlackAttackBoard.fill(false);
  WhiteAttackBoard.fill(false);
  return copy;
}

std::string Board::GetColumnFromByte(std::uint8_t column) {
  static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  return column < 8 ? names[column] : "a";
}

std::string Board::Fen(bool boardOnly, const Board& board) {
  std::string text;
  text.reserve(90);
  std::uint8_t empty = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (piece) {
      if (empty != 0) {
        text += std::to_string(empty);
        empty = 0;
      }
      text += PieceLetter(piece->PieceType, piece->PieceColor);
    } else {
      ++empty;
    }
    if (s % 8 == 7) {
      if (empty != 0) {
        text += std::to_string(empty);
        empty = 0;
      }
      if (s != 63) text += '/';
    }
  }

  text += board.WhoseMove == ChessPieceColor::White ? " w " : " b ";

  const std::size_t castlingStart = text.size();
  if (!board.WhiteCastled && HasUnmovedPiece(board, E1)) {
    if (HasUnmovedPiece(board, H1)) text += 'K';
    if (HasUnmovedPiece(board, A1)) text += 'Q';
  }
  if (!board.BlackCastled && HasUnmovedPiece(board, E8)) {
    if (HasUnmovedPiece(board, H8)) text += 'k';
    if (HasUnmovedPiece(board, A8)) text += 'q';
  }
  if (text.size() == castlingStart) text += '-';
  text += ' ';

  if (board.EnPassantPosition != 0) {
    text += GetColumnFromByte(board.EnPassantPosition % 8);
    text += std::to_string(8 - board.EnPassantPosition / 8);
  } else {
    text += '-';
  }
  text += ' ';

  if (!boardOnly) {
    text += std::to_string(board.FiftyMove);
    text += ' ';
    text += std::to_string(board.MoveCount + 1);
  }

  const auto last = text.find_last_not_of(" \t\r\n");
  text.erase(last == std::string::npos ? 0 : last + 1);
  const auto first = text.find_first_not_of(" \t\r\n");
  text.erase(0, first == std::string::npos ? text.size() : first);
  return text;
}
