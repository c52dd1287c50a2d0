#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace host {

// Glyph outlines and metrics of one TrueType font file. Metrics are cached per
// code point; measuring is cheap after the first use. Main thread only.
class FontFace {
 public:
  // Loads the file (blocking). A missing or unreadable file gives a face that is
  // not valid; it still measures text, with rough fixed metrics, so layouts work.
  static std::shared_ptr<FontFace> load(const std::filesystem::path& file, std::string name);
  ~FontFace();

  const std::string& name() const { return name_; }
  bool isValid() const { return info_ != nullptr; }

  // All in pixels for a font of `pixelSize` (the height from descender to ascender).
  float ascent(float pixelSize) const;
  float descent(float pixelSize) const;  // negative: below the baseline
  float lineHeight(float pixelSize) const;
  float advance(char32_t codepoint, float pixelSize) const;

  // An 8-bit coverage bitmap of the glyph at that size: width x height, and the
  // offset of its top left from the pen position on the baseline.
  struct Bitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<std::uint8_t> coverage;
  };
  Bitmap rasterize(char32_t codepoint, float pixelSize) const;

 private:
  FontFace() = default;
  float scale(float pixelSize) const;

  std::string name_;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 800, descent_ = -200, lineGap_ = 0;     // font units; the fallback is 1000 units
  mutable std::unordered_map<char32_t, int> advances_;  // font units
};

// Decodes one UTF-8 code point at `pos` and moves past it; bad bytes read as U+FFFD.
char32_t decodeUtf8(const std::string_view& text, std::size_t& pos);

}  // namespace host
