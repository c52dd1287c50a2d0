/*
 * Checks two ways to split text: at every single space, which can give empty fields, and at runs
 * of white space, which never does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFields.h"

namespace {

using Words = std::vector<std::string>;

TEST(TextFields, SingleSpacesSplitFieldsAndKeepEmptyOnes) {
  EXPECT_EQ(SplitOnSpaces("a b"), (Words{"a", "b"}));
  // Three spaces make four fields, and by the same count an empty text makes one empty field.
  EXPECT_EQ(SplitOnSpaces("a  b "), (Words{"a", "", "b", ""}));
  EXPECT_EQ(SplitOnSpaces(""), (Words{""}));
  EXPECT_EQ(SplitOnSpaces("a\tb"), (Words{"a\tb"})) << "only a space separates";
}

TEST(TextFields, RunsOfWhiteSpaceSplitWordsAndNoWordIsEmpty) {
  EXPECT_EQ(SplitIntoWords("position startpos moves e2e4"), (Words{"position", "startpos", "moves", "e2e4"}));
  EXPECT_EQ(SplitIntoWords("  go\tdepth   5\r\n"), (Words{"go", "depth", "5"}));
  EXPECT_EQ(SplitIntoWords(""), Words{});
  EXPECT_EQ(SplitIntoWords(" \t\n"), Words{});
  EXPECT_EQ(SplitIntoWords("e7e8q"), (Words{"e7e8q"}));
}

}  // namespace
