// The board of GamePlay as drawn each frame: the 64 piece objects from the
// engine's squares, the last move's motion and a dragged piece, the marks
// (last move, hint, check, selection, pointer, legal targets) and the
// coordinates along the edges.
#include <algorithm>
#include <mutex>

#include "BoardSquares.h"
#include "GamePlay.h"
#include "host/Host.h"
#include "host/Renderers.h"

using namespace host;

namespace {
constexpr float kSpriteHeight = 0.005f;  // the 2D pieces lie just above the marks
constexpr float kSpriteScale = 0.036f;   // the glyph covers about three quarters of a square

// Shows or hides one mark and gives it its look. A mark that is null or has no sprite renderer is
// skipped, and a null material hides the mark whatever the caller asked. Without a sprite argument
// the mark keeps the sprite it has.
void Tint(GameObject* mark, bool shown, const std::shared_ptr<Material>& material,
          const std::shared_ptr<Sprite>& sprite = nullptr) {
  if (mark == nullptr) return;
  auto* renderer = mark->getComponent<SpriteRenderer>();
  if (renderer == nullptr) return;
  shown = shown && material != nullptr;
  renderer->setEnabled(shown);
  if (!shown) return;
  // Only the material's colour is used, copied on each call, so the shared material itself stays
  // unchanged.
  renderer->color = material->color;
  if (sprite) renderer->sprite = sprite;
}

// Moves a mark in x and z only; its own height stays, which keeps the layering of the marks. For
// -1 the mark stays where it was, and the caller hides it through Tint.
void PlaceOn(GameObject* mark, int square) {
  if (mark == nullptr || square < 0) return;
  Vec3 c = SquareCentre(square);
  mark->localPosition = {c.x, mark->localPosition.y, c.z};
}
}  // namespace

// Works in two steps: under the lock it copies types, colours and marks into locals, then it draws
// from those copies with the lock released. Anything new that reads the board or the history
// belongs in the locked part.
void GamePlay::DrawBoard() {
  // One short hold of the lock for the whole position, so the worker's move
  // step never lands in the middle of a redraw.
  std::array<ChessPieceType, 64> types{};
  std::array<ChessPieceColor, 64> colors{};
  MarkState marks;
  double now = host().time().time;
  {
    std::lock_guard lock(engine->BoardMutex);
    marks.hint = HintMove();
    for (std::uint8_t i = 0; i < 64; ++i) {
      types[i] = engine->GetPieceTypeAt(i);
      colors[i] = engine->GetPieceColorAt(i);
    }
    const auto& history = engine->GetMoveHistory();
    if (!history.empty()) {
      marks.lastMove = {history.back().MovingPiecePrimary.SrcPosition, history.back().MovingPiecePrimary.DstPosition};
    }
    // The last move is passed as a pointer into the engine's own history, so this call has to stay
    // under the lock; an empty history gives null.
    motion_.Follow(engine.get(), history.size(), history.empty() ? nullptr : &history.back(), now);
    // Targets are listed only for a picked-up piece while the engine is not thinking. Each is a
    // column and row pair turned into a board index: column 4, row 6 gives 4 + 6 * 8 = 52.
    if (CurrentSource.Selected && !engine->Thinking) {
      if (auto moves = engine->GetValidMoves(CurrentSource.Column, CurrentSource.Row)) {
        for (const auto& m : *moves) marks.targets.push_back(static_cast<std::uint8_t>(m[0] + m[1] * 8));
      }
    }
    const Board& board = engine->GetBoard();
    if (board.WhiteCheck || board.BlackCheck) {
      ChessPieceColor checked = board.WhiteCheck ? ChessPieceColor::White : ChessPieceColor::Black;
      for (int i = 0; i < 64; ++i) {
        if (types[static_cast<std::size_t>(i)] == ChessPieceType::King && colors[static_cast<std::size_t>(i)] == checked) {
          marks.check = i;
        }
      }
    }
  }
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      int n = column + row * 8;
      auto i = static_cast<std::size_t>(n);
      // While a move is being shown, the motion may name another type for a square; otherwise the
      // board's own type is drawn. The colour comes from the board in both cases.
      Set3DPiece(column, row, motion_.ShownInstead(n, now).value_or(types[i]), colors[i]);
    }
  }
  PlacePieces(now);
  DrawMarks(marks, types);
}

