/*
 * Checks that text becomes a quoted, escaped JSON string and that a number is written with one
 * decimal.
 */
#include <gtest/gtest.h>

#include "host/backends/web/JsonText.h"

namespace host {
namespace {

TEST(JsonText, QuotesBackslashesAndControlCharactersAreEscaped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"e2, white pawn", "\"e2, white pawn\""},
      {"say \"check\"", "\"say \\\"check\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"1. e4\n2. Nf3\t", "\"1. e4\\u000a2. Nf3\\u0009\""},
      {"Springer \xe2\x99\x98", "\"Springer \xe2\x99\x98\""},  // UTF-8 passes as it is
      {"", "\"\""},
  };
  // The variable json does not hide the namespace json, as lookup before :: skips variables.
  for (const auto& [text, json] : cases) EXPECT_EQ(json::Text(text), json) << text;
  EXPECT_EQ(json::Number(12.345f), "12.3");
}

}  // namespace
}  // namespace host
