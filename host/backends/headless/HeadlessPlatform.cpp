/*
 * Turns scripted calls into input and keeps what the program sends out for later inspection. Input
 * calls only queue closures; pollEvents moves the clock, then runs them in order against the Input
 * it is given. Rendering, sounds, links and shares are stored in members instead of reaching a
 * real device.
 */
#include "host/backends/headless/HeadlessPlatform.h"

#include "host/AudioClip.h"

namespace host {

HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) {}

void HeadlessPlatform::movePointer(Vec2 position) {
  events_.push_back([position](Input& input) { input.pointerMoved(position); });
}

void HeadlessPlatform::pressPointer(Vec2 position, bool touch) {
  events_.push_back([position, touch](Input& input) { input.pointerPressed(position, touch); });
}

void HeadlessPlatform::releasePointer(Vec2 position, bool touch) {
  events_.push_back([position, touch](Input& input) { input.pointerReleased(position, touch); });
}

void HeadlessPlatform::tap(Vec2 position, bool touch) {
  // The move comes first, so the pointer is already at the position when the press arrives.
  movePointer(position);
  pressPointer(position, touch);
  releasePointer(position, touch);
}

void HeadlessPlatform::pressKey(Key key) {
  events_.push_back([key](Input& input) { input.keyPressed(key); });
}

void HeadlessPlatform::releaseKey(Key key) {
  events_.push_back([key](Input& input) { input.keyReleased(key); });
}

void HeadlessPlatform::typeText(std::string text) {
  events_.push_back([text = std::move(text)](Input& input) { input.textTyped(text); });
}

void HeadlessPlatform::turnWheel(float notches) {
  events_.push_back([notches](Input& input) { input.wheelScrolled(notches); });
}

bool HeadlessPlatform::pollEvents(Input& input) {
  // The first poll leaves the clock alone, so with a step of 0.5 successive polls read 0, 0.5 and
  // 1.0.
  if (!firstPoll_) clock_ += step_;
  firstPoll_ = false;
  while (!events_.empty()) {
    events_.front()(input);
    events_.pop_front();
  }
  // Queued events are delivered even on the poll that reports the quit.
  return !quit_;
}

bool HeadlessPlatform::openLink(const std::string& url) {
  links_.push_back(url);
  return true;
}

bool HeadlessPlatform::copyToClipboard(const std::string& text) {
  // A refused copy keeps the earlier clipboard text.
  if (!clipboardWorks_) return false;
  clipboard_ = text;
  return true;
}

bool HeadlessPlatform::share(const std::string& title, const std::string& text) {
  if (!canShare_) return false;
  shared_.push_back({title, text});
  return true;
}

void HeadlessPlatform::render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings&) {
  // Overwrites the previous frame's record, while the frame count and the sounds keep
  // accumulating.
  record_.capture(frame, gui);
  ++frames_;
}

void HeadlessPlatform::play(const AudioClip& clip, float volume) { sounds_.push_back({clip.name(), volume}); }

}  // namespace host
