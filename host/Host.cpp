/*
 * Drives the game one frame at a time and decides how long the loop may rest in between. A frame
 * polls events, advances time, runs the scene and its GUI, then gathers raw pointers and matrices
 * into frame_ and renders them only if their signature changed. Scene switches and settings writes
 * wait until the drawing is done, because they may destroy what frame_ points at or touch the
 * disk. What happened in the frame then sets idle_, which run() uses as its longest sleep.
 */
#include "host/Host.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "host/Camera.h"
#include "host/FrameSignature.h"
#include "host/LinkPolicy.h"
#include "host/Renderers.h"
#include "host/gui/Design.h"
#include "host/gui/ScreenEntrance.h"

namespace host {

namespace {
Host* runningHost = nullptr;

// The log must be open before the settings store loads, so that its complaints are kept.
const std::filesystem::path& prepareLog(Log& log, const HostOptions& options) {
  // Called from the initializer of settings_, which works because log_ is declared before
  // settings_ and is already constructed by then.
  log.setEchoToStderr(options.logToStderr);
  log.setEchoTo(options.logEcho);
  if (!options.logFile.empty()) log.openFile(options.logFile);
  return options.settingsFile;
}
}  // namespace

Host& Host::current() {
  assert(runningHost != nullptr && "no host is running");
  return *runningHost;
}

Host* Host::currentOrNull() { return runningHost; }

// Members are built in the order of their declaration, and runningHost is set only in the body, so
// nothing constructed in this list, the Scene included, may call Host::current(). An out-of-range
// quality level is clamped: 9 becomes 3.
Host::Host(Platform& platform, HostOptions options)
    : platform_(platform),
      settings_(prepareLog(log_, options), log_),
      scenes_(log_),
      gui_(fonts_),
      random_(options.randomSeed),
      scene_(std::make_unique<Scene>(*this)),
      quality_(std::clamp(options.qualityLevel, 0, static_cast<int>(kQualityLevels.size()) - 1)) {
  assert(runningHost == nullptr && "one host at a time");
  runningHost = this;
  startTime_ = platform_.now();
  applyTheme();
}

void Host::applyTheme() {
  auto choice = design::ThemeFromName(settings_.getString(design::kThemeKey, "System"));
  design::Use(design::Resolve(choice.value_or(design::ThemeChoice::System), platform_.prefersDarkColors()));
}

// The scene goes first, while the services and Host::current() still work for components being
// torn down; saving afterwards also catches settings they change on the way out.
Host::~Host() {
  scene_->clear();
  settings_.save();
  if (runningHost == this) runningHost = nullptr;
}

// The platform learns only whether sleep is allowed: a timeout of 30 is stored and reported back,
// but has the same effect there as kSystemSetting.
void Host::setSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
  platform_.setScreenSleepAllowed(timeout != sleep_timeout::kNeverSleep);
}

void Host::setQualityLevel(int level) { quality_ = std::clamp(level, 0, static_cast<int>(kQualityLevels.size()) - 1); }

// Not-a-number is tested first because std::clamp would let it through, all its comparisons being
// false.
void Host::setVolume(float volume) { volume_ = std::isnan(volume) ? 1 : std::clamp(volume, 0.0f, 1.0f); }

bool Host::openLink(std::string_view url) {
  if (!isOpenableLink(url)) {
    std::string shown;
    // Control characters become '?' so that a line break in the link cannot split the log entry;
    // the cut at 200 bytes keeps the entry short.
    for (char c : url.substr(0, 200)) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    log_.write("Refused to open a link that is not http or https: " + shown);
    return false;
  }
  bool opened = platform_.openLink(std::string(url));
  if (!opened) log_.write("The system could not open the link " + std::string(url));
  return opened;
}

void Host::announceStatus(std::string_view text) {
  if (text == status_) return;
  status_ = text;
  platform_.statusChanged(status_);
}

