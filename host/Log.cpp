/*
 * Sends each line, under one mutex, to up to three outlets and then to a bounded history, which
 * the reading methods copy or search under the same lock. The outlets can be switched at run time,
 * and debugLog() reaches the log through the current host.
 */
#include "host/Log.h"

#include "host/Host.h"

namespace host {

Log::~Log() {
  if (file_ != nullptr) std::fclose(file_);
}

void Log::openFile(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // Null on failure, which write() treats as having no file.
  file_ = std::fopen(file.c_str(), "w");
}

void Log::setEchoToStderr(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void Log::setEchoTo(void (*echo)(std::string_view line)) {
  std::lock_guard lock(mutex_);
  echoTo_ = echo;
}

void Log::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  // Runs with mutex_ held, so the callback must not call back into this log.
  if (echoTo_ != nullptr) echoTo_(line);
  if (file_ != nullptr) {
    std::fprintf(file_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(file_);  // the last lines before a crash are the useful ones
  }
  history_.emplace_back(line);
  // Drops the oldest line while count_ keeps growing: after 300 lines, 256 are kept and
  // lineCount() gives 300.
  if (history_.size() > kHistory) history_.pop_front();
  ++count_;
}

std::vector<std::string> Log::recentLines() const {
  std::lock_guard lock(mutex_);
  return {history_.begin(), history_.end()};
}

std::size_t Log::lineCount() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool Log::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : history_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void debugLog(std::string_view line) {
  if (Host* running = Host::currentOrNull()) {
    running->log().write(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace host
