#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/SettingsFile.h"

namespace host {

class Log;

// The persistent key-value store of integers, floats and texts. Reads and writes
// work on memory; a change marks the store dirty only when a value really
// changes, and the host saves a dirty store at the end of the frame, at a scene
// change and at exit. Main thread only.
class SettingsStore {
 public:
  // Loads `file` (blocking, small). A missing file is an empty store; a damaged
  // one is moved aside (kept beside it, named *.corrupt-<time>), the store starts
  // empty and one line goes to `log`. An empty path keeps the store in memory only.
  SettingsStore(std::filesystem::path file, Log& log);

  // $XDG_CONFIG_HOME/pocket-chess/settings.txt when that variable holds an
  // absolute path, else ~/.config/pocket-chess/settings.txt.
  static std::filesystem::path defaultFile();

  bool hasKey(std::string_view key) const;
  // A key holding another kind of value reads as absent.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  bool dirty() const { return dirty_; }
  std::uint64_t revision() const { return revision_; }  // counts real changes
  // Writes the store atomically when dirty (temporary file, flush to disk,
  // rename over the old one), so a crash leaves the old or the new file whole.
  // Blocking; returns false (and logs) when the write failed; the store stays dirty.
  bool save();

  // Troubles with the file that the player is to hear of (the log has the details).
  enum class Trouble {
    None,
    Damaged,   // at start the file (or an entry) was damaged or unreadable and left out
    NotSaved,  // the last save failed (a full or read-only disk)
  };
  // The oldest trouble not yet taken, once each: a failed save is told again
  // only after a save has worked in between.
  Trouble takeUntoldTrouble();
  // For a back end that keeps the values elsewhere too (the browser's storage):
  // entries it could not read at start, and whether its last write worked;
  // once it reports, a write of the file alone no longer counts as saved.
  void reportDamaged() { damagedUntold_ = true; }
  void reportSaveResult(bool saved);

  const std::filesystem::path& file() const { return file_; }
  const SettingValues& values() const { return values_; }

 private:
  void load();
  void set(std::string_view key, SettingValue value);
  void noteSave(bool saved);

  std::filesystem::path file_;
  Log& log_;
  SettingValues values_;
  bool dirty_ = false;
  std::uint64_t revision_ = 0;
  bool damagedUntold_ = false;
  bool saveFailing_ = false;
  bool notSavedUntold_ = false;
  bool savedElsewhere_ = false;
};

// Writes `bytes` to `file` atomically. Blocking; false on any failure, with
// the old file left in place.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace host
