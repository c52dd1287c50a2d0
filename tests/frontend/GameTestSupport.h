#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../host/HostTestSupport.h"
#include "ChessScenes.h"
#include "GamePlay.h"
#include "ThreadedJob.h"
#include "host/widgets/ButtonWidget.h"

namespace chess_testing {

// Object names by board index; appending sidesteps a false -Wrestrict of GCC 12.
inline std::string mark(int index) { return std::string("mark").append(std::to_string(index)); }
inline std::string target(int index) { return std::string("target").append(std::to_string(index)); }
inline std::string piece(int index) { return std::string("p").append(std::to_string(index)); }

// The game's scenes on a headless host, driven by taps and keys as a player would.
struct GameHarness {
  host::testing::HeadlessHost h;
  int menuIndex = 0;

  explicit GameHarness(int width = 1280, int height = 720) : h(width, height) {
    menuIndex = RegisterChessScenes(h.host->scenes(), {});
  }
  ~GameHarness() {
    for (auto& released : held_) *released = true;
    ThreadedJob::WaitForLast();
  }

  // The computer's searches from now on wait on the worker until the flag is
  // set (at the latest when the test ends), then find the engine's move, or none.
  std::shared_ptr<std::atomic<bool>> holdComputer(bool thenMove = true) {
    auto released = std::make_shared<std::atomic<bool>>(false);
    held_.push_back(released);
    game().SetComputerMove([released, thenMove](ComputerSearch& search) {
      while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return thenMove ? search.Run() : ComputerMoveResult{};
    });
    return released;
  }
  // An operation of the game screen by name, as its buttons send them.
  void send(std::string_view operation) { game().receiveMessage(operation, {}); }

  host::SettingsStore& store() { return h.host->settings(); }
  void open(const std::string& scene) {
    h.host->loadSceneNow(*h.host->scenes().indexOf(scene));
    h.frames(2);
  }
  std::string sceneName() { return std::string(h.host->scenes().currentName()); }
  GamePlay& game() {
    auto* object = h.host->scene().find("GamePlay");
    EXPECT_NE(object, nullptr);
    return *object->getComponent<GamePlay>();
  }
  void frames(int n) { h.frames(n); }

  host::Vec2 squarePoint(int index) {
    host::Camera* camera = h.host->activeCamera();
    EXPECT_NE(camera, nullptr);
    host::Vec3 centre{static_cast<float>(index % 8) * 0.1f - 0.35f, 0, 0.35f - static_cast<float>(index / 8) * 0.1f};
    return camera->worldToScreenPoint(
        centre, {static_cast<float>(h.host->screenWidth()), static_cast<float>(h.host->screenHeight())});
  }
  // Squares by name: "e2" and the like.
  static int square(const std::string& name) { return (name[0] - 'a') + ('8' - name[1]) * 8; }
  // Frames until the last move has landed on the board, as a player waits to see it.
  // Frames until a screen gone to has come in, its GUI drawn in place.
  void waitForScreen() {
    for (int i = 0; i < 60 && h.host->screenEntering(); ++i) h.frames(1);
  }
  void waitForMotion() {
    auto* object = h.host->scene().find("GamePlay");
    auto* g = object != nullptr ? object->getComponent<GamePlay>() : nullptr;
    for (int i = 0; i < 120 && g != nullptr && g->MoveShowing(); ++i) h.frames(1);
  }
  void tapSquare(const std::string& name) {
    waitForMotion();
    h.platform.tap(squarePoint(square(name)));
    h.frames(1);
  }
  void tapMove(const std::string& from, const std::string& to) {
    tapSquare(from);
    tapSquare(to);
  }
  void tapButton(const std::string& name) {
    auto* object = h.host->scene().find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->activeInHierarchy()) << name << " is hidden";
    h.frames(1);  // seen before it is tapped: a button takes only presses made while it showed
    host::Rect r = object->getComponent<host::ButtonWidget>()->pixelRect();
    h.platform.tap({r.x + r.width / 2, r.y + r.height / 2});
    h.frames(1);
  }
  bool active(const std::string& name) {
    auto* object = h.host->scene().find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The last frame drawn, and a tap on the middle of a text drawn in it (then 40
  // frames for what it opens to slide in); false when the text is not drawn.
  const host::DrawRecord& last() { return h.platform.lastFrame(); }
  bool tapText(const std::string& text) {
    const auto* found = last().findText(text);
    if (found == nullptr) return false;
    h.platform.tap({found->rect.x + found->rect.width / 2, found->rect.y + found->rect.height / 2});
    frames(40);
    return true;
  }
  std::string status() { return game().StatusText(); }
  std::string fen() { return game().engine()->FEN(); }
  // Frames until the computer's move has ended and been taken in (sound, save).
  void waitForComputer() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    h.frames(1);
    while (std::chrono::steady_clock::now() < until) {
      GamePlay& g = game();
      if (!g.ComputerBusy() && g.PlayedSound()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      h.frames(1);
    }
    h.frames(1);
  }
  std::size_t sounds() const { return h.platform.playedSounds().size(); }

 private:
  std::vector<std::shared_ptr<std::atomic<bool>>> held_;
};

}  // namespace chess_testing
