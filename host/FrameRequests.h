#pragma once

namespace host {

// When a browser page's frames run: from requestAnimationFrame only while
// something changes, started by a wake (an event, a timer, the mirror's next
// press). A wake asked for while a frame runs (the game's own input feeding a
// queued press) is kept until that frame ends, so a frame that finds nothing
// to draw does not put the page to sleep with the press still waiting.
class FrameRequests {
 public:
  // True when the loop must be started; false while it runs (the wake is kept).
  bool wake() {
    woken_ = true;
    if (looping_) return false;
    looping_ = true;
    return true;
  }
  // At the start of each frame: wakes asked for until now are this frame's work.
  void frameStarts() { woken_ = false; }
  // At its end: whether the loop goes on. `idle`: the game has nothing to show
  // until an event or a timer; a wake asked for during the frame overrules it.
  bool frameEnds(bool idle) {
    if (!idle || woken_) return true;
    looping_ = false;
    return false;
  }
  bool looping() const { return looping_; }

 private:
  bool looping_ = false;
  bool woken_ = false;
};

}  // namespace host
