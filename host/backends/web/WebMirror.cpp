#include "host/backends/web/WebMirror.h"

#include <emscripten.h>

#include <cstdio>

#include "host/Input.h"

// clang-format off
EM_JS(void, pocket_mirror_call, (const char* method, const char* json), {
  if (window.pocketMirror) window.pocketMirror[UTF8ToString(method)](JSON.parse(UTF8ToString(json)));
});
// clang-format on

namespace host {

namespace {

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

void WebMirror::screenChanged(const AccessibleScreen& screen, float pixelRatio) {
  screen_ = screen;
  std::string json = "[";
  for (const AccessibleControl& c : screen.controls()) {
    json += json.size() > 1 ? "," : "";
    json += std::string("{\"kind\":\"") + (c.kind == AccessibleControl::Kind::Button ? "button" : "text") +
            "\",\"name\":" + jsonText(c.name) + ",\"x\":" + number(c.rect.x / pixelRatio) +
            ",\"y\":" + number(c.rect.y / pixelRatio) + ",\"w\":" + number(c.rect.width / pixelRatio) +
            ",\"h\":" + number(c.rect.height / pixelRatio) + ",\"enabled\":" + (c.enabled ? "true" : "false") + "}";
  }
  pocket_mirror_call("screen", (json + "]").c_str());
}

void WebMirror::boardChanged(const std::string& json) { pocket_mirror_call("board", json.c_str()); }

void WebMirror::announce(const std::string& text) { pocket_mirror_call("announce", jsonText(text).c_str()); }

bool WebMirror::feed(Input& input) {
  if (releasing_) {
    input.pointerReleased(at_, false);
    releasing_ = false;
  } else if (!taps_.empty()) {
    at_ = taps_.front();
    taps_.pop_front();
    input.pointerMoved(at_);
    input.pointerPressed(at_, false);
    releasing_ = true;
  }
  return releasing_ || !taps_.empty();
}

}  // namespace host
