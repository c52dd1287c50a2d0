#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace host {
class GameObject;
}
class BaseMenuState;

// Broadcasts the id of the menu state to enter to every subscribed screen: the
// named one slides in, the other shown ones slide out; "" hides them all.
// Subscribers are called in subscription order. Main thread only.
class MenuStateManager {
 public:
  using OnEnterState = std::function<void(const std::string& stateID)>;
  using Subscription = std::uint64_t;

  static Subscription subscribe(OnEnterState handler);
  static void unsubscribe(Subscription subscription);  // unknown ids are ignored
  static std::size_t subscriberCount();

  static void enterState(const std::string& stateID);
  // The state of the object of that name in the current scene, or "" when it has no menu screen.
  static void enterStateUsingName(std::string_view name);
  static void enterStateUsingGameObject(const host::GameObject* go);
  static BaseMenuState* getState(const host::GameObject* go);
  static BaseMenuState* getState(std::string_view name);
};
