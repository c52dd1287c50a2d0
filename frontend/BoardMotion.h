#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "MoveContent.h"
#include "Piece.h"
#include "host/Vector.h"

// The last move drawn as it happens: the piece slides from its square to its
// target (a knight lifts over the others in 3D, the castling rook slides
// beside the king), a taken piece fades where it stood, and a promoted pawn
// turns into its new piece as it lands. Drawing only: the engine, the saved
// game and the controller have the move at once.
class BoardMotion {
 public:
  static constexpr double kSeconds = 0.2;

  // Called every frame with the game's identity (the engine), the length of
  // its move history and its last move: one move more than at the last call
  // of the same game starts that move's motion; any other change (a new game,
  // a move taken back, the first look at a continued game, no last move
  // given) shows the position as it is, and so does `Stop`.
  void Follow(const void* game, std::size_t historySize, const MoveContent* last, double now);
  void Stop() { start_ = -1; }
  bool Moving(double now) const { return start_ >= 0 && now < start_ + kSeconds; }

  // Where the piece standing on `square` is drawn while it moves: a point
  // between its start's and its target's centres (squares' centres by board
  // index), lifted for a knight in 3D; nothing when it stands still.
  std::optional<host::Vec3> DrawnAt(int square, bool twoD, double now) const;
  // The piece to show on `square` instead of the board's: a promoted pawn
  // until it lands.
  std::optional<ChessPieceType> ShownInstead(int square, double now) const;
  struct Taken {
    int square;
    ChessPieceType type;
    ChessPieceColor color;
    float opacity;  // 1 at the start, 0 when the mover lands
  };
  std::optional<Taken> TakenPiece(double now) const;

 private:
  double Eased(double now) const;

  const void* game_ = nullptr;
  std::size_t seen_ = static_cast<std::size_t>(-1);
  double start_ = -1;
  MoveContent move_;
};
