#pragma once

#include <functional>
#include <string>

#include "BaseMenuState.h"
#include "GUIHelper.h"
#include "HostTestSupport.h"
#include "host/Host.h"

namespace menus_test {

// A screen with a number of buttons that records which were pressed.
class ButtonScreen : public MenuStateOf<ButtonScreen> {
 public:
  static constexpr std::string_view kKind = "ButtonScreen";
  int buttons = 3;
  std::vector<int> pressed;
  void drawMenu() override {
    beginDrawing();
    for (int i = 0; i < buttons; ++i) {
      if (addButton(GUIHelper::screenRect(0.1f, 0.1f + 0.15f * static_cast<float>(i), 0.3f, 0.1f),
                    gameObject().name() + " button " + std::to_string(i))) {
        pressed.push_back(i);
      }
    }
  }
};

// A headless host with an empty scene already loaded, fake clock 1/60 s per frame.
struct MenuHost {
  host::testing::HeadlessHost h{1280, 720};
  MenuHost() {
    h.loadScene("Menus", [](host::Scene&) {});
  }
  host::Host& host() { return *h.host; }
  host::Scene& scene() { return h.host->scene(); }
  template <class T>
  T& screen(const std::string& name) {
    host::GameObject& object = scene().createObject(name);
    T& state = object.addComponent<T>();
    object.localPosition = state.startPos;
    return state;
  }
  const host::DrawRecord& frame() { return h.frame(); }
  void frames(int n) { h.frames(n); }
  // Taps the centre of the first text drawn that reads `text`; false when none is drawn.
  bool tapText(const std::string& text) {
    const auto* found = h.platform.lastFrame().findText(text);
    if (found == nullptr) return false;
    h.platform.tap({found->rect.x + found->rect.width / 2, found->rect.y + found->rect.height / 2});
    return true;
  }
};

}  // namespace menus_test
