// The review's graph and arrow as painted: where a ply stands on the graph and
// back, each side's share of a column, the shown ply's line, the marks on the
// mistakes, and the arrow's squares.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ReviewPictures.h"

namespace {

using review_pictures::PaintArrow;
using review_pictures::PaintGraph;
using review_pictures::PlaceOf;
using review_pictures::PlyAt;

// Pixels are four bytes each, row after row with row 0 at the top, so (x, y) begins at byte (y *
// width + x) * 4. The wanted colour is rounded to 0..255 and compared exactly. Both coordinates
// must lie inside the texture, as nothing here checks them.
bool Same(const host::Texture& texture, int x, int y, host::Color color) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)) * 4;
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  const auto& p = texture.pixels();
  return p[i] == byte(color.r) && p[i + 1] == byte(color.g) && p[i + 2] == byte(color.b) && p[i + 3] == byte(color.a);
}

// A fractional point is cut down to its pixel: (225.0, 215.9) reads column 225, row 215. The
// fourth byte of a pixel is its opacity.
int Alpha(const host::Texture& texture, float x, float y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)) * 4;
  return texture.pixels()[i + 3];
}

TEST(ReviewGraph, EveryPlyIsFoundAgainWhereItIsDrawnAndATapOutsideIsHeldToTheGame) {
  for (int plies : {1, 2, 7, 80, 301}) {
    for (int ply = 0; ply <= plies; ++ply) EXPECT_EQ(PlyAt(PlaceOf(ply, plies), plies), ply) << ply << " of " << plies;
  }
  struct Case {
    float fraction;
    int plies, ply;
  };
  // With ten plies the border between ply 0 and ply 1 falls between 0.04 and 0.06, so a tap goes
  // to the nearer ply. A game without plies has just ply 0, and NaN needs its own handling because
  // converting it to an integer is undefined.
  for (const Case& c : {Case{-0.3f, 10, 0}, Case{1.7f, 10, 10}, Case{0.04f, 10, 0}, Case{0.06f, 10, 1},
                        Case{0.5f, 0, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 10, 0}}) {
    EXPECT_EQ(PlyAt(c.fraction, c.plies), c.ply) << c.fraction << " of " << c.plies;
  }
}

// All seven values differ, so a pixel that matches one field cannot pass for another.
const review_pictures::GraphColors kColors{
    host::Color::rgb(0xffffff), host::Color::rgb(0x000000), host::Color::rgb(0x404040), host::Color::rgb(0x808080),
    host::Color::rgb(0x00ff00), host::Color::rgb(0xffa000), host::Color::rgb(0xff0000)};

TEST(ReviewGraph, EachColumnShowsWhitesShareFromTheBottomAndNothingWhereNotJudged) {
  // At 100 rows high, a row is one hundredth of the share: 0.9 makes rows 10 to 99 White's, 0.1
  // makes it rows 90 to 99.
  host::Texture texture("graph", 400, 100);
  // The start even, White well ahead after the first move, Black after the second, the third not judged.
  const std::vector<std::optional<float>> shares = {0.5f, 0.9f, 0.1f, std::nullopt};
  // There is one share more than there are classes: shares[0] is the start, and the move that
  // leads to shares[n] has its class at classes[n - 1].
  PaintGraph(texture, shares, {MoveClass::Best, MoveClass::Good, std::nullopt}, 0, kColors);
  const int atFirst = static_cast<int>(PlaceOf(1, 3) * 400), atSecond = static_cast<int>(PlaceOf(2, 3) * 400);
  EXPECT_TRUE(Same(texture, atFirst, 85, kColors.white)) << "White's share reaches 90% up";
  EXPECT_TRUE(Same(texture, atFirst, 5, kColors.black));
  EXPECT_TRUE(Same(texture, atSecond, 95, kColors.white));
  EXPECT_TRUE(Same(texture, atSecond, 20, kColors.black)) << "Black holds all but the bottom tenth";
  EXPECT_TRUE(Same(texture, 395, 20, kColors.unknown)) << "the last move is not judged yet";
  EXPECT_TRUE(Same(texture, atFirst, 50, kColors.middle)) << "the even line across";
  // Row 80 would be White's at an even start, so this also shows that the line is painted over the
  // shares.
  EXPECT_TRUE(Same(texture, 0, 80, kColors.shown)) << "the start is shown";
}

