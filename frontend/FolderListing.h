#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the file chooser shows of a folder, read with the standard library
// alone (no shell, no pattern matching by another program): its subfolders,
// then its PGN files (".pgn" in any letter case), each in name order without
// regard to case; hidden entries (a leading dot) are left out, and so is an
// entry that cannot be examined. A folder that cannot be read gives its reason.
struct FolderEntry {
  std::string name;
  bool folder = false;
  bool operator==(const FolderEntry&) const = default;
};

struct FolderListing {
  std::filesystem::path folder;  // absolute, without "." or ".." steps
  std::vector<FolderEntry> entries;
  std::string problem;  // empty when the folder was read
};

FolderListing ListFolder(const std::filesystem::path& folder);

// The folder above; the root's is the root.
std::filesystem::path ParentFolder(const std::filesystem::path& folder);

// A typed name as a file of the folder shown: trimmed, with ".pgn" added when
// it does not end so. Nothing, and the reason, for an empty name, a path (a
// separator), "." or "..", a hidden name, control characters or more than 255
// bytes: the name can only ever be one entry of the folder.
std::optional<std::string> PgnFileName(std::string_view typed, std::string& problem);

// Where the chooser opens: $POCKET_EXPORT_DIR, else ~/Documents when it is a
// folder, else the home folder, else the working folder.
std::filesystem::path StartFolder();
