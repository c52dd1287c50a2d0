// chess: the game in a resizable native window, opening on the main menu.
//   chess [--size WxH] [--script FILE --settings FILE]
// The stored game lives in the user's settings store; a scripted session
// (ScriptRunner.h) uses the settings file given instead, and quits at its end.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "ChessScenes.h"
#include "MenuLinks.h"
#include "ScriptRunner.h"
#include "ThreadedJob.h"
#include "host/Host.h"
#include "host/backends/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
  int width = 1280, height = 720;
  std::string script, settings;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
      ++i;
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (a == "--settings" && i + 1 < argc) {
      settings = argv[++i];
    } else {
      std::fprintf(stderr, "usage: chess [--size WxH] [--script FILE --settings FILE]\n");
      return 2;
    }
  }
  try {
    host::SdlWindowOptions window;
    window.title = "Pocket Chess";
    window.width = width;
    window.height = height;
    host::SdlPlatform platform(window);
    host::HostOptions options;
    options.logFile = host::defaultLogFile();
    if (!script.empty()) {
      options.settingsFile = settings;  // a script never touches the player's store
      options.logFile.clear();
    }
    host::Host game(platform, options);
    int menu = RegisterChessScenes(game.scenes(), BuiltMenuLinks());
    game.loadSceneNow(menu);
    int code = 0;
    if (script.empty()) {
      game.run();
    } else {
      code = RunScript(script, game, platform);
    }
    // A search still running uses its engine: wait for it (at most one
    // search) before the process ends.
    ThreadedJob::WaitForLast();
    return code;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "chess: %s\n", error.what());
    ThreadedJob::WaitForLast();
    return 1;
  }
  return 0;
}
