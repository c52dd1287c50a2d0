/*
 * Keeps typed settings in an in-memory map and carries them to and from one text file. The
 * constructor loads the file, setters and deletions mark real changes through dirty_ and
 * revision_, and save() encodes the whole map and replaces the file. Problems on the way in or out
 * are kept as flags until takeUntoldTrouble() hands them over.
 */
#include "host/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "host/Log.h"

namespace host {

namespace {

bool sameValue(const SettingValue& a, const SettingValue& b) {
  // The kind counts too: the integer 1 and the float 1.0 differ, so replacing one with the other
  // is a change.
  if (a.index() != b.index()) return false;
  // Floats compare by their bits, so storing the same NaN again is no change.
  if (const float* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

std::filesystem::path asidePath(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path candidate = file;
  candidate += std::string(".corrupt-") + stamp;
  // Two damaged files within one second would share a name, so -1, -2 and so on is added until the
  // name is free.
  for (int n = 1; std::filesystem::exists(candidate); ++n) {
    candidate = file;
    candidate += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  return candidate;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write() may take only a part: of 10 bytes it may accept 4, and the loop goes on with the
    // other 6. A signal before the first byte gives EINTR, and the call is simply repeated.
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // The temporary file lies in the same folder because rename() replaces a file in one step only
  // within one file system.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The bytes must be on disk before the rename; otherwise a power cut could leave the final name
  // on an incomplete file.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close() stands first in the condition so that the descriptor is closed even after a failed
  // write; its own error counts as a failure too.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

SettingsStore::SettingsStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

std::filesystem::path SettingsStore::defaultFile() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / ".config";
  }
  return base / "pocket-chess" / "settings.txt";
}

void SettingsStore::load() {
  if (file_.empty()) return;
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  std::ifstream in(file_, std::ios::binary);
  if (!std::filesystem::is_regular_file(file_, error) || !in) {
    log_.write("Settings file " + file_.string() + " cannot be read; starting with empty settings");
    damagedUntold_ = true;
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto result = settings_file::parse(text.str());
  if (result.values) {
    // Loading is not a change: dirty_ and revision_ keep their starting values.
    values_ = std::move(*result.values);
    return;
  }
  damagedUntold_ = true;
  std::filesystem::path aside = asidePath(file_);
  std::filesystem::rename(file_, aside, error);
  log_.write("Settings file " + file_.string() + " is damaged (" + result.error + "); " +
             (error ? "it could not be moved aside" : "moved to " + aside.string()) + "; starting with empty settings");
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

void SettingsStore::set(std::string_view key, SettingValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Setting an equal value again does not mark the store dirty, so repeating it every frame
    // causes no write.
    if (sameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
  ++revision_;
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  ++revision_;
}

void SettingsStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  ++revision_;
}

bool SettingsStore::save() {
  if (!dirty_) return true;
  if (file_.empty()) {
    // A store in memory only counts as saved at once; otherwise it would stay dirty forever.
    dirty_ = false;
    return true;
  }
  if (!writeFileAtomically(file_, settings_file::encode(values_))) {
    log_.write("Settings could not be written to " + file_.string() + ": " + std::strerror(errno));
    noteSave(false);
    return false;
  }
  dirty_ = false;
  // Once another back end reports, only its result may end a failing state.
  if (!savedElsewhere_) noteSave(true);
  return true;
}

void SettingsStore::reportSaveResult(bool saved) {
  savedElsewhere_ = true;
  noteSave(saved);
}

void SettingsStore::noteSave(bool saved) {
  // Only the step from working to failing raises a notice: fail, fail, success, fail raises it
  // twice, not three times.
  if (!saved && !saveFailing_) notSavedUntold_ = true;
  saveFailing_ = !saved;
}

SettingsStore::Trouble SettingsStore::takeUntoldTrouble() {
  // exchange() reads and clears a flag together; with both set, the first call gives Damaged, the
  // second NotSaved, the third None.
  if (std::exchange(damagedUntold_, false)) return Trouble::Damaged;
  if (std::exchange(notSavedUntold_, false)) return Trouble::NotSaved;
  return Trouble::None;
}

}  // namespace host
