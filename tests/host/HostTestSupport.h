#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/Host.h"
#include "host/backends/headless/HeadlessPlatform.h"

namespace host::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("pocket-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A headless host whose settings live in a temporary folder, never the user's.
struct HeadlessHost {
  TemporaryFolder folder;
  HeadlessPlatform platform;
  std::unique_ptr<Host> host;

  explicit HeadlessHost(int width = 1280, int height = 720) : platform(width, height) { start(); }
  ~HeadlessHost() { host.reset(); }

  std::filesystem::path settingsFile() const { return folder.path() / "settings.txt"; }

  void start() {
    HostOptions options;
    options.settingsFile = settingsFile();
    options.logToStderr = false;
    options.randomSeed = 1234;
    host = std::make_unique<Host>(platform, options);
  }
  // Shuts the host down (saving) and starts a new one on the same folder.
  void restart() {
    host.reset();
    start();
  }

  // Registers a scene made by `build` and loads it at once.
  int loadScene(const std::string& name, std::function<void(Scene&)> build) {
    int index = host->scenes().registerScene(name, std::move(build));
    host->loadSceneNow(index);
    return index;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) host->runFrame();
  }
  const DrawRecord& frame() {
    host->runFrame();
    return platform.lastFrame();
  }
};

}  // namespace host::testing
