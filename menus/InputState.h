#pragma once

#include <string>
#include <vector>

#include "BaseMenuState.h"

// The input sub-screen: lists the controls, one a line.
class InputState : public MenuStateOf<InputState> {
 public:
  static constexpr std::string_view kKind = "InputState";
  std::vector<std::string> controls{"Roll: WASD or arrow keys", "Space: Jump"};
  std::string m_controls;

  void start() override;
  void drawMenu() override;
};
