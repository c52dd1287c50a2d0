#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MoveContent.h"

// The game as PGN text: the game screen's panel shows one form, and the text
// that leaves the app (copy, share, a file) is the standard's export form.
// Both are made from one record of the game.
class PGN {
 public:
  enum class Result { White = 0, Black = 1, Tie = 2, Ongoing = 3 };

  // What both forms are made of.
  struct Game {
    std::vector<MoveContent> moves;  // oldest first, their cached texts with "+" or "#"
    std::string white, black;        // the players' names
    Result result = Result::Ongoing;
    std::string startFen;     // the engine's FEN before the first move; empty: the initial position
    std::string timeControl;  // "300+0"; empty: no clock
    std::string termination;  // "normal", "time forfeit"; empty: "unterminated" while it goes on
    std::string date;         // "2027.01.02"; empty: today's local date
    // The export form's other tags, after its own: an Event, Site or Round
    // among them gives that tag's value; the tags the fields above make are
    // left out.
    std::vector<std::pair<std::string, std::string>> tags;
  };

  // The panel's form: Date, White, Black and Result lines ended by CR LF,
  // SetUp and FEN for a game from a position, then the moves each followed
  // by a space, then the result token after one more space.
  static std::string PanelText(Game& game);
  // The export form: the seven tags in their order, SetUp and FEN, TimeControl
  // and Termination, a blank line, the moves wrapped under 80 columns, the
  // result token; LF line ends, a standard FEN.
  static std::string ExportText(Game& game);

  // The panel's form from its parts; round is not used.
  static std::string GeneratePGN(std::vector<MoveContent>& moveHistory, int round, const std::string& whitePlayer,
                                 const std::string& blackPlayer, Result result, const std::string& startingFen = "");
  // "1-0", "0-1", "1/2-1/2", "*".
  static const char* ResultToken(Result result);
};
