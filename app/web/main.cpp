// The game in the browser: the same scenes as the native program on the web
// back end. The browser owns the loop, so each frame is one callback.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "ChessScenes.h"
#include "host/Host.h"
#include "host/backends/web/WebPlatform.h"

#ifndef POCKET_FOLLOW_LINK
#define POCKET_FOLLOW_LINK ""
#endif
#ifndef POCKET_MORE_GAMES_LINK
#define POCKET_MORE_GAMES_LINK ""
#endif

namespace {

// On the heap and never destroyed: main() returns to the browser while the
// game goes on, and a page ends without running destructors anyway.
host::WebPlatform* g_platform = nullptr;
host::Host* g_game = nullptr;

void frame() {
  g_game->runFrame();
  // The store has saved by now; the page may be closed before the next frame.
  g_platform->mirrorSettings(g_game->settings());
}

}  // namespace

int main() {
  try {
    const char* settingsFile = "/pocket-chess/settings.txt";  // in memory, filled from localStorage
    g_platform = new host::WebPlatform("#canvas");
    g_platform->restoreSettings(settingsFile);
    host::HostOptions options;
    options.settingsFile = settingsFile;
    options.logToStderr = true;  // the browser console is the debug log
    g_game = new host::Host(*g_platform, options);
    int menu = RegisterChessScenes(g_game->scenes(), {POCKET_FOLLOW_LINK, POCKET_MORE_GAMES_LINK});
    g_game->loadSceneNow(menu);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "chess: %s\n", error.what());
    return 1;
  }
  // 0: at the display's refresh rate (requestAnimationFrame).
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
