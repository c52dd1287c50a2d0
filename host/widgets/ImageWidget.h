#pragma once

#include <memory>

#include "host/Color.h"
#include "host/Sprite.h"
#include "host/widgets/Widget.h"

namespace host {

// A picture (drawn in its own proportions, centred in the widget's rectangle)
// or a plain coloured panel (the game's menu and promotion panels).
class ImageWidget : public ComponentOf<ImageWidget, Widget> {
 public:
  static constexpr std::string_view kKind = "Image";

  std::shared_ptr<Sprite> sprite;  // none: a panel of `color`
  Color color = Color::white();
  // A panel of `color` drawn as a card: the design's corners and a shadow under it.
  bool card = false;

  void onGUI() override;
};

}  // namespace host
