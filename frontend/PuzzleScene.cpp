// The puzzle screen's objects: the game's board (cameras, squares, marks and
// pieces), the status line with the puzzle's theme, each side's name, Back,
// Solution and Hint where the game has Menu, Undo and Hint, the rating with
// Next and Endgame where the game lists its moves, and the promotion chooser;
// placed as the game screen is (GameScreenLayout).
#include "BoardScene.h"
#include "ChessScenes.h"
#include "GameScreenLayout.h"
#include "PuzzleScreen.h"
#include "UiParts.h"

using namespace host;

void BuildPuzzles(Scene& scene) {
  GameObject& controller = scene.createObject("Puzzles");
  auto& puzzles = controller.addComponent<PuzzleScreen>();
  GameSceneContent content;
  auto& fit = BuildBoardScene(scene, controller, content);
  auto& around = controller.addComponent<GameScreenLayout>();
  around.fit = &fit;
  content.Layout = &around;

  puzzles.MessageText = &ui::Text(scene, "MessageText", {}, "", nullptr, 30);
  around.status = puzzles.MessageText;
  puzzles.ThemeText = &ui::Text(scene, "ThemeText", {}, "", nullptr, 26);
  around.turnState = puzzles.ThemeText;
  around.menu = ui::Button(scene, "BackButton", {}, "Back", "Puzzles", "Back");
  around.undo = ui::Button(scene, "SolutionButton", {}, "Solution", "Puzzles", "Solution");
  around.hint = ui::Button(scene, "HintButton", {}, "Hint", "Puzzles", "Hint");
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    const std::string colour = side == ChessPieceColor::White ? "White" : "Black";
    auto& name = ui::Text(scene, colour + "NameText", {}, colour, nullptr, 24);
    name.alignment = TextAnchor::MiddleLeft;
    name.wordWrap = false;
    around.sides[static_cast<std::size_t>(side)] = {&name, nullptr};
  }
  puzzles.RatingText = &ui::Text(scene, "RatingText", {}, "", nullptr, 22);
  puzzles.NextButton = ui::Button(scene, "NextPuzzleButton", {}, "Next", "Puzzles", "Next");
  puzzles.EndgameButton = ui::Button(scene, "EndgameButton", {}, "Endgame", "Puzzles", "Endgame");
  BuildPromotionPanel(scene, content, "Puzzles");
  puzzles.SetSceneContent(std::move(content));
}
