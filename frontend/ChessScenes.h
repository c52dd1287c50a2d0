#pragma once

#include <string>

#include "host/Scene.h"
#include "host/SceneManager.h"

// The build's two outside links (empty: the main menu hides their buttons).
struct ChessLinks {
  std::string follow;
  std::string moreGames;
};

// Registers the game's scenes: "MainMenu" at build index 0, then stand-ins for
// the menu framework's stages 1 to 30 (each returns to the main menu), then
// "Options" and "MainScene" above 30. Returns the index of "MainMenu".
int RegisterChessScenes(host::SceneManager& scenes, const ChessLinks& links);

void BuildMainMenu(host::Scene& scene, const ChessLinks& links);
void BuildOptions(host::Scene& scene);
void BuildMainScene(host::Scene& scene);
void BuildLibrary(host::Scene& scene);
void BuildPuzzles(host::Scene& scene);
void BuildReview(host::Scene& scene);
