#pragma once

namespace host {

// Frame timing as game code sees it. Game time is real time times the time
// scale; real time runs on when the scale is 0 (a paused game's menus slide on it).
struct Time {
  double realtimeSinceStartup = 0;  // seconds of real time since the host started
  double time = 0;                  // seconds of game time since the host started
  float deltaTime = 0;              // game seconds of the current frame
  float unscaledDeltaTime = 0;      // real seconds of the current frame
  float timeScale = 1;              // 0 stops game time
  long frameCount = 0;

  // A long stall (debugger, window drag) must not fling the game forward.
  static constexpr float kMaxDeltaTime = 0.25f;

  // `afterSleep`: the loop slept on purpose since the last frame, because
  // nothing moved; the game's clock (timed steps) then keeps the whole time,
  // only the frame's delta is bounded.
  void advance(double realNow, bool afterSleep = false) {
    double step = frameCount == 0 ? 0 : realNow - realtimeSinceStartup;
    if (step < 0) step = 0;
    realtimeSinceStartup = realNow;
    unscaledDeltaTime = static_cast<float>(step);
    float clamped = unscaledDeltaTime < kMaxDeltaTime ? unscaledDeltaTime : kMaxDeltaTime;
    deltaTime = clamped * timeScale;
    time += afterSleep ? step * timeScale : deltaTime;
    ++frameCount;
  }
};

}  // namespace host
