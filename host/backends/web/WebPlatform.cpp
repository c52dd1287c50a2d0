#include "host/backends/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "host/Input.h"
#include "host/Log.h"
#include "host/SettingsStore.h"
#include "host/backends/web/WebSettings.h"

// JavaScript helpers. Every access to browser storage is guarded: private
// modes and blocked storage throw, and the game then simply keeps nothing.
// clang-format off
EM_JS(int, pocket_storage_count, (const char* prefix), {
  const p = UTF8ToString(prefix);
  Module.pocketEntries = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const name = localStorage.key(i);
      if (name !== null && name.startsWith(p)) {
        Module.pocketEntries.push([name.substring(p.length), localStorage.getItem(name)]);
      }
    }
  } catch (e) {
    console.warn('Settings: localStorage is not available: ' + e);
  }
  return Module.pocketEntries.length;
});
EM_JS(char*, pocket_storage_entry, (int index, int part), {
  const text = String(Module.pocketEntries[index][part]);
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});
EM_JS(int, pocket_storage_set, (const char* name, const char* value), {
  try {
    if (value) localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
    else localStorage.removeItem(UTF8ToString(name));
    return 1;
  } catch (e) {
    // A full quota, or a private window that stores nothing.
    console.warn('Settings: could not store ' + UTF8ToString(name) + ': ' + e);
    return 0;
  }
});
EM_JS(int, pocket_owns_game, (), {
  // The page's lock on the stored game (index.html): false while another tab owns it.
  return window.pocketOwnsGame !== false;
});
EM_JS(int, pocket_device_memory_mb, (), {
  // navigator.deviceMemory is in GB and rounded; without it the device is taken to have enough.
  const gb = (typeof navigator !== 'undefined' && navigator.deviceMemory) ? navigator.deviceMemory : 4;
  return Math.round(gb * 1024);
});
EM_JS(int, pocket_prefers_dark, (), {
  // Without the media query (an old browser) the game keeps its dark look.
  if (typeof window.matchMedia !== 'function') return 1;
  return window.matchMedia('(prefers-color-scheme: light)').matches ? 0 : 1;
});
EM_JS(int, pocket_device_kind, (), {
  const ua = navigator.userAgent || "";
  // iPads report themselves as Macs with a touch screen.
  if (/iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)) return 1;
  if (/Android/.test(ua)) return 2;
  return 0;
});
EM_JS(int, pocket_open_link, (const char* url), {
  const w = window.open(UTF8ToString(url), '_blank');
  if (!w) return 0;
  w.opener = null;  // the new page must not reach back into the game
  return 1;
});
EM_JS(void, pocket_wake_lock, (int keepAwake), {
  Module.pocketKeepAwake = !!keepAwake;
  const request = () => {
    if (!Module.pocketKeepAwake || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(lock => { Module.pocketWakeLock = lock; })
      .catch(e => console.warn('Wake lock refused: ' + e));
  };
  if (!Module.pocketWakeListener) {
    // The browser drops the lock whenever the page is hidden: ask again on return.
    Module.pocketWakeListener = true;
    document.addEventListener('visibilitychange', request);
  }
  if (keepAwake) {
    request();
  } else if (Module.pocketWakeLock) {
    Module.pocketWakeLock.release();
    Module.pocketWakeLock = null;
  }
});
// The async clipboard needs the page's user activation, which a tap of the
// last few seconds gives; a refusal only goes to the console.
EM_JS(int, pocket_copy_text, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(e => console.warn('Clipboard: ' + e));
  return 1;
});

EM_JS(int, pocket_can_share, (), { return typeof navigator.share === 'function' ? 1 : 0; });

EM_JS(int, pocket_share_text, (const char* title, const char* text), {
  if (typeof navigator.share !== 'function') return 0;
  navigator.share({title: UTF8ToString(title), text: UTF8ToString(text)}).catch(e => console.warn('Share: ' + e));
  return 1;
});

