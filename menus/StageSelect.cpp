/*
 * Draws one page of level buttons at a time and starts the level that is tapped. The start step
 * counts the pages, and drawMenu then works out the page's first level from m_page, draws the
 * grid, and moves m_page with the two pager buttons. A tap ends in playLevel when that is set,
 * otherwise in a scene load.
 */
#include "StageSelect.h"

#include "GUIHelper.h"
#include "Globals.h"
#include "Misc.h"
#include "host/Host.h"

// Adds pages until they cover the levels: 30 levels at 12 a page pass 12 and 24 and stop at 36, so
// 3 pages. A larger m_maxPages set beforehand stays.
void StageSelect::start() {
  int perPage = levelsPerRow * levelsPerCol;
  // An empty grid would never cover the levels; it keeps the pages it has.
  if (maxLevels <= 0 || levelsPerRow <= 0 || levelsPerCol <= 0) return;
  while (static_cast<long long>(m_maxPages) * perPage < maxLevels) ++m_maxPages;
}

void StageSelect::drawMenu() {
  host::Vec3 p = beginDrawing();
  float left = p.x + offset.x, a = p.y + offset.y, left2 = left + 0.05f;
  host::Gui& gui = host().gui();
  if (backgroundTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backgroundTexture.get());
  gui.box(GUIHelper::screenRect(left, a - 0.1f, 0.9f, 0.725f), "");
  std::string title = stageSelectSTR;
  if (showGold) title += "\nGold:" + std::to_string(Globals::getTotalScore(0));
  gui.box(GUIHelper::screenRect(left, a - 0.1f, 0.9f, 0.725f), title);

  int maxLevel = unlockedLevels ? unlockedLevels() : Misc::getMaxLevel();
  // Pages count from 0 and levels from 1: page 2 of a 3 by 4 grid starts at 4 * 2 * 3 + 1 = 25,
  // and with 30 levels its last row stays empty.
  int n = levelsPerCol * m_page * levelsPerRow + 1;
  for (int i = 0; i < levelsPerRow; ++i) {
    for (int j = 0; j < levelsPerCol && n <= maxLevels; ++j) {
      std::string text = levelPrefix + std::to_string(n);
      if (useLevelNames && n - 1 < static_cast<int>(levelNames.size()))
        text = levelNames[static_cast<std::size_t>(n - 1)];
      host::Rect r = GUIHelper::screenRect(left2 + (levelButtonSize.x + buttonSpaceOffset.x) * static_cast<float>(j),
                                           a + (levelButtonSize.y + buttonSpaceOffset.y) * static_cast<float>(i),
                                           levelButtonSize.x, levelButtonSize.y);
      bool unlocked = maxLevel >= n || dontLockLevels;
      gui.enabled = unlocked;
      // A locked level fired from the keyboard does nothing either.
      if (addButton(r, text) && unlocked) {
        if (playLevel) {
          playLevel(n);
        } else {
          host().loadScene(n);
        }
      }
      // The flag belongs to the shared gui, so a locked last level would otherwise disable the
      // pager and menu buttons too.
      gui.enabled = true;
      n += 1;
    }
  }
  if (m_maxPages > 1) {
    if (addButton(GUIHelper::screenRect(left2, a + 0.325f, 0.15f, 0.1f), prevPageButtonSTR)) {
      // Steps back from the first page wrap to the last.
      m_page = m_page <= 0 ? m_maxPages - 1 : m_page - 1;
    }
    if (addButton(GUIHelper::screenRect(left + 0.7f, a + 0.325f, 0.15f, 0.1f), nextPageButtonSTR)) {
      m_page = m_page >= m_maxPages - 1 ? 0 : m_page + 1;
    }
  }
  if (addButton(GUIHelper::screenRect(left + 0.3f, a + 0.45f, 0.3f, 0.1f), mainMenuButtonSTR)) swapObjects(mainMenuGO);
}
