/*
 * Checks that GlyphAtlas rasterises a glyph once per font size, packs glyphs without overlap into
 * one texture, and starts over when it is full. Glyphs placed earlier are gone then, so a caller
 * has to watch the filled flag or the generation.
 */
#include <gtest/gtest.h>

#include "host/gui/GlyphAtlas.h"

namespace host {
namespace {

TEST(GlyphAtlas, GlyphsAreRasterisedOncePerSizeAndPackedApart) {
  FontLibrary fonts;
  GlyphAtlas atlas(256);
  Font small = fonts.font("DejaVuSans", 14), large = fonts.font("DejaVuSans", 28);
  ASSERT_TRUE(small.face->isValid());
  bool filled = false;
  GlyphAtlas::Glyph a = atlas.glyph(small, U'A', filled);
  GlyphAtlas::Glyph again = atlas.glyph(small, U'A', filled);
  GlyphAtlas::Glyph big = atlas.glyph(large, U'A', filled);
  GlyphAtlas::Glyph b = atlas.glyph(small, U'B', filled);
  EXPECT_FALSE(filled);
  EXPECT_EQ(atlas.glyphCount(), 3u);
  EXPECT_EQ(a.uv, again.uv);
  EXPECT_NEAR(static_cast<double>(big.height) / a.height, 2, 0.3);
  // No two glyphs share texels.
  EXPECT_TRUE(a.uv.x + a.uv.width <= b.uv.x || b.uv.x + b.uv.width <= a.uv.x || a.uv.y + a.uv.height <= b.uv.y ||
              b.uv.y + b.uv.height <= a.uv.y);
  // The bitmap's coverage landed in the texture's alpha.
  int inked = 0;
  const auto& pixels = atlas.texture().pixels();
  // Four bytes a pixel with alpha last: starting at 3 and stepping by 4 reads alpha alone.
  for (std::size_t i = 3; i < pixels.size(); i += 4) inked += pixels[i] > 128;
  EXPECT_GT(inked, 20);

  GlyphAtlas::Glyph space = atlas.glyph(small, U' ', filled);
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 0);
}

TEST(GlyphAtlas, AFullAtlasIsClearedAndSaysSo) {
  FontLibrary fonts;
  GlyphAtlas atlas(64);
  Font font = fonts.font("DejaVuSans", 30);
  ASSERT_TRUE(font.face->isValid());
  auto generation = atlas.generation();
  bool filled = false;
  // The 26 capitals at size 30 do not all fit in an atlas of 64; the loop ends at the first one
  // that forces a clearing.
  for (char32_t c = U'A'; c <= U'Z' && !filled; ++c) atlas.glyph(font, c, filled);
  EXPECT_TRUE(filled);
  EXPECT_GT(atlas.generation(), generation);
  EXPECT_LT(atlas.glyphCount(), 26u);
}

}  // namespace
}  // namespace host
