#pragma once

#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The debug log: each line goes to standard error (when echoing), to the log file
// (when one is open) and to a short in-memory history that tests read.
// Thread-safe: the engine job may write from its worker thread.
class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Opens (truncating) the log file; creates its folder. Blocking, small. A file
  // that cannot be opened leaves logging to standard error only.
  void openFile(const std::filesystem::path& file);
  void setEchoToStderr(bool echo);
  // Also hands each line to `echo` (a browser's console), on the writing thread.
  void setEchoTo(void (*echo)(std::string_view line));

  void write(std::string_view line);  // one line; a trailing newline is added

  std::vector<std::string> recentLines() const;    // oldest first, at most kHistory
  std::size_t lineCount() const;                   // lines written since start
  bool contains(std::string_view fragment) const;  // in the recent lines

  static constexpr std::size_t kHistory = 256;

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool echo_ = true;
  void (*echoTo_)(std::string_view) = nullptr;
  std::deque<std::string> history_;
  std::size_t count_ = 0;
};

// Writes to the running host's log, or to standard error when no host runs.
void debugLog(std::string_view line);

}  // namespace host
