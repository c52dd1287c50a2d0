#pragma once

#include <memory>
#include <string>

#include "host/Color.h"
#include "host/Rect.h"
#include "host/Scene.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/ImageWidget.h"
#include "host/widgets/TextWidget.h"

// Small builders for the screens' retained widgets; rectangles in fractions of the screen.
namespace ui {

host::ImageWidget& Panel(host::Scene& scene, std::string name, host::Rect fraction, host::Color color,
                         host::GameObject* parent = nullptr);
// A panel that stands over the screen (a menu, a card, a question): rounded, with a shadow.
host::ImageWidget& Card(host::Scene& scene, std::string name, host::Rect fraction, host::Color color,
                        host::GameObject* parent = nullptr);
host::TextWidget& Text(host::Scene& scene, std::string name, host::Rect fraction, std::string text,
                       host::GameObject* parent = nullptr, float fontSize = 28);
struct LabelledButton {
  host::ButtonWidget* button;
  host::TextWidget* label;  // on a child object named "<name>Text"
};
// The icon drawn before a button's words, by the button's object name; empty: none.
std::string_view IconFor(std::string_view buttonName);
// A button that sends `operation` to the object `target`, with its icon.
LabelledButton Button(host::Scene& scene, std::string name, host::Rect fraction, std::string label, std::string target,
                      std::string operation, host::GameObject* parent = nullptr);

}  // namespace ui
