/*
 * Loads a Polyglot opening book into memory and looks up the moves it holds for a board. Read
 * decodes the records and sorts them by key; Moves hashes the board with Key, finds the run of
 * equal keys by binary search and turns each packed move into this engine's squares. The search
 * relies on that sort, and a lookup succeeds only if Key mixes the table values exactly as the
 * book does.
 */
#include "PolyglotBook.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "Board.h"
#include "Zobrist.h"

namespace {

// Twelve piece kinds times 64 squares fill indices 0 to 767; four castling keys and eight file
// keys follow, which puts the turn key last, at 780.
constexpr int CastleKeys = 768;     // White short, White long, Black short, Black long
constexpr int EnPassantKeys = 772;  // one per file
constexpr int TurnKey = 780;        // White to move

// Shifting byte by byte gives the same result on any host: bytes 1 and 2 become 1 * 256 + 2 = 258.
// At most eight bytes fit.
std::uint64_t BigEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Polyglot numbers squares a1 = 0 .. h8 = 63.
std::uint8_t FromPolyglotSquare(int square) { return static_cast<std::uint8_t>(square % 8 + (7 - square / 8) * 8); }

bool HasPawn(const Board& board, int square, ChessPieceColor color) {
  if (square < 0 || square > 63) return false;
  const auto& piece = board.Squares[square].Piece;
  return piece && piece->PieceType == ChessPieceType::Pawn && piece->PieceColor == color;
}

}  // namespace

std::optional<PolyglotBook> PolyglotBook::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty() || bytes.size() % 16 != 0) return std::nullopt;
  PolyglotBook book;
  book.records_.reserve(bytes.size() / 16);
  for (std::size_t at = 0; at < bytes.size(); at += 16) {
    // The last four bytes of each record, the learn value, are skipped.
    book.records_.push_back({BigEndian(&bytes[at], 8), static_cast<std::uint16_t>(BigEndian(&bytes[at + 8], 2)),
                             static_cast<std::uint16_t>(BigEndian(&bytes[at + 10], 2))});
  }
  // Equal keys keep their order: it is the book's order of preference.
  std::stable_sort(book.records_.begin(), book.records_.end(),
                   [](const Record& a, const Record& b) { return a.Key < b.Key; });
  return book;
}

std::uint64_t PolyglotBook::Key(const Board& board) {
  const auto& values = Zobrist::ZobristTable;
  std::uint64_t key = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece) continue;
    // Black pawn 0, White pawn 1, Black knight 2 .. White king 11.
    const int kind = 2 * (5 - static_cast<int>(piece->PieceType)) + (piece->PieceColor == ChessPieceColor::White);
    // Rows count from rank 1 here, while board indices start at a8. A White king on e1 (index 60)
    // has kind 11, row 0 and file 4, so its value is at 64 * 11 + 4 = 708.
    const int row = 7 - s / 8, file = s % 8;
    key ^= values[64 * kind + 8 * row + file];
  }

  const std::string fen = Board::Fen(true, board);
  // Takes what lies between the side to move and the last field: "w KQkq -" gives "KQkq".
  const std::string castling = fen.substr(fen.find(' ') + 3, fen.rfind(' ') - fen.find(' ') - 3);
  const char letters[] = {'K', 'Q', 'k', 'q'};
  for (int i = 0; i < 4; ++i)
    if (castling.find(letters[i]) != std::string::npos) key ^= values[CastleKeys + i];

  // Zero means no en passant square; as an index it is a8, where none can occur.
  if (board.EnPassantPosition != 0) {
    const int file = board.EnPassantPosition % 8;
    const ChessPieceColor mover = board.WhoseMove;
    // The advanced pawn stands on rank 5 (Black's) or rank 4 (White's).
    const int pawnSquare = mover == ChessPieceColor::White ? 24 + file : 32 + file;
    // The file tests stop a neighbour from wrapping to another rank: for file 0 with White to
    // move, 24 - 1 would be h6.
    const bool capturable =
        (file > 0 && HasPawn(board, pawnSquare - 1, mover)) || (file < 7 && HasPawn(board, pawnSquare + 1, mover));
    if (capturable) key ^= values[EnPassantKeys + file];
  }

  if (board.WhoseMove == ChessPieceColor::White) key ^= values[TurnKey];
  return key;
}

std::vector<PolyglotBook::Entry> PolyglotBook::Moves(const Board& board) const {
  const std::uint64_t key = Key(board);
  const auto first = std::lower_bound(records_.begin(), records_.end(), key,
                                      [](const Record& r, std::uint64_t k) { return r.Key < k; });
  std::vector<Entry> moves;
  for (auto it = first; it != records_.end() && it->Key == key; ++it) {
    Entry entry;
    // Bits 6 to 11 hold the source and bits 0 to 5 the target. Move 796 is 12 * 64 + 28, e2e4, and
    // becomes indices 52 and 36.
    entry.Src = FromPolyglotSquare((it->Move >> 6) & 63);
    entry.Dst = FromPolyglotSquare(it->Move & 63);
    entry.Promotes = ((it->Move >> 12) & 7) != 0;
    entry.Weight = it->Weight;
    const auto& piece = board.Squares[entry.Src].Piece;
    // The piece must be a king, since a rook or queen on e1 may really move to h1. A castling move
    // already written as two squares passes unchanged.
    if (piece && piece->PieceType == ChessPieceType::King && (entry.Src == 60 || entry.Src == 4)) {
      // e1h1 -> e1g1, e1a1 -> e1c1, and the same on the eighth rank.
      if (entry.Dst == entry.Src + 3)
        entry.Dst = static_cast<std::uint8_t>(entry.Src + 2);
      else if (entry.Dst == entry.Src - 4)
        entry.Dst = static_cast<std::uint8_t>(entry.Src - 2);
    }
    moves.push_back(entry);
  }
  return moves;
}
