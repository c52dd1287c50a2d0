#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Matrix.h"
#include "host/StepRoutine.h"

namespace host {

class Scene;

// A named object of the scene graph with a transform relative to its parent,
// children and components. Objects belong to their Scene; pointers to an object
// stay valid until the end of the frame in which it is destroyed. Main thread only.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return scene_; }
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Active flags: an object is active in the hierarchy when it and all its
  // parents are active; inactive objects are neither updated, drawn nor picked.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroyed() const { return destroyRequested_; }

  int layer = 0;  // 0..31, for picking masks

  // Transform relative to the parent; Euler angles in degrees, applied z, x, y.
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};
  Mat4 localMatrix() const { return Mat4::trs(localPosition, localEulerAngles, localScale); }
  Mat4 worldMatrix() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 position);

  // Keeps the local transform; a parent of nullptr makes the object a root.
  // Refuses (returns false) to make an object its own ancestor.
  bool setParent(GameObject* parent);
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* findChild(std::string_view name) const;  // direct children only

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    attach(std::move(component));
    return result;
  }
  // The first component of the kind (by type, derived types included).
  template <class T>
  T* getComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {  // this object first, then its descendants
    if (T* found = getComponent<T>()) return found;
    for (GameObject* child : children_) {
      if (T* found = child->getComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  Component* getComponent(std::string_view kindName) const;  // by kind name
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the operation `name` on every component that has one; returns how many did.
  int sendMessage(std::string_view name, const MessageArgument& argument = {});

  // Starts a step routine owned by this object: its step 0 runs now. It is
  // stopped when the object is destroyed.
  RoutineId startRoutine(StepFunction steps);

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  void notifyEnabledStates();  // onEnable/onDisable for this subtree after a change

  Scene& scene_;
  std::string name_;
  std::uint64_t id_;
  bool active_ = true;
  bool destroyRequested_ = false;
  double destroyAt_ = -1;  // game time of a delayed destroy, -1 for none
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace host
