#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace host {

class GameObject;
class Host;

// The argument of a message sent to an object by name ("disable" with -1).
using MessageArgument = std::variant<std::monostate, int, float, std::string>;

// A behaviour or a piece of data attached to a game object. The host calls the
// per-frame hooks on the main thread, in this order each frame: start (once,
// before the first update), update, the step routines, lateUpdate, then the GUI
// pass (onGUI). Only components that are enabled on an object that is active
// in the hierarchy are called. Derive through ComponentOf<> for copying.
class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Host& host() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual std::string_view kindName() const = 0;         // looked up by getComponent(name)
  virtual std::unique_ptr<Component> clone() const = 0;  // for copying objects

  // Hooks. awake runs when the component is added (or copied); onEnable and
  // onDisable when it starts or stops being called per frame; onDestroy when its
  // object is destroyed or the scene changes.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDestroy() {}
  // Retained widgets draw before the immediate-mode GUI, so that it lies on top.
  virtual bool isRetainedWidget() const { return false; }

  // A message sent to the object by name; returns whether this component has an
  // operation of that name (and ran it).
  virtual bool receiveMessage(std::string_view name, const MessageArgument& argument) {
    (void)name;
    (void)argument;
    return false;
  }

 protected:
  Component() = default;
  // A copy belongs to no object until it is attached; it has not started.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool notifiedEnabled_ = false;  // onEnable ran without a matching onDisable
};

// Gives a component its kind name and its copy. `Derived` declares
//   static constexpr std::string_view kKind = "Camera";
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::string_view kindName() const override { return Derived::kKind; }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace host
