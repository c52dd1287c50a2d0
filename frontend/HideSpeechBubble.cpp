/*
 * Runs a two-step routine that waits 4 seconds and hides the bubble, then lets update() start
 * another.
 */
#include "HideSpeechBubble.h"

void HideSpeechBubble::update() {
  if (started) return;
  gameObject().startRoutine([this](int step) {
    if (step == 0) {
      started = true;
      return host::Wait::forSeconds(4);
    }
    started = false;
    if (SpeechBubble != nullptr) SpeechBubble->setActive(false);
    return host::Wait::done();
  });
}
