/*
 * Lists a folder, finds its parent, checks a typed file name and picks the folder to start in.
 * Filesystem failures are read from error codes, and a listing that fails carries its reason as
 * text. Listing and stepping up both work on an absolute, normalized path without a trailing
 * slash, so that its last part names the folder.
 */
#include "FolderListing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast is needed because tolower is undefined for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The name must be longer than the ending, so ".pgn" alone does not count.
bool EndsWithPgn(std::string_view name) { return name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".pgn"; }

fs::path Absolute(const fs::path& folder) {
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  return (error ? folder : absolute).lexically_normal();
}

}  // namespace

FolderListing ListFolder(const fs::path& folder) {
  FolderListing listing;
  listing.folder = Absolute(folder);
  // A path such as "/a/b/" has an empty file name, and its parent_path is "/a/b". The root has
  // none either and is left alone.
  if (!listing.folder.has_filename() && listing.folder != listing.folder.root_path())
    listing.folder = listing.folder.parent_path();
  std::error_code error;
  fs::directory_iterator it(listing.folder, fs::directory_options::skip_permission_denied, error);
  if (error) {
    listing.problem = "Cannot read " + listing.folder.string() + ": " + error.message();
    return listing;
  }
  // A failed increment turns the iterator into the end one, so the loop stops; the error is
  // reported below and the entries already read are kept.
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code kind;
    // A link is followed: a link to a folder is a folder, a dangling one is left out.
    if (it->is_directory(kind)) {
      listing.entries.push_back({name, true});
    } else if (!kind && it->is_regular_file(kind) && !kind && EndsWithPgn(name)) {
      listing.entries.push_back({name, false});
    }
  }
  if (error) listing.problem = "Cannot read all of " + listing.folder.string() + ": " + error.message();
  std::sort(listing.entries.begin(), listing.entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.folder != b.folder) return a.folder;
    const std::string la = Lower(a.name), lb = Lower(b.name);
    // Names that differ only in case, such as "A.pgn" and "a.pgn", fall back to their exact bytes,
    // which keeps their order fixed.
    return la != lb ? la < lb : a.name < b.name;
  });
  return listing;
}

fs::path ParentFolder(const fs::path& folder) {
  fs::path absolute = Absolute(folder);
  // "/a/b/" names b, as "/a/b" does.
  if (!absolute.has_filename() && absolute != absolute.root_path()) absolute = absolute.parent_path();
  return absolute == absolute.root_path() ? absolute : absolute.parent_path();
}

std::optional<std::string> PgnFileName(std::string_view typed, std::string& problem) {
  const auto first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    problem = "Type a name for the file";
    return std::nullopt;
  }
  std::string name(typed.substr(first, typed.find_last_not_of(" \t") - first + 1));
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    problem = "A file name, not a path: no / or \\ in it";
    return std::nullopt;
  }
  if (name == "." || name == "..") {
    problem = "\"" + name + "\" is not a file name";
    return std::nullopt;
  }
  if (name[0] == '.') {
    problem = "A name starting with a dot would be hidden";
    return std::nullopt;
  }
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
    problem = "The name holds a control character";
    return std::nullopt;
  }
  // The ending is added before the length is checked: 252 bytes typed without it become 256 and
  // are refused.
  if (!EndsWithPgn(name)) name += ".pgn";
  if (name.size() > 255) {
    problem = "The name is too long";
    return std::nullopt;
  }
  return name;
}

fs::path StartFolder() {
  if (const char* folder = std::getenv("POCKET_EXPORT_DIR"); folder != nullptr && folder[0] != '\0') return folder;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return Absolute(".");
  std::error_code error;
  const fs::path documents = fs::path(home) / "Documents";
  return fs::is_directory(documents, error) ? documents : fs::path(home);
}
