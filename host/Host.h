#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/Device.h"
#include "host/Input.h"
#include "host/Log.h"
#include "host/Physics.h"
#include "host/Platform.h"
#include "host/Random.h"
#include "host/RenderFrame.h"
#include "host/Scene.h"
#include "host/SceneManager.h"
#include "host/SettingsStore.h"
#include "host/Time.h"
#include "host/gui/Font.h"
#include "host/gui/Gui.h"

namespace host {

class Camera;

struct HostOptions {
  std::filesystem::path settingsFile = SettingsStore::defaultFile();  // empty: memory only
  std::filesystem::path logFile;                                      // empty: no log file; games pass defaultLogFile()
  bool logToStderr = true;
  void (*logEcho)(std::string_view line) = nullptr;  // also gets every line (a browser's console)
  std::uint32_t randomSeed = 0;                      // 0: from the system
  int qualityLevel = kDefaultQualityLevel;
};

// debug.log beside the settings file, in the user's configuration folder.
inline std::filesystem::path defaultLogFile() { return SettingsStore::defaultFile().parent_path() / "debug.log"; }

// The game host: owns the main loop and the services game code uses (scenes,
// input, time, GUI, sound, settings, device), on top of one Platform back end.
// One host exists at a time; everything runs on its main thread.
class Host {
 public:
  Host(Platform& platform, HostOptions options);
  ~Host();  // saves the settings store, destroys the scene
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host& current();  // the running host (there must be one)
  static Host* currentOrNull();

  // Runs one frame: events, start, update, step routines, late update,
  // rendering, the GUI pass, destroys, scene change, settings save. Returns
  // false once the user asked to quit. Blocking for one frame. The frame is
  // handed to the renderer only when it differs from the last one drawn.
  bool runFrame();
  // Frames until quit (native back ends), sleeping while nothing changes.
  void run();
  // After runFrame(): how long the loop may sleep waiting for events before
  // the next frame. 0 while anything moves (the last frame drew, had input or
  // changed scenes), else the time to the next timed step routine or wake
  // request; infinity when nothing will change without an event.
  double idleSeconds() const { return idle_; }
  // Asks for a frame within `seconds` of real time though no event may come:
  // a timer, or a look at work done on another thread. Main thread; holds for
  // the wait after the current frame.
  void wakeWithin(double seconds);
  bool lastFrameDrawn() const { return drawn_; }
  long framesDrawn() const { return framesDrawn_; }

  // Scenes.
  SceneManager& scenes() { return scenes_; }
  Scene& scene() { return *scene_; }
  bool loadScene(std::string_view name) { return scenes_.loadScene(name); }
  bool loadScene(int buildIndex) { return scenes_.loadScene(buildIndex); }
  int currentSceneIndex() const { return scenes_.currentIndex(); }
  void loadSceneNow(int buildIndex);  // start-up only: builds the first scene at once
  // Whether a screen the player went to is still coming in (design::motion::kScreenIn).
  bool screenEntering() const { return entering_; }

  // Services.
  SettingsStore& settings() { return settings_; }
  // Puts the stored theme choice ("Theme") into use, with the system's preference for "System".
  void applyTheme();
  const Input& input() const { return input_; }
  Gui& gui() { return gui_; }
  Log& log() { return log_; }
  FontLibrary& fonts() { return fonts_; }
  AudioBackend& audio() { return platform_.audio(); }
  // Every sound plays at this volume times its source's own (0..1).
  float volume() const { return volume_; }
  void setVolume(float volume);  // held within 0..1; not a number counts as full
  Platform& platform() { return platform_; }

  // Time.
  const Time& time() const { return time_; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  double realtimeSinceStartup() const { return time_.realtimeSinceStartup; }
  float deltaTime() const { return time_.deltaTime; }

  // Device.
  int screenWidth() const { return platform_.screenWidth(); }
  int screenHeight() const { return platform_.screenHeight(); }
  float pixelRatio() const { return platform_.pixelRatio(); }
  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int timeout);
  int systemMemorySize() const { return platform_.systemMemoryMB(); }  // MB
  RuntimePlatform runtimePlatform() const { return platform_.runtimePlatform(); }
  int qualityLevel() const { return quality_; }
  void setQualityLevel(int level);  // clamped to the known levels
  void increaseQualityLevel() { setQualityLevel(quality_ + 1); }
  void decreaseQualityLevel() { setQualityLevel(quality_ - 1); }
  int randomRange(int low, int high) { return random_.range(low, high); }  // both ends included
  Random& random() { return random_; }
  // Opens an http or https link in the system browser; anything else is refused
  // and logged. Returns whether the link was handed to the system.
  bool openLink(std::string_view url);
  // The game's status line now; the back end hears of changes only.
  void announceStatus(std::string_view text);

  // Rendering and picking.
  Camera* activeCamera() const;
  std::optional<RaycastHit> raycastFromScreen(Vec2 screenPoint, float maxDistance, std::uint32_t layerMask) const;
  const RenderFrame& lastRenderFrame() const { return frame_; }

  // Seconds from the frame's start to the hand-over of its drawing to the GPU
  // driver, for the last frame.
  double lastFrameWorkSeconds() const { return lastWork_; }

 private:
  void buildRenderFrame();
  void switchScene(int index);
  void drawEntrance(Vec2 screen);  // the screen gone to comes in over its first frames
  void saveSettingsIfChanged();

  Platform& platform_;
  Log log_;
  SettingsStore settings_;
  SceneManager scenes_;
  FontLibrary fonts_;
  Input input_;
  Time time_;
  Gui gui_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  RenderFrame frame_;
  int quality_;
  float volume_ = 1;
  int sleepTimeout_ = sleep_timeout::kSystemSetting;
  double startTime_ = 0;
  double lastWork_ = 0;
  double idle_ = 0;
  double wakeRequest_ = 0;
  std::uint64_t drawnSignature_ = 0;
  AccessibleScreen published_;  // what the back end was last told the screen holds
  bool drawn_ = false;
  long framesDrawn_ = 0;
  std::uint64_t failedRevision_ = 0;
  bool quit_ = false;
  bool entering_ = false;  // the scene was gone to (not started with) and is coming in
  double enteredAt_ = -1;  // real time of its first frame; < 0: not yet drawn
  std::string status_;
};

}  // namespace host
