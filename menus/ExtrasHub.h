#pragma once

#include <string_view>

#include "BaseMenuState.h"

// The first screen of the Extras scene: opens the options and credits in its place, the upgrade shop beside it, and the
// pause screen; comes back by itself whenever no screen is shown (after "Resume").
class ExtrasHub : public MenuStateOf<ExtrasHub> {
 public:
  static constexpr std::string_view kKind = "ExtrasHub";
  host::GameObject* optionsGO = nullptr;
  host::GameObject* creditsGO = nullptr;
  host::GameObject* upgradesGO = nullptr;
  host::GameObject* pauseGO = nullptr;

  void start() override;
  void update() override;
  void onEnterState(const std::string& sid) override;
  void drawMenu() override;

 private:
  void showBeside(host::GameObject* go);
  host::GameObject* m_beside = nullptr;  // the screen shown beside the hub
};
