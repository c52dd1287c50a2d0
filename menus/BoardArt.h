#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ShopItem.h"
#include "host/Color.h"

namespace host {
class Host;
}

// The board's colours a player can choose from.
struct BoardTheme {
  std::string_view name;
  host::Color light;  // light squares
  host::Color dark;   // dark squares
  host::Color frame;  // the 3D board's rim
};

// What the upgrade shop's "Board Art" sells: each level unlocks one more board
// theme, the first being free. The theme chosen (the integer "BoardTheme") is
// data the board's presentation reads; a choice not unlocked reads as the
// first theme. Main thread only.
class BoardArt {
 public:
  static constexpr std::string_view kChoiceKey = "BoardTheme";
  static std::span<const BoardTheme> themes();
  // The shop's row: level 1 to the number of themes, costing 100, 300, 700 and 1500 gold.
  static ShopItem shopItem();
  static int unlockedThemes(host::Host& h);
  static int chosenTheme(host::Host& h);  // an index into themes()
  static const BoardTheme& theme(host::Host& h) { return themes()[static_cast<std::size_t>(chosenTheme(h))]; }
  // The next unlocked theme after the chosen one, round to the first; returns its index.
  static int chooseNext(host::Host& h);
};
