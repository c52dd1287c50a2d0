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

// Widgets built later lie over earlier ones, so the order of creation matters: rim, black bar,
// white bar, squares, pieces, arrow. Those given an empty rectangle are placed by
// ReviewScreen::LayOutBoard, except the white bar, which ReviewScreen::Show sizes from the
// evaluation; the rest take a tall and a wide place from the ScreenLayout.
void BuildReview(Scene& scene) {
  GameObject& camera = scene.createObject("MenuCamera");
  camera.addComponent<Camera>().background = design::Current().background;
  GameObject& controller = scene.createObject("Review");
  auto& review = controller.addComponent<ReviewScreen>();
  auto& layout = controller.addComponent<ScreenLayout>();
  // Has to agree with LayOutBoard, which takes BoardRect as soon as the width exceeds the height;
  // a different threshold could pair the wide board with the tall text and buttons.
  layout.wideAspect = 1;
  // The margin to the left of the board is needed: LayOutBoard puts the evaluation bar there,
  // outside this rectangle.
  review.BoardRect = {0.06f, 0.1f, 0.5f, 0.86f};
  review.TallBoardRect = {0.1f, 0.055f, 0.86f, 0.4f};
  review.PieceSprites = piece_art::Sprites(scene.host().fonts());

  auto& title = ui::Text(scene, "Title", {0, 0.01f, 1, 0.07f}, "Review", nullptr, 44);
  title.accessibleRole.kind = AccessibleRole::Kind::Heading;
  layout.add(&title, {0, 0.01f, 1, 0.05f}, {0, 0.01f, 1, 0.07f});

  // A grey rim keeps the bar apart from either theme's screen, whichever side leads.
  review.BarFrame = &ui::Panel(scene, "EvaluationBarFrame", {}, ReviewScreen::kBarFrameColor);
  review.BarBlack = &ui::Panel(scene, "EvaluationBar", {}, Color::rgb(0x202020));
  // Covers the bar's whole length; the white panel made next is drawn over its lower part, so only
  // White's share ever needs resizing.
  review.BarWhite = &ui::Panel(scene, "EvaluationBarWhite", {}, Color::rgb(0xf4f4f4));
  for (int index = 0; index < 64; ++index) {
    review.Squares[static_cast<std::size_t>(index)] =
        &ui::Panel(scene, "Square" + std::to_string(index), {}, Color::white());
  }
  for (int index = 0; index < 64; ++index) {
    review.Pieces[static_cast<std::size_t>(index)] =
        &ui::Panel(scene, "Piece" + std::to_string(index), {}, Color::white());
  }

  // Over the pieces: the better move's arrow, placed with the board.
  review.Arrow = &ui::Panel(scene, "BetterMoveArrow", {}, Color::white());
  // Hidden until ReviewScreen::ShowPictures finds a verdict with a better move for the shown ply.
  review.Arrow->gameObject().setActive(false);

  // Each part's place on a tall screen, then on a wide one.
  auto text = [&](const char* name, Rect tall, Rect wide, float size) {
    TextWidget& made = ui::Text(scene, name, wide, "", nullptr, size);
    layout.add(&made, tall, wide);
    return &made;
  };
  review.MoveText = text("MoveText", {0.04f, 0.52f, 0.92f, 0.03f}, {0.575f, 0.08f, 0.405f, 0.06f}, 24);
  review.VerdictText = text("VerdictText", {0.04f, 0.55f, 0.92f, 0.055f}, {0.575f, 0.14f, 0.405f, 0.11f}, 20);
  review.Graph = &ui::Panel(scene, "EvaluationGraph", {}, Color::white());
  // The texture is not made here: ShowPictures creates it at the pixel size this place turns out
  // to have.
  layout.add(review.Graph, {0.04f, 0.465f, 0.92f, 0.05f}, {0.575f, 0.26f, 0.405f, 0.11f});
  review.ProgressText = text("ProgressText", {0.04f, 0.605f, 0.92f, 0.025f}, {0.575f, 0.375f, 0.405f, 0.04f}, 18);
  review.SummaryText = text("SummaryText", {0.04f, 0.63f, 0.92f, 0.08f}, {0.575f, 0.415f, 0.405f, 0.1f}, 16);
  review.MoveListPanel = &ui::Panel(scene, "MoveListPanel", {}, design::Current().surface);
  layout.add(review.MoveListPanel, {0.04f, 0.715f, 0.92f, 0.065f}, {0.575f, 0.525f, 0.405f, 0.14f});

  // The keys are the ones the screen takes natively, named for the page's mirror.
  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* operation,
                    const char* keys) {
    // "Review" is the name of the controller object above, and the operation must be one of the
    // words ReviewScreen::receiveMessage compares, or the press does nothing.
    auto made = ui::Button(scene, name, wide, label, "Review", operation);
    made.button->accessibleRole.keys = keys;
    layout.add(made, tall, wide);
    return made;
  };
  button("FirstButton", {0.04f, 0.79f, 0.21f, 0.06f}, {0.575f, 0.68f, 0.094f, 0.09f}, "Start", "First", "Home ArrowUp");
  button("PreviousButton", {0.275f, 0.79f, 0.21f, 0.06f}, {0.679f, 0.68f, 0.094f, 0.09f}, "Previous", "Previous",
         "ArrowLeft");
  button("NextButton", {0.51f, 0.79f, 0.21f, 0.06f}, {0.783f, 0.68f, 0.094f, 0.09f}, "Next", "Next", "ArrowRight");
  button("LastButton", {0.745f, 0.79f, 0.21f, 0.06f}, {0.886f, 0.68f, 0.094f, 0.09f}, "End", "Last", "End ArrowDown");
  button("BackButton", {0.04f, 0.87f, 0.44f, 0.065f}, {0.575f, 0.8f, 0.1975f, 0.09f}, "Back", "Back", "");
  // The screen keeps the game object, not the button, because it switches the whole thing off on
  // positions without a legal move.
  review.PlayFromHereButton = &button("PlayFromHereButton", {0.52f, 0.87f, 0.44f, 0.065f},
                                      {0.7825f, 0.8f, 0.1975f, 0.09f}, "Play from here", "PlayFromHere", "")
                                   .button->gameObject();
}
