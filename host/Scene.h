#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameObject.h"
#include "host/StepRoutine.h"

namespace host {

class Host;

// The objects of the current scene, their step routines and the per-frame
// calls. A scene change empties it and builds the next one. Main thread only.
class Scene {
 public:
  explicit Scene(Host& host) : host_(host) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Host& host() const { return host_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A deep copy (components, children, active flags) under `parent`, with the
  // same name and local transform; references a component holds are copied as they are.
  GameObject& copy(const GameObject& original, GameObject* parent = nullptr);
  // Destroys the object and its children at the end of this frame, or after
  // `delaySeconds` of game time.
  void destroy(GameObject& object, double delaySeconds = 0);

  // The first object of that name that is not being destroyed, active or not.
  GameObject* find(std::string_view name) const;
  GameObject* findById(std::uint64_t id) const;
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Step routines (also reached through GameObject::startRoutine).
  RoutineId startRoutine(GameObject& owner, StepFunction steps);
  void stopRoutine(RoutineId id);
  bool routineRunning(RoutineId id) const;
  std::size_t routineCount() const;
  // Game seconds until a routine's next step is due: 0 for one waiting a frame,
  // infinity when none waits.
  double secondsToNextRoutine() const;

  // The frame's phases, called by the host in this order.
  void runStart();
  void runUpdate();
  void runRoutines();
  void runLateUpdate();
  void runGui();
  void removeDestroyed();  // also carries out delayed destroys that are due

  void clear();  // destroys everything now (scene change, shutdown)
  // False from a scene's build until its first frame has started its components
  // (and laid its widgets out).
  bool started() const { return started_; }

 private:
  struct Routine {
    RoutineId id = 0;
    std::uint64_t ownerId = 0;
    StepFunction steps;
    int nextStep = 0;
    Wait wait;
    double resumeAt = 0;
    long lastFrame = 0;
    bool finished = false;
  };
  template <class Call>
  void forEachLiveComponent(Call call, bool widgetsOnly = false, bool skipWidgets = false);
  void advanceRoutine(Routine& routine);
  void markDestroyed(GameObject& object);
  void copyInto(const GameObject& original, GameObject& target);

  Host& host_;
  bool started_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::deque<Routine> routines_;  // a deque: starting a routine inside a step keeps references valid
  std::uint64_t nextObjectId_ = 1;
  RoutineId nextRoutineId_ = 1;
  std::vector<Component*> scratch_;
};

}  // namespace host
