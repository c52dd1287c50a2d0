#include "host/widgets/ButtonWidget.h"

#include "host/Host.h"
#include "host/widgets/TextWidget.h"

namespace host {

bool ButtonWidget::click() {
  GameObject* receiver = host().scene().find(target);
  if (receiver == nullptr || receiver->sendMessage(operation) == 0) {
    host().log().write("Button " + gameObject().name() + ": nothing named '" + target + "' takes '" + operation + "'");
    return false;
  }
  return true;
}

std::string ButtonWidget::spokenName() const {
  if (!accessibleName.empty()) return accessibleName;
  for (GameObject* child : gameObject().children()) {
    auto* label = child->getComponent<TextWidget>();
    if (label != nullptr && !label->text.empty()) return label->text;
  }
  return gameObject().name();
}

void ButtonWidget::onGUI() {
  Gui& gui = host().gui();
  Rect rect = pixelRect();
  bool wasEnabled = gui.enabled;
  gui.enabled = wasEnabled && interactable;
  Gui::Interaction interaction = gui.interact(rect);
  gui.enabled = wasEnabled;
  // Behind an open dialog a button is out of the keyboard's walk.
  const void* dialog = gui.dialog();
  bool inDialog = dialog == nullptr;
  for (const GameObject* o = &gameObject(); o != nullptr && !inDialog; o = o->parent()) inDialog = o == dialog;
  gui.accessible().addButton(rect, spokenName(), interactable, !inDialog, accessibleRole);
  // Only a press the button was there for is its own: a tap that opened a panel
  // must not also press the button that the panel shows under the finger.
  const Input& input = host().input();
  long frame = host().time().frameCount;
  if (input.pointerPressedThisFrame()) armed_ = shownFrame_ == frame - 1 && rect.contains(input.pressPosition());
  shownFrame_ = frame;
  Color tint = interaction.held ? pressedColor : color;
  if (!interactable) tint.a *= 0.5f;
  const float shown = opacity();
  tint.a *= shown;
  // The frame draws this image after the GUI pass; a click below may replace it.
  drawn_ = image;
  if (image && image->isValid()) {
    // The picture keeps its shape; the whole rectangle still takes the taps.
    gui.drawList().addTexture(image->fittedInto(rect), *image->texture,
                              interaction.held ? Color{0.8f, 0.8f, 0.8f, shown} : Color{1, 1, 1, shown}, image->uv,
                              "Button");
  } else {
    if (rounded) {
      // Held down, it sinks to the screen: no shadow, at once.
      float elevation = interaction.held ? 0 : gui.scaled(design::shape::kButtonElevation);
      gui.drawList().addRaised(rect, tint, "Button", gui.cornerRadius(), elevation);
    } else {
      gui.drawList().addRect(rect, tint, "Button");
    }
  }
  bool keyed = gui.keyboardButton(rect, interactable, inDialog, tint);
  if ((interaction.clicked && armed_) || keyed) click();
  if (!input.pointerHeld()) armed_ = false;
}

}  // namespace host
