/*
 * Animates the last move from the clock alone. Follow compares each frame's game and history
 * length with those seen before and sets or clears the start time; the queries derive everything
 * from that time and the stored move, and return nothing once it has run out. Follow must
 * therefore run before them in a frame.
 */
#include "BoardMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "BoardSquares.h"

void BoardMotion::Follow(const void* game, std::size_t historySize, const MoveContent* last, double now) {
  // Without the sentinel test, seen_ + 1 would wrap to 0 and could match an empty history.
  bool oneMore = game == game_ && seen_ != static_cast<std::size_t>(-1) && historySize == seen_ + 1 && last != nullptr;
  if (oneMore) {
    move_ = *last;
    start_ = now;
  } else if (game != game_ || historySize != seen_) {
    start_ = -1;
  }
  game_ = game;
  seen_ = historySize;
}

double BoardMotion::Eased(double now) const {
  double t = std::clamp((now - start_) / kSeconds, 0.0, 1.0);
  // Smoothstep, slow at both ends: a quarter of the way through, t = 0.25 gives about 0.16.
  return t * t * (3 - 2 * t);
}

std::optional<host::Vec3> BoardMotion::DrawnAt(int square, bool twoD, double now) const {
  if (!Moving(now)) return std::nullopt;
  const PieceMoving* piece = nullptr;
  if (square == move_.MovingPiecePrimary.DstPosition) piece = &move_.MovingPiecePrimary;
  if (move_.MovingPieceSecondary.PieceType != ChessPieceType::None &&
      square == move_.MovingPieceSecondary.DstPosition) {
    piece = &move_.MovingPieceSecondary;
  }
  if (piece == nullptr) return std::nullopt;
  auto t = static_cast<float>(Eased(now));
  host::Vec3 from = SquareCentre(piece->SrcPosition), to = SquareCentre(piece->DstPosition);
  host::Vec3 at = from + (to - from) * t;
  if (!twoD && piece->PieceType == ChessPieceType::Knight) {
    // Half a sine wave: no lift at either end, 0.05 at the middle.
    at.y += 0.05f * std::sin(std::numbers::pi_v<float> * t);
  }
  return at;
}

std::optional<ChessPieceType> BoardMotion::ShownInstead(int square, double now) const {
  bool promoted = move_.PawnPromotedTo != ChessPieceType::None && move_.PawnPromotedTo != ChessPieceType::King;
  if (!promoted || !Moving(now) || square != move_.MovingPiecePrimary.DstPosition) return std::nullopt;
  if (Eased(now) > 0.85) return std::nullopt;  // it turns as it lands
  return ChessPieceType::Pawn;
}

std::optional<BoardMotion::Taken> BoardMotion::TakenPiece(double now) const {
  if (!Moving(now) || move_.TakenPiece.PieceType == ChessPieceType::None) return std::nullopt;
  // Opacity falls evenly with time, not eased: 0.05 s in, it is 0.75.
  return Taken{move_.TakenPiece.Position, move_.TakenPiece.PieceType, move_.TakenPiece.PieceColor,
               static_cast<float>(1 - std::clamp((now - start_) / kSeconds, 0.0, 1.0))};
}
