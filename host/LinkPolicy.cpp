/*
 * Checks a link as plain text in a fixed order: the scheme, two slashes, the start of a host, then
 * the whole string for spaces and control bytes.
 */
#include "host/LinkPolicy.h"

#include <cctype>
#include <string>

namespace host {

bool isOpenableLink(std::string_view url) {
  std::string scheme;
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = url.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return false;
  rest.remove_prefix(2);
  if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace host
