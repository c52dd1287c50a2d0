// The puzzle screen's objects: a title, the rating line, a board of 64 square
// buttons, a message line and Hint, Solution, Next and Back, in a portrait
// (tall) and a landscape (wide) arrangement.
#include "ChessScenes.h"
#include "PuzzleScreen.h"
#include "ScreenLayout.h"
#include "UiParts.h"
#include "host/Camera.h"
#include "host/gui/Design.h"

using namespace host;

void BuildPuzzles(Scene& scene) {
  GameObject& camera = scene.createObject("MenuCamera");
  camera.addComponent<Camera>().background = design::Current().background;
  GameObject& controller = scene.createObject("Puzzles");
  auto& puzzles = controller.addComponent<PuzzleScreen>();
  auto& layout = controller.addComponent<ScreenLayout>();
  layout.wideAspect = 1;

  puzzles.TitleText = &ui::Text(scene, "Title", {0.05f, 0.02f, 0.9f, 0.08f}, "Puzzles", nullptr, 44);
  layout.add(puzzles.TitleText, {0, 0.02f, 1, 0.05f}, {0.62f, 0.04f, 0.36f, 0.08f});
  puzzles.RatingText = &ui::Text(scene, "RatingText", {0.58f, 0.13f, 0.41f, 0.06f}, "", nullptr, 18);
  layout.add(puzzles.RatingText, {0.03f, 0.075f, 0.94f, 0.04f}, {0.58f, 0.13f, 0.41f, 0.06f});

  // A phone's 390x844 sees the tall board square; a 16:9 screen the wide one.
  const Rect tallBoard{0.04f, 0.13f, 0.92f, 0.425f}, wideBoard{0.03f, 0.04f, 0.52f, 0.92f};
  for (int cell = 0; cell < 64; ++cell) {
    const float column = static_cast<float>(cell % 8), row = static_cast<float>(cell / 8);
    auto square = [&](const Rect& board) {
      return Rect{board.x + board.width * column / 8, board.y + board.height * row / 8, board.width / 8,
                  board.height / 8};
    };
    auto made = ui::Button(scene, "Square" + std::to_string(cell), square(wideBoard), "", "Puzzles",
                           "Cell" + std::to_string(cell));
    made.label->fontSize = 56;
    layout.add(made, square(tallBoard), square(wideBoard));
    puzzles.Squares[static_cast<std::size_t>(cell)] = made;
  }

  puzzles.MessageText = &ui::Text(scene, "MessageText", {0.62f, 0.22f, 0.36f, 0.2f}, "", nullptr, 22);
  layout.add(puzzles.MessageText, {0.04f, 0.57f, 0.92f, 0.09f}, {0.62f, 0.22f, 0.36f, 0.2f});
  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* operation) {
    layout.add(ui::Button(scene, name, wide, label, "Puzzles", operation), tall, wide);
  };
  button("HintButton", {0.04f, 0.68f, 0.44f, 0.07f}, {0.62f, 0.46f, 0.17f, 0.1f}, "Hint", "Hint");
  button("SolutionButton", {0.52f, 0.68f, 0.44f, 0.07f}, {0.81f, 0.46f, 0.17f, 0.1f}, "Solution", "Solution");
  button("NextButton", {0.04f, 0.78f, 0.44f, 0.07f}, {0.62f, 0.6f, 0.17f, 0.1f}, "Next", "Next");
  button("EndgameButton", {0.04f, 0.88f, 0.44f, 0.07f}, {0.62f, 0.74f, 0.17f, 0.1f}, "Endgame", "Endgame");
  button("BackButton", {0.52f, 0.78f, 0.44f, 0.07f}, {0.81f, 0.6f, 0.17f, 0.1f}, "Back", "Back");
}
