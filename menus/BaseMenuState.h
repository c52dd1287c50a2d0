#pragma once

#include <memory>
#include <string>

#include "MenuStateManager.h"
#include "host/Component.h"
#include "host/Input.h"
#include "host/Rect.h"
#include "host/Vector.h"
#include "host/gui/GuiSkin.h"

// A menu screen: a component whose object's name is its state id. It slides
// from startPos to endPos (in screen fractions, on real time, so a paused game's
// menus still move) when its state is entered and back out when another one is,
// draws while it is on, and lets the keyboard pick its buttons. Concrete
// screens override onGUI. Main thread only.
class BaseMenuState : public host::Component {
 public:
  float m_moveTime = 0;  // real time at which the current slide began
  float moveTime = 0.5f;
  host::Vec3 startPos{-1, 0, 0};
  host::Vec3 endPos{0, 0, 0};
  bool m_done = true;
  float m_dir = 1;
  std::string m_stateID;
  bool m_on = false;
  std::shared_ptr<host::GuiSkin> guiSkin0;  // unset: the host's standard skin
  bool alwaysOn = false;
  int m_buttonIndex = 0;
  int m_buttonCount = 0;
  int m_selectedButton = 0;
  bool m_useSelectedButton = false;
  host::Key nextCode = host::Key::Up;
  host::Key prevCode = host::Key::Down;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;
  void onGUI() final;
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  virtual void onEnterState(const std::string& sid);
  // The screen's drawing, called on each GUI pass while it is on.
  virtual void drawMenu() {}

  // A button at the pixel rectangle `r` reading `str`; `spoken`, when given, is
  // what a screen reader says for it instead (a symbol's meaning and the value it changes).
  bool addButton(const host::Rect& r, const std::string& str, std::string_view spoken = {});
  void clear() { m_buttonIndex = 0; }
  const std::string& getStateID() const { return m_stateID; }
  void swapObjects(const host::GameObject* go) { MenuStateManager::enterStateUsingGameObject(go); }
  void disable(int cmd);
  void handleInput();

 protected:
  BaseMenuState() = default;
  BaseMenuState(const BaseMenuState& other);
  void enable();
  // Sets the skin for this pass and returns the object's position (x, y).
  host::Vec3 beginDrawing();
  // Begins drawing and returns how far across the screen has slid (its object's
  // x), which its panels (MenuLayout) are moved by.
  float beginMenu();
  // The shops' head: begins drawing, boxes startRect (moved by the object's
  // position; under the hub on a screen held upright) with the shop's name and
  // the gold total, and returns the rectangle of the first item row (its height a row's).
  host::Rect beginShop(host::Rect startRect, const std::string& shopID);

 private:
  MenuStateManager::Subscription m_subscription = 0;
};

// Gives a concrete screen its kind name and its copy.
template <class Derived>
class MenuStateOf : public BaseMenuState {
 public:
  std::string_view kindName() const override { return Derived::kKind; }
  std::unique_ptr<host::Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};
