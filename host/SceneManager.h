#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Log;
class Scene;

// The game's scenes, registered by name with build indices 0, 1, 2 ... in
// registration order. A load is carried out by the host at the end of the
// frame; asking for an unknown scene logs and changes nothing. Main thread only.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;  // creates the scene's objects

  explicit SceneManager(Log& log) : log_(log) {}

  int registerScene(std::string name, Builder build);  // returns its build index
  // Leaves the next build indices without a scene: loading one logs and stays.
  void reserveIndices(int count);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  std::optional<int> indexOf(std::string_view name) const;
  bool hasScene(int index) const;  // a registered scene, not a reserved index
  const std::string& nameOf(int index) const;

  // Requests a load; false (and a log line) for an unknown name or index.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);

  int currentIndex() const { return current_; }  // -1 before the first load
  std::string_view currentName() const;

  // For the host: the pending request, taken once; and the switch itself.
  std::optional<int> takePendingLoad();
  void markLoaded(int index) { current_ = index; }
  const Builder& builder(int index) const { return scenes_[static_cast<std::size_t>(index)].build; }

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  Log& log_;
  std::vector<Entry> scenes_;
  int current_ = -1;
  std::optional<int> pending_;
};

}  // namespace host
