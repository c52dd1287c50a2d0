/*
 * Turns the screen, the board and announcements into JSON and hands each to a method of the page's
 * window.pocketMirror; without that object the calls do nothing. screenChanged() also keeps the
 * screen, which feed() passes along when it plays the queued taps.
 */
#include "host/backends/web/WebMirror.h"

#include <emscripten.h>

#include <cstdio>

#include "host/backends/web/JsonText.h"

// clang-format off
EM_JS(void, pocket_mirror_call, (const char* method, const char* json), {
  if (window.pocketMirror) window.pocketMirror[UTF8ToString(method)](JSON.parse(UTF8ToString(json)));
});
// clang-format on

namespace host {

namespace {

// Only what differs from a plain control, so the common case stays short.
std::string RoleJson(const AccessibleRole& role) {
  // Each part starts with a comma, as the result is appended behind the fields of an open object.
  std::string json;
  if (role.kind == AccessibleRole::Kind::Heading) json += ",\"role\":\"heading\"";
  if (role.kind == AccessibleRole::Kind::ListItem) json += ",\"role\":\"listitem\",\"list\":" + json::Text(role.list);
  if (role.kind == AccessibleRole::Kind::Status) json += ",\"role\":\"status\"";
  if (role.chosen) json += ",\"chosen\":true";
  if (!role.keys.empty()) json += ",\"keys\":" + json::Text(role.keys);
  return json;
}

}  // namespace

void WebMirror::screenChanged(const AccessibleScreen& screen, float pixelRatio) {
  screen_ = screen;
  std::string json = "[";
  for (const AccessibleControl& c : screen.controls()) {
    // A size of 1 means only the opening bracket is there, so the first control gets no comma.
    json += json.size() > 1 ? "," : "";
    // The page places things in CSS pixels: at a ratio of 2, x 300 is sent as 150.0.
    json += std::string("{\"kind\":\"") + (c.kind == AccessibleControl::Kind::Button ? "button" : "text") +
            "\",\"name\":" + json::Text(c.name) + ",\"x\":" + json::Number(c.rect.x / pixelRatio) +
            ",\"y\":" + json::Number(c.rect.y / pixelRatio) + ",\"w\":" + json::Number(c.rect.width / pixelRatio) +
            ",\"h\":" + json::Number(c.rect.height / pixelRatio) + ",\"enabled\":" + (c.enabled ? "true" : "false") +
            ",\"behind\":" + (c.behindDialog ? "true" : "false") + RoleJson(c.role) + "}";
  }
  pocket_mirror_call("screen", (json + "]").c_str());
}

// The argument goes through unchanged, so it must already be valid JSON, while announce() quotes
// plain text itself.
void WebMirror::boardChanged(const std::string& json) { pocket_mirror_call("board", json.c_str()); }

void WebMirror::announce(const std::string& text) { pocket_mirror_call("announce", json::Text(text).c_str()); }

}  // namespace host
