// The review screen's objects: the flat board with its evaluation bar, the
// stepping buttons, the move and its verdict, the progress and the summary.
#include "ChessScenes.h"
#include "PieceArt.h"
#include "ReviewScreen.h"
#include "ScreenLayout.h"
#include "UiParts.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

void BuildReview(Scene& scene) {
  GameObject& camera = scene.createObject("MenuCamera");
  camera.addComponent<Camera>().background = design::Current().background;
  GameObject& controller = scene.createObject("Review");
  auto& review = controller.addComponent<ReviewScreen>();
  auto& layout = controller.addComponent<ScreenLayout>();
  layout.wideAspect = 1;
  review.BoardRect = {0.08f, 0.1f, 0.52f, 0.78f};
  review.TallBoardRect = {0.1f, 0.07f, 0.86f, 0.49f};
  review.PieceSprites = piece_art::Sprites(scene.host().fonts());

  auto& title = ui::Text(scene, "Title", {0, 0.01f, 1, 0.07f}, "Review", nullptr, 44);
  layout.add(&title, {0, 0.01f, 1, 0.05f}, {0, 0.01f, 1, 0.07f});

  review.BarBlack = &ui::Panel(scene, "EvaluationBar", {}, Color::rgb(0x202020));
  review.BarWhite = &ui::Panel(scene, "EvaluationBarWhite", {}, Color::rgb(0xf4f4f4));
  for (int index = 0; index < 64; ++index) {
    review.Squares[static_cast<std::size_t>(index)] =
        &ui::Panel(scene, "Square" + std::to_string(index), {}, Color::white());
  }
  for (int index = 0; index < 64; ++index) {
    review.Pieces[static_cast<std::size_t>(index)] =
        &ui::Panel(scene, "Piece" + std::to_string(index), {}, Color::white());
  }

  review.MoveText = &ui::Text(scene, "MoveText", {0.64f, 0.1f, 0.34f, 0.07f}, "", nullptr, 26);
  layout.add(review.MoveText, {0.04f, 0.57f, 0.92f, 0.04f}, {0.64f, 0.1f, 0.34f, 0.07f});
  review.VerdictText = &ui::Text(scene, "VerdictText", {0.64f, 0.18f, 0.34f, 0.14f}, "", nullptr, 22);
  layout.add(review.VerdictText, {0.04f, 0.61f, 0.92f, 0.07f}, {0.64f, 0.18f, 0.34f, 0.14f});
  review.ProgressText = &ui::Text(scene, "ProgressText", {0.64f, 0.33f, 0.34f, 0.05f}, "", nullptr, 20);
  layout.add(review.ProgressText, {0.04f, 0.68f, 0.92f, 0.03f}, {0.64f, 0.33f, 0.34f, 0.05f});
  review.SummaryText = &ui::Text(scene, "SummaryText", {0.64f, 0.39f, 0.34f, 0.12f}, "", nullptr, 18);
  layout.add(review.SummaryText, {0.04f, 0.71f, 0.92f, 0.07f}, {0.64f, 0.39f, 0.34f, 0.12f});

  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* operation) {
    auto made = ui::Button(scene, name, wide, label, "Review", operation);
    layout.add(made, tall, wide);
  };
  button("FirstButton", {0.04f, 0.8f, 0.21f, 0.07f}, {0.64f, 0.55f, 0.16f, 0.09f}, "Start", "First");
  button("PreviousButton", {0.275f, 0.8f, 0.21f, 0.07f}, {0.82f, 0.55f, 0.16f, 0.09f}, "Previous", "Previous");
  button("NextButton", {0.51f, 0.8f, 0.21f, 0.07f}, {0.64f, 0.66f, 0.16f, 0.09f}, "Next", "Next");
  button("LastButton", {0.745f, 0.8f, 0.21f, 0.07f}, {0.82f, 0.66f, 0.16f, 0.09f}, "End", "Last");
  button("BackButton", {0.3f, 0.9f, 0.4f, 0.07f}, {0.64f, 0.8f, 0.34f, 0.09f}, "Back", "Back");
}
