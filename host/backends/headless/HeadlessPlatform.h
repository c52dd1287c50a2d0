#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Input.h"
#include "host/Platform.h"
#include "host/backends/headless/DrawRecord.h"

namespace host {

// A back end without a window for tests: a fixed screen, settable memory and
// platform, a fake clock that advances a fixed step per frame, pointer, touch
// and key events scripted per frame, and a record of what each frame drew,
// which sounds played, which links were opened and what was copied or shared.
class HeadlessPlatform : public Platform, private RenderBackend, private AudioBackend {
 public:
  explicit HeadlessPlatform(int width = 1280, int height = 720);

  // Set-up.
  void setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void setSystemMemoryMB(int megabytes) { memory_ = megabytes; }
  void setPixelRatio(float ratio) { ratio_ = ratio; }
  void setRuntimePlatform(RuntimePlatform platform) { platform_ = platform; }
  void setFrameStep(double seconds) { step_ = seconds; }    // fake seconds per frame (default 1/60)
  void advanceClock(double seconds) { clock_ += seconds; }  // an extra jump before the next frame
  void requestQuit() { quit_ = true; }
  void setClipboardWorks(bool works) { clipboardWorks_ = works; }
  void setCanShare(bool can) { canShare_ = can; }
  // What pastedText hands over next (once); nothing: no text.
  void setPastedText(std::optional<std::string> text) { pasted_ = std::move(text); }
  void setOffersDownloads(bool offers) { offersDownloads_ = offers; }
  void setPrefersDark(bool dark) { prefersDark_ = dark; }

  // Scripted input, delivered at the start of the next frame in the order given.
  void movePointer(Vec2 position);
  void pressPointer(Vec2 position, bool touch = false);
  void releasePointer(Vec2 position, bool touch = false);
  void tap(Vec2 position, bool touch = false);  // press and release in one frame
  void pressKey(Key key);
  void releaseKey(Key key);
  void typeText(std::string text);  // as the system's text input gives it
  void turnWheel(float notches);    // positive away from the user

  // What happened.
  const DrawRecord& lastFrame() const { return record_; }
  int framesRendered() const { return frames_; }
  struct PlayedSound {
    std::string clip;
    float volume;
  };
  const std::vector<PlayedSound>& playedSounds() const { return sounds_; }
  const std::vector<std::string>& openedLinks() const { return links_; }
  bool screenSleepAllowed() const { return sleepAllowed_; }
  const std::vector<std::string>& statuses() const { return statuses_; }  // each status line sent
  const AccessibleScreen& screen() const { return screen_; }              // the last one sent
  const std::string& clipboard() const { return clipboard_; }
  struct Shared {
    std::string title;
    std::string text;
  };
  const std::vector<Shared>& shared() const { return shared_; }
  const std::vector<Shared>& downloads() const { return downloads_; }  // file name, text

  // Platform.
  bool pollEvents(Input& input) override;
  double now() const override { return clock_; }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  float pixelRatio() const override { return ratio_; }
  bool prefersDarkColors() const override { return prefersDark_; }
  int systemMemoryMB() const override { return memory_; }
  RuntimePlatform runtimePlatform() const override { return platform_; }
  bool openLink(const std::string& url) override;
  void setScreenSleepAllowed(bool allowed) override { sleepAllowed_ = allowed; }
  void statusChanged(const std::string& text) override { statuses_.push_back(text); }
  void screenChanged(const AccessibleScreen& screen) override { screen_ = screen; }
  bool copyToClipboard(const std::string& text) override;
  bool canShare() const override { return canShare_; }
  bool share(const std::string& title, const std::string& text) override;
  std::optional<std::string> pastedText() override { return std::exchange(pasted_, std::nullopt); }
  bool offersDownloads() const override { return offersDownloads_; }
  bool download(const std::string& fileName, const std::string& text) override {
    downloads_.push_back({fileName, text});
    return offersDownloads_;
  }
  RenderBackend& renderer() override { return *this; }
  AudioBackend& audio() override { return *this; }

 private:
  void render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) override;
  void present() override {}
  void play(const AudioClip& clip, float volume) override;

  int width_;
  int height_;
  int memory_ = 4096;
  float ratio_ = 1;
  RuntimePlatform platform_ = RuntimePlatform::Linux;
  double clock_ = 0;
  double step_ = 1.0 / 60;
  bool quit_ = false;
  bool sleepAllowed_ = true;
  bool firstPoll_ = true;
  std::deque<std::function<void(Input&)>> events_;
  DrawRecord record_;
  int frames_ = 0;
  std::vector<PlayedSound> sounds_;
  std::vector<std::string> links_;
  std::vector<std::string> statuses_;
  AccessibleScreen screen_;
  bool clipboardWorks_ = true;
  bool canShare_ = false;
  std::string clipboard_;
  std::vector<Shared> shared_;
  std::optional<std::string> pasted_;
  bool offersDownloads_ = false;
  bool prefersDark_ = true;
  std::vector<Shared> downloads_;
};

}  // namespace host
