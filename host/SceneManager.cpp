/*
 * Keeps a table of scenes in which the position is the build index, and turns load requests into a
 * pending index. loadScene only checks and records; takePendingLoad hands the index over once, and
 * markLoaded sets the current scene. A later valid request replaces one not yet taken.
 */
#include "host/SceneManager.h"

#include "host/Log.h"

namespace host {

int SceneManager::registerScene(std::string name, Builder build) {
  scenes_.push_back({std::move(name), std::move(build)});
  return static_cast<int>(scenes_.size()) - 1;
}

// A reserved index is in range but has no builder, so the null test tells it apart.
bool SceneManager::hasScene(int index) const {
  return index >= 0 && index < sceneCount() && scenes_[static_cast<std::size_t>(index)].build != nullptr;
}

void SceneManager::reserveIndices(int count) {
  for (int i = 0; i < count; ++i) scenes_.push_back({"", nullptr});
}

// If a name is registered twice, the lower index is found.
std::optional<int> SceneManager::indexOf(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

const std::string& SceneManager::nameOf(int index) const {
  // Static, so the reference returned for an index out of range, such as -1 before the first load,
  // outlives the call.
  static const std::string none;
  return index >= 0 && index < sceneCount() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

bool SceneManager::loadScene(std::string_view name) {
  auto index = indexOf(name);
  if (!index) {
    log_.write("Scene '" + std::string(name) + "' is not registered; staying in the current scene");
    return false;
  }
  pending_ = *index;
  return true;
}

bool SceneManager::loadScene(int buildIndex) {
  if (!hasScene(buildIndex)) {
    log_.write("Scene index " + std::to_string(buildIndex) + " is not registered; staying in the current scene");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

std::string_view SceneManager::currentName() const { return nameOf(current_); }

std::optional<int> SceneManager::takePendingLoad() {
  auto pending = pending_;
  pending_.reset();
  return pending;
}

}  // namespace host
