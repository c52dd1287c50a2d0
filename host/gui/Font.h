#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/gui/FontFace.h"

namespace host {

// A face at a size in screen pixels. The renderer rasterises glyphs at exactly
// that size, so text is sharp at every screen size and density.
struct Font {
  std::shared_ptr<FontFace> face;
  float size = 0;

  bool isSet() const { return face != nullptr && size > 0; }
  friend bool operator==(const Font& a, const Font& b) { return a.face == b.face && a.size == b.size; }
};

// The font faces the game uses, loaded once by name ("DejaVuSans" reads
// DejaVuSans.ttf) from $POCKET_FONT_DIR, then the system's DejaVu folder. A
// missing file is logged once and gives a face with rough metrics. Main thread only.
class FontLibrary {
 public:
  FontLibrary();
  std::shared_ptr<FontFace> face(const std::string& name);
  Font font(const std::string& name, float size) { return {face(name), size}; }
  const std::vector<std::filesystem::path>& searchFolders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::shared_ptr<FontFace>> faces_;
};

}  // namespace host
