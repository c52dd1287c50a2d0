#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Board;

// A Polyglot opening book: 16-byte big-endian records of position key, move,
// weight and learn value, sorted by key.
class PolyglotBook {
 public:
  struct Entry {
    std::uint8_t Src = 0;  // board indices of this engine (a8 = 0, h1 = 63)
    std::uint8_t Dst = 0;
    bool Promotes = false;
    std::uint16_t Weight = 0;
  };

  // Nothing when the file cannot be read or is not a whole number of records.
  static std::optional<PolyglotBook> Read(const std::filesystem::path& file);

  // The book's key of the position: the same 781 values as the engine's
  // Zobrist table, laid out by piece kind and colour, castling rights, an
  // en-passant file only when a pawn of the side to move stands beside the
  // pawn that advanced, and a key for White to move.
  static std::uint64_t Key(const Board& board);

  // The moves stored for the position, in the book's order, castling turned
  // from the king taking its own rook (e1h1) into the king's two-square move.
  std::vector<Entry> Moves(const Board& board) const;

  std::size_t RecordCount() const { return records_.size(); }

 private:
  struct Record {
    std::uint64_t Key;
    std::uint16_t Move;
    std::uint16_t Weight;
  };
  std::vector<Record> records_;
};
