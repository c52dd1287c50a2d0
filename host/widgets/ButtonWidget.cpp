#include "host/widgets/ButtonWidget.h"

#include "host/Host.h"

namespace host {

bool ButtonWidget::click() {
  GameObject* receiver = host().scene().find(target);
  if (receiver == nullptr || receiver->sendMessage(operation) == 0) {
    host().log().write("Button " + gameObject().name() + ": nothing named '" + target + "' takes '" + operation + "'");
    return false;
  }
  return true;
}

void ButtonWidget::onGUI() {
  Gui& gui = host().gui();
  Rect rect = pixelRect();
  bool wasEnabled = gui.enabled;
  gui.enabled = wasEnabled && interactable;
  Gui::Interaction interaction = gui.interact(rect);
  gui.enabled = wasEnabled;
  Color tint = interaction.held ? pressedColor : color;
  if (!interactable) tint.a *= 0.5f;
  if (image && image->isValid()) {
    // The picture keeps its shape; the whole rectangle still takes the taps.
    gui.drawList().addTexture(image->fittedInto(rect), *image->texture,
                              interaction.held ? Color{0.8f, 0.8f, 0.8f, 1} : Color::white(), image->uv, "Button");
  } else {
    gui.drawList().addRect(rect, tint, "Button");
  }
  if (interaction.clicked) click();
}

}  // namespace host
