/*
 * Turns an engine's position into what the scene's board objects show, frame by frame. Rebuild
 * makes the 64 piece objects and ShowView picks the camera and places the letters; both must be
 * given the same view and side, because the stored flags decide which renderer later calls look
 * for on a piece. Draw then copies the position out of the engine, lets the motion follow the last
 * move, and passes the result on to the pieces and then the marks. The scene objects, meshes and
 * materials belong to the content held by reference, which must outlive the view.
 */
#include "BoardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BoardSquares.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Renderers.h"
#include "host/gui/Design.h"

using namespace host;

namespace {
constexpr float kSpriteHeight = 0.005f;  // the 2D pieces lie just above the marks
constexpr float kSpriteScale = 0.036f;   // the glyph covers about three quarters of a square

// Shows or hides one mark in a single call. A null material hides it, and a null sprite keeps the
// one it already has.
void Tint(GameObject* mark, bool shown, const std::shared_ptr<Material>& material,
          const std::shared_ptr<Sprite>& sprite = nullptr) {
  if (mark == nullptr) return;
  auto* renderer = mark->getComponent<SpriteRenderer>();
  if (renderer == nullptr) return;
  shown = shown && material != nullptr;
  renderer->setEnabled(shown);
  if (!shown) return;
  renderer->color = material->color;
  if (sprite) renderer->sprite = sprite;
}

// Keeps the mark's own height, which sets its place in the stack of flat marks. A negative square
// leaves the mark where it was; the caller hides it through Tint.
void PlaceOn(GameObject* mark, int square) {
  if (mark == nullptr || square < 0) return;
  Vec3 c = SquareCentre(square);
  mark->localPosition = {c.x, mark->localPosition.y, c.z};
}
}  // namespace

void BoardView::Rebuild(Scene& scene, bool twoD, bool humanBlack) {
  twoD_ = twoD;
  humanBlack_ = humanBlack;
  if (content_.Pieces != nullptr) {
    // Walks a copy of the child list, since destroying a child may change the list being walked.
    for (GameObject* child : std::vector<GameObject*>(content_.Pieces->children())) scene.destroy(*child);
  }
  pieces3D_ = {};
  for (int n = 0; n < 64; ++n) {
    GameObject& piece = scene.createObject(std::string("p").append(std::to_string(n)), content_.Pieces);
    pieces3D_[static_cast<std::size_t>(n)] = &piece;
    Vec3 c = SquareCentre(n);
    if (twoD) {
      piece.addComponent<SpriteRenderer>();
      piece.localPosition = {c.x, kSpriteHeight, c.z};
      // Turned with Black's camera, so the figures stand upright for a player on that side.
      piece.localEulerAngles = {90, humanBlack ? -180.0f : 0.0f, 0};
      piece.localScale = {kSpriteScale, kSpriteScale, kSpriteScale};
    } else {
      // The mesh and material stay unset until Set3DPiece fills them at the next Draw.
      piece.addComponent<MeshFilter>();
      piece.addComponent<MeshRenderer>();
      piece.localPosition = c;
      piece.localEulerAngles = {270, 0, 0};
      piece.localScale = {1, 1, 1};
    }
  }
}

// Leaves the pieces alone: going between 2D and 3D also needs Rebuild, as a sprite piece has no
// mesh parts and the other way round.
void BoardView::ShowView(bool twoD, bool humanBlack) {
  twoD_ = twoD;
  humanBlack_ = humanBlack;
  const GameSceneContent& c = content_;
  // All four go off first, so that just the chosen one is left active.
  for (Camera* camera : {c.Camera3dWhite, c.Camera3dBlack, c.Camera2dWhite, c.Camera2dBlack}) {
    if (camera != nullptr) camera->gameObject().setActive(false);
  }
  Camera* active =
      twoD ? (humanBlack ? c.Camera2dBlack : c.Camera2dWhite) : (humanBlack ? c.Camera3dBlack : c.Camera3dWhite);
  if (active != nullptr) active->gameObject().setActive(true);
  // Reads both flags, so it has to come after they are set above.
  PlaceCoordinates();
  Show3DObjects(!twoD);
}

void BoardView::Show3DObjects(bool shown) {
  for (GameObject* object : content_.HideGameObjects) object->setActive(shown);
}

