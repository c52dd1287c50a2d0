#pragma once

#include <optional>
#include <vector>

#include "GameReview.h"
#include "host/Color.h"
#include "host/Texture.h"

// The review screen's two pictures painted into textures: the graph of the
// evaluation over the whole game, and an arrow for a move over the board.
namespace review_pictures {

// White's expected score (0 to 1) in the position after each ply, 0 being
// the start: Plies() + 1 values, none where the worker has not judged yet.
std::vector<std::optional<float>> WhiteShares(const GameReview& review);

// The ply nearest to a point on the graph, `fraction` of its width from the left.
int PlyAt(float fraction, int plies);
// Where a ply stands on the graph, as a fraction of its width.
float PlaceOf(int ply, int plies);

struct GraphColors {
  host::Color white, black, unknown, middle, shown, mistake, blunder;
};
// White's share from the bottom, Black's above it, the even line across the
// middle and a frame, a dot on each mistake and blunder (classes[n - 1]: the n-th move's,
// once judged) and the shown ply's line.
void PaintGraph(host::Texture& texture, const std::vector<std::optional<float>>& shares,
                const std::vector<std::optional<MoveClass>>& classes, int shownPly, const GraphColors& colors);

// An arrow from the centre of square `from` to that of `to` (board indexes, a8
// = 0 at the top left) on a texture covering the board; the rest transparent.
void PaintArrow(host::Texture& texture, int from, int to, host::Color color);

}  // namespace review_pictures
