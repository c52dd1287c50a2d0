/*
 * Measures, wraps, aligns and hit-tests text with a real font, then tries broken bytes and a
 * missing font. layoutText turns a string into lines that hold begin and end offsets and a width;
 * lineOrigin and caretAt work from that layout. Expected values come mostly from textWidth and the
 * layout itself, so the tests check relations between measurements rather than fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include "host/gui/Font.h"
#include "host/gui/TextLayout.h"

namespace host {
namespace {

struct TextLayoutTest : ::testing::Test {
  FontLibrary fonts;
  // Initialised from fonts, so it must stay declared after it: members are built in declaration
  // order.
  Font font = fonts.font("DejaVuSans", 20);
  std::string lineText(const std::string& text, const TextLayout& layout, std::size_t i) {
    return text.substr(layout.lines[i].begin, layout.lines[i].end - layout.lines[i].begin);
  }
};

TEST_F(TextLayoutTest, TheDejaVuFontIsFoundAndMeasures) {
  ASSERT_TRUE(font.face->isValid()) << "install fonts-dejavu-core";
  EXPECT_GT(textWidth(font, "WWWW"), textWidth(font, "iiii"));
  // Widths add up: the c-a pair in the middle of the string may not shift the total.
  EXPECT_NEAR(textWidth(font, "abcabc"), 2 * textWidth(font, "abc"), 1e-3);
  EXPECT_NEAR(textWidth(fonts.font("DejaVuSans", 40), "abc"), 2 * textWidth(font, "abc"), 1e-3);
  EXPECT_GT(font.face->lineHeight(20), 20 * 0.9);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  std::string text = "White Wins after a long and hard fought game";
  float width = textWidth(font, "White Wins after");
  TextLayout layout = layoutText(font, text, width + 1);
  ASSERT_GE(layout.lines.size(), 3u);
  EXPECT_EQ(lineText(text, layout, 0), "White Wins after");
  for (const auto& line : layout.lines) EXPECT_LE(line.width, width + 1);
  std::string joined;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += lineText(text, layout, i);
  }
  EXPECT_EQ(joined, text);  // nothing lost but the breaking spaces
}

TEST_F(TextLayoutTest, NewLinesAlwaysBreakAndLongWordsBreakBetweenLetters) {
  std::string pgn = "[White \"Human Opponent\"]\n\n1. e4";
  // Width 0 turns wrapping off, so the spaces in the tag stay inside one line and just the two new
  // lines break: tag, empty line, move.
  TextLayout layout = layoutText(font, pgn, 0);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(lineText(pgn, layout, 1), "");
  EXPECT_EQ(lineText(pgn, layout, 2), "1. e4");
  EXPECT_NEAR(layout.height, 3 * layout.lineHeight, 1e-3);

  std::string word = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
  TextLayout broken = layoutText(font, word, textWidth(font, "rnbqkbnr"));
  EXPECT_GT(broken.lines.size(), 3u);
  // An empty line here would mean a break that took no letter, which could repeat without end.
  for (const auto& line : broken.lines) EXPECT_GT(line.end, line.begin);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
  Rect rect{100, 50, 400, 200};
  TextLayout layout = layoutText(font, "Tie", 0);
  float w = layout.lines[0].width;
  struct Case {
    TextAnchor anchor;
    Vec2 origin;
  };
  // The rectangle spans x 100..500 and y 50..250, so its centre is (300, 150). Centring subtracts
  // half the text's size, the right and lower edges all of it.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {100, 50}},
      {TextAnchor::UpperCenter, {300 - w / 2, 50}},
      {TextAnchor::MiddleCenter, {300 - w / 2, 150 - layout.height / 2}},
      {TextAnchor::LowerRight, {500 - w, 250 - layout.height}},
  };
  for (const Case& c : cases) {
    Vec2 origin = lineOrigin(layout, 0, rect, c.anchor);
    EXPECT_NEAR(origin.x, c.origin.x, 1e-3) << static_cast<int>(c.anchor);
    EXPECT_NEAR(origin.y, c.origin.y, 1e-3) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, CaretHitTestingFindsTheNearestGap) {
  std::string text = "e4 e5\nNf3";
  Rect rect{0, 0, 500, 200};
  TextLayout layout = layoutText(font, text, 0);
  float e = textWidth(font, "e");
  float lh = layout.lineHeight;
  struct Case {
    Vec2 point;
    std::size_t caret;
  };
  // Carets are byte offsets: "e4 e5" fills 0 to 4, the new line is byte 5 and "Nf3" starts at 6.
  const Case cases[] = {
      {{-10, 2}, 0},                     // left of the text: its start
      {{e * 0.4f, 2}, 0},                // first half of 'e'
      {{e * 0.6f, 2}, 1},                // second half of 'e'
      {{1000, 2}, 5},                    // right of line 1: its end
      {{1, lh + 2}, 6},                  // line 2 starts after the new line
      {{1000, lh * 1.5f}, text.size()},  // end of the text
      {{1, 1000}, 6},                    // below the last line: the last line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caretAt(font, text, layout, rect, TextAnchor::UpperLeft, c.point), c.caret)
        << c.point.x << "," << c.point.y;
  }
}

TEST_F(TextLayoutTest, Utf8DecodingSurvivesBrokenBytes) {
  std::string text = "\xE2\x99\x94 \xFF\xC3";  // a king, a space, then two bad bytes
  std::size_t pos = 0;
  EXPECT_EQ(decodeUtf8(text, pos), U'\u2654');
  EXPECT_EQ(decodeUtf8(text, pos), U' ');
  // 0xFF cannot start a sequence and 0xC3 lacks its second byte. Each yields one replacement
  // character and moves pos on by one, so 3 + 1 + 1 + 1 = 6 reaches the end.
  EXPECT_EQ(decodeUtf8(text, pos), U'\uFFFD');
  EXPECT_EQ(decodeUtf8(text, pos), U'\uFFFD');
  EXPECT_EQ(pos, text.size());
  TextLayout layout = layoutText(font, text, 5);  // must not loop or read past the end
  EXPECT_FALSE(layout.lines.empty());
}

TEST_F(TextLayoutTest, AMissingFontStillMeasures) {
  Font missing = fonts.font("NoSuchFontAnywhere", 20);
  // An unknown name gives a face that reports itself invalid, not a null pointer.
  EXPECT_FALSE(missing.face->isValid());
  EXPECT_GT(textWidth(missing, "Black Wins"), 0);
  EXPECT_EQ(missing.face->rasterize(U'A', 20).coverage.size(), 0u);
}

TEST_F(TextLayoutTest, GlyphsRasteriseAtTheRequestedSize) {
  auto small = font.face->rasterize(U'H', 12);
  auto large = font.face->rasterize(U'H', 48);
  ASSERT_GT(small.height, 0);
  // 48 / 12 = 4; the tolerance leaves room for rounding to whole pixels.
  EXPECT_NEAR(static_cast<double>(large.height) / small.height, 4, 0.5);
  EXPECT_LT(small.offsetY, 0);  // above the baseline
}

}  // namespace
}  // namespace host
