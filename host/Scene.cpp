/*
 * Owns the scene's objects and step routines and runs each frame's calls over them. Destruction
 * has two stages: marking disables an object and its children at once and ends their routines, and
 * removeDestroyed later calls onDestroy and frees the memory. Routines are likewise flagged as
 * finished first and swept afterwards, since a step may stop or start routines while the list is
 * being walked. Component calls go over a snapshot, and each component is checked again just
 * before its call.
 */
#include "host/Scene.h"

#include <algorithm>
#include <limits>

#include "host/Host.h"

namespace host {

Scene::~Scene() { clear(); }

// The reference outlives later growth of the list, which moves the owning pointers and not the
// objects. Ids are not reused, even after clear().
GameObject& Scene::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++));
  GameObject& object = *objects_.back();
  if (parent != nullptr) object.setParent(parent);
  return object;
}

void Scene::copyInto(const GameObject& original, GameObject& target) {
  // Inactive while it is filled, so that no onEnable runs before every component is in place.
  target.active_ = false;
  target.layer = original.layer;
  target.localPosition = original.localPosition;
  target.localEulerAngles = original.localEulerAngles;
  target.localScale = original.localScale;
  for (const auto& component : original.components_) target.attach(component->clone());
  // Index loop over a snapshot: copying into a descendant must not revisit the copy.
  std::vector<GameObject*> children = original.children_;
  for (GameObject* child : children) {
    if (child->destroyRequested_) continue;
    GameObject& childCopy = createObject(child->name_, &target);
    copyInto(*child, childCopy);
  }
  target.active_ = original.active_;
  target.notifyEnabledStates();
}

GameObject& Scene::copy(const GameObject& original, GameObject* parent) {
  GameObject& result = createObject(original.name_, parent);
  copyInto(original, result);
  return result;
}

void Scene::destroy(GameObject& object, double delaySeconds) {
  if (delaySeconds > 0) {
    double due = host_.time().time + delaySeconds;
    // The earliest request wins. At time 10, delays of 5 and then 2 leave 12; a later request for
    // 8 changes nothing. A negative destroyAt_ means none is pending.
    if (object.destroyAt_ < 0 || due < object.destroyAt_) object.destroyAt_ = due;
    return;
  }
  markDestroyed(object);
}

void Scene::markDestroyed(GameObject& object) {
  if (object.destroyRequested_) return;
  // Stop its per-frame calls now; the memory goes at the end of the frame.
  for (auto& component : object.components_) {
    if (component->notifiedEnabled_) {
      // Cleared before the call, so that an onDisable that destroys the same object again does not
      // set off a second onDisable.
      component->notifiedEnabled_ = false;
      component->onDisable();
    }
  }
  object.destroyRequested_ = true;
  for (auto& routine : routines_) {
    if (routine.ownerId == object.id_) routine.finished = true;
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) markDestroyed(*object.children_[i]);
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->name_ == name && !object->destroyRequested_) return object.get();
  }
  return nullptr;
}

GameObject* Scene::findById(std::uint64_t id) const {
  for (const auto& object : objects_) {
    if (object->id_ == id && !object->destroyRequested_) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> result;
  for (const auto& object : objects_) {
    if (object->parent_ == nullptr && !object->destroyRequested_) result.push_back(object.get());
  }
  return result;
}

// Step 0 runs before this returns. An owner being destroyed or an empty function still gets an id,
// but one that routineRunning() reports as not running.
RoutineId Scene::startRoutine(GameObject& owner, StepFunction steps) {
  RoutineId id = nextRoutineId_++;
  if (owner.destroyRequested_ || !steps) return id;
  Routine routine;
  routine.id = id;
  routine.ownerId = owner.id_;
  routine.steps = std::move(steps);
  routines_.push_back(std::move(routine));
  advanceRoutine(routines_.back());
  return id;
}

void Scene::advanceRoutine(Routine& routine) {
  routine.lastFrame = host_.time().frameCount;
  Wait wait = routine.steps(routine.nextStep++);
  if (routine.finished) return;  // stopped from inside its own step
  routine.wait = wait;
  if (wait.kind == Wait::Kind::Done) {
    routine.finished = true;
  } else if (wait.kind == Wait::Kind::Seconds) {
    // Counted from the current time, not from when this step was due: a step due at 1.0 that runs
    // at 1.02 and waits 1 s resumes at 2.02.
    routine.resumeAt = host_.time().time + wait.seconds;
  }
}

void Scene::stopRoutine(RoutineId id) {
  for (auto& routine : routines_) {
    if (routine.id == id) routine.finished = true;
  }
}

bool Scene::routineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [id](const Routine& r) { return r.id == id && !r.finished; });
}

