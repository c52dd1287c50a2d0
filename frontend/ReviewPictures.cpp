/*
 * Turns a reviewed game into a row of White's expected scores, one for each ply from the start
 * position on, and paints pictures into textures: a graph of that row and an arrow between two
 * squares. PlyAt and PlaceOf convert between a ply and its place across the graph, and PaintGraph
 * uses PlaceOf for its dots and its marker. Nothing is kept between calls; each picture is painted
 * anew over the whole texture, which is then marked as changed.
 */
#include "ReviewPictures.h"

#include <algorithm>
#include <cmath>

namespace review_pictures {

std::vector<std::optional<float>> WhiteShares(const GameReview& review) {
  std::vector<std::optional<float>> shares;
  // The start position counts too, so a game of 40 plies gives 41 entries. An unjudged ply keeps
  // an empty entry, and so each index stays equal to its ply.
  for (int ply = 0; ply <= review.Plies(); ++ply) {
    const auto value = review.Evaluation(ply);
    shares.push_back(value ? std::optional<float>(static_cast<float>(ExpectedScore(*value))) : std::nullopt);
  }
  return shares;
}

int PlyAt(float fraction, int plies) {
  // A value that is not finite has no usable rounding, so it gives ply 0. Otherwise the nearest
  // ply is taken and held in range: 0.26 of 10 plies gives 3.
  if (plies <= 0 || !std::isfinite(fraction)) return 0;
  return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(plies))), 0, plies);
}

float PlaceOf(int ply, int plies) {
  // Without plies there is no scale, and the middle is given.
  return plies > 0 ? static_cast<float>(std::clamp(ply, 0, plies)) / static_cast<float>(plies) : 0.5f;
}

namespace {

void Fill(host::Texture& texture, host::Color color) {
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) texture.setPixel(x, y, color);
}

void Disc(host::Texture& texture, float cx, float cy, float radius, host::Color color) {
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius) + 1; ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius) + 1; ++x) {
      // A pixel belongs to the disc when its middle, not its corner, lies within the radius.
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      if (dx * dx + dy * dy <= radius * radius) texture.setPixel(x, y, color);
    }
}

}  // namespace

