/*
 * Runs the game in an SDL window: the constructor brings up SDL, the window, the GL context, the
 * renderer and the sound in that order, and the destructor takes them down in reverse.
 * pollEvents() drains SDL's queue into Input, with positions converted to drawable pixels, the
 * units render() draws in. Size changes and lost window contents met there set damaged_, which
 * redrawRequested() reports until render() clears it. render() draws and, if asked, reads the
 * frame back; present() then swaps it onto the screen.
 */
#include "host/backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "host/Input.h"
#include "host/Log.h"

namespace host {

namespace {

// Gives Key::Count for a key outside the table; pollEvents() passes that on as it is.
Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return Key::Count;
  }
}

}  // namespace

SdlPlatform::SdlPlatform(SdlWindowOptions options) {
  // Touches are handled as touches; SDL must not also turn them into mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (window_ == nullptr) {
    std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("SDL could not open a window: " + error);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    // The message is copied before the cleanup calls, which may replace it. A throwing constructor
    // runs no destructor, so the window and SDL are undone here by hand.
    std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error("No OpenGL ES 3.0 context: " + error);
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // pollEvents() refreshes the sizes only on a size change, so the first ones are read here.
  updateDrawableSize();
  gles_ = std::make_unique<GlesRenderer>();
  audio_ = std::make_unique<OpenAlAudio>();
}

SdlPlatform::~SdlPlatform() {
  // Left to the members' own destruction, the renderer would go only after the GL context it was
  // made in had been deleted.
  audio_.reset();
  gles_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::updateDrawableSize() {
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
}

// Example: a 1280-point window with a 2560-pixel drawable gives a factor of 2, so x 100 becomes
// 200. A window size of zero falls back to a factor of 1 instead of dividing by it.
Vec2 SdlPlatform::toPixels(int windowX, int windowY) const {
  // On high-density screens the window's points are several pixels each.
  float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1;
  float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_) : 1;
  return {static_cast<float>(windowX) * sx, static_cast<float>(windowY) * sy};
}

bool SdlPlatform::pollEvents(Input& input) {
  bool keepRunning = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT: keepRunning = false; break;
      case SDL_WINDOWEVENT:
        // Done at once, so that positions later in the same queue are scaled with the new sizes.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateDrawableSize();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED) {
          damaged_ = true;
        }
        // Keys let go while another window has the focus send no key-up here, so they would seem
        // held on return.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
        // A mouse that left the window points at nothing in it (no hover marks stay behind).
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && activeFinger_ < 0) input.pointerMoved({-1e4f, -1e4f});
        break;
      case SDL_MOUSEMOTION:
        // Mouse events that SDL made from a touch are skipped, as the finger cases below handle
        // that touch already.
        if (event.motion.which != SDL_TOUCH_MOUSEID) input.pointerMoved(toPixels(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
          input.pointerPressed(toPixels(event.button.x, event.button.y), false);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
          input.pointerReleased(toPixels(event.button.x, event.button.y), false);
        }
        break;
      case SDL_MOUSEWHEEL: {
        float notches = static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.wheelScrolled(notches);
        break;
      }
      case SDL_FINGERDOWN:
        if (activeFinger_ < 0) {  // the first finger is the pointer
          activeFinger_ = static_cast<long long>(event.tfinger.fingerId);
          // SDL gives finger positions as fractions of the window, so they are scaled by the
          // drawable size and not by toPixels(): 0.5 on a 2560-pixel width is 1280.
          input.pointerPressed({event.tfinger.x * static_cast<float>(drawableWidth_),
                                event.tfinger.y * static_cast<float>(drawableHeight_)},
                               true);
        }
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(event.tfinger.fingerId) == activeFinger_) {
          input.pointerMoved({event.tfinger.x * static_cast<float>(drawableWidth_),
                              event.tfinger.y * static_cast<float>(drawableHeight_)});
        }
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) == activeFinger_) {
          // Only a new touch can become the pointer after this; a second finger already resting on
          // the screen stays ignored until it is lifted and put down again.
          activeFinger_ = -1;
          input.pointerReleased({event.tfinger.x * static_cast<float>(drawableWidth_),
                                 event.tfinger.y * static_cast<float>(drawableHeight_)},
                                true);
        }
        break;
      case SDL_KEYDOWN: input.keyPressed(keyOf(event.key.keysym.sym)); break;
      case SDL_KEYUP: input.keyReleased(keyOf(event.key.keysym.sym)); break;
      case SDL_TEXTINPUT: input.textTyped(event.text.text); break;
      default: break;
    }
  }
  return keepRunning;
}

void SdlPlatform::waitForEvents(double seconds) {
  // The event stays queued for pollEvents; SDL sleeps in the system's wait, not in a polling loop.
  if (!(seconds < 24 * 3600.0)) {
    SDL_WaitEvent(nullptr);
  } else if (seconds > 0) {
    // Rounded up, so 0.0004 s waits 1 ms instead of becoming 0 and returning at once.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
  }
}

double SdlPlatform::now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int SdlPlatform::systemMemoryMB() const { return SDL_GetSystemRAM(); }

RuntimePlatform SdlPlatform::runtimePlatform() const {
  const char* name = SDL_GetPlatform();
  if (std::strcmp(name, "Windows") == 0) return RuntimePlatform::Windows;
  if (std::strcmp(name, "Mac OS X") == 0) return RuntimePlatform::MacOS;
  if (std::strcmp(name, "Android") == 0) return RuntimePlatform::Android;
  if (std::strcmp(name, "iOS") == 0) return RuntimePlatform::IPhone;
  if (std::strcmp(name, "Emscripten") == 0) return RuntimePlatform::Web;
  return RuntimePlatform::Linux;
}

bool SdlPlatform::openLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool SdlPlatform::copyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlPlatform::pastedText() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  // SDL hands over memory that must go back through SDL_free, so the text is copied first.
  std::string copy(text);
  SDL_free(text);
  return copy;
}

void SdlPlatform::setScreenSleepAllowed(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void SdlPlatform::warpPointer(int x, int y) { SDL_WarpMouseInWindow(window_, x, y); }

void SdlPlatform::render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality) {
  gles_->render(frame, gui, quality, drawableWidth_, drawableHeight_);
  damaged_ = false;
  if (captureRequested_) {
    // Read before present(), since the back buffer's contents are undefined after a swap.
    captured_ = gles_->readPixels(drawableWidth_, drawableHeight_);
    captureRequested_ = false;
  }
}

void SdlPlatform::present() { SDL_GL_SwapWindow(window_); }

}  // namespace host
