#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/Vector.h"

namespace host {

enum class Key : std::size_t {
  Up,
  Down,
  Left,
  Right,
  Space,
  Escape,  // also the phone's back key
  Return,
  Backspace,
  Tab,
  PageUp,
  PageDown,
  Home,
  End,
  Shift,  // either Shift key: Shift+Tab walks backwards
  Count
};

// The state of pointer and keys for the current frame. Mouse and touch are one
// pointer: the first finger down drives it. The back ends feed events between
// beginFrame() calls; game code reads. Main thread only.
class Input {
 public:
  // Clears the "this frame" flags; called by the host before the back end polls.
  void beginFrame();

  // Events from the back ends (screen pixels, origin top left).
  void pointerMoved(Vec2 position);
  void pointerPressed(Vec2 position, bool isTouch);
  void pointerReleased(Vec2 position, bool isTouch);
  void keyPressed(Key key);
  void keyReleased(Key key);
  // Wheel turns in notches, positive away from the user (toward a page's top).
  void wheelScrolled(float notches) {
    ++events_;
    wheel_ += notches;
  }
  void releaseAll();  // focus lost: nothing stays held
  // Text typed (UTF-8), as the system composes it from the keys, for a field that takes it.
  void textTyped(std::string_view text) {
    ++events_;
    typed_ += text;
  }

  Vec2 pointerPosition() const { return pointer_; }  // last pointer or touch point
  bool pointerHeld() const { return held_; }
  bool pointerPressedThisFrame() const { return pressedThisFrame_; }
  bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
  Vec2 pressPosition() const { return pressPosition_; }      // where the last press began
  Vec2 releasePosition() const { return releasePosition_; }  // where the last release happened
  bool lastPointerWasTouch() const { return touch_; }
  float wheelThisFrame() const { return wheel_; }  // notches turned this frame
  const std::string& typedThisFrame() const { return typed_; }

  bool keyHeld(Key key) const { return held(key); }
  // Counts every event fed in, so the host can tell a frame that had any.
  std::uint64_t eventCount() const { return events_; }
  bool keyPressedThisFrame(Key key) const { return pressed_[index(key)]; }

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  bool held(Key key) const { return keysHeld_[index(key)]; }

  std::uint64_t events_ = 0;
  Vec2 pointer_;
  Vec2 pressPosition_;
  Vec2 releasePosition_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool touch_ = false;
  float wheel_ = 0;
  std::string typed_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keysHeld_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> pressed_{};
};

}  // namespace host
