/*
 * Looks up font files by name, folder by folder in a fixed order, and shares one cached face per
 * name.
 */
#include "host/gui/Font.h"

#include <cstdlib>

#include "host/Log.h"

namespace host {

FontLibrary::FontLibrary() {
  if (const char* dir = std::getenv("POCKET_FONT_DIR"); dir != nullptr && dir[0] != '\0') folders_.emplace_back(dir);
  folders_.emplace_back("fonts");  // beside the program (the browser build preloads them there)
  folders_.emplace_back("/usr/share/fonts/truetype/dejavu");
}

std::shared_ptr<FontFace> FontLibrary::face(const std::string& name) {
  auto it = faces_.find(name);
  if (it != faces_.end()) return it->second;
  std::shared_ptr<FontFace> loaded;
  for (const auto& folder : folders_) {
    std::error_code error;
    auto file = folder / (name + ".ttf");
    if (!std::filesystem::exists(file, error)) continue;
    loaded = FontFace::load(file, name);
    // An unusable file does not end the search, since a later folder may hold a good one.
    if (loaded->isValid()) break;
  }
  if (!loaded || !loaded->isValid()) {
    debugLog("Font " + name + " not found; text is measured roughly and not drawn");
    // An empty path cannot be opened, so load() returns a face without glyph data, never null.
    if (!loaded) loaded = FontFace::load({}, name);
  }
  // Failures are cached too, so they are not searched for again.
  faces_.emplace(name, loaded);
  return loaded;
}

}  // namespace host
