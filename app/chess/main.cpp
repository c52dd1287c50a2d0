// chess: the game in a resizable native window, opening on the main menu.
// The stored game lives in the player's settings store, or in the file that
// --settings names; a scripted session (ScriptRunner.h) stores nothing unless
// a file is named, and quits at its end.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "ChessScenes.h"
#include "MenuLinks.h"
#include "ScriptRunner.h"
#include "ThreadedJob.h"
#include "host/Host.h"
#include "host/SettingsStore.h"
#include "host/backends/sdl/SdlPlatform.h"

namespace {

constexpr const char* kUsage = "usage: chess [--size WxH] [--settings FILE] [--script FILE] [--help]\n";

void PrintHelp() {
  std::printf("Pocket Chess: the game in a window.\n%s\n", kUsage);
  std::printf("  --size WxH       the window's size in pixels (default 1280x720)\n");
  std::printf("  --settings FILE  keeps the settings and the stored game in FILE instead of\n");
  std::printf("                   %s\n", host::SettingsStore::defaultFile().c_str());
  std::printf("  --script FILE    plays the commands of FILE (app/chess/ScriptRunner.h) and quits;\n");
  std::printf("                   stores nothing unless --settings is given\n");
  std::printf("  --help           prints this text\n");
  std::printf("The log is written to %s.\n", host::defaultLogFile().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 720;
  std::string script, settings;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    } else if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 &&
               height > 0) {
      ++i;
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (a == "--settings" && i + 1 < argc && argv[i + 1][0] != '\0') {
      settings = argv[++i];
    } else {
      std::fprintf(stderr, "chess: unknown or incomplete option '%s'\n%s", a.c_str(), kUsage);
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
    if (!settings.empty()) options.settingsFile = settings;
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
