// The game in the browser: the same scenes as the native program on the web
// back end. The browser owns the loop, so each frame is one callback.
// index.html?bench instead times the computer's move (MoveTiming: ?bench=5 the
// game's search at depth 5, ?bench=strong:N the strong search to N nodes) and
// shows the figures on the page.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>

#include "AccessibleGame.h"
#include "AccessibleReview.h"
#include "BoardQuestions.h"
#include "ChessScenes.h"
#include "GamePlay.h"
#include "MenuLinks.h"
#include "MoveTiming.h"
#include "MoveWords.h"
#include "PuzzleScreen.h"
#include "TestHook.h"
#include "host/FrameRequests.h"
#include "host/Host.h"
#include "host/backends/web/WebPlatform.h"
#include "host/gui/Design.h"

// clang-format off
EM_JS(void, pocket_publish, (const char* name, const char* text), {
  Module[UTF8ToString(name)] = UTF8ToString(text);
});
EM_JS(int, pocket_debug_asked, (), {
  return new URLSearchParams(location.search).has('debug');
});
EM_JS(void, pocket_console_debug, (const char* line), {
  console.debug(UTF8ToString(line));
});
EM_JS(char*, pocket_typed_move, (), {
  const text = String(Module.pocketTypedMove || "");
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});
EM_JS(void, pocket_theme_shown, (int light), {
  document.documentElement.dataset.theme = light ? 'light' : 'dark';
});
EM_JS(void, pocket_show_report, (const char* text), {
  const message = document.getElementById('message');
  message.style.whiteSpace = 'pre';
  message.style.fontFamily = 'monospace';
  message.style.fontSize = '12px';
  message.textContent = UTF8ToString(text);
});
// clang-format on

namespace {

// On the heap and never destroyed: main() returns to the browser while the
// game goes on, and a page ends without running destructors anyway.
host::WebPlatform* g_platform = nullptr;
host::Host* g_game = nullptr;
MoveTiming* g_timing = nullptr;
AccessibleGame* g_accessible = nullptr;
AccessibleReview* g_review = nullptr;
int g_lightTheme = -1;  // the theme the page was last told: 1 light, 0 dark
// Frames run from requestAnimationFrame only while something changes; an idle
// page sleeps until an event, or a timer for the next timed step, wakes it.
host::FrameRequests g_frames;
long g_timer = 0;

void printOwnedLine(char* line) {
  pocket_console_debug(line);
  std::free(line);
}

// A worker thread's console is not the page's: a line from the engine's thread
// goes to the page through the main thread, as a copy freed there.
void consoleDebug(std::string_view line) {
  auto* copy = static_cast<char*>(std::malloc(line.size() + 1));
  if (copy == nullptr) return;
  std::memcpy(copy, line.data(), line.size());
  copy[line.size()] = '\0';
  if (emscripten_is_main_runtime_thread()) {
    printOwnedLine(copy);
  } else {
    emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, printOwnedLine, copy);
  }
}

// The debug log reaches the console only in a debug build or with ?debug, at
// debug level; warnings and errors (standard error) always do.
bool debugConsole() {
#ifndef NDEBUG
  return true;
#else
  return pocket_debug_asked() != 0;
#endif
}

void requestFrames();

void onTimer(void*) {
  g_timer = 0;
  requestFrames();
}

EM_BOOL frame(double, void*) {
  g_frames.frameStarts();
  g_game->runFrame();
  AccessibleGame::Update accessible = g_accessible->update(*g_game, g_platform->pixelRatio());
  AccessibleReview::Update review = g_review->update(*g_game, g_platform->pixelRatio());
  // One screen has a board at a time: a board beats the other's "null" when the screen changes.
  const std::string& board =
      !review.board.empty() && (review.board != "null" || accessible.board.empty()) ? review.board : accessible.board;
  if (!board.empty()) g_platform->mirror().boardChanged(board);
  for (const std::string& text : accessible.announced) g_platform->mirror().announce(text);
  for (const std::string& text : review.announced) g_platform->mirror().announce(text);
  // The page's focus ring follows the theme the game draws, which may differ from the system's.
  if (const int light = &host::design::Current() == &host::design::Light() ? 1 : 0; light != g_lightTheme)
    pocket_theme_shown(g_lightTheme = light);
  // The store has saved by now; the page may be closed before the next frame.
  if (auto saved = g_platform->mirrorSettings(g_game->settings())) g_game->settings().reportSaveResult(*saved);
  double idle = g_game->idleSeconds();
  if (g_frames.frameEnds(idle > 0)) return EM_TRUE;
  if (std::isfinite(idle)) g_timer = emscripten_set_timeout(onTimer, idle * 1000, nullptr);
  return EM_FALSE;
}

