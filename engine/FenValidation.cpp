/*
 * Turns FEN fields into a board ready for play, or into a sentence saying what is wrong.
 * FieldsProblem works on the text alone and stops at the first fault; it expands the placement to
 * 64 letters early, as the en-passant, pawn and king tests read them. Only fields that pass are
 * made into a Board, and after move generation ReadFen makes the last test, on the king of the
 * side not to move. A reading ends with either a position or a problem text, not both.
 */
#include "FenValidation.h"

#include <vector>

#include "FenCounters.h"
#include "MoveArrays.h"
#include "PieceLetters.h"
#include "PieceValidMoves.h"
#include "TextFields.h"

namespace {

bool IsPieceLetter(char c) { return PieceTypeFromLetter(c).has_value(); }

bool AllDigits(const std::string& text) {
  // Nine digits at most keep the number within a 32-bit int.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The placement field as 64 letters (' ' for empty), a8 first; nothing when malformed.
std::optional<std::string> ReadPlacement(const std::string& placement) {
  std::string squares;
  // ranks starts at 1 because it goes up at each slash, and eight ranks have seven slashes between
  // them.
  int rankLength = 0, ranks = 1;
  for (char c : placement) {
    if (c == '/') {
      if (rankLength != 8) return std::nullopt;
      rankLength = 0;
      ++ranks;
    } else if (c >= '1' && c <= '8') {
      rankLength += c - '0';
      squares.append(static_cast<std::size_t>(c - '0'), ' ');
    } else if (IsPieceLetter(c)) {
      ++rankLength;
      squares += c;
    } else {
      return std::nullopt;
    }
    if (rankLength > 8) return std::nullopt;
  }
  if (ranks != 8 || rankLength != 8) return std::nullopt;
  return squares;
}

std::optional<std::string> EnPassantProblem(const std::string& field, const std::string& squares, bool whiteToMove) {
  if (field == "-") return std::nullopt;
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || (field[1] != '3' && field[1] != '6'))
    return "the en-passant field is not a square on rank 3 or 6";
  // The square passed over by a two-square advance the side not to move just made.
  const int target = (field[0] - 'a') + (8 - (field[1] - '0')) * 8;
  const bool blackPawnPassed = field[1] == '6';
  if (blackPawnPassed != whiteToMove) return "the en-passant square does not fit the side to move";
  // For e6, target is 20: the pawn must stand on e5 (28) and have left e7 (12). The rank test
  // above keeps both of these squares on the board.
  const int pawn = blackPawnPassed ? target + 8 : target - 8;
  const int origin = blackPawnPassed ? target - 8 : target + 8;
  if (squares[pawn] != (blackPawnPassed ? 'p' : 'P') || squares[target] != ' ' || squares[origin] != ' ')
    return "no pawn has just passed over the en-passant square";
  return std::nullopt;
}

// Whether the fields can be set up as a board; the check of the side not to
// move needs the board itself.
std::optional<std::string> FieldsProblem(const std::vector<std::string>& fields) {
  if (fields.size() < 4 || fields.size() > 6) return "a FEN text has four to six fields separated by single spaces";

  const auto squares = ReadPlacement(fields[0]);
  if (!squares) return "the placement field does not describe eight ranks of eight squares";

  if (fields[1] != "w" && fields[1] != "b") return "the side to move is neither w nor b";
  const bool whiteToMove = fields[1] == "w";

  if (fields[2] != "-") {
    if (fields[2].empty() || fields[2].size() > 4) return "the castling field is malformed";
    for (std::size_t i = 0; i < fields[2].size(); ++i) {
      const char c = fields[2][i];
      if (c != 'K' && c != 'Q' && c != 'k' && c != 'q') return "the castling field is malformed";
      if (fields[2].find(c, i + 1) != std::string::npos) return "the castling field repeats a letter";
    }
  }

  if (auto problem = EnPassantProblem(fields[3], *squares, whiteToMove)) return problem;

  for (std::size_t i = 4; i < fields.size(); ++i)
    if (!AllDigits(fields[i])) return "the move counters are not decimal numbers";

  int whiteKings = 0, blackKings = 0;
  for (int s = 0; s < 64; ++s) {
    const char c = (*squares)[s];
    if (c == 'K') ++whiteKings;
    if (c == 'k') ++blackKings;
    // Squares run from a8, so those below 8 are rank 8 and those from 56 on are rank 1.
    if ((c == 'P' || c == 'p') && (s < 8 || s >= 56)) return "a pawn stands on the first or last rank";
  }
  if (whiteKings != 1 || blackKings != 1) return "each side needs exactly one king";
  return std::nullopt;
}

}  // namespace

FenReading ReadFen(std::vector<std::string> fields, FenCounter counter) {
  FenReading reading;
  if (auto problem = FieldsProblem(fields)) {
    reading.problem = std::move(*problem);
    return reading;
  }
  // Done after the checks because the conversion skips characters that are not digits and would
  // turn a malformed counter into a number.
  if (counter == FenCounter::HalfMoves && fields.size() >= 5) fields[4] = EngineCounterFromStandard(fields[4]);

  PieceMoves::InitiateChessPieceMotion();
  Board& board = reading.position.emplace(fields);
  PieceValidMoves::GenerateValidMoves(board);
  // The flags are read after move generation. A side to move that already attacks the enemy king
  // could capture it, so such a position is refused.
  if (board.WhoseMove == ChessPieceColor::White ? board.BlackCheck : board.WhiteCheck) {
    // Emptied again because a filled position means success, as FenProblem reads it.
    reading.position.reset();
    reading.problem = "the side not to move is in check";
  }
  return reading;
}

FenReading ReadFen(const std::string& fen, FenCounter counter) { return ReadFen(SplitOnSpaces(fen), counter); }

std::optional<std::string> FenProblem(const std::string& fen) {
  FenReading reading = ReadFen(fen, FenCounter::FullMoves);
  if (reading.position) return std::nullopt;
  return std::move(reading.problem);
}
