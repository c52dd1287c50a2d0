#pragma once

#include <memory>
#include <string>

#include "host/Platform.h"
#include "host/backends/gles/GlesRenderer.h"
#include "host/backends/sdl/OpenAlAudio.h"

struct SDL_Window;

namespace host {

struct SdlWindowOptions {
  std::string title = "Pocket Chess";
  int width = 1280;  // window size in screen points
  int height = 720;
  bool vsync = true;
  bool hidden = false;
};

// The native back end: an SDL2 window with a GL ES 3.0 context, mouse, touch
// and keys, the system's clock, memory size and browser. Construct and use on
// the main thread; it throws std::runtime_error when no window can be made.
class SdlPlatform : public Platform, private RenderBackend {
 public:
  explicit SdlPlatform(SdlWindowOptions options = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool pollEvents(Input& input) override;
  void waitForEvents(double seconds) override;
  bool redrawRequested() const override { return captureRequested_ || damaged_; }
  double now() const override;
  int screenWidth() const override { return drawableWidth_; }
  int screenHeight() const override { return drawableHeight_; }
  float pixelRatio() const override {
    return windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1;
  }
  int systemMemoryMB() const override;
  RuntimePlatform runtimePlatform() const override;
  bool openLink(const std::string& url) override;
  bool copyToClipboard(const std::string& text) override;
  std::optional<std::string> pastedText() override;  // the clipboard's text
  void setScreenSleepAllowed(bool allowed) override;
  RenderBackend& renderer() override { return *this; }
  AudioBackend& audio() override { return *audio_; }

  // Keeps the next rendered frame's pixels (RGBA, top row first), read before
  // it is shown; takeCapture() hands them over once.
  void requestCapture() { captureRequested_ = true; }
  std::vector<std::uint8_t> takeCapture() { return std::move(captured_); }
  // Seconds the last frame spent inside the GL driver's drawing calls.
  double lastDriverSeconds() const { return gles_->lastDriverSeconds(); }
  // Moves the system pointer (for demos and scripted screenshots).
  void warpPointer(int x, int y);

 private:
  void render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) override;
  void present() override;
  void updateDrawableSize();
  Vec2 toPixels(int windowX, int windowY) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlesRenderer> gles_;
  std::unique_ptr<OpenAlAudio> audio_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  long long activeFinger_ = -1;
  bool captureRequested_ = false;
  bool damaged_ = true;  // the window's pixels were lost (uncovered, resized): draw again
  std::vector<std::uint8_t> captured_;
};

}  // namespace host
