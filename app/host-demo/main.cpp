// host-demo: opens a native window with the host's scene, picking and GUI.
//   host-demo [--frames N] [--screenshot out.png] [--pointer X,Y] [--quality N]
//             [--measure N] [--size WxH] [--view white3d|black3d|white2d|black2d]
// --measure runs N frames without vsync and prints the median of the host's
// own part of a frame (from its start to the hand-over of the GL commands).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "host/Host.h"
#include "host/backends/sdl/SdlPlatform.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// The defaults describe a plain interactive run. A negative pointerX leaves the pointer alone, and
// a measure of 0 means no timing report.
struct Options {
  int frames = -1;  // -1: until the window is closed
  std::string screenshot;
  int pointerX = -1, pointerY = -1;
  int quality = host::kDefaultQualityLevel;
  int measure = 0;
  int width = 1280, height = 720;
  DemoView view = DemoView::White3d;
};

// Returns false for an unknown option, a missing value, an unknown view or a malformed pair, with
// `o` perhaps partly filled by then. The plain counts go through atoi, so text that is not a
// number reads as 0.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps on to the next argument only if there is one. The && in each condition calls it only
    // after the option's name has matched, so no other option's value is used up; a missing value
    // gives null and falls through to the last else.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--frames" && (v = next())) {
      o.frames = std::atoi(v);
    } else if (a == "--screenshot" && (v = next())) {
      o.screenshot = v;
    } else if (a == "--pointer" && (v = next())) {
      // Both numbers must be read: "100" alone fills only the first and is refused.
      if (std::sscanf(v, "%d,%d", &o.pointerX, &o.pointerY) != 2) return false;
    } else if (a == "--quality" && (v = next())) {
      o.quality = std::atoi(v);
    } else if (a == "--measure" && (v = next())) {
      o.measure = std::atoi(v);
    } else if (a == "--view" && (v = next())) {
      std::string view = v;
      if (view == "white3d") {
        o.view = DemoView::White3d;
      } else if (view == "black3d") {
        o.view = DemoView::Black3d;
      } else if (view == "white2d") {
        o.view = DemoView::White2d;
      } else if (view == "black2d") {
        o.view = DemoView::Black2d;
      } else {
        return false;
      }
    } else if (a == "--size" && (v = next())) {
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Exits with 2 after a usage error, 1 after an exception or a screenshot that could not be
// written, and 0 otherwise.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: host-demo [--frames N] [--screenshot out.png] [--pointer X,Y] [--quality N] [--measure N] "
                 "[--size WxH] [--view white3d|black3d|white2d|black2d]\n");
    return 2;
  }
  try {
    host::SdlWindowOptions window;
    window.title = "Pocket Chess - host demo";
    window.width = options.width;
    window.height = options.height;
    window.vsync = options.measure == 0;
    host::SdlPlatform platform(window);
    host::HostOptions hostOptions;
    hostOptions.settingsFile.clear();  // the demo stores nothing
    hostOptions.logFile = host::defaultLogFile();
    hostOptions.qualityLevel = options.quality;
    host::Host host(platform, hostOptions);
    host.setSleepTimeout(host::sleep_timeout::kNeverSleep);
    DemoView view = options.view;
    // The view is captured by value, so the stored function does not depend on a local variable of
    // main.
    host.scenes().registerScene("Demo", [view](host::Scene& scene) { buildDemoScene(scene, view); });
    // Index 0 is the one scene registered just above.
    host.loadSceneNow(0);
    if (options.pointerX >= 0) platform.warpPointer(options.pointerX, options.pointerY);

    // --measure takes precedence over --frames. A negative total runs until runFrame reports
    // false; a total of 0 skips the loop, though a screenshot still draws its own frame.
    int total = options.measure > 0 ? options.measure : options.frames;
    std::vector<double> work, driver, ours;
    for (int frame = 0; total < 0 || frame < total; ++frame) {
      // Set again before each of the first three frames, so a position lost while the window is
      // starting up is restored.
      if (options.pointerX >= 0 && frame < 3) platform.warpPointer(options.pointerX, options.pointerY);
      if (!host.runFrame()) break;
      // The three lists grow together, so the same index means the same frame in each. Both times
      // are read straight after the frame they belong to.
      work.push_back(host.lastFrameWorkSeconds());
      driver.push_back(platform.lastDriverSeconds());
      ours.push_back(work.back() - driver.back());
    }
    if (!options.screenshot.empty()) {
      // Draw once more and read the frame back before it is shown.
      platform.requestCapture();
      host.runFrame();
      std::vector<std::uint8_t> pixels = platform.takeCapture();
      int w = platform.screenWidth(), h = platform.screenHeight();
      // Four bytes a pixel in rows without padding, hence a stride of w * 4.
      if (stbi_write_png(options.screenshot.c_str(), w, h, 4, pixels.data(), w * 4) == 0) {
        std::fprintf(stderr, "could not write %s\n", options.screenshot.c_str());
        return 1;
      }
      std::printf("wrote %s (%dx%d)\n", options.screenshot.c_str(), w, h);
    }
    // The first 30 frames are left out, so --measure 30 prints no report and --measure 31 reports
    // on a single frame.
    if (options.measure > 0 && work.size() > 30) {
      // Sorts a copy of each list on its own. The three lines therefore need not add up: the
      // median of the differences is not in general the difference of the medians.
      auto report = [](const char* what, const std::vector<double>& all) {
        std::vector<double> sample(all.begin() + 30, all.end());  // after the first uploads
        std::sort(sample.begin(), sample.end());
        // Rounds the rank down to a real sample: with 70 left after a run of 100, the median is
        // index 34 (from 34.5) and p90 is index 62 (from 62.1).
        auto at = [&](double q) {
          return sample[static_cast<std::size_t>(q * static_cast<double>(sample.size() - 1))] * 1000;
        };
        std::printf("%-44s median %7.3f ms  p90 %7.3f ms  max %7.3f ms  (%zu frames)\n", what, at(0.5), at(0.9),
                    at(1.0), sample.size());
      };
      report("frame start to GL submission:", work);
      report("  of which inside the GL driver's calls:", driver);
      report("  the host's own part (the difference):", ours);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "host-demo: %s\n", error.what());
    return 1;
  }
  return 0;
}
