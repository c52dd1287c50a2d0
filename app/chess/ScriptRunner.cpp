/*
 * Plays a script against the running host, one line at a time. A line is split into a command, one
 * word and the rest, and acts through the settings, the scene's objects or events pushed into
 * SDL's queue; commands that act on the game mostly run a frame too, so that it can respond before
 * the next line. A frame that reports a quit ends the script. A missing object or key is reported
 * and the script goes on, while an unknown command or a failed screenshot ends it. Frame times
 * gathered on the way are summed up at the end.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL.h>

#include "GamePlay.h"
#include "MenuStateManager.h"
#include "ThreadedJob.h"
#include "host/Camera.h"
#include "host/widgets/ButtonWidget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Looked up anew at each use, so no pointer is held across a change of scene. Null when the scene
// has no such object or the object lacks the component.
GamePlay* game(host::Host& h) {
  host::GameObject* object = h.scene().find("GamePlay");
  return object != nullptr ? object->getComponent<GamePlay>() : nullptr;
}

// A move counts as unfinished until its sound has been played, not just until the search ends.
// Without a game in the scene only the background job matters.
bool computerBusy(host::Host& h) {
  GamePlay* g = game(h);
  return ThreadedJob::LastJobRunning() || (g != nullptr && (g->ComputerBusy() || !g->PlayedSound()));
}

// Returns the work time of each frame it ran. At least one frame runs before the first check,
// which gives a move just tapped the chance to start the search. Five minutes is the limit for a
// search that does not end. The quit flag is set here but never cleared.
std::vector<double> framesWhileBusy(host::Host& h, bool& quit) {
  std::vector<double> work;
  auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  do {
    if (!h.runFrame()) quit = true;
    work.push_back(h.lastFrameWorkSeconds());
  } while (!quit && computerBusy(h) && std::chrono::steady_clock::now() < until);
  return work;
}

}  // namespace

int RunScript(const std::string& file, host::Host& h, host::SdlPlatform& platform) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "chess: cannot read %s\n", file.c_str());
    return 2;
  }
  std::vector<double> measured;
  std::string line;
  bool quit = false;
  // The number counts blank and comment lines too, so messages give the line as an editor shows
  // it.
  for (int number = 1; !quit && std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string command, a, b;
    words >> command >> a;
    // Takes the rest of the line after skipping blanks, so a stored value may contain spaces:
    // "store name two words" gives the value "two words".
    std::getline(words >> std::ws, b);
    // A '#' counts only at the start of a line's first word; behind a command it is part of the
    // arguments.
    if (command.empty() || command[0] == '#') continue;
    if (command == "store") {
      h.settings().setString(a, b);
    } else if (command == "storeint") {  // the menu framework's integers: gold, shop levels
      h.settings().setInt(a, std::atoi(b.c_str()));
    } else if (command == "clear") {
      h.settings().deleteAll();
    } else if (command == "scene") {
      h.loadScene(a);
      if (!h.runFrame()) quit = true;
    } else if (command == "state") {  // a menu screen slides in, the others out
      MenuStateManager::enterState(a);
    } else if (command == "message") {  // "message OBJECT NAME": e.g. a shop's "enable"
      host::GameObject* object = h.scene().find(a);
      if (object == nullptr || object->sendMessage(b) == 0)
        std::fprintf(stderr, "line %d: no %s for %s\n", number, b.c_str(), a.c_str());
    } else if (command == "button") {
      host::GameObject* object = h.scene().find(a);
      auto* button = object != nullptr ? object->getComponent<host::ButtonWidget>() : nullptr;
      if (button == nullptr || !button->click()) std::fprintf(stderr, "line %d: no button %s\n", number, a.c_str());
      if (!h.runFrame()) quit = true;
    } else if (command == "move") {
      GamePlay* g = game(h);
      if (g == nullptr || a.size() != 2 || b.size() != 2) {
        std::fprintf(stderr, "line %d: no game or bad squares\n", number);
        continue;
      }
      for (const std::string& square : {a, b}) {
        // Squares are numbered from a8 along the rows: e2 is 4 + 6 * 8 = 52 and e4 is 4 + 4 * 8 =
        // 36. The frame after each tap lets the game take the first before the second comes.
        g->Tap((square[0] - 'a') + ('8' - square[1]) * 8);
        if (!h.runFrame()) quit = true;
      }
    } else if (command == "key") {  // "key End": pressed for a frame, through the window's events
      SDL_Keycode code = SDL_GetKeyFromName(a.c_str());
      if (code == SDLK_UNKNOWN) std::fprintf(stderr, "line %d: no key %s\n", number, a.c_str());
      // Press and release get a frame each, so the key is seen as held for one frame.
      for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
        if (!h.runFrame()) quit = true;
      }
    } else if (command == "pointer") {
      // "pointer press|move|release SQUARE [SQUARE FRACTION]": the mouse through
      // the window's events, at a square (or a point "X,Y" in fractions of the
      // screen) or part of the way to another.
      std::istringstream rest(b);
      std::string from, to;
      float part = 0;
      // With a single square the other two stay empty and 0, and the point is the square itself.
      rest >> from >> to >> part;
      auto at = [&](const std::string& square) -> host::Vec2 {
        // "0.4,0.25": a point by its fractions of the screen's width and height.
        if (const auto comma = square.find(','); comma != std::string::npos)
          return {
              static_cast<float>(std::atof(square.substr(0, comma).c_str())) * static_cast<float>(h.screenWidth()),
              static_cast<float>(std::atof(square.substr(comma + 1).c_str())) * static_cast<float>(h.screenHeight())};
        // Squares are scene objects named by their number, "52" for e2. The centre is projected at
        // height 0 through the active camera, so the point follows the view in use.
        host::Camera* camera = h.activeCamera();
        host::GameObject* object =
            square.size() == 2 ? h.scene().find(std::to_string((square[0] - 'a') + ('8' - square[1]) * 8)) : nullptr;
        if (camera == nullptr || object == nullptr) return {};
        host::Vec3 p = object->worldPosition();
        return camera->worldToScreenPoint({p.x, 0, p.z},
                                          {static_cast<float>(h.screenWidth()), static_cast<float>(h.screenHeight())});
      };
      host::Vec2 p = at(from);
      if (!to.empty()) {
        host::Vec2 q = at(to);
        // Straight line between the two points: from (400, 600) to (400, 400) the fraction 0.5
        // gives (400, 500).
        p = {p.x + (q.x - p.x) * part, p.y + (q.y - p.y) * part};
      }
      SDL_Event event{};
      // Motion and buttons use different members of SDL's event union, so each kind fills its own
      // coordinates. A word other than "move" or "press" is taken as a release.
      if (a == "move") {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(p.x);
        event.motion.y = static_cast<int>(p.y);
      } else {
        event.type = a == "press" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(p.x);
        event.button.y = static_cast<int>(p.y);
      }
      SDL_PushEvent(&event);
      if (!h.runFrame()) quit = true;
    } else if (command == "timescale") {  // slows the game's clock: a move's slide caught halfway
      h.setTimeScale(static_cast<float>(std::atof(a.c_str())));
    } else if (command == "frames") {
      // Runs at least one frame, also for 0 or a missing number.
      for (int i = 0; i < std::max(1, std::atoi(a.c_str())) && !quit; ++i) quit = !h.runFrame();
    } else if (command == "seconds") {  // frames for that much real time: menus slide on it
      double until = h.realtimeSinceStartup() + std::atof(a.c_str());
      while (h.realtimeSinceStartup() < until && !quit) quit = !h.runFrame();
    } else if (command == "idle") {  // "idle SECONDS [WHAT]": the window's own loop, left alone
      double until = h.realtimeSinceStartup() + std::atof(a.c_str());
      long drawnBefore = h.framesDrawn(), framesBefore = h.time().frameCount;
      while (h.realtimeSinceStartup() < until && !quit) {
        quit = !h.runFrame();
        double rest = until - h.realtimeSinceStartup();
        // The sleep is cut to the time left, so that a long idle period does not run past the end
        // of the command.
        if (h.idleSeconds() > 0 && rest > 0) platform.waitForEvents(std::min(h.idleSeconds(), rest));
      }
      std::printf("idle %s: %ld frames drawn in %s s (%ld run)\n", b.empty() ? "-" : b.c_str(),
                  h.framesDrawn() - drawnBefore, a.c_str(), h.time().frameCount - framesBefore);
    } else if (command == "wait") {
      framesWhileBusy(h, quit);
    } else if (command == "measure") {
      std::vector<double> work = framesWhileBusy(h, quit);
      // The first ten frames of each measurement are dropped: 25 frames add 15, and a run of ten
      // or fewer adds nothing.
      if (work.size() > 10) measured.insert(measured.end(), work.begin() + 10, work.end());  // after warm-up
    } else if (command == "shot") {
      // The capture is asked for first, filled by the frame and fetched afterwards; the order must
      // stay. No pixels counts as a failure, like a file that cannot be written.
      platform.requestCapture();
      quit = !h.runFrame();
      std::vector<std::uint8_t> pixels = platform.takeCapture();
      int w = platform.screenWidth(), height = platform.screenHeight();
      if (pixels.empty() || stbi_write_png(a.c_str(), w, height, 4, pixels.data(), w * 4) == 0) {
        std::fprintf(stderr, "line %d: could not write %s\n", number, a.c_str());
        return 1;
      }
      std::printf("wrote %s (%dx%d)\n", a.c_str(), w, height);
    } else {
      std::fprintf(stderr, "line %d: unknown command %s\n", number, command.c_str());
      return 2;
    }
  }
  if (!measured.empty()) {
    std::sort(measured.begin(), measured.end());
    // Picks a value by its rank in the sorted list, rounding the index down, and turns seconds
    // into milliseconds. With 200 frames p99 is index 197, from 0.99 * 199.
    auto at = [&](double q) {
      return measured[static_cast<std::size_t>(q * static_cast<double>(measured.size() - 1))] * 1000;
    };
    std::printf(
        "frames while the computer searched: %zu, own time per frame: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
        measured.size(), at(0.5), at(0.99), at(1.0));
  }
  return 0;
}
