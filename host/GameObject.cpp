/*
 * Keeps the object tree, its transforms and its components consistent. Parents and children link
 * by raw pointers, while each object owns its components. Changes to enabled flags, active flags,
 * parents or components all end in notifyEnabledStates(), which compares each component's state
 * with what it was last told and calls only the hooks that are due.
 */
#include "host/GameObject.h"

#include <algorithm>

#include "host/Host.h"
#include "host/Scene.h"

namespace host {

// Needs an attached component, as the owner is followed without a check.
Host& Component::host() const { return owner_->scene().host(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component without an owner only stores the flag; attach() sends the notification later.
  if (owner_ != nullptr) owner_->notifyEnabledStates();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ != nullptr && !owner_->destroyed() && owner_->activeInHierarchy();
}

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  notifyEnabledStates();
}

Mat4 GameObject::worldMatrix() const {
  Mat4 matrix = localMatrix();
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) matrix = p->localMatrix() * matrix;
  return matrix;
}

Vec3 GameObject::worldPosition() const { return worldMatrix().transformPoint({}); }

void GameObject::setWorldPosition(Vec3 position) {
  // Converts into the parent's space: under an unrotated, unscaled parent at x = 10, world x = 12
  // becomes local x = 2.
  localPosition = parent_ != nullptr ? inverse(parent_->worldMatrix()).transformPoint(position) : position;
}

bool GameObject::setParent(GameObject* parent) {
  // The walk starts at the new parent itself, so an object cannot be its own parent either.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return false;
  }
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  // Appends at the end, so setting the same parent again moves the object behind its siblings.
  if (parent_ != nullptr) parent_->children_.push_back(this);
  notifyEnabledStates();
  return true;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name && !child->destroyRequested_) return child;
  }
  return nullptr;
}

Component* GameObject::getComponent(std::string_view kindName) const {
  for (const auto& component : components_) {
    if (component->kindName() == kindName) return component.get();
  }
  return nullptr;
}

int GameObject::sendMessage(std::string_view name, const MessageArgument& argument) {
  int handled = 0;
  // Index loop: an operation may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->receiveMessage(name, argument)) ++handled;
  }
  return handled;
}

RoutineId GameObject::startRoutine(StepFunction steps) { return scene_.startRoutine(*this, std::move(steps)); }

void GameObject::attach(std::unique_ptr<Component> component) {
  // The owner is set before awake(), so that hook can already reach its object and host;
  // onEnable() normally follows it.
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  added.awake();
  notifyEnabledStates();
}

void GameObject::notifyEnabledStates() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    bool now = component.isActiveAndEnabled();
    if (now == component.notifiedEnabled_) continue;
    // Recorded before the hook runs, so a hook that triggers another notification is not called
    // twice for the same change.
    component.notifiedEnabled_ = now;
    if (now) {
      component.onEnable();
    } else {
      component.onDisable();
    }
  }
  // Children are visited even if nothing changed here, because a new parent or active flag affects
  // the whole subtree.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->notifyEnabledStates();
}

}  // namespace host