// Passes the current move count but no move, so there is nothing to slide. It has to run before
// the next Draw, which would hand the motion the move itself.
void BoardView::Landed(const Engine& engine, double now) {
  motion_.Follow(&engine, engine.GetMoveHistory().size(), nullptr, now);
}

const std::vector<std::uint8_t>& BoardView::LegalTargets(const Engine& engine, int square) {
  // The full legality test costs a move generation per target: once per selection and position.
  const TargetsKey key{&engine, engine.GetMoveHistory().size(), engine.GetBoard().ZobristHash, square};
  // Engine, move count, position hash and square must all match for the stored list to be reused,
  // so a new game, a move, a takeback or another selection each brings a fresh one. The returned
  // reference is overwritten by the next miss; Draw copies it.
  if (key != targetsFor_) {
    targetsFor_ = key;
    targets_ = engine.LegalTargets(static_cast<std::uint8_t>(square));
  }
  return targets_;
}

void BoardView::Draw(const Engine& engine, double now, const Marks& marks) {
  Position position;
  {
    for (std::uint8_t i = 0; i < 64; ++i) {
      position.types[i] = engine.GetPieceTypeAt(i);
      position.colors[i] = engine.GetPieceColorAt(i);
    }
    const auto& history = engine.GetMoveHistory();
    if (!history.empty()) {
      position.lastMove = {history.back().MovingPiecePrimary.SrcPosition,
                           history.back().MovingPiecePrimary.DstPosition};
    }
    // Comes before the pieces are set and placed, because ShownInstead, DrawnAt and TakenPiece
    // answer for the move last followed.
    motion_.Follow(&engine, history.size(), history.empty() ? nullptr : &history.back(), now);
    if (marks.selected >= 0 && marks.showTargets) {
      position.targets = LegalTargets(engine, marks.selected);
    }
    const Board& board = engine.GetBoard();
    // The engine's flags say which side is in check, and the king's square is found by scanning.
    // Should both flags be set, White's king is marked; with no such king the square stays -1.
    if (board.WhiteCheck || board.BlackCheck) {
      ChessPieceColor checked = board.WhiteCheck ? ChessPieceColor::White : ChessPieceColor::Black;
      for (std::size_t i = 0; i < 64; ++i) {
        if (position.types[i] == ChessPieceType::King && position.colors[i] == checked) {
          position.check = static_cast<int>(i);
        }
      }
    }
  }
  for (int n = 0; n < 64; ++n) {
    auto i = static_cast<std::size_t>(n);
    // While a move is under way the motion may name another type to show on a square; otherwise
    // the engine's own type is used. The colour comes from the engine either way.
    Set3DPiece(n, motion_.ShownInstead(n, now).value_or(position.types[i]), position.colors[i]);
  }
  PlacePieces(now, marks);
  DrawMarks(position, marks);
}

