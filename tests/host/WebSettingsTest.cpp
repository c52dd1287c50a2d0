/*
 * Checks how settings become tagged text and back, and how two sets of settings are compared.
 * encodeValue puts a kind letter and a colon before the value, and decodeValue gives nothing for
 * text it cannot read in full. restore sorts stored entries into values and names to drop, while
 * diff yields the writes and removals that lead from one set to the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/backends/web/WebSettings.h"

namespace host {
namespace {

using web_settings::decodeValue;
using web_settings::encodeValue;

TEST(WebSettingsEntries, EveryValueComesBackAsTheSameKindAndValue) {
  // Limits and awkward values: nextafter(1, 2) differs from 1 in its last bit, so the text needs
  // enough digits to keep it, and "s:nested" must lose just the first "s:" on the way back.
  const SettingValue values[] = {
      SettingValue(0),
      SettingValue(-250),
      SettingValue(std::numeric_limits<int>::max()),
      SettingValue(std::numeric_limits<int>::min()),
      SettingValue(0.4f),
      SettingValue(-1e-30f),
      SettingValue(std::numeric_limits<float>::max()),
      SettingValue(std::nextafter(1.0f, 2.0f)),
      SettingValue(std::string()),
      SettingValue(std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")),
      SettingValue(std::string("two\nlines, \"quotes\", i:1 and \xc3\xa9")),
      SettingValue(std::string("s:nested")),
  };
  for (const SettingValue& value : values) {
    std::string text = encodeValue(value);
    auto back = decodeValue(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, value) << text;
  }
  EXPECT_EQ(encodeValue(SettingValue(250)), "i:250");
  EXPECT_EQ(encodeValue(SettingValue(std::string("White"))), "s:White");
}

TEST(WebSettingsEntries, TextsThatAreNotAWholeValueOfAKnownKindAreRefused) {
  // Covers missing tags, unknown or upper-case tags, stray spaces and trailing letters, numbers
  // too large for their kind, and floats that are not finite.
  const char* refused[] = {"",      "i",     "i:",      "i:12x", "i: 12", "i:99999999999", "f:",  "f:abc", "f:1.5 ",
                           "f:nan", "f:inf", "f:1e999", "x:1",   "s",     "S:text",        "i;1", "250"};
  for (const char* text : refused) EXPECT_FALSE(decodeValue(text).has_value()) << '"' << text << '"';
}

TEST(WebSettingsEntries, RestoringKeepsTheReadableEntriesAndNamesTheOthersForRemoval) {
  auto restored = web_settings::restore({
      {"Gold", "i:250"},
      {"Volume", "f:0.5"},
      {"FEN", "s:8/8/8/8/8/8/8/K6k w - - 0 1"},
      {"Broken", "i:twelve"},
      {"Foreign", "{\"json\":true}"},
      {"Empty", ""},
  });
  EXPECT_EQ(restored.values,
            (SettingValues{{"Gold", 250}, {"Volume", 0.5f}, {"FEN", std::string("8/8/8/8/8/8/8/K6k w - - 0 1")}}));
  // Dropped names keep the order in which the entries came in.
  EXPECT_EQ(restored.dropped, (std::vector<std::string>{"Broken", "Foreign", "Empty"}));
}

TEST(WebSettingsEntries, TheDiffWritesChangedAndNewKeysAndRemovesDeletedOnes) {
  SettingValues before{{"Gold", 250}, {"Side", std::string("White")}, {"FEN", std::string("x")}};
  SettingValues after{{"Gold", 300}, {"Side", std::string("White")}, {"Easy", std::string("False")}};
  auto changes = web_settings::diff(before, after);
  std::vector<std::pair<std::string, std::optional<std::string>>> seen;
  for (const auto& change : changes) seen.emplace_back(change.name, change.value);
  // Writes come first, sorted by name although Gold is listed before Easy above, then removals,
  // marked by an empty optional. Side is unchanged and so absent.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::optional<std::string>>>{
                      {"Easy", "s:False"}, {"Gold", "i:300"}, {"FEN", std::nullopt}}));
  EXPECT_TRUE(web_settings::diff(after, after).empty());
  // A value that changes kind is rewritten even when it reads the same.
  auto kind = web_settings::diff({{"Gold", 1}}, {{"Gold", 1.0f}});
  ASSERT_EQ(kind.size(), 1u);
  EXPECT_EQ(kind[0].value, "f:1");
}

}  // namespace
}  // namespace host
