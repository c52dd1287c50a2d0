#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/Rect.h"
#include "host/Texture.h"
#include "host/gui/Font.h"

namespace host {

// Glyph bitmaps packed into one RGBA texture (white, coverage in alpha) for the
// GUI renderer. Glyphs are rasterised at the exact pixel size they are drawn at.
// When the texture is full it is cleared and refilled (the generation changes,
// and the renderer lays the frame's text out again). Main thread only.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);

  struct Glyph {
    float advance = 0;
    int width = 0;  // 0 for blank glyphs such as the space
    int height = 0;
    int offsetX = 0;  // from the pen on the baseline to the bitmap's top left
    int offsetY = 0;
    Rect uv;
  };
  // The glyph, rasterising it on first use. `filled` is set when the atlas had
  // to be cleared to make room (glyphs returned earlier are then stale).
  const Glyph& glyph(const Font& font, char32_t codepoint, bool& filled);

  const Texture& texture() const { return texture_; }
  std::uint64_t generation() const { return generation_; }
  std::size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Key {
    const FontFace* face;
    int quarterPixels;
    char32_t codepoint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.face) ^ (static_cast<std::size_t>(k.quarterPixels) << 21) ^
             static_cast<std::size_t>(k.codepoint * 0x9E3779B97F4A7C15ull);
    }
  };
  void clear();

  Texture texture_;
  int size_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::uint64_t generation_ = 1;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
};

}  // namespace host
