#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseMenuState.h"
#include "host/Texture.h"

// A paged grid of level buttons: levelsPerRow rows of levelsPerCol buttons a
// page. Level n loads the scene with build index n once it is unlocked, or
// calls playLevel(n) when that is set.
class StageSelect : public MenuStateOf<StageSelect> {
 public:
  static constexpr std::string_view kKind = "StageSelect";
  host::Vec2 offset;
  host::GameObject* mainMenuGO = nullptr;
  std::shared_ptr<host::Texture> backgroundTexture;
  int levelsPerRow = 3;
  int levelsPerCol = 4;
  int m_maxPages = 0;
  int m_page = 0;
  int maxLevels = 30;
  std::string stageSelectSTR = "Stage Select";
  std::string levelPrefix = "Level ";
  std::string mainMenuButtonSTR = "Main Menu";
  std::string nextPageButtonSTR = ">>";
  std::string prevPageButtonSTR = "<<";
  host::Vec2 levelButtonSize{0.2f, 0.1f};
  host::Vec2 buttonSpaceOffset;
  bool useLevelNames = false;
  std::vector<std::string> levelNames{"Opening Moves", "Middle Game"};
  bool dontLockLevels = false;
  std::function<void(int level)> playLevel;  // empty: the scene of build index n
  std::function<int()> unlockedLevels;       // empty: Misc::getMaxLevel()
  bool showGold = false;                     // the gold total under the title

  void start() override;
  void drawMenu() override;
};
