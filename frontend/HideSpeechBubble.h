#pragma once

#include "host/Component.h"
#include "host/GameObject.h"

// Hides a decoration 4 s after it was shown, in a cycle that repeats while
// this object is active. Main thread only.
class HideSpeechBubble : public host::ComponentOf<HideSpeechBubble> {
 public:
  static constexpr std::string_view kKind = "HideSpeechBubble";
  host::GameObject* SpeechBubble = nullptr;
  bool started = false;

  void update() override;
};
