#include "Book.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "Board.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "MoveArrays.h"
#include "OpeningBookData.h"
#include "PieceValidMoves.h"

namespace {

std::atomic<std::uint64_t> booksLoaded{0};

enum class LineRead { Line, End, Fault };

// One line without its end (a trailing "\r" of a file written with CRLF line
// ends is dropped too). A final line without a line end still counts.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    const auto c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return LineRead::Line;
    }
    if (line.size() == Book::MaxLineLength) return LineRead::Fault;
    line += static_cast<char>(c);
  }
  if (line.empty()) return LineRead::End;
  if (line.back() == '\r') line.pop_back();
  return LineRead::Line;
}

// Every move of the entry is legal in its position: a piece of the side to
// move on the source square, a target among its valid moves, and its own king
// not left attacked. Anything less would make the engine play a broken move.
bool AllMovesLegal(const OpeningMove& entry) {
  if (FenProblem(entry.StartingFEN)) return false;
  PieceMoves::InitiateChessPieceMotion();
  Board board(entry.StartingFEN);
  PieceValidMoves::GenerateValidMoves(board);
  for (const MoveContent& move : entry.Moves) {
    const std::uint8_t src = move.MovingPiecePrimary.SrcPosition;
    const std::uint8_t dst = move.MovingPiecePrimary.DstPosition;
    if (src > 63 || dst > 63) return false;
    if (!PlayLegalMove(board, CoordinateMove{src, dst, ChessPieceType::None})) return false;
  }
  return true;
}

// The entries of the file, or nothing when it cannot be used as a book.
std::optional<std::vector<OpeningMove>> ReadBookFile(const std::filesystem::path& bookFile) {
  std::ifstream in(bookFile, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::vector<OpeningMove> book;
  std::string fen, moves;
  for (;;) {
    const LineRead fenRead = ReadLine(in, fen);
    if (fenRead == LineRead::Fault) return std::nullopt;
    if (fenRead == LineRead::End) break;
    const LineRead movesRead = ReadLine(in, moves);
    if (movesRead == LineRead::Fault) return std::nullopt;
    if (movesRead == LineRead::End) break;  // a position without a move line is dropped
    OpeningMove& entry = book.emplace_back();
    entry.StartingFEN = fen;
    Book::ParseMoveLine(moves, entry.Moves);
    if (!AllMovesLegal(entry)) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return book;
}

}  // namespace

std::filesystem::path Book::BookFilePath() { return std::filesystem::path("OpeningBook") / "book.dat"; }

std::vector<OpeningMove> Book::LoadOpeningBook() { return LoadOpeningBook(BookFilePath()); }

std::uint64_t Book::LoadCount() { return booksLoaded.load(std::memory_order_relaxed); }

std::vector<OpeningMove> Book::LoadOpeningBook(const std::filesystem::path& bookFile) {
  booksLoaded.fetch_add(1, std::memory_order_relaxed);
  try {
    std::error_code error;
    if (!std::filesystem::is_regular_file(bookFile, error)) return PopulateOpeningBook();
    if (auto book = ReadBookFile(bookFile)) return std::move(*book);
  } catch (const std::exception&) {
    // A rejected move token or a failed read: the entries so far are dropped.
  }
  return PopulateOpeningBook();
}

std::vector<OpeningMove> Book::PopulateOpeningBook() {
  std::vector<OpeningMove> book(OpeningBookRows.size());
  for (std::size_t i = 0; i < OpeningBookRows.size(); ++i) {
    book[i].StartingFEN.assign(OpeningBookRows[i].Fen);
    ParseMoveLine(OpeningBookRows[i].Moves, book[i].Moves);
  }
  return book;
}

void Book::ParseMoveLine(std::string_view line, std::vector<MoveContent>& moves) {
  moves.reserve(moves.size() + static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')) + 1);
  std::string token;
  for (;;) {
    const std::size_t space = line.find(' ');
    token.assign(line.substr(0, space));
    moves.emplace_back(token);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
}

std::int32_t Book::ValidateOpeningBook(const std::vector<OpeningMove>& openingBook) {
  std::int32_t invalid = 0;
  for (const OpeningMove& entry : openingBook)
    for (const MoveContent& move : entry.Moves)
      if (!IsValidMove(move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition, entry.StartingFEN))
        ++invalid;
  return invalid;
}

bool Book::IsValidMove(std::uint8_t srcPos, std::uint8_t dstPos, const std::string& fen) {
  if (srcPos > 63 || dstPos > 63) return false;
  // The move generator needs a sound position (one king a side, among others).
  if (FenProblem(fen)) return false;
  PieceMoves::InitiateChessPieceMotion();
  Board board(fen);
  PieceValidMoves::GenerateValidMoves(board);
  const auto& piece = board.Squares[srcPos].Piece;
  // Only the piece's own valid moves: the en-passant capture is already among
  // the capturing pawn's, and no other piece may move onto that square.
  return piece && piece->ValidMoves.Contains(dstPos);
}