// Every piece is placed afresh each frame, so it returns to its square's centre by itself when a
// slide or drag ends. A drag overrides a slide, and a slide overrides the centre.
void BoardView::PlacePieces(double now, const Marks& marks) {
  const GameSceneContent& c = content_;
  for (int n = 0; n < 64; ++n) {
    GameObject* piece = pieces3D_[static_cast<std::size_t>(n)];
    if (piece == nullptr) continue;
    Vec3 at = SquareCentre(n);
    if (auto moving = motion_.DrawnAt(n, twoD_, now)) at = *moving;
    if (n == marks.dragged) at = marks.draggedTo;
    // Square centres have height 0, which would put a flat figure under the marks; a greater
    // height, as of a lifted piece, is kept.
    if (twoD_) at.y = std::max(at.y, kSpriteHeight);
    piece->localPosition = at;
  }
  // The taken piece fades where it stood while the capturer comes.
  auto taken = motion_.TakenPiece(now);
  // Meshes and sprites run opposite to the type values: a queen (1) gives 4 and a pawn (5) gives
  // 0.
  auto type = taken ? static_cast<std::size_t>(5 - static_cast<int>(taken->type)) : 0;
  auto colour = taken ? static_cast<std::size_t>(taken->color) : 0;
  if (c.takenPiece3D != nullptr) {
    auto* renderer = c.takenPiece3D->getComponent<MeshRenderer>();
    auto* filter = c.takenPiece3D->getComponent<MeshFilter>();
    bool shown = taken && !twoD_ && type < c.piecesMeshes.size() && 3 + colour < c.piecesMaterials.size();
    if (renderer != nullptr && filter != nullptr) {
      renderer->setEnabled(shown);
      if (shown) {
        // A private copy, since fading the shared material would fade every standing piece of that
        // colour. It is kept between frames and made again only when the material's name differs,
        // as when the other side loses a piece.
        if (!takenMaterial_ || takenMaterial_->name != c.piecesMaterials[3 + colour]->name) {
          takenMaterial_ = std::make_shared<Material>(*c.piecesMaterials[3 + colour]);
          takenMaterial_->contactShadow = 0;
        }
        takenMaterial_->color.a = taken->opacity;
        renderer->material = takenMaterial_;
        filter->mesh = c.piecesMeshes[type];
        c.takenPiece3D->localPosition = SquareCentre(taken->square);
      }
    }
  }
  if (c.takenPiece2D != nullptr) {
    auto* renderer = c.takenPiece2D->getComponent<SpriteRenderer>();
    std::size_t sprite = 6 * colour + type;
    bool shown = taken && twoD_ && sprite < c.piecesSprites.size();
    if (renderer != nullptr) {
      renderer->setEnabled(shown);
      if (shown) {
        renderer->sprite = c.piecesSprites[sprite];
        renderer->color = Color{1, 1, 1, taken->opacity};
        Vec3 centre = SquareCentre(taken->square);
        // 0.005 * 0.8 = 0.004 lies above the highest mark at 0.0012 and below the capturing piece
        // at 0.005.
        c.takenPiece2D->localPosition = {centre.x, kSpriteHeight * 0.8f, centre.z};
        c.takenPiece2D->localEulerAngles = {90, humanBlack_ ? -180.0f : 0.0f, 0};
        c.takenPiece2D->localScale = {kSpriteScale, kSpriteScale, kSpriteScale};
      }
    }
  }
}

// Sets every mark again each frame, so nothing has to be cleared when a selection or hint goes
// away.
void BoardView::DrawMarks(const Position& position, const Marks& marks) {
  const GameSceneContent& c = content_;
  auto has = [](const std::optional<std::array<std::uint8_t, 2>>& pair, int n) {
    return pair && ((*pair)[0] == n || (*pair)[1] == n);
  };
  for (int n = 0; n < 64; ++n) {
    auto i = static_cast<std::size_t>(n);
    // The whole square is tinted, so that it shows around a 3D piece too.
    GameObject* mark = c.squareMarks[i];
    // Each square has one tint object, so the states are ranked: check hides a hint, and a hint
    // hides the last move.
    if (n == position.check) {
      Tint(mark, true, c.checkMaterial, c.glowSprite);
    } else if (has(marks.hint, n)) {
      Tint(mark, true, c.hintMaterial, c.squareSprite);
    } else {
      Tint(mark, has(position.lastMove, n), c.lastMoveMaterial, c.squareSprite);
    }
    bool target = std::find(position.targets.begin(), position.targets.end(), n) != position.targets.end();
    // A ring goes around an occupied target and a dot on an empty one, so an en passant target
    // gets a dot.
    Tint(c.targetMarks[i], target, c.targetMaterial,
         position.types[i] != ChessPieceType::None ? c.ringSprite : c.dotSprite);
  }
  PlaceOn(c.squareSelected, marks.selected);
  Tint(c.squareSelected, marks.selected >= 0, c.selectedMaterial);
  PlaceOn(c.squareRollover, marks.hover);
  // The pointer's frame is left out on the selected square, which already has its own tint.
  Tint(c.squareRollover, marks.hover >= 0 && marks.hover != marks.selected, c.hoverMaterial);
}

