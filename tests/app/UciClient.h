#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "UciSession.h"

// A client that reads the session's answers while it searches: the output
// goes into a buffer under a lock, and the client waits for lines to arrive.
class LiveClient {
 public:
  using Clock = std::chrono::steady_clock;

  LiveClient() : stream_(&buffer_), session_(stream_) {}

  void Send(const std::string& line) { session_.HandleLine(line); }
  UciSession& Session() { return session_; }

  // Every line written so far.
  std::vector<std::string> Lines() const {
    std::lock_guard lock(buffer_.mutex);
    std::vector<std::string> lines;
    std::istringstream in(buffer_.text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void Clear() {
    std::lock_guard lock(buffer_.mutex);
    buffer_.text.clear();
  }
  // Waits until a line starts with `prefix`; the line, or "" after the timeout.
  std::string WaitFor(const std::string& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    std::unique_lock lock(buffer_.mutex);
    std::string found;
    buffer_.written.wait_for(lock, timeout, [&] {
      std::istringstream in(buffer_.text);
      for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) {
          found = line;
          return true;
        }
      return false;
    });
    return found;
  }

 private:
  struct Buffer : std::streambuf {
    mutable std::mutex mutex;
    std::condition_variable written;
    std::string text;

    std::streamsize xsputn(const char* s, std::streamsize n) override {
      {
        std::lock_guard lock(mutex);
        text.append(s, static_cast<std::size_t>(n));
      }
      written.notify_all();
      return n;
    }
    int_type overflow(int_type c) override {
      if (c != traits_type::eof()) {
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
      }
      return c;
    }
  };

  Buffer buffer_;
  std::ostream stream_;
  UciSession session_;
};
