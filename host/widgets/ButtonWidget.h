#pragma once

#include <memory>
#include <string>

#include "host/Color.h"
#include "host/Sprite.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/Design.h"
#include "host/widgets/Widget.h"

namespace host {

// A button whose image can be set, bound to an operation by name: a click sends
// the message `operation` to the object named `target` (so the binding survives
// copies and scene rebuilds). Its label is usually a TextWidget on a child object.
class ButtonWidget : public ComponentOf<ButtonWidget, Widget> {
 public:
  static constexpr std::string_view kKind = "Button";

  std::shared_ptr<Sprite> image;            // none: a plain panel of `color`
  Color color = design::Current().control;  // the theme at the button's making
  Color pressedColor = design::Current().controlPressed;
  std::string target;     // object name
  std::string operation;  // message name, e.g. "NewGame"
  bool interactable = true;
  bool rounded = true;  // false: a square of a board (edge to edge with its neighbours)
  // What a screen reader calls the button; empty: its label (a child's text),
  // else its object's name.
  std::string accessibleName;
  AccessibleRole accessibleRole;  // a list's item, the keys that press it

  void bind(std::string targetObject, std::string operationName) {
    target = std::move(targetObject);
    operation = std::move(operationName);
  }
  // Runs the bound operation now (what a click does); false when nothing took it.
  bool click();

  void onGUI() override;

 private:
  std::string spokenName() const;
  long shownFrame_ = -2;           // the last frame that drew the button
  bool armed_ = false;             // the pointer went down on it while it was shown
  std::shared_ptr<Sprite> drawn_;  // kept until the frame that draws it is rendered
};

}  // namespace host
