/*
 * Describes the current screen as one JSON object that a test can read: scene, size, frame counts,
 * visible buttons and drawn texts, with a part for a running game and one for the review when they
 * are there. Places and sizes are divided by pixelRatio, so they are in CSS pixels. Nothing is
 * kept between calls; each one walks the scene again.
 */
#include "TestHook.h"

#include <cstdio>

#include "GamePlay.h"
#include "ReviewScreen.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Renderers.h"
#include "host/backends/web/JsonText.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

namespace {

std::string squareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }

// What the piece object shows: "WhitePawn" and the like, empty when nothing.
std::string drawnPiece(const host::GameObject& piece) {
  // A piece with a sprite renderer is judged by that alone: if it is disabled, the answer is empty
  // and the mesh is not looked at.
  if (auto* sprite = piece.getComponent<host::SpriteRenderer>()) {
    return sprite->enabled() && sprite->sprite ? sprite->sprite->name : "";
  }
  auto* mesh = piece.getComponent<host::MeshRenderer>();
  auto* filter = piece.getComponent<host::MeshFilter>();
  if (mesh == nullptr || !mesh->enabled() || filter == nullptr || !filter->mesh || !mesh->material) return "";
  // The colour comes from the material's name and the kind from the mesh's. A name that does not
  // begin with White counts as Black.
  std::string colour = mesh->material->name.rfind("White", 0) == 0 ? "White" : "Black";
  std::string kind = filter->mesh->name();
  // The shift needs a lower-case first letter: p, 112, becomes 112 - 97 + 65 = 80, P, so pawn
  // turns into Pawn.
  if (!kind.empty()) kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
  return colour + kind;
}

}  // namespace

std::string TestState(host::Host& game, float pixelRatio, const std::vector<std::string>& drawnTexts) {
  host::Scene& scene = game.scene();
  auto css = [pixelRatio](float pixels) { return host::json::Number(pixels / pixelRatio); };
  // A scene not yet through a frame has its widgets where they were built, not
  // where this screen's layout puts them: it is reported as not there yet.
  std::string json = "{\"scene\":" + host::json::Text(scene.started() ? game.scenes().currentName() : "");
  json += ",\"width\":" + css(static_cast<float>(game.screenWidth()));
  json += ",\"height\":" + css(static_cast<float>(game.screenHeight()));
  // An idle page runs no frames: a test reads both counts before and after a rest.
  json += ",\"framesRun\":" + std::to_string(game.time().frameCount);
  json += ",\"framesDrawn\":" + std::to_string(game.framesDrawn());

  json += ",\"buttons\":[";
  bool first = true;
  for (const auto& object : scene.objects()) {
    // An object under an inactive parent is skipped too, so a button on a closed panel is not
    // listed.
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    auto* button = object->getComponent<host::ButtonWidget>();
    if (button == nullptr || !button->enabled()) continue;
    // Only direct children are searched, and the last one with a text gives the label. Without one
    // it stays empty.
    std::string label;
    for (host::GameObject* child : object->children()) {
      if (auto* text = child->getComponent<host::TextWidget>()) label = text->text;
    }
    host::Rect r = button->pixelRect();
    std::string image = button->image ? button->image->name : "";
    // The std::string is needed because two plain character pointers cannot be added.
    json += (first ? "" : ",") + std::string("{\"name\":") + host::json::Text(object->name()) +
            ",\"label\":" + host::json::Text(label) + ",\"image\":" + host::json::Text(image) + ",\"x\":" + css(r.x) +
            ",\"y\":" + css(r.y) + ",\"w\":" + css(r.width) + ",\"h\":" + css(r.height) + "}";
    first = false;
  }
  json += "]";

  host::Camera* camera = game.activeCamera();
  host::GameObject* controller = scene.find("GamePlay");
  GamePlay* play = controller != nullptr ? controller->getComponent<GamePlay>() : nullptr;
  // Without a camera or a running game these keys are absent, not empty, so a reader has to test
  // for them.
  if (camera != nullptr && play != nullptr && play->engine()) {
    host::Vec2 screen{static_cast<float>(game.screenWidth()), static_cast<float>(game.screenHeight())};
    std::string squares, pieces;
    for (int i = 0; i < 64; ++i) {
      host::GameObject* square = scene.find(std::to_string(i));
      // A missing square is left out together with its piece, and the rest are still reported.
      if (square == nullptr) continue;
      host::Vec2 at = camera->worldToScreenPoint(square->worldPosition(), screen);
      squares +=
          (squares.empty() ? "" : ",") + host::json::Text(squareName(i)) + ":[" + css(at.x) + "," + css(at.y) + "]";
      host::GameObject* piece = play->PieceObject(i);
      std::string shown = piece != nullptr ? drawnPiece(*piece) : "";
      // Empty squares get no entry, so pieces lists just what is visibly drawn.
      if (!shown.empty())
        pieces += (pieces.empty() ? "" : ",") + host::json::Text(squareName(i)) + ":" + host::json::Text(shown);
    }
    // pieces tells what the screen shows and fen what the engine holds, so a test can compare the
    // two.
    const std::string fen = play->engine()->FEN();
    json += ",\"squares\":{" + squares + "},\"pieces\":{" + pieces + "},\"fen\":" + host::json::Text(fen);
    json += std::string(",\"thinking\":") + (play->ComputerThinking() ? "true" : "false");
  }

  // The review: the ply shown, how far the judging is, and where the graph,
  // the board and each move in the list are.
  host::GameObject* reviewObject = scene.find("Review");
  ReviewScreen* review = reviewObject != nullptr ? reviewObject->getComponent<ReviewScreen>() : nullptr;
  if (review != nullptr) {
    auto rect = [&](const host::Rect& r) {
      return "[" + css(r.x) + "," + css(r.y) + "," + css(r.width) + "," + css(r.height) + "]";
    };
    host::GameObject* graph = scene.find("EvaluationGraph");
    auto* graphWidget = graph != nullptr ? graph->getComponent<host::Widget>() : nullptr;
    // A missing graph is given as a default Rect, so the key is there whenever the review part is.
    json += ",\"review\":{\"ply\":" + std::to_string(review->ShownPly()) +
            ",\"plies\":" + std::to_string(review->Plies()) + ",\"judged\":" + std::to_string(review->Judged()) +
            ",\"board\":" + rect(review->BoardPixels()) +
            ",\"graph\":" + rect(graphWidget != nullptr ? graphWidget->pixelRect() : host::Rect{}) + ",\"moves\":[";
    bool firstMove = true;
    // The list counts moves from 0 and plies count from 1: the entry with index 0 is ply 1.
    for (const auto& [index, box] : review->MoveList().Drawn()) {
      json +=
          (firstMove ? "" : ",") + std::string("{\"ply\":") + std::to_string(index + 1) + ",\"at\":" + rect(box) + "}";
      firstMove = false;
    }
    json += "]}";
  }

  json += ",\"texts\":[";
  // The texts come from the caller and keep their order; an empty list gives an empty array.
  for (std::size_t i = 0; i < drawnTexts.size(); ++i) json += (i ? "," : "") + host::json::Text(drawnTexts[i]);
  return json + "]}";
}