TEST(ReviewGraph, TheShownPlysLineAndTheMarksOnMistakesAndBlunders) {
  host::Texture texture("graph", 300, 60);
  const std::vector<std::optional<float>> shares = {0.5f, 0.5f, 0.2f, 0.2f, 0.95f};
  const std::vector<std::optional<MoveClass>> classes = {MoveClass::Good, MoveClass::Mistake, MoveClass::Inaccuracy,
                                                         MoveClass::Blunder};
  // The mistake is classes[1], hence ply 2 with share 0.2, and its mark is centred on row 60 * (1
  // - 0.2) = 48. Ply 3, the shown one, is the inaccuracy.
  PaintGraph(texture, shares, classes, 3, kColors);
  const auto x = [](int ply) { return static_cast<int>(PlaceOf(ply, 4) * 300); };
  EXPECT_TRUE(Same(texture, x(3), 5, kColors.shown));
  EXPECT_TRUE(Same(texture, x(3), 55, kColors.shown));
  EXPECT_FALSE(Same(texture, x(1), 5, kColors.shown));
  // The mark sits on the curve at the move's value: 20% up for the mistake.
  EXPECT_TRUE(Same(texture, x(2), 48, kColors.mistake));
  EXPECT_TRUE(Same(texture, x(4) - 3, 6, kColors.blunder)) << "the last ply's mark stays inside";
  EXPECT_FALSE(Same(texture, x(3) + 3, 48, kColors.mistake)) << "an inaccuracy is not marked";
}

TEST(ReviewArrow, RunsFromTheCentreOfOneSquareToTheOtherAndLeavesTheRestClear) {
  host::Texture texture("arrow", 400, 400);  // squares of 50 pixels; a8 at the top left
  const host::Color green = host::Color::rgb(0x00c000, 0.8f);
  // Squares count from a8 = 0 along the rows to h1 = 63. Index 52 is column 4, row 6, so e2, with
  // its centre at (225, 325).
  auto centre = [](int index, float along = 0.5f, float across = 0.5f) {
    return std::pair{(static_cast<float>(index % 8) + across) * 50, (static_cast<float>(index / 8) + along) * 50};
  };
  struct Case {
    int from, to;
  };
  // e2-e4, g8-f6 (a knight's), a1-h8 (a long diagonal), h7-h8.
  for (const Case& c : {Case{52, 36}, Case{6, 21}, Case{56, 7}, Case{15, 7}}) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    // The cases share one texture that is not cleared here, so paint left by an earlier arrow
    // could spoil a later case's clear points.
    PaintArrow(texture, c.from, c.to, green);
    const auto [fx, fy] = centre(c.from);
    const auto [tx, ty] = centre(c.to);
    EXPECT_GT(Alpha(texture, fx + (tx - fx) * 0.3f, fy + (ty - fy) * 0.3f), 150) << "the shaft";
    EXPECT_GT(Alpha(texture, fx + (tx - fx) * 0.97f, fy + (ty - fy) * 0.97f), 150) << "the head, near its tip";
    // Dividing by the length turns the direction into a single pixel's step, so the next two
    // checks look 10 pixels beyond either end whatever the arrow's length.
    const float length = std::hypot(tx - fx, ty - fy);
    EXPECT_EQ(Alpha(texture, tx + (tx - fx) / length * 10, ty + (ty - fy) / length * 10), 0) << "nothing past the tip";
    EXPECT_EQ(Alpha(texture, fx - (tx - fx) / length * 10, fy - (ty - fy) / length * 10), 0) << "nothing behind";
    for (int far : {0, 63, 27}) {
      if (far == c.from || far == c.to) continue;
      const auto [x, y] = centre(far);
      // The cross product over the length is the distance from the endless line through both
      // squares. For a1-h8, d5 is about 35 pixels off and is skipped; for h7-h8, h1 is skipped
      // too, lying on that line though far from the arrow.
      if (std::abs((x - fx) * (ty - fy) - (y - fy) * (tx - fx)) / length < 40) continue;  // on the arrow's line
      EXPECT_EQ(Alpha(texture, x, y), 0) << "square " << far;
    }
  }
  // Equal squares give a length of zero, which has no direction to divide out. The point read is
  // the centre of e6, square 20.
  PaintArrow(texture, 20, 20, green);
  EXPECT_EQ(Alpha(texture, 225, 125), 0) << "no move, no arrow";
}

}  // namespace
