#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "MoveContent.h"
#include "Square.h"

// Board index: column + row * 8, column 0..7 for the files a..h and row 0..7 for
// the ranks 8..1 (a8 = 0, e8 = 4, a1 = 56, e1 = 60, h1 = 63).
using AttackBoard = std::array<bool, 64>;

// A position: the 64 squares with their pieces and every flag and counter that
// the rules, the evaluation and the search keep for it. A board is a value: it
// holds its pieces and their valid moves inside itself, so copying one
// allocates nothing. A board is used by one thread at a time.
class Board {
 public:
  std::array<Square, 64> Squares;
  bool InsufficientMaterial = false;
  std::int32_t Score = 0;  // White's point of view
  std::uint64_t ZobristHash = 0;
  bool BlackCheck = false;
  bool BlackMate = false;
  bool WhiteCheck = false;
  bool WhiteMate = false;
  bool StaleMate = false;         // any draw
  std::uint8_t FiftyMove = 0;     // Black moves since the last capture or pawn move
  std::uint8_t RepeatedMove = 0;  // occurrences of the most repeated position
  bool BlackCastled = false;      // has castled, or had no castling right in its FEN
  bool WhiteCastled = false;
  bool BlackCanCastle = false;  // king and rooks still allow castling
  bool WhiteCanCastle = false;
  bool EndGamePhase = false;
  std::optional<MoveContent> LastMove;
  std::uint8_t WhiteKingPosition = 0;
  std::uint8_t BlackKingPosition = 0;
  AttackBoard BlackAttackBoard{};
  AttackBoard WhiteAttackBoard{};
  ChessPieceColor EnPassantColor = ChessPieceColor::White;  // the pawn that may be taken
  std::uint8_t EnPassantPosition = 0;                       // the square it passed over; 0 for none
  ChessPieceColor WhoseMove = ChessPieceColor::White;
  std::int32_t MoveCount = 0;  // moves Black has completed (FEN move number - 1)

  // An empty board, White to move, both sides allowed to castle.
  Board();
  // Reads a FEN text leniently, as the game always has; outside text goes
  // through ReadFen instead. Creates the hash tables on first use. Generates no moves.
  explicit Board(const std::string& fen);
  // The same for a text already split at single spaces.
  explicit Board(const std::vector<std::string>& fenFields);
  // New copies of the given pieces and nothing else; FastCopy builds on it.
  explicit Board(const std::array<Square, 64>& squares);
  explicit Board(std::int32_t score);
  // The full copy of the game bookkeeping: pieces (without their valid moves),
  // attack boards and every flag except InsufficientMaterial; the last move
  // without its text.
  Board(const Board& board);
  Board& operator=(const Board& board);
  // Moving keeps everything: it is the same position.
  Board(Board&&) = default;
  Board& operator=(Board&&) = default;

  // The copy made at every node of the searches: pieces, side to move,
  // counters, key, castling state and the en-passant square. Gives this board
  // fresh attack boards, so copying counts as a write to it.
  Board FastCopy();

  // Makes a move without testing legality and returns the board's LastMove.
  static MoveContent& MovePiece(Board& board, std::uint8_t srcPosition, std::uint8_t dstPosition,
                                ChessPieceType promoteToPiece);
  static bool SetEnpassantMove(Board& board, std::uint8_t srcPosition, std::uint8_t dstPosition,
                               ChessPieceColor pcColor);
  static void RecordEnPassant(ChessPieceColor pcColor, ChessPieceType pcType, Board& board, std::uint8_t srcPosition,
                              std::uint8_t dstPosition);
  static void KingCastle(Board& board, Piece& piece, std::uint8_t srcPosition, std::uint8_t dstPosition);
  static bool PromotePawns(Board& board, Piece& piece, std::uint8_t dstPosition, ChessPieceType promoteToPiece);

  // FEN writer: six fields, or the four-field short form that positions are
  // compared by when boardOnly is set.
  static std::string Fen(bool boardOnly, const Board& board);
  std::string ToString() const { return Fen(false, *this); }
  static std::string GetColumnFromByte(std::uint8_t column);  // "a".."h"; "a" for anything else

  // What stands on the squares changes only through these (and moves), so that
  // the board can keep its mask of occupied squares.
  Piece& PlacePiece(std::uint8_t square, const Piece& piece);  // the piece itself, replacing any
  void RemovePiece(std::uint8_t square);
  // The same piece object to another square, dropping what stood there.
  void RelocatePiece(std::uint8_t from, std::uint8_t to);

  // Bit s set when square s holds a piece: loops over the pieces visit the set
  // bits in ascending order instead of testing 64 squares.
  std::uint64_t OccupiedSquares() const { return occupied_; }

 private:
  struct SquaresOnly {};
  // New copies of the pieces (as the squares constructor makes them) and nothing else.
  Board(const Board& board, SquaresOnly);
  void CopyGameStateFrom(const Board& board);
  void CopySquaresFrom(const std::array<Square, 64>& squares, std::uint64_t occupied);
  void ForgetPiecesBoardState(const std::array<Square, 64>& source);

  std::uint64_t occupied_ = 0;
};

static_assert(std::is_nothrow_move_constructible_v<Board>, "vectors of boards must move them, not copy");