// A pasted game: the page asks for it (a prompt keeps the frame loop simple);
// null when the player cancels.
EM_JS(char*, pocket_ask_text, (const char* question), {
  const text = window.prompt(UTF8ToString(question), "");
  if (text === null || text.length === 0) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(int, pocket_download_text, (const char* name, const char* text), {
  try {
    const blob = new Blob([UTF8ToString(text)], {type: 'application/x-chess-pgn'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return 1;
  } catch (e) {
    console.warn('Download: ' + e);
    return 0;
  }
});

// The button the mirror's press names (Module.pocketMirrorButton), malloc'd.
EM_JS(char*, pocket_mirror_button, (), {
  const text = String(Module.pocketMirrorButton || "");
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});
EM_JS(int, pocket_focus_in_mirror, (), {
  const mirror = document.getElementById('mirror');
  return !!mirror && mirror.contains(document.activeElement);
});
EM_JS(void, pocket_status, (const char* text), {
  const region = document.getElementById('status');
  if (region) region.textContent = UTF8ToString(text);
});
EM_JS(void, pocket_audio_unlock, (), {
  // Browsers start WebAudio only inside a user gesture, and Chrome counts the end
  // of a touch, not its start; phones also suspend it again (a call, the lock
  // screen). So every gesture resumes whatever context is not running.
  const resume = () => {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (const c of Object.values(AL.contexts)) {
      if (c && c.audioCtx && c.audioCtx.state !== 'running') c.audioCtx.resume().catch(e => console.warn('Audio: ' + e));
    }
  };
  ['pointerup', 'touchend', 'mouseup', 'keydown'].forEach(e => document.addEventListener(e, resume, true));
});
// clang-format on

namespace {
host::WebPlatform* g_mirrored = nullptr;  // the page's one back end, for the mirror's taps
}  // namespace

namespace host {

namespace {

int keyOf(const char* name) {
  std::string_view k = name;
  Key key = Key::Count;
  if (k == "ArrowUp")
    key = Key::Up;
  else if (k == "ArrowDown")
    key = Key::Down;
  else if (k == "ArrowLeft")
    key = Key::Left;
  else if (k == "ArrowRight")
    key = Key::Right;
  else if (k == " ")
    key = Key::Space;
  else if (k == "Escape" || k == "GoBack")
    key = Key::Escape;
  else if (k == "Enter")
    key = Key::Return;
  else if (k == "Backspace")
    key = Key::Backspace;
  else if (k == "Tab")
    key = Key::Tab;
  else if (k == "PageUp")
    key = Key::PageUp;
  else if (k == "PageDown")
    key = Key::PageDown;
  else if (k == "Home")
    key = Key::Home;
  else if (k == "End")
    key = Key::End;
  return static_cast<int>(key);
}

WebPlatform& self(void* userData) { return *static_cast<WebPlatform*>(userData); }

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
  WebPlatform& p = self(userData);
  Vec2 at{static_cast<float>(e->targetX) * p.pixelRatio(), static_cast<float>(e->targetY) * p.pixelRatio()};
  if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
    p.queue({WebPlatform::Event::Move, {-1e4f, -1e4f}});  // off the canvas: no hover marks stay behind
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    p.queue({WebPlatform::Event::Move, at});
  } else if (e->button == 0) {
    p.queue({type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebPlatform::Event::Press : WebPlatform::Event::Release, at});
  }
  return EM_TRUE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
  WebPlatform& p = self(userData);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (t.isChanged == 0) continue;
    Vec2 at{static_cast<float>(t.targetX) * p.pixelRatio(), static_cast<float>(t.targetY) * p.pixelRatio()};
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (p.activeTouch < 0) {  // the first finger is the pointer
        p.activeTouch = t.identifier;
        p.queue({WebPlatform::Event::Press, at, true});
      }
    } else if (t.identifier == p.activeTouch) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        p.queue({WebPlatform::Event::Move, at, true});
      } else {  // end or cancel
        p.activeTouch = -1;
        p.queue({WebPlatform::Event::Release, at, true});
      }
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse clicks
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* userData) {
  int key = keyOf(e->key);
  if (key == static_cast<int>(Key::Count)) return EM_FALSE;  // leave the browser's own keys alone
  // Tab walks the page's controls, and keys in the accessible mirror are its
  // own (a button's Enter, the board's arrows, the move field); Escape still
  // opens the menu or closes the panel.
  if (key == static_cast<int>(Key::Tab)) return EM_FALSE;
  if (key != static_cast<int>(Key::Escape) && pocket_focus_in_mirror()) return EM_FALSE;
  self(userData).queue(
      {type == EMSCRIPTEN_EVENT_KEYDOWN ? WebPlatform::Event::KeyDown : WebPlatform::Event::KeyUp, {}, false, key});
  return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* userData) {
  // About 100 pixels or 3 lines a notch; a page is a few notches.
  double notches = e->deltaMode == DOM_DELTA_PIXEL  ? e->deltaY / 100
                   : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3
                                                    : e->deltaY * 4;
  self(userData).queue({WebPlatform::Event::Wheel, {}, false, 0, static_cast<float>(-notches)});
  return EM_TRUE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* userData) {
  self(userData).wake();  // the next frame reads the canvas's new size
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* userData) {
  self(userData).queue({WebPlatform::Event::Blur, {}});
  return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform(std::string canvasSelector) : canvas_(std::move(canvasSelector)) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;  // WebGL2 is GL ES 3.0: the native renderer runs unchanged
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;  // the renderer multisamples the scene itself when the quality asks
  attributes.premultipliedAlpha = EM_FALSE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
  if (context <= 0) throw std::runtime_error("This browser has no WebGL2");
  context_ = context;
  emscripten_webgl_make_context_current(context);
  updateCanvasSize();

  const char* canvas = canvas_.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseleave_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, onWheel);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);

  g_mirrored = this;
  gles_ = std::make_unique<GlesRenderer>();
  audio_ = std::make_unique<OpenAlAudio>();
  pocket_audio_unlock();
}

