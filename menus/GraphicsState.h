#pragma once

#include "BaseMenuState.h"

// The graphics sub-screen: shows the host's quality level and steps it up or down.
class GraphicsState : public MenuStateOf<GraphicsState> {
 public:
  static constexpr std::string_view kKind = "GraphicsState";
  void drawMenu() override;
};
