/*
 * Caches rasterised glyphs in one square texture, packed left to right on shelves that run
 * downwards. glyph() returns a cached entry or rasterises, places and records a new one, moving
 * the shared pen along. When no shelf fits any more, everything is discarded and packing restarts,
 * so uv rectangles obtained earlier no longer match the texture.
 */
#include "host/gui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace host {

GlyphAtlas::GlyphAtlas(int size) : texture_("glyph-atlas", size, size), size_(size) {
  // RGB stays white; glyphs write their coverage into alpha.
  auto& pixels = texture_.pixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
}

void GlyphAtlas::clear() {
  glyphs_.clear();
  auto& pixels = texture_.pixels();
  // Only alpha is wiped; the constructor's white RGB has to stay.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++generation_;
  texture_.markChanged();
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, char32_t codepoint, bool& filled) {
  // Sizes are rounded to quarter pixels so that near-equal ones share a glyph: 26.1 * 4 = 104.4
  // rounds to 104, and the glyph is drawn at 26.0.
  Key key{font.face.get(), static_cast<int>(std::lround(font.size * 4)), codepoint};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  float size = static_cast<float>(key.quarterPixels) / 4;
  Glyph glyph;
  glyph.advance = font.face ? font.face->advance(codepoint, size) : 0;
  FontFace::Bitmap bitmap = font.face ? font.face->rasterize(codepoint, size) : FontFace::Bitmap{};
  // A glyph without pixels, or one too big even for an empty atlas, is cached with its advance
  // alone and takes no space.
  if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < size_ - 2 && bitmap.height < size_ - 2) {
    if (penX_ + bitmap.width + 1 > size_) {  // next shelf
      penX_ = 1;
      // The next shelf starts below the tallest glyph of this one, plus a pixel of gap.
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    if (penY_ + bitmap.height + 1 > size_) {
      clear();
      // Set to true here but never reset to false, so the caller must clear it beforehand.
      filled = true;
    }
    auto& pixels = texture_.pixels();
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        std::size_t target = (static_cast<std::size_t>(penY_ + y) * static_cast<std::size_t>(size_) +
                              static_cast<std::size_t>(penX_ + x)) *
                                 4 +
                             3;
        pixels[target] = bitmap.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                         static_cast<std::size_t>(x)];
      }
    }
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.offsetX = bitmap.offsetX;
    glyph.offsetY = bitmap.offsetY;
    float s = static_cast<float>(size_);
    glyph.uv = {static_cast<float>(penX_) / s, static_cast<float>(penY_) / s, static_cast<float>(bitmap.width) / s,
                static_cast<float>(bitmap.height) / s};
    penX_ += bitmap.width + 1;
    rowHeight_ = std::max(rowHeight_, bitmap.height);
    texture_.markChanged();
  }
  // Recorded after any clear(), so the new glyph survives it.
  return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace host
