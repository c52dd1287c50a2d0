#pragma once

#include <cstdint>
#include <functional>

namespace host {

// What a step routine asks for after a step.
struct Wait {
  enum class Kind { Done, Seconds, NextFrame };
  Kind kind = Kind::Done;
  double seconds = 0;

  static Wait done() { return {Kind::Done, 0}; }
  static Wait nextFrame() { return {Kind::NextFrame, 0}; }
  static Wait forSeconds(double gameSeconds) { return {Kind::Seconds, gameSeconds}; }  // game time
};

// A routine is a small state machine: the host calls it with step 0, 1, 2, ...
// and it answers how long to wait before the next step. (No language coroutines:
// the browser toolchain lacks them.) Called on the main thread.
using StepFunction = std::function<Wait(int step)>;
using RoutineId = std::uint64_t;

}  // namespace host
