/*
 * Writes a game as PGN text: tags first, then the numbered moves, then the result. A game from the
 * initial position derives its move numbers from the length of the history, while any other start
 * is named in tags and counted on from the number in its FEN. The move texts come from ToString,
 * which stores them in the records, so the history is passed as mutable.
 */
#include "PGN.h"

#include "FenCounters.h"

#include <chrono>
#include <ctime>
#include <vector>

namespace {

std::string LocalDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  return std::to_string(local.tm_year + 1900) + "." + std::to_string(local.tm_mon + 1) + "." +
         std::to_string(local.tm_mday);
}

std::string Tag(const std::string& name, const std::string& value) {
  return "[" + name + " \"" + value + "\"]\r\n";
}

// The move number of the position: its sixth field, 1 when missing.
int MoveNumber(const std::string& fen) {
  // Takes what follows the last space, so "0 12" gives 12; a field without digits, such as "-",
  // ends at 0 and is raised to 1.
  const auto last = fen.rfind(' ');
  if (last == std::string::npos) return 1;
  int number = 0;
  for (char c : fen.substr(last + 1))
    if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
  return number < 1 ? 1 : number;
}

bool IsInitialPosition(const std::string& fen) {
  // Only the start of the text is compared, so the counters after it do not matter, but the side
  // to move and the castling rights do.
  return fen.empty() || fen.rfind("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ", 0) == 0;
}

}  // namespace

std::string PGN::GeneratePGN(std::vector<MoveContent>& moveHistory, int /*round*/, const std::string& whitePlayer,
                             const std::string& blackPlayer, Result result, const std::string& startingFen) {
  std::string text = Tag("Date", LocalDate()) + Tag("White", whitePlayer) + Tag("Black", blackPlayer);
  switch (result) {
    case Result::White: text += Tag("Result", "1-0"); break;
    case Result::Black: text += Tag("Result", "0-1"); break;
    case Result::Tie: text += Tag("Result", "1/2-1/2"); break;
    case Result::Ongoing: text += Tag("Result", "*"); break;
  }

  if (IsInitialPosition(startingFen)) {
    const int total = static_cast<int>(moveHistory.size());
    int blackMovesAfter = 0;
    for (const MoveContent& move : moveHistory)
      if (move.MovingPiecePrimary.PieceColor == ChessPieceColor::Black) ++blackMovesAfter;

    for (MoveContent& move : moveHistory) {
      if (move.MovingPiecePrimary.PieceColor == ChessPieceColor::White) {
        // Relies on White moving first and the sides alternating. With five moves, total / 2 is 2
        // and two black moves lie ahead, giving 1; each black move passed lowers the count, giving
        // 2 and then 3.
        text += std::to_string(total / 2 - blackMovesAfter + 1) + ". ";
      } else {
        --blackMovesAfter;
      }
      text += move.ToString() + " ";
    }
  } else {
    text += Tag("SetUp", "1") + Tag("FEN", StandardFenFromEngine(startingFen));
    int number = MoveNumber(startingFen);
    bool first = true;
    for (MoveContent& move : moveHistory) {
      const bool white = move.MovingPiecePrimary.PieceColor == ChessPieceColor::White;
      if (white) text += std::to_string(number) + ". ";
      else if (first) text += std::to_string(number) + "... ";
      if (!white) ++number;
      first = false;
      text += move.ToString() + " ";
    }
  }

  switch (result) {
    case Result::White: text += " 1-0"; break;
    case Result::Black: text += " 0-1"; break;
    case Result::Tie: text += " 1/2-1/2"; break;
    case Result::Ongoing: break;
  }
  return text;
}