// Sets positions only; Set3DPiece has already chosen what each object looks like. The order
// matters: a slide replaces the square's centre, a drag replaces the slide, and the 2D minimum
// height is applied last so that it holds for both.
void GamePlay::PlacePieces(double now) {
  for (int n = 0; n < 64; ++n) {
    GameObject* piece = pieces3D[static_cast<std::size_t>(n)];
    if (piece == nullptr) continue;
    Vec3 at = SquareCentre(n);
    if (auto moving = motion_.DrawnAt(n, TwoDMode, now)) at = *moving;
    if (dragging_ && n == pressSquare_) at = dragAt_;
    if (TwoDMode) at.y = std::max(at.y, kSpriteHeight);
    piece->localPosition = at;
  }
  // The taken piece fades where it stood while the capturer comes.
  auto taken = motion_.TakenPiece(now);
  // Meshes and sprites are stored in the reverse order of the type values, hence 5 - type: type 2
  // uses entry 3. With nothing taken the zeros are mere placeholders, since both shown flags below
  // are then false.
  auto type = taken ? static_cast<std::size_t>(5 - static_cast<int>(taken->type)) : 0;
  auto colour = taken ? static_cast<std::size_t>(taken->color) : 0;
  if (takenPiece3D != nullptr) {
    auto* renderer = takenPiece3D->getComponent<MeshRenderer>();
    auto* filter = takenPiece3D->getComponent<MeshFilter>();
    bool shown = taken && !TwoDMode && type < piecesMeshes.size() && 3 + colour < piecesMaterials.size();
    if (renderer != nullptr && filter != nullptr) {
      renderer->setEnabled(shown);
      if (shown) {
        // The fade changes the material's alpha, so it needs a copy of its own; on the shared
        // material it would fade the other pieces using it too. The copy keeps the original's
        // name, so it is made anew only when the taken piece's material differs from the last one.
        if (!takenMaterial_ || takenMaterial_->name != piecesMaterials[3 + colour]->name) {
          takenMaterial_ = std::make_shared<Material>(*piecesMaterials[3 + colour]);
          takenMaterial_->contactShadow = 0;
        }
        takenMaterial_->color.a = taken->opacity;
        renderer->material = takenMaterial_;
        filter->mesh = piecesMeshes[type];
        takenPiece3D->localPosition = SquareCentre(taken->square);
      }
    }
  }
  if (takenPiece2D != nullptr) {
    auto* renderer = takenPiece2D->getComponent<SpriteRenderer>();
    std::size_t sprite = 6 * colour + type;
    bool shown = taken && TwoDMode && sprite < piecesSprites.size();
    if (renderer != nullptr) {
      renderer->setEnabled(shown);
      if (shown) {
        renderer->sprite = piecesSprites[sprite];
        renderer->color = Color{1, 1, 1, taken->opacity};
        Vec3 c = SquareCentre(taken->square);
        // At 0.8 of the piece height, 0.004 against 0.005, the fading piece lies under the
        // capturer arriving on the same square.
        takenPiece2D->localPosition = {c.x, kSpriteHeight * 0.8f, c.z};
        takenPiece2D->localEulerAngles = {90, engine->HumanPlayer == ChessPieceColor::Black ? -180.0f : 0.0f, 0};
        takenPiece2D->localScale = {kSpriteScale, kSpriteScale, kSpriteScale};
      }
    }
  }
}

void GamePlay::DrawMarks(const MarkState& marks, const std::array<ChessPieceType, 64>& types) {
  auto has = [](const std::optional<std::array<std::uint8_t, 2>>& pair, int n) {
    return pair && ((*pair)[0] == n || (*pair)[1] == n);
  };
  for (int n = 0; n < 64; ++n) {
    auto i = static_cast<std::size_t>(n);
    // The whole square is tinted, so that it shows around a 3D piece too.
    GameObject* mark = squareMarks[i];
    // Each square has a single mark object, so one tint wins: check, then hint, then last move. A
    // checked king that has just moved shows the check tint. The last branch also switches the
    // mark off on squares with none of these.
    if (n == marks.check) {
      Tint(mark, true, checkMaterial, glowSprite);
    } else if (has(marks.hint, n)) {
      Tint(mark, true, hintMaterial, squareSprite);
    } else {
      Tint(mark, has(marks.lastMove, n), lastMoveMaterial, squareSprite);
    }
    bool target = std::find(marks.targets.begin(), marks.targets.end(), n) != marks.targets.end();
    // An occupied target gets the ring, an empty one the dot. The types are the board's own, not
    // those the motion shows for a while.
    Tint(targetMarks[i], target, targetMaterial, types[i] != ChessPieceType::None ? ringSprite : dotSprite);
  }
  int selected = CurrentSource.Selected ? CurrentSource.Column + CurrentSource.Row * 8 : -1;
  PlaceOn(squareSelected, selected);
  Tint(squareSelected, selected >= 0, selectedMaterial);
  PlaceOn(squareRollover, hoverSquare_);
  // The pointer's mark is left out on the selected square, where the selection mark already
  // stands.
  Tint(squareRollover, hoverSquare_ >= 0 && hoverSquare_ != selected, hoverMaterial);
}