void BoardView::PlaceCoordinates() {
  bool black = humanBlack_;
  // In the human's view: right and down across the board.
  Vec3 right = black ? Vec3{-1, 0, 0} : Vec3{1, 0, 0}, down = black ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
  for (int i = 0; i < 16; ++i) {
    GameObject* label = content_.coordinates[static_cast<std::size_t>(i)];
    if (label == nullptr) continue;
    // Files in the near rank's bottom-right corners, ranks in the left file's top-left corners.
    bool file = i < 8;
    int column = file ? i : (black ? 7 : 0);
    // For White the letter a (i = 0) goes to index 56, a1, and for Black to index 0, a8. The digit
    // 1 (i = 8) always takes row 7, in column 0 for White and column 7 for Black.
    int row = file ? (black ? 0 : 7) : 7 - (i - 8);
    Vec3 c = SquareCentre(column + row * 8);
    // In 3D a piece stands in front of the square's far corners: the ranks go in the near one.
    Vec3 corner = file ? right * 0.035f + down * 0.031f : right * -0.037f + down * (twoD_ ? -0.029f : 0.031f);
    label->localPosition = {c.x + corner.x, label->localPosition.y, c.z + corner.z};
    label->localEulerAngles = {90, black ? 180.0f : 0.0f, 0};
    // The GUI draws the letters instead (DrawCoordinates): the scene's own would blur at a low graphics quality.
    if (auto* sprite = label->getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  }
}

void BoardView::DrawCoordinates(Host& h) const {
  Camera* camera = h.activeCamera();
  if (camera == nullptr) return;
  Vec2 screen{static_cast<float>(h.screenWidth()), static_cast<float>(h.screenHeight())};
  // A letter a third of a square high, never under the readable size; light on a dark chip, so it reads on both
  // colours.
  Vec2 a = camera->worldToScreenPoint(SquareCentre(56), screen),
       b = camera->worldToScreenPoint(SquareCentre(57), screen);
  // The projected distance from a1 to b1 is a square's width in pixels. At 80 pixels the letter is
  // 24 high, unless the readable minimum is larger.
  float square = std::hypot(b.x - a.x, b.y - a.y);
  float size = std::round(std::max(design::type::kReadablePoints * h.pixelRatio(), 0.3f * square));
  Font font = h.fonts().font("DejaVuSans", size);
  GuiDrawList& list = h.gui().drawList();
  for (int i = 0; i < 16; ++i) {
    const GameObject* label = content_.coordinates[static_cast<std::size_t>(i)];
    // The label's sprite is off, but its object still gives the letter's position, and
    // deactivating the object hides the letter.
    if (label == nullptr || !label->activeInHierarchy()) continue;
    Vec2 at = camera->worldToScreenPoint(label->worldPosition(), screen);
    Rect chip{at.x - size * 0.45f, at.y - size * 0.6f, size * 0.9f, size * 1.2f};
    list.addRect(chip, kCoordinateChip, "coordinate");
    char text[2] = {i < 8 ? static_cast<char>('a' + i) : static_cast<char>('1' + i - 8), 0};
    list.addText(chip, text, font, kCoordinateText, TextAnchor::MiddleCenter, false, "coordinate");
  }
}

// Serves both views despite its name, and changes looks only; PlacePieces does the moving. An
// empty square just has its renderer switched off.
void BoardView::Set3DPiece(int square, ChessPieceType pieceType, ChessPieceColor pieceColor) {
  if (square < 0 || square > 63) return;
  GameObject* piece = pieces3D_[static_cast<std::size_t>(square)];
  if (piece == nullptr) return;
  const GameSceneContent& c = content_;
  auto type = static_cast<int>(pieceType), color = static_cast<int>(pieceColor);
  bool known = type >= 0 && type <= 5;
  if (twoD_) {
    auto* renderer = piece->getComponent<SpriteRenderer>();
    if (renderer == nullptr) return;
    if (pieceType == ChessPieceType::None) {
      renderer->setEnabled(false);
    } else if (known) {
      // Two runs of six sprites, one for each colour value: a queen (1) of colour value 1 gives 6
      // + 5 - 1 = 10.
      auto index = static_cast<std::size_t>(6 * color + 5 - type);
      if (index < c.piecesSprites.size()) renderer->sprite = c.piecesSprites[index];
      renderer->setEnabled(true);
    }
    return;
  }
  auto* filter = piece->getComponent<MeshFilter>();
  auto* renderer = piece->getComponent<MeshRenderer>();
  if (filter == nullptr || renderer == nullptr) return;
  auto material = static_cast<std::size_t>(3 + color);
  if (material < c.piecesMaterials.size()) renderer->material = c.piecesMaterials[material];
  if (known) {
    auto mesh = static_cast<std::size_t>(5 - type);
    if (mesh < c.piecesMeshes.size()) filter->mesh = c.piecesMeshes[mesh];
    renderer->setEnabled(true);
  } else if (pieceType == ChessPieceType::None) {
    renderer->setEnabled(false);
  }
}
