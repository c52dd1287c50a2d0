#pragma once

#include <string_view>

namespace host {

// Only web links leave the game: http or https (any letter case in the scheme),
// a host part, and no spaces or control characters that a shell or launcher
// could misread.
bool isOpenableLink(std::string_view url);

}  // namespace host
