#pragma once

#include <memory>
#include <vector>

#include "host/Mesh.h"

// The six 3D pieces, made by code in the shapes players know: the pawn's ball
// head, the knight's horse head with its mane, the bishop's mitre with its
// slanted cut, the rook's battlements, the queen's coronet of points, the
// king's cross. Upright along +z, standing on z = 0, at most 0.066 across (a
// square is 0.1), the king the tallest at 0.115; the knight looks along +x, so
// that both sides' cameras see its profile.
namespace piece_meshes {

// Pawn, knight, bishop, rook, queen, king.
std::vector<std::shared_ptr<host::Mesh>> Make();

}  // namespace piece_meshes
