#pragma once

#include <optional>
#include <string>

#include "host/Device.h"
#include "host/RenderFrame.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/GuiDrawList.h"

namespace host {

class AudioClip;
class Input;

// The seam between the host and a back end (native window, browser, headless).
// Nothing above it knows which back end runs. All calls come from the main thread.

// Draws frames. The back end owns the GPU copies of meshes and textures.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Issues the frame's drawing: the scene through its camera, then the GUI on
  // top, at full resolution. Must not block on the display.
  virtual void render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) = 0;
  // Shows the frame (may wait for the display).
  virtual void present() = 0;
};

// Plays sounds. Must not block: the clip is queued and play() returns at once.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const AudioClip& clip, float volume) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Moves the window's and devices' events into `input`. Non-blocking. Returns
  // false when the user asked to quit.
  virtual bool pollEvents(Input& input) = 0;
  // Sleeps until an event arrives or `seconds` have passed (infinity: until an
  // event). Back ends whose loop the browser runs return at once.
  virtual void waitForEvents(double seconds) { (void)seconds; }
  // Whether the next frame must be drawn even if it shows nothing new: the
  // window was uncovered or resized, or a screenshot is wanted.
  virtual bool redrawRequested() const { return false; }
  virtual double now() const = 0;       // monotonic seconds
  virtual int screenWidth() const = 0;  // drawable pixels
  virtual int screenHeight() const = 0;
  // Screen pixels per CSS pixel (point): 2 or 3 on phones, 1 on most desktops.
  virtual float pixelRatio() const { return 1; }
  // Whether the system asks for dark colours (the browser's prefers-color-scheme).
  virtual bool prefersDarkColors() const { return true; }
  virtual int systemMemoryMB() const = 0;
  virtual RuntimePlatform runtimePlatform() const = 0;
  // Opens an already checked http(s) link in the system browser; false when that failed.
  virtual bool openLink(const std::string& url) = 0;
  virtual void setScreenSleepAllowed(bool allowed) = 0;
  // The game's status line ("White's Turn", "Thinking 45%"; empty when none
  // shows), sent when it changes, for a page whose screen reader reads it out.
  // Back ends without such a reader ignore it.
  virtual void statusChanged(const std::string& text) { (void)text; }
  // The screen's buttons and texts (AccessibleScreen.h), sent when they change,
  // for a page that mirrors them to a screen reader and the keyboard.
  virtual void screenChanged(const AccessibleScreen& screen) { (void)screen; }
  // Hands text to the system clipboard; false when there is none or it refused.
  // A browser writes it after the call returns (its clipboard is asynchronous).
  virtual bool copyToClipboard(const std::string& text) {
    (void)text;
    return false;
  }
  // Whether the system offers to share a text with other apps, and offers it.
  virtual bool canShare() const { return false; }
  virtual bool share(const std::string& title, const std::string& text) {
    (void)title;
    (void)text;
    return false;
  }
  // Text the player hands in (a game to import): the system clipboard's, or
  // what a browser page asks the player to paste; nothing when there is none
  // or the player declined.
  virtual std::optional<std::string> pastedText() { return std::nullopt; }
  // Whether texts leave as downloads (a browser) rather than as files in a
  // folder, and offers one; false when it could not.
  virtual bool offersDownloads() const { return false; }
  virtual bool download(const std::string& fileName, const std::string& text) {
    (void)fileName;
    (void)text;
    return false;
  }
  virtual RenderBackend& renderer() = 0;
  virtual AudioBackend& audio() = 0;
};

}  // namespace host
