#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Platform.h"
#include "host/SettingsFile.h"
#include "host/Vector.h"
#include "host/backends/gles/GlesRenderer.h"
#include "host/backends/sdl/OpenAlAudio.h"
#include "host/backends/web/WebMirror.h"

namespace host {

class SettingsStore;

// The browser back end (emscripten's html5.h): a WebGL2 context on a canvas,
// mouse, touch and keys in the canvas's backing-store pixels, the page's
// clock, the device's memory and kind, links in a new tab, the screen wake
// lock and OpenAL sound (WebAudio). Main browser thread only; the caller runs
// the frames from emscripten_set_main_loop, because the page must return to
// the browser between frames. Throws std::runtime_error without WebGL2.
class WebPlatform : public Platform, private RenderBackend {
 public:
  explicit WebPlatform(std::string canvasSelector = "#canvas");
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  bool pollEvents(Input& input) override;
  double now() const override;
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  int systemMemoryMB() const override;
  bool prefersDarkColors() const override;
  RuntimePlatform runtimePlatform() const override;
  bool openLink(const std::string& url) override;
  void setScreenSleepAllowed(bool allowed) override;
  void statusChanged(const std::string& text) override;    // into the page's live region (#status)
  bool copyToClipboard(const std::string& text) override;  // the async clipboard
  bool canShare() const override;                          // the Web Share API
  bool share(const std::string& title, const std::string& text) override;
  std::optional<std::string> pastedText() override;  // the page asks the player to paste
  bool offersDownloads() const override { return true; }
  bool download(const std::string& fileName, const std::string& text) override;
  RenderBackend& renderer() override { return *this; }
  AudioBackend& audio() override { return *audio_; }

  // The settings store lives in localStorage (WebSettings.h). Before the host
  // starts, restoreSettings() writes the stored entries to `file` in the
  // in-memory file system, where the store loads them as natively; entries
  // that cannot be read are dropped. After each frame, mirrorSettings() copies
  // the store's changes back to localStorage, unless another tab of the page
  // owns the stored game (index.html): such a tab changes nothing stored.
  // restoreSettings() notes whether it dropped an entry (droppedSettings());
  // mirrorSettings() says whether its writes worked, or nothing when it wrote no value.
  void restoreSettings(const std::filesystem::path& file);
  bool droppedSettings() const { return droppedSettings_; }
  std::optional<bool> mirrorSettings(const SettingsStore& store);

  // Event callbacks from html5.h (public so that its plain C callbacks reach them).
  struct Event {
    enum Kind { Move, Press, Release, KeyDown, KeyUp, Blur, Wheel } kind;
    Vec2 position;
    bool touch = false;
    int key = 0;
    float notches = 0;
  };
  void queue(Event event) {
    events_.push_back(event);
    wake();
  }
  // The page's loop sleeps while nothing changes; this is called whenever an
  // event arrives or the canvas may have changed size, to start it again.
  void setWakeHandler(void (*handler)()) { wake_ = handler; }
  void wake() const {
    if (wake_ != nullptr) wake_();
  }
  bool redrawRequested() const override { return redraw_; }

  // The accessible mirror of the screen (WebMirror.h); a tap there comes back
  // as a tap on the canvas at `css` (CSS pixels); one naming its `button` acts on that button only.
  void screenChanged(const AccessibleScreen& screen) override { mirror_.screenChanged(screen, ratio_); }
  WebMirror& mirror() { return mirror_; }
  void mirrorTap(Vec2 css, std::string button = {}) {
    mirror_.tap({css.x * ratio_, css.y * ratio_}, std::move(button));
    wake();
  }

  // The texts the GUI drew in the last frame, kept once asked for (by the page's tests).
  void keepDrawnTexts() {
    if (keepTexts_) return;
    keepTexts_ = true;
    redraw_ = true;  // the page may be idle: draw once so that there are texts to read
    wake();
  }
  const std::vector<std::string>& drawnTexts() const { return drawnTexts_; }
  float pixelRatio() const override { return ratio_; }
  long long activeTouch = -1;  // the finger that drives the pointer, -1 when none

 private:
  void render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) override;
  void present() override {}  // the browser shows the frame when the callback returns
  void updateCanvasSize();

  std::string canvas_;
  std::intptr_t context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  std::unique_ptr<GlesRenderer> gles_;
  std::unique_ptr<OpenAlAudio> audio_;
  std::vector<Event> events_;
  WebMirror mirror_;
  int width_ = 0, height_ = 0;
  float ratio_ = 1;
  bool keepTexts_ = false;
  bool redraw_ = false;
  void (*wake_)() = nullptr;
  std::vector<std::string> drawnTexts_;
  SettingValues mirrored_;
  bool droppedSettings_ = false;
  std::uint64_t mirroredRevision_ = ~std::uint64_t{0};
};

}  // namespace host
