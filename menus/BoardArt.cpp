/*
 * Holds the fixed table of board themes and works out, from two integers in the settings, how many
 * are unlocked and which one is in use. Both are brought into range when read, so the index handed
 * out fits the table.
 */
#include "BoardArt.h"

#include <algorithm>
#include <array>

#include "host/Host.h"

namespace {

using host::Color;

const std::array<BoardTheme, 5> kThemes{{
    {"Walnut", Color::rgb(0xe8d5b0), Color::rgb(0x9a6a44), Color::rgb(0x4a2e1c)},
    {"Ocean", Color::rgb(0xdee3e6), Color::rgb(0x7b96a8), Color::rgb(0x2c3a46)},
    {"Meadow", Color::rgb(0xeeeed2), Color::rgb(0x769656), Color::rgb(0x3b4a2a)},
    {"Coral", Color::rgb(0xf3dcd0), Color::rgb(0xc47a62), Color::rgb(0x5a2e24)},
    {"Slate", Color::rgb(0xc9ccd1), Color::rgb(0x5e6570), Color::rgb(0x23262b)},
}};

}  // namespace

std::span<const BoardTheme> BoardArt::themes() { return kThemes; }

ShopItem BoardArt::shopItem() {
  ShopItem item;
  item.upgradeName = "Board Art";
  item.shopID = Globals::Upgrade::SPELL_HEAL;
  // One level per theme, so a theme added to the table also extends what the shop sells.
  item.maxLevel = static_cast<int>(kThemes.size());
  item.initalLevel = 1;  // the first level to buy costs baseCost, not nothing
  item.offset = 0;       // "Board Art 1 / 5": the themes unlocked of all
  return item;
}

int BoardArt::unlockedThemes(host::Host& h) {
  const ShopItem item = shopItem();
  int level = h.settings().getInt(Globals::toString(item.shopID), 0);
  return std::min(std::max(level, item.minVal), item.maxLevel);
}

int BoardArt::chosenTheme(host::Host& h) {
  int chosen = h.settings().getInt(kChoiceKey, 0);
  return chosen >= 0 && chosen < unlockedThemes(h) ? chosen : 0;
}

int BoardArt::chooseNext(host::Host& h) {
  // With 3 themes unlocked, index 2 goes to (2 + 1) % 3 = 0.
  int next = (chosenTheme(h) + 1) % unlockedThemes(h);
  h.settings().setInt(kChoiceKey, next);
  return next;
}
