#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseMenuState.h"
#include "host/Texture.h"

// The credits: one job title and name at a time, changing every `fadeTime`
// seconds of game time.
class CreditState : public MenuStateOf<CreditState> {
 public:
  static constexpr std::string_view kKind = "CreditState";
  host::GameObject* mainMenuGO = nullptr;
  std::shared_ptr<host::Texture> backgroundTexture;
  float fadeTime = 1;
  float m_fadeTime = 0;
  int m_index = 0;
  std::vector<std::string> jobs{"Programmer", "Artist"};
  std::vector<std::string> workers{"The Pocket Chess team", "The Pocket Chess team"};  // one per job

  void start() override;
  void update() override;
  void drawMenu() override;
};
