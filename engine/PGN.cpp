/*
 * Writes a game as PGN text in two forms from the same helpers. PanelText gives a short set of
 * tags with CRLF ends and the moves on one unbroken line; ExportText gives the fuller tag set, the
 * caller's extra tags and wrapped movetext with plain newlines. GeneratePGN only packs its
 * arguments into a Game for PanelText. Both forms add SetUp and FEN tags when the game did not
 * begin from the initial position, since the moves could not be replayed without them.
 */
#include "PGN.h"

#include "FenCounters.h"

#include <chrono>
#include <ctime>
#include <vector>

namespace {

// Today in local time, used when a game carries no date. With twoDigits March is "03", as the
// export writes it; without it, "3", as the panel does.
std::string LocalDate(bool twoDigits) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
  auto part = [twoDigits](int value) {
    return std::string(twoDigits && value < 10 ? "0" : "").append(std::to_string(value));
  };
  return std::to_string(local.tm_year + 1900) + "." + part(local.tm_mon + 1) + "." + part(local.tm_mday);
}

// A tag's value may hold any text (a player's name): quotes and backslashes
// are escaped, and what would break the line goes.
std::string TagValue(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise be negative and be dropped as control characters.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  }
  return out;
}

std::string Tag(const std::string& name, const std::string& value, const char* end) {
  return "[" + name + " \"" + TagValue(value) + "\"]" + end;
}

// The move number of the position: its sixth field, 1 when missing.
int MoveNumber(const std::string& fen) {
  const auto last = fen.rfind(' ');
  if (last == std::string::npos) return 1;
  int number = 0;
  // Characters other than digits are skipped, so a lone "-" leaves 0 and yields 1. The bound stops
  // the number at six digits, before it could overflow.
  for (char c : fen.substr(last + 1))
    if (c >= '0' && c <= '9' && number < 100000) number = number * 10 + (c - '0');
  return number < 1 ? 1 : number;
}

bool IsInitialPosition(const std::string& fen) {
  // An empty text means the usual start. Only the beginning is compared, so the move counters at
  // the end do not matter.
  return fen.empty() || fen.rfind("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ", 0) == 0;
}

// The movetext's words: move numbers ("12." before White's move, "12..." before
// a first move of Black's) and the moves.
std::vector<std::string> MoveWords(std::vector<MoveContent>& moves, const std::string& startFen) {
  std::vector<std::string> words;
  int number = MoveNumber(startFen);
  bool first = true;
  for (MoveContent& move : moves) {
    // The side comes from the moving piece, not from the FEN. The number rises after Black's move:
    // a game starting with Black at move 12 runs "12...", Black's move, "13.", White's move,
    // Black's move, "14.".
    const bool white = move.MovingPiecePrimary.PieceColor == ChessPieceColor::White;
    if (white)
      words.push_back(std::to_string(number) + ".");
    else if (first)
      words.push_back(std::to_string(number) + "...");
    if (!white) ++number;
    first = false;
    words.push_back(move.ToString());
  }
  return words;
}

}  // namespace

const char* PGN::ResultToken(Result result) {
  switch (result) {
    case Result::White: return "1-0";
    case Result::Black: return "0-1";
    case Result::Tie: return "1/2-1/2";
    case Result::Ongoing: break;
  }
  return "*";
}

std::string PGN::GeneratePGN(std::vector<MoveContent>& moveHistory, int /*round*/, const std::string& whitePlayer,
                             const std::string& blackPlayer, Result result, const std::string& startingFen) {
  Game game{moveHistory, whitePlayer, blackPlayer, result, startingFen, "", "", "", {}};
  return PanelText(game);
}

std::string PGN::PanelText(Game& game) {
  std::string text = Tag("Date", game.date.empty() ? LocalDate(false) : game.date, "\r\n") +
                     Tag("White", game.white, "\r\n") + Tag("Black", game.black, "\r\n") +
                     Tag("Result", ResultToken(game.result), "\r\n");
  if (!IsInitialPosition(game.startFen))
    text += Tag("SetUp", "1", "\r\n") + Tag("FEN", StandardFenFromEngine(game.startFen), "\r\n");
  for (const std::string& word : MoveWords(game.moves, game.startFen)) text.append(word).append(" ");
  // An ongoing game gets no result token here, though its Result tag says "*"; the export writes
  // the token in both places.
  if (game.result != Result::Ongoing) text.append(" ").append(ResultToken(game.result));
  return text;
}

std::string PGN::ExportText(Game& game) {
  // Looks a tag up among the game's extra tags; the first of that name wins, and the fallback
  // serves when there is none.
  auto given = [&game](const char* name, const char* fallback) {
    for (const auto& [tag, value] : game.tags)
      if (tag == name) return value;
    return std::string(fallback);
  };
  std::string text =
      Tag("Event", given("Event", "Casual game"), "\n") + Tag("Site", given("Site", "Pocket Chess"), "\n") +
      Tag("Date", game.date.empty() ? LocalDate(true) : game.date, "\n") + Tag("Round", given("Round", "-"), "\n") +
      Tag("White", game.white, "\n") + Tag("Black", game.black, "\n") + Tag("Result", ResultToken(game.result), "\n");
  if (!IsInitialPosition(game.startFen))
    text += Tag("SetUp", "1", "\n") + Tag("FEN", StandardFenFromEngine(game.startFen), "\n");
  if (!game.timeControl.empty()) text += Tag("TimeControl", game.timeControl, "\n");
  text += Tag("Termination", game.termination.empty() ? "unterminated" : game.termination, "\n");
  // Extra tags follow, except names this function handles itself, so that none appears twice. A
  // "Date" among them is passed over in favour of game.date, and a "FEN" is dropped even when no
  // FEN tag was written above. The comparison is case-sensitive.
  for (const auto& [tag, value] : game.tags) {
    static const char* const made[] = {"Event",  "Site",  "Date", "Round",       "White",      "Black",
                                       "Result", "SetUp", "FEN",  "TimeControl", "Termination"};
    bool ours = false;
    for (const char* name : made) ours = ours || tag == name;
    if (!ours) text += Tag(tag, value, "\n");
  }
  // The empty line that separates the tags from the movetext in PGN.
  text += "\n";
  std::vector<std::string> words = MoveWords(game.moves, game.startFen);
  // PGN movetext ends with the result, "*" for an unfinished game. Added as a word, it is wrapped
  // like the moves.
  words.emplace_back(ResultToken(game.result));
  // Lines of at most 79 characters, broken between words.
  constexpr std::size_t kWidth = 79;
  std::size_t lineLength = 0;
  for (const std::string& word : words) {
    // The 1 is the joining space: after 75 characters a word of 3 makes 79 and stays, one of 4
    // makes 80 and starts a new line. The test for an empty line keeps an overlong word from
    // leaving a blank line before it.
    if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
      text += "\n";
      lineLength = 0;
    } else if (lineLength > 0) {
      text += " ";
      ++lineLength;
    }
    text += word;
    lineLength += word.size();
  }
  return text + "\n";
}