std::size_t Scene::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.finished; }));
}

double Scene::secondsToNextRoutine() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const Routine& r : routines_) {
    if (r.finished) continue;
    if (r.wait.kind == Wait::Kind::NextFrame) return 0;
    if (r.wait.kind == Wait::Kind::Seconds) soonest = std::min(soonest, std::max(0.0, r.resumeAt - host_.time().time));
  }
  return soonest;
}

void Scene::runRoutines() {
  const Time& time = host_.time();
  std::size_t count = routines_.size();  // routines started now wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Routine& routine = routines_[i];
    // A routine never runs twice in one frame, so a wait of 0 s still yields a frame.
    if (routine.finished || routine.lastFrame == time.frameCount) continue;
    if (routine.wait.kind == Wait::Kind::Seconds && time.time < routine.resumeAt) continue;
    advanceRoutine(routine);
  }
  // Erasing waits until the loop is over, as it would shift the indices and could destroy a step
  // function that is still running.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.finished; }),
                  routines_.end());
}

// Gathers the wanted components, then calls each. Swapping with scratch_ reuses its memory from
// phase to phase and leaves a nested phase an empty list of its own; the swap at the end hands the
// memory back.
template <class Call>
void Scene::forEachLiveComponent(Call call, bool widgetsOnly, bool skipWidgets) {
  // A snapshot: objects and components created during the phase wait for the next one.
  scratch_.clear();
  for (const auto& object : objects_) {
    if (object->destroyRequested_ || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components_) {
      bool widget = component->isRetainedWidget();
      if ((widgetsOnly && !widget) || (skipWidgets && widget)) continue;
      scratch_.push_back(component.get());
    }
  }
  std::vector<Component*> snapshot;
  snapshot.swap(scratch_);  // a hook may run another phase (a scene build); keep ours
  for (Component* component : snapshot) {
    // An earlier call in this phase may have disabled or destroyed its object; the pointer still
    // holds then, because destroy() merely marks.
    if (component->isActiveAndEnabled()) call(*component);
  }
  snapshot.swap(scratch_);
}

void Scene::runStart() {
  started_ = true;
  forEachLiveComponent([](Component& c) {
    if (!c.started_) {
      // Set first, so that a phase nested in start() cannot start the component twice. One that is
      // inactive now is started in the first frame that finds it active.
      c.started_ = true;
      c.start();
    }
  });
}

void Scene::runUpdate() {
  forEachLiveComponent([](Component& c) {
    // Components created or first enabled after runStart have not started yet, and wait for the
    // next frame.
    if (c.started_) c.update();
  });
}

void Scene::runLateUpdate() {
  forEachLiveComponent([](Component& c) {
    if (c.started_) c.lateUpdate();
  });
}

void Scene::runGui() {
  forEachLiveComponent([](Component& c) { c.onGUI(); }, true, false);
  // A second walk with its own snapshot, so what the widgets' calls switched on or off counts here
  // as it now stands.
  forEachLiveComponent([](Component& c) { c.onGUI(); }, false, true);
}

void Scene::removeDestroyed() {
  double now = host_.time().time;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (object.destroyAt_ >= 0 && now >= object.destroyAt_) markDestroyed(object);
  }
  bool any = std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyRequested_; });
  if (!any) return;
  // onDestroy for all first, while every object still exists.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->destroyRequested_) continue;
    for (auto& component : objects_[i]->components_) component->onDestroy();
  }
  for (auto& object : objects_) {
    if (!object->destroyRequested_) continue;
    // Only a surviving parent needs the child unlinked; a parent that is going takes its list with
    // it.
    if (object->parent_ != nullptr && !object->parent_->destroyRequested_) {
      auto& siblings = object->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), object.get()), siblings.end());
    }
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyRequested_; }),
                 objects_.end());
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.finished; }),
                  routines_.end());
}

void Scene::clear() {
  for (auto& object : objects_) markDestroyed(*object);
  removeDestroyed();
  // removeDestroyed returns before its routine sweep when the scene holds no objects, so the rest
  // is dropped here.
  routines_.clear();
  started_ = false;
}

}  // namespace host