void PaintGraph(host::Texture& texture, const std::vector<std::optional<float>>& shares,
                const std::vector<std::optional<MoveClass>>& classes, int shownPly, const GraphColors& colors) {
  const int width = texture.width(), height = texture.height();
  if (width <= 0 || height <= 0) return;
  if (shares.empty()) {
    Fill(texture, colors.unknown);
    texture.markChanged();
    return;
  }
  const int plies = static_cast<int>(shares.size()) - 1;
  // Row 0 is the top, so a high share starts White's part high up: a share of 0.7 in a height of
  // 100 starts it at row 30.
  auto heightOf = [&](float share) { return (1 - std::clamp(share, 0.0f, 1.0f)) * static_cast<float>(height); };
  for (int x = 0; x < width; ++x) {
    // The value between two judged plies runs straight from one to the other.
    const float at =
        plies > 0 ? (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * static_cast<float>(plies) : 0;
    const int before = std::min(static_cast<int>(at), plies), after = std::min(before + 1, plies);
    std::optional<float> share;
    // With 10 plies over 100 columns, column 34 stands at 3.45, and shares of 0.5 and 0.6 for
    // plies 3 and 4 give 0.545. When the next ply is unjudged, the last value is held for half a
    // ply and the unknown colour follows.
    if (shares[before] && shares[after]) {
      share = *shares[before] + (*shares[after] - *shares[before]) * (at - static_cast<float>(before));
    } else if (shares[before] && at - static_cast<float>(before) < 0.5f) {
      share = shares[before];
    }
    const float top = share ? heightOf(*share) : 0;
    for (int y = 0; y < height; ++y) {
      const float middle = static_cast<float>(y) + 0.5f;
      texture.setPixel(x, y, !share ? colors.unknown : middle >= top ? colors.white : colors.black);
    }
    texture.setPixel(x, height / 2, colors.middle);
  }
  // A frame: White's share stays apart from a light screen around it.
  for (int x = 0; x < width; ++x) {
    texture.setPixel(x, 0, colors.middle);
    texture.setPixel(x, height - 1, colors.middle);
  }
  for (int y = 0; y < height; ++y) {
    texture.setPixel(0, y, colors.middle);
    texture.setPixel(width - 1, y, colors.middle);
  }
  const float radius = std::max(2.0f, static_cast<float>(height) / 12);
  // Ply 0 has no move, so the move that led to a ply has its class one place earlier.
  for (int ply = 1; ply <= plies && ply <= static_cast<int>(classes.size()); ++ply) {
    const auto& moveClass = classes[static_cast<std::size_t>(ply - 1)];
    // The comparison relies on the order of MoveClass, where Mistake and what follows it get a
    // dot.
    if (!moveClass || *moveClass < MoveClass::Mistake || !shares[static_cast<std::size_t>(ply)]) continue;
    const float cx = PlaceOf(ply, plies) * static_cast<float>(width);
    // The dot is kept a radius away from the top and bottom, so a share near 0 or 1 still shows it
    // whole.
    const float cy =
        std::clamp(heightOf(*shares[static_cast<std::size_t>(ply)]), radius, static_cast<float>(height) - radius);
    Disc(texture, cx, cy, radius, *moveClass == MoveClass::Blunder ? colors.blunder : colors.mistake);
  }
  // The last ply's place is 1, which would be one column past the edge without the clamp. The
  // marker is painted last and covers the dots beneath it.
  const int shownX = std::clamp(static_cast<int>(PlaceOf(shownPly, plies) * static_cast<float>(width)), 0, width - 1);
  for (int x = std::max(0, shownX - 1); x <= std::min(width - 1, shownX + 1); ++x)
    for (int y = 0; y < height; ++y) texture.setPixel(x, y, colors.shown);
  texture.markChanged();
}

void PaintArrow(host::Texture& texture, int from, int to, host::Color color) {
  // Clearing comes first, so the old arrow goes even when the squares given are equal or off the
  // board.
  Fill(texture, host::Color{0, 0, 0, 0});
  const float size = static_cast<float>(std::min(texture.width(), texture.height())), cell = size / 8;
  auto centre = [&](int index, float& x, float& y) {
    // On a board 80 pixels wide a cell is 10, and square 36 has its centre at 45, 45.
    x = (static_cast<float>(index % 8) + 0.5f) * cell;
    y = (static_cast<float>(index / 8) + 0.5f) * cell;
  };
  float fx = 0, fy = 0, tx = 0, ty = 0;
  centre(from, fx, fy);
  centre(to, tx, ty);
  const float length = std::hypot(tx - fx, ty - fy);
  if (from == to || from < 0 || to < 0 || from > 63 || to > 63 || length <= 0) {
    texture.markChanged();
    return;
  }
  const float ux = (tx - fx) / length, uy = (ty - fy) / length;
  const float shaft = 0.1f * cell, headLength = std::min(0.5f * cell, 0.6f * length), headHalf = 0.32f * cell;
  auto inside = [&](float px, float py) {
    // The point is measured along the arrow from its start and sideways from its line. The shaft
    // has one width; the head narrows evenly from headHalf at its base to nothing at the tip.
    const float along = (px - fx) * ux + (py - fy) * uy, across = std::abs((px - fx) * uy - (py - fy) * ux);
    if (along < 0 || along > length) return false;
    if (along <= length - headLength) return across <= shaft;
    return across <= headHalf * (length - along) / headLength;
  };
  // Four samples a pixel smooth the edges.
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) {
      int covered = 0;
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f})
          covered += inside(static_cast<float>(x) + sx, static_cast<float>(y) + sy) ? 1 : 0;
      // The share of samples inside scales the alpha: two of four give half of it.
      if (covered > 0) texture.setPixel(x, y, {color.r, color.g, color.b, color.a * static_cast<float>(covered) / 4});
    }
  texture.markChanged();
}

}  // namespace review_pictures