void requestFrames() {
  if (!g_frames.wake()) return;
  if (g_timer != 0) emscripten_clear_timeout(g_timer);
  g_timer = 0;
  emscripten_request_animation_frame_loop(frame, nullptr);
}

void benchFrame() {
  if (!g_timing->Poll()) return;
  std::string report = g_timing->Report();
  std::fputs(report.c_str(), stdout);
  std::fflush(stdout);
  pocket_publish("pocketBenchReport", report.c_str());
  pocket_show_report(report.c_str());
  emscripten_cancel_main_loop();
}

int startBench(MoveTiming::Budget budget) {
  std::ifstream in("/bench/positions.txt");
  g_timing = new MoveTiming(MoveTiming::ReadPositions(in), budget);
  emscripten_set_main_loop(benchFrame, 0, 0);
  return 0;
}

}  // namespace

// The page wakes the game when something outside it changed (the notice's
// strip, the store now owned).
extern "C" EMSCRIPTEN_KEEPALIVE void pocket_wake() { requestFrames(); }

// Window.pocketTest() (index.html) calls this and reads Module.pocketState.
extern "C" EMSCRIPTEN_KEEPALIVE void pocket_test_state() {
  if (g_game == nullptr) {
    pocket_publish("pocketState", "{}");
    return;
  }
  g_platform->keepDrawnTexts();
  pocket_publish("pocketState", TestState(*g_game, g_platform->pixelRatio(), g_platform->drawnTexts()).c_str());
}

// The mirror's move field (web/mirror.js): Module.pocketTypedMove as squares to
// tap, from + 64 * to + 4096 * promotion (1 queen, 2 rook, 3 bishop, 4 knight),
// or -1 when it names no legal move now.
extern "C" EMSCRIPTEN_KEEPALIVE int pocket_resolve_typed_move() {
  if (g_game == nullptr) return -1;
  host::GameObject* controller = g_game->scene().find("GamePlay");
  GamePlay* play = controller != nullptr ? controller->getComponent<GamePlay>() : nullptr;
  host::GameObject* puzzles = g_game->scene().find("Puzzles");
  PuzzleScreen* puzzle = puzzles != nullptr ? puzzles->getComponent<PuzzleScreen>() : nullptr;
  const Engine* board = nullptr;
  if (play != nullptr && play->engine() && !play->ComputerBusy() && play->BoardTakesMoves())
    board = play->engine().get();
  if (play == nullptr && puzzle != nullptr && puzzle->BoardTakesMoves()) board = puzzle->Board();
  if (board == nullptr) return -1;
  char* text = pocket_typed_move();
  TypedMove move;
  const bool found = ResolveTypedMove(*board, text, move);
  std::free(text);
  if (!found) return -1;
  int promotion = std::string_view(" QRBN").find(move.promotion == 0 ? ' ' : move.promotion);
  return move.from + 64 * move.to + 4096 * promotion;
}

// The move field's questions ("board", "last", "help"): the answer goes to
// Module.pocketAnswer and 1 comes back; 0 when the text asks nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int pocket_answer_question() {
  if (g_game == nullptr) return 0;
  host::GameObject* controller = g_game->scene().find("GamePlay");
  GamePlay* play = controller != nullptr ? controller->getComponent<GamePlay>() : nullptr;
  if (play == nullptr || !play->engine()) return 0;
  char* text = pocket_typed_move();
  QuestionContext context;
  context.ending = play->EndOfGameText();
  if (play->Clock()) context.clock = &*play->Clock();
  context.human = play->engine()->HumanPlayer;
  context.twoPlayers = play->engine()->TrainingMode;
  std::string answer = AnswerBoardQuestion(*play->engine(), text, context);
  std::free(text);
  if (answer.empty()) return 0;
  pocket_publish("pocketAnswer", answer.c_str());
  return 1;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--bench") {
    const auto budget = MoveTiming::ParseBudget(argc > 2 ? argv[2] : "5");
    return startBench(budget.value_or(MoveTiming::Budget{}));
  }
  try {
    const char* settingsFile = "/pocket-chess/settings.txt";  // in memory, filled from localStorage
    g_platform = new host::WebPlatform("#canvas");
    g_platform->restoreSettings(settingsFile);
    host::HostOptions options;
    options.settingsFile = settingsFile;
    options.logToStderr = false;
    if (debugConsole()) options.logEcho = consoleDebug;
    g_game = new host::Host(*g_platform, options);
    if (g_platform->droppedSettings()) g_game->settings().reportDamaged();
    g_accessible = new AccessibleGame;
    g_review = new AccessibleReview;
    int menu = RegisterChessScenes(g_game->scenes(), BuiltMenuLinks());
    g_game->loadSceneNow(menu);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "chess: %s\n", error.what());
    return 1;
  }
  g_platform->setWakeHandler(requestFrames);
  requestFrames();
  return 0;
}