// The greatest depth wins, and on a tie the camera met first in the scene's object order stays.
// Only an object's first Camera is looked at, so a second one does not stand in when the first is
// disabled.
Camera* Host::activeCamera() const {
  Camera* best = nullptr;
  for (const auto& object : scene_->objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    auto* camera = object->getComponent<Camera>();
    if (camera != nullptr && camera->enabled() && (best == nullptr || camera->depth > best->depth)) best = camera;
  }
  return best;
}

std::optional<RaycastHit> Host::raycastFromScreen(Vec2 screenPoint, float maxDistance, std::uint32_t layerMask) const {
  Camera* camera = activeCamera();
  if (camera == nullptr) return std::nullopt;
  Vec2 size{static_cast<float>(screenWidth()), static_cast<float>(screenHeight())};
  return raycast(*scene_, camera->screenPointToRay(screenPoint, size), maxDistance, layerMask);
}

// Goes straight to switchScene, without setting entering_, so this scene appears without an
// entrance.
void Host::loadSceneNow(int buildIndex) {
  if (!scenes_.hasScene(buildIndex)) {
    log_.write("Scene index " + std::to_string(buildIndex) + " is not registered; staying in the current scene");
    return;
  }
  switchScene(buildIndex);
}

// Destroys all objects of the current scene, so during a frame it may run only after drawing. The
// builder comes last: it fills an emptied scene, and a time scale it sets is not overwritten by
// the reset to 1.
void Host::switchScene(int index) {
  // Only the settings store survives a scene change; it is written first.
  settings_.save();
  scene_->clear();
  time_.timeScale = 1;
  scenes_.markLoaded(index);
  gui_.newScreen();
  applyTheme();  // the system's preference may have changed since
  scenes_.builder(index)(*scene_);
}

void Host::drawEntrance(Vec2 screen) {
  if (!entering_) return;
  // The clock starts at the first frame drawn, not at the switch, so time spent building the scene
  // does not use up the entrance.
  if (enteredAt_ < 0) enteredAt_ = time_.realtimeSinceStartup;
  ScreenEntrance entrance = EntranceAt(time_.realtimeSinceStartup - enteredAt_, screen);
  entering_ = !entrance.done;
  ApplyEntrance(gui_.drawList(), entrance, screen, design::Current().background);
}

void Host::saveSettingsIfChanged() {
  // A failed write is retried only after a new change, so a full disk is logged once, not every frame.
  if (!settings_.dirty() || settings_.revision() == failedRevision_) return;
  // If saving fails at revision 7, later frames skip the write until a change makes it 8.
  if (!settings_.save()) failedRevision_ = settings_.revision();
}

void Host::buildRenderFrame() {
  frame_.clear();
  Camera* camera = activeCamera();
  if (camera != nullptr) {
    // A window of zero height gets an aspect of 1 instead of a division by zero.
    float aspect = screenHeight() > 0 ? static_cast<float>(screenWidth()) / static_cast<float>(screenHeight()) : 1;
    frame_.camera = &camera->gameObject();
    frame_.view = camera->viewMatrix();
    frame_.projection = camera->projectionMatrix(aspect);
    frame_.cameraPosition = camera->gameObject().worldPosition();
    frame_.clearColor = camera->background;
  }
  for (const auto& object : scene_->objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      if (auto* meshRenderer = dynamic_cast<const MeshRenderer*>(component.get())) {
        auto* filter = object->getComponent<MeshFilter>();
        if (filter == nullptr || !filter->mesh) continue;
        frame_.meshes.push_back(
            {object.get(), filter->mesh.get(), meshRenderer->material.get(), object->worldMatrix()});
      } else if (auto* spriteRenderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
        const Sprite* sprite = spriteRenderer->sprite.get();
        if (sprite == nullptr || !sprite->isValid()) continue;
        // The sprite's size becomes part of the world matrix, so a change of size alone also
        // changes the frame's signature.
        Mat4 size = Mat4::scaling({sprite->worldWidth(), sprite->worldHeight(), 1});
        frame_.sprites.push_back({object.get(), sprite, spriteRenderer->material.get(), spriteRenderer->color,
                                  object->worldMatrix() * size});
      }
    }
  }
}

