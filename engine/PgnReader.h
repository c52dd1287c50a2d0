#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LegalMoves.h"
#include "PgnTokens.h"

struct PgnTag {
  std::string Name;
  std::string Value;

  bool operator==(const PgnTag&) const = default;
};

// One game read from PGN: its tags, the position it starts from and its main
// line as legal moves. Comments, NAGs and variations are read and left out.
struct PgnGame {
  std::vector<PgnTag> Tags;
  std::string StartFen;               // the engine's FEN (FenCounters.h) the moves start from
  std::vector<CoordinateMove> Moves;  // each legal in the position before it
  std::string Result = "*";           // as the move text ends: "1-0", "0-1", "1/2-1/2" or "*"

  // A tag's value, or "" when the game has none of that name.
  std::string Tag(std::string_view name) const;
  // The tags with the move text's result as the Result tag (the game's own say).
  std::vector<PgnTag> TagsWithResult() const;
};

struct PgnGameReading {
  int Number = 0;               // 1 for the text's first game
  std::optional<PgnGame> Game;  // the game, when all of it could be read
  std::string Problem;          // else why not, naming the game and the move
};

// The games of a PGN text, one after another. A game that cannot be read is
// reported with its number and the reason, and the reader goes on with the
// next one.
class PgnReader {
 public:
  explicit PgnReader(std::string_view text) : tokens_(text) {}
  // The next game, or nothing when the text holds no more.
  std::optional<PgnGameReading> Next();

  // Most plies of a game's main line, and most tags.
  static constexpr std::size_t MaxPlies = 10000;
  static constexpr std::size_t MaxTags = 256;

 private:
  PgnTokens tokens_;
  std::optional<PgnToken> pending_;  // a tag that began the next game
  int games_ = 0;

  PgnToken Take();
};

// The text's first game.
PgnGameReading ReadFirstPgnGame(std::string_view text);
