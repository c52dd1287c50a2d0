#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "ChessPieceType.h"

// The squares a piece may move to: a last-in-first-out stack of board indices of
// fixed capacity, so generating moves allocates nothing. A stack can also be
// null (never generated since the piece was copied), which is not the same as
// empty: the evaluation gives mobility only to pieces that have a stack.
class ValidMoveStack {
 public:
  static constexpr int Capacity = 27;  // a queen in the centre of an empty board
  struct Uninitialised {};

  ValidMoveStack() : null_(true), count_(0) {}
  // For storage a board copy overwrites before it is read.
  explicit ValidMoveStack(Uninitialised) {}

  bool IsNull() const { return null_; }
  void SetNull() {
    null_ = true;
    count_ = 0;
  }
  void Create() {
    null_ = false;
    count_ = 0;
  }  // a new empty stack

  void Push(std::uint8_t square) {
    assert(!null_ && count_ < Capacity);
    if (count_ < Capacity) squares_[count_++] = square;
  }
  int Count() const { return count_; }  // 0 when null
  // For the move generator, which fills the buffer from a register-held count
  // and then sets it: at most Capacity squares.
  std::uint8_t* Buffer() { return squares_.data(); }
  void SetCount(int count) {
    assert(!null_ && count >= 0 && count <= Capacity);
    count_ = static_cast<std::uint8_t>(count);
  }
  bool Contains(std::uint8_t square) const {
    for (int i = 0; i < count_; ++i)
      if (squares_[i] == square) return true;
    return false;
  }
  // Enumeration yields the most recently pushed square first.
  auto begin() const { return std::make_reverse_iterator(squares_.begin() + count_); }
  auto end() const { return std::make_reverse_iterator(squares_.begin()); }

  // A piece's board copy writes a null stack as bytes: the flag, then the count.
  static constexpr std::size_t NullFlagByte = 0;
  static constexpr bool LaidOutForBoardCopies() {
    return offsetof(ValidMoveStack, null_) == NullFlagByte && offsetof(ValidMoveStack, count_) == NullFlagByte + 1;
  }

 private:
  bool null_;
  std::uint8_t count_;
  std::array<std::uint8_t, Capacity> squares_;  // entries past count_ are never read
};

// One piece on a board. A board owns its pieces; copies of a board copy them.
//
// The fields are laid out for the board copy made at every search node: the
// first eight bytes are what a copy keeps (Selected excepted), the next eight
// what it resets, and the valid moves' squares, which it need not copy, last.
class Piece {
 public:
  ChessPieceType PieceType;
  ChessPieceColor PieceColor;
  std::int16_t PieceValue;        // material value
  std::int16_t PieceActionValue;  // weight as an attacker or defender
  bool Moved;
  bool Selected;
  std::int16_t AttackedValue;  // sum of enemy action values bearing on it
  std::int16_t DefendedValue;  // sum of own action values bearing on it
  std::int16_t LastValidMoveCount;
  ValidMoveStack ValidMoves;

  Piece(ChessPieceType type, ChessPieceColor color);
  // A blank: no kind, White.
  Piece()
      : PieceType(ChessPieceType::None),
        PieceColor(ChessPieceColor::White),
        PieceValue(0),
        PieceActionValue(0),
        Moved(false),
        Selected(false),
        AttackedValue(0),
        DefendedValue(0),
        LastValidMoveCount(0) {}
  struct Uninitialised {};
  // Storage for a board copy, which writes the kept bytes before anything reads them.
  explicit Piece(Uninitialised) : ValidMoves(ValidMoveStack::Uninitialised{}) {}

  // A C++ copy is exact (a piece moving on its board stays the same piece);
  // boards copy their pieces with NewBoardCopy.

  // The copy a new board makes: kind, colour, values and Moved, but not the
  // valid moves (the stack is null until moves are generated again), nor the
  // attacked and defended sums or the selection mark. LastValidMoveCount
  // remembers how many moves the original had.
  static Piece NewBoardCopy(const Piece& other) {
    Piece copy = other;
    copy.ForgetBoardState(other);
    return copy;
  }
  // NewBoardCopy in place: what a board copy does to each piece it copied
  // exactly from original.
  void ForgetBoardState(const Piece& original) {
    LastValidMoveCount = static_cast<std::int16_t>(original.ValidMoves.Count());  // a null stack counts 0
    AttackedValue = 0;
    DefendedValue = 0;
    Selected = false;
    ValidMoves.SetNull();
  }
  // The bytes from the start of a piece that NewBoardCopy keeps (Selected it clears).
  static constexpr std::size_t KeptBytes = 8;
  // NewBoardCopy as the board copy makes it at every node, in two eight-byte
  // writes: the kept bytes, then the reset state. The valid moves' squares are
  // left as they were. It reads the count of from's stack even on a blank,
  // which every constructor but the uninitialised one sets.
  static void CopyForNewBoard(Piece& to, const Piece& from);

  static std::int16_t CalculatePieceValue(ChessPieceType type);
  static std::int16_t CalculatePieceActionValue(ChessPieceType type);
  // The upper-case FEN letter; "P" for a pawn and for anything unknown.
  static std::string GetPieceTypeShort(ChessPieceType type);

  std::string ToString() const;  // diagnostic: "Pawn White 100 6 2 0 0"
};

static_assert(offsetof(Piece, Selected) < Piece::KeptBytes && offsetof(Piece, AttackedValue) == Piece::KeptBytes &&
                  offsetof(Piece, DefendedValue) < offsetof(Piece, ValidMoves) &&
                  offsetof(Piece, LastValidMoveCount) < offsetof(Piece, ValidMoves) &&
                  offsetof(Piece, ValidMoves) == 2 * Piece::KeptBytes - 2 && ValidMoveStack::LaidOutForBoardCopies(),
              "a board copy writes a piece as the kept bytes and the reset state");

inline void Piece::CopyForNewBoard(Piece& to, const Piece& from) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr auto byteShift = [](std::size_t offset) { return 8 * (offset % KeptBytes); };
    std::uint64_t kept;
    std::memcpy(&kept, &from, KeptBytes);
    kept &= ~(std::uint64_t{0xff} << byteShift(offsetof(Piece, Selected)));  // false
    // All zero but the last move count and the stack's null flag (true).
    const std::uint64_t reset =
        static_cast<std::uint64_t>(from.ValidMoves.Count()) << byteShift(offsetof(Piece, LastValidMoveCount)) |
        std::uint64_t{1} << byteShift(offsetof(Piece, ValidMoves) + ValidMoveStack::NullFlagByte);
    auto* bytes = reinterpret_cast<unsigned char*>(&to);
    std::memcpy(bytes, &kept, KeptBytes);
    std::memcpy(bytes + KeptBytes, &reset, KeptBytes);
  } else {
    std::memcpy(static_cast<void*>(&to), &from, KeptBytes);
    to.ForgetBoardState(from);
  }
}
