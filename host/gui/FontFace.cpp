/*
 * Reads a TrueType file into memory and answers size and glyph questions through stb_truetype.
 * load() always returns a face; when info_ is unset, the measuring methods fall back to rough
 * metrics and rasterize() returns an empty bitmap. Metrics stay in font units and scale() converts
 * them to pixels for each request, so one face serves every size.
 */
#include "host/gui/FontFace.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace host {

std::shared_ptr<FontFace> FontFace::load(const std::filesystem::path& file, std::string name) {
  std::shared_ptr<FontFace> face(new FontFace());
  face->name_ = std::move(name);
  std::ifstream in(file, std::ios::binary);
  if (!in) return face;
  face->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto info = std::make_unique<stbtt_fontinfo>();
  int offset = face->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
  // stb_truetype keeps a pointer into data_ instead of copying it, so the bytes must stay
  // unchanged for as long as info_ is used. Metrics are read only after this succeeds, which
  // leaves a failed face its initial ones.
  if (offset < 0 || stbtt_InitFont(info.get(), face->data_.data(), offset) == 0) {
    face->data_.clear();
    return face;
  }
  stbtt_GetFontVMetrics(info.get(), &face->ascent_, &face->descent_, &face->lineGap_);
  face->info_ = std::move(info);
  return face;
}

// Defined where stbtt_fontinfo is a complete type, as deleting it requires.
FontFace::~FontFace() = default;

float FontFace::scale(float pixelSize) const {
  if (info_) return stbtt_ScaleForPixelHeight(info_.get(), pixelSize);
  // Same rule as stb's: ascent to descent spans pixelSize. Descent is negative below the baseline,
  // so 1500 and -500 at 20 pixels give 0.01.
  return pixelSize / static_cast<float>(ascent_ - descent_);
}

float FontFace::ascent(float pixelSize) const { return static_cast<float>(ascent_) * scale(pixelSize); }
float FontFace::descent(float pixelSize) const { return static_cast<float>(descent_) * scale(pixelSize); }
float FontFace::lineHeight(float pixelSize) const {
  return static_cast<float>(ascent_ - descent_ + lineGap_) * scale(pixelSize);
}

float FontFace::advance(char32_t codepoint, float pixelSize) const {
  auto it = advances_.find(codepoint);
  // The cache holds unscaled units, so one entry per codepoint does for all sizes.
  if (it == advances_.end()) {
    int units = 550;  // fallback: a typical sans-serif average
    if (info_) {
      int leftBearing = 0;
      stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codepoint), &units, &leftBearing);
    }
    it = advances_.emplace(codepoint, units).first;
  }
  return static_cast<float>(it->second) * scale(pixelSize);
}

FontFace::Bitmap FontFace::rasterize(char32_t codepoint, float pixelSize) const {
  Bitmap bitmap;
  if (!info_) return bitmap;
  float s = scale(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(info_.get(), static_cast<int>(codepoint), s, s, &x0, &y0, &x1, &y1);
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.offsetX = x0;
  bitmap.offsetY = y0;
  // A blank glyph such as a space has an empty box: it returns without coverage.
  if (bitmap.width <= 0 || bitmap.height <= 0) return bitmap;
  bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
  stbtt_MakeCodepointBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, s, s,
                            static_cast<int>(codepoint));
  return bitmap;
}

// Needs pos inside the text, and always moves it forward, so a caller's loop ends even on broken
// input.
char32_t decodeUtf8(const std::string_view& text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(pos);
  int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
  if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) {
    ++pos;
    return U'\uFFFD';
  }
  // The mask strips the length bits: for E2 82 AC it leaves 2, and the loop then makes 0x82 and
  // finally 0x20AC, the euro sign.
  char32_t value = length == 1 ? first : first & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(pos + static_cast<std::size_t>(i));
    if ((next >> 6) != 2) {
      // Skips just the first byte, so that a valid character starting at the offending one is
      // still read.
      ++pos;
      return U'\uFFFD';
    }
    value = (value << 6) | (next & 0x3f);
  }
  pos += static_cast<std::size_t>(length);
  return value;
}

}  // namespace host