// The layout depends on the human's side and on the 2D or 3D view, so it has to be run again when
// either changes. Without an engine it is laid out for White.
void GamePlay::PlaceCoordinates() {
  bool black = engine && engine->HumanPlayer == ChessPieceColor::Black;
  // In the human's view: right and down across the board.
  Vec3 right = black ? Vec3{-1, 0, 0} : Vec3{1, 0, 0}, down = black ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
  for (int i = 0; i < 16; ++i) {
    GameObject* label = coordinates[static_cast<std::size_t>(i)];
    if (label == nullptr) continue;
    // Files in the near rank's bottom-right corners, ranks in the left file's top-left corners.
    bool file = i < 8;
    // Labels 0 to 7 are the files, 8 to 15 the ranks from 1 up. Label 8 goes to row 7, which is
    // rank 1, and label 15 to row 0, rank 8. For Black the near row is 0 and the left column is 7.
    int column = file ? i : (black ? 7 : 0);
    int row = file ? (black ? 0 : 7) : 7 - (i - 8);
    Vec3 c = SquareCentre(column + row * 8);
    // In 3D a piece stands in front of the square's far corners: the ranks go in the near one.
    Vec3 corner = file ? right * 0.035f + down * 0.031f : right * -0.037f + down * (TwoDMode ? -0.029f : 0.031f);
    label->localPosition = {c.x + corner.x, label->localPosition.y, c.z + corner.z};
    label->localEulerAngles = {90, black ? 180.0f : 0.0f, 0};
  }
}

// Chooses the look of one square's object and leaves its position alone. A type that is neither 0
// to 5 nor None leaves the renderer's visibility as it was.
void GamePlay::Set3DPiece(int i, int j, ChessPieceType pieceType, ChessPieceColor pieceColor) {
  if (i < 0 || i > 7 || j < 0 || j > 7) return;
  GameObject* piece = pieces3D[static_cast<std::size_t>(i + j * 8)];
  if (piece == nullptr) return;
  auto type = static_cast<int>(pieceType), color = static_cast<int>(pieceColor);
  bool known = type >= 0 && type <= 5;
  if (TwoDMode) {
    auto* renderer = piece->getComponent<SpriteRenderer>();
    if (renderer == nullptr) return;
    if (pieceType == ChessPieceType::None) {
      renderer->setEnabled(false);
    } else if (known) {
      // Six sprites per colour, in reverse type order: colour 1 with type 2 gives 6 + 5 - 2 = 9.
      auto index = static_cast<std::size_t>(6 * color + 5 - type);
      if (index < piecesSprites.size()) renderer->sprite = piecesSprites[index];
      renderer->setEnabled(true);
    }
    return;
  }
  auto* filter = piece->getComponent<MeshFilter>();
  auto* renderer = piece->getComponent<MeshRenderer>();
  if (filter == nullptr || renderer == nullptr) return;
  // The piece materials start at entry 3, one per colour; PlacePieces uses the same offset for the
  // taken piece, so the two must change together.
  auto material = static_cast<std::size_t>(3 + color);
  if (material < piecesMaterials.size()) renderer->material = piecesMaterials[material];
  if (known) {
    auto mesh = static_cast<std::size_t>(5 - type);
    if (mesh < piecesMeshes.size()) filter->mesh = piecesMeshes[mesh];
    renderer->setEnabled(true);
  } else if (pieceType == ChessPieceType::None) {
    renderer->setEnabled(false);
  }
}
