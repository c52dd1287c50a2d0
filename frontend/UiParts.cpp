/*
 * Each builder creates an object in the scene, adds a widget to it and fills in the fields; Button
 * calls Text for its label. Callers get references or plain pointers, not ownership.
 */
#include "UiParts.h"

using namespace host;

namespace ui {

ImageWidget& Panel(Scene& scene, std::string name, Rect fraction, Color color, GameObject* parent) {
  GameObject& object = scene.createObject(std::move(name), parent);
  auto& panel = object.addComponent<ImageWidget>();
  panel.screenFraction = fraction;
  panel.color = color;
  return panel;
}

TextWidget& Text(Scene& scene, std::string name, Rect fraction, std::string text, GameObject* parent,
                 float fontSize) {
  GameObject& object = scene.createObject(std::move(name), parent);
  auto& widget = object.addComponent<TextWidget>();
  widget.screenFraction = fraction;
  widget.text = std::move(text);
  widget.fontSize = fontSize;
  return widget;
}

LabelledButton Button(Scene& scene, std::string name, Rect fraction, std::string label, std::string target,
                      std::string operation, GameObject* parent) {
  // Copied, not moved, since the label's name is made from it below: "Play" gives "PlayText".
  GameObject& object = scene.createObject(name, parent);
  auto& button = object.addComponent<ButtonWidget>();
  button.screenFraction = fraction;
  button.bind(std::move(target), std::move(operation));
  // Takes the button's own rectangle, as fractions are of the screen, not of the parent.
  TextWidget& text = Text(scene, name + "Text", fraction, std::move(label), &object, 26);
  return {&button, &text};
}

}  // namespace ui