WebPlatform::~WebPlatform() {
  emscripten_html5_remove_all_event_listeners();
  audio_.reset();
  gles_.reset();
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

void WebPlatform::updateCanvasSize() {
  // Checked every frame rather than on resize events alone: rotation, browser
  // zoom and moving to another screen all change the size or the pixel ratio.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
  ratio_ = static_cast<float>(emscripten_get_device_pixel_ratio());
  if (ratio_ <= 0) ratio_ = 1;
  int width = static_cast<int>(cssWidth * ratio_ + 0.5);
  int height = static_cast<int>(cssHeight * ratio_ + 0.5);
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (width != width_ || height != height_) {
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    width_ = width;
    height_ = height;
  }
}

bool WebPlatform::pollEvents(Input& input) {
  updateCanvasSize();
  for (const Event& e : events_) {
    switch (e.kind) {
      case Event::Move: input.pointerMoved(e.position); break;
      case Event::Press: input.pointerPressed(e.position, e.touch); break;
      case Event::Release: input.pointerReleased(e.position, e.touch); break;
      case Event::KeyDown: input.keyPressed(static_cast<Key>(e.key)); break;
      case Event::KeyUp: input.keyReleased(static_cast<Key>(e.key)); break;
      case Event::Wheel: input.wheelScrolled(e.notches); break;
      case Event::Blur:
        activeTouch = -1;
        input.releaseAll();
        break;
    }
  }
  events_.clear();
  if (mirror_.feed(input)) wake();  // the mirror's next tap step in the next frame
  return true;                      // a page is closed by the browser, never by the game
}

double WebPlatform::now() const { return emscripten_get_now() / 1000.0; }

int WebPlatform::systemMemoryMB() const { return pocket_device_memory_mb(); }
bool WebPlatform::prefersDarkColors() const { return pocket_prefers_dark() != 0; }

RuntimePlatform WebPlatform::runtimePlatform() const {
  switch (pocket_device_kind()) {
    case 1: return RuntimePlatform::IPhone;
    case 2: return RuntimePlatform::Android;
    default: return RuntimePlatform::Web;
  }
}

bool WebPlatform::openLink(const std::string& url) {
  // The host checks links already; the page refuses anything but http(s) once more.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  return pocket_open_link(url.c_str()) != 0;
}

void WebPlatform::setScreenSleepAllowed(bool allowed) { pocket_wake_lock(allowed ? 0 : 1); }

void WebPlatform::statusChanged(const std::string& text) { pocket_status(text.c_str()); }

bool WebPlatform::copyToClipboard(const std::string& text) { return pocket_copy_text(text.c_str()) != 0; }

bool WebPlatform::canShare() const { return pocket_can_share() != 0; }

std::optional<std::string> WebPlatform::pastedText() {
  char* text = pocket_ask_text("Paste a game in PGN:");
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

bool WebPlatform::download(const std::string& fileName, const std::string& text) {
  return pocket_download_text(fileName.c_str(), text.c_str()) != 0;
}

bool WebPlatform::share(const std::string& title, const std::string& text) {
  return pocket_share_text(title.c_str(), text.c_str()) != 0;
}

void WebPlatform::render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) {
  gles_->render(frame, gui, quality, width_, height_);
  redraw_ = false;
  if (!keepTexts_) return;
  drawnTexts_.clear();
  for (const GuiDrawCommand& command : gui.commands()) {
    if (command.kind == GuiDrawCommand::Kind::Text) drawnTexts_.emplace_back(gui.text(command));
  }
}

void WebPlatform::restoreSettings(const std::filesystem::path& file) {
  std::string prefix(web_settings::kPrefix);
  int count = pocket_storage_count(prefix.c_str());
  std::vector<web_settings::Entry> entries;
  for (int i = 0; i < count; ++i) {
    char* name = pocket_storage_entry(i, 0);
    char* text = pocket_storage_entry(i, 1);
    entries.push_back({name, text});
    std::free(name);
    std::free(text);
  }
  web_settings::Restored restored = web_settings::restore(entries);
  droppedSettings_ = !restored.dropped.empty();
  for (const std::string& name : restored.dropped) {
    debugLog("Settings: dropped the unreadable value of " + name);
    if (pocket_owns_game()) pocket_storage_set((prefix + name).c_str(), nullptr);
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!writeFileAtomically(file, settings_file::encode(restored.values))) {
    debugLog("Settings: could not prepare the store");
  }
  mirrored_ = std::move(restored.values);
}

std::optional<bool> WebPlatform::mirrorSettings(const SettingsStore& store) {
  if (store.revision() == mirroredRevision_ || !pocket_owns_game()) return std::nullopt;
  mirroredRevision_ = store.revision();
  std::string prefix(web_settings::kPrefix);
  // A full storage still removes entries: only a value written says that saving works again.
  std::optional<bool> saved;
  for (const auto& change : web_settings::diff(mirrored_, store.values())) {
    bool written =
        pocket_storage_set((prefix + change.name).c_str(), change.value ? change.value->c_str() : nullptr) != 0;
    if (change.value)
      saved = saved.value_or(true) && written;
    else if (!written)
      saved = false;
  }
  mirrored_ = store.values();
  return saved;
}

}  // namespace host

// The page's mirror (web/mirror.js) taps here, in CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void pocket_mirror_tap(float x, float y) {
  if (g_mirrored != nullptr) g_mirrored->mirrorTap({x, y});
}

// A button of the mirror pressed (its name in Module.pocketMirrorButton): a tap
// at its place that acts on it only while the screen shows it there.
extern "C" EMSCRIPTEN_KEEPALIVE void pocket_mirror_press(float x, float y) {
  char* name = pocket_mirror_button();
  std::string button = name != nullptr ? name : "";
  std::free(name);
  if (g_mirrored != nullptr) g_mirrored->mirrorTap({x, y}, std::move(button));
}