// The earliest request wins: 5 and then 2 leaves 2, and a negative time counts as 0. runFrame
// resets the request at its start, so a component that needs regular wakes must ask again in each
// frame.
void Host::wakeWithin(double seconds) { wakeRequest_ = std::min(wakeRequest_, std::max(0.0, seconds)); }

bool Host::runFrame() {
  double frameStart = platform_.now();
  wakeRequest_ = std::numeric_limits<double>::infinity();
  input_.beginFrame();
  std::uint64_t eventsBefore = input_.eventCount();
  // A quit request does not cut the frame short: it still runs through to the settings save, and
  // only the return value ends the loop.
  if (!platform_.pollEvents(input_)) quit_ = true;
  bool hadInput = input_.eventCount() != eventsBefore;
  // idle_ still holds the previous frame's result here, so the flag tells whether the loop was
  // free to sleep before this frame.
  time_.advance(platform_.now() - startTime_, idle_ > 0);

  scene_->runStart();
  scene_->runUpdate();
  scene_->runRoutines();
  scene_->runLateUpdate();
  scene_->removeDestroyed();

  Vec2 screen{static_cast<float>(screenWidth()), static_cast<float>(screenHeight())};
  gui_.beginFrame(input_, screen, pixelRatio());
  scene_->runGui();
  drawEntrance(screen);
  if (gui_.accessible() != published_) {
    published_ = gui_.accessible();
    platform_.screenChanged(published_);
  }
  // Gathered after the GUI pass, so a button's change shows in this frame and no
  // mesh the frame points at can be released before it is drawn.
  buildRenderFrame();
  std::uint64_t signature = FrameSignature(frame_, gui_.drawList(), screen, quality_);
  // The first frame is drawn whatever its signature, since drawnSignature_ does not yet stand for
  // a drawn frame. The platform is asked for a redraw only when the signatures match.
  drawn_ = framesDrawn_ == 0 || signature != drawnSignature_ || platform_.redrawRequested();
  if (drawn_) {
    platform_.renderer().render(frame_, gui_.drawList(), kQualityLevels[static_cast<std::size_t>(quality_)].settings);
    drawnSignature_ = signature;
    ++framesDrawn_;
  }
  // Measured before present(), so time spent waiting in there does not count as work.
  lastWork_ = platform_.now() - frameStart;
  if (drawn_) platform_.renderer().present();

  // Removes what the GUI pass destroyed; doing so before render() would leave frame_ with dangling
  // pointers.
  scene_->removeDestroyed();
  bool switched = false;
  if (auto pending = scenes_.takePendingLoad()) {
    switchScene(*pending);
    switched = true;
    entering_ = true;
    enteredAt_ = -1;
  }
  saveSettingsIfChanged();

  // A switch counts as activity so that the new scene gets its first frame at once.
  if (drawn_ || hadInput || switched) {
    idle_ = 0;
  } else {
    // Game time stands still at a time scale of 0: only a frame-by-frame routine is due then.
    double routine = scene_->secondsToNextRoutine();
    // Converts game seconds to real ones: a routine due in 2 seconds is 4 real seconds away at a
    // time scale of 0.5. A result of 0 stays 0, meaning due in the next frame.
    if (routine > 0)
      routine = time_.timeScale > 0 ? routine / time_.timeScale : std::numeric_limits<double>::infinity();
    idle_ = std::min(routine, wakeRequest_);
  }
  return !quit_;
}

void Host::run() {
  while (runFrame()) {
    // An infinite idle_ waits until an event comes; at 0 the next frame starts without waiting.
    if (idle_ > 0) platform_.waitForEvents(idle_);
  }
}

}  // namespace host
