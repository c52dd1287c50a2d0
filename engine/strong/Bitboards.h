#pragma once

#include <bit>
#include <cstdint>

// Squares of the strong search are a1 = 0 .. h8 = 63 (the board index of the
// rest of the engine is this with the rank flipped: index = square ^ 56).
namespace strong {

using Bitboard = std::uint64_t;

enum Color : int { White = 0, Black = 1 };
enum PieceType : int { Pawn = 0, Knight = 1, Bishop = 2, Rook = 3, Queen = 4, King = 5 };
constexpr int NoPiece = 12;  // a board square's code when empty; else color * 6 + type

constexpr int MakePiece(int color, int type) { return color * 6 + type; }
constexpr int TypeOf(int piece) { return piece >= 6 ? piece - 6 : piece; }
constexpr int ColorOf(int piece) { return piece >= 6 ? Black : White; }

constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
constexpr int FileOf(int square) { return square & 7; }
constexpr int RankOf(int square) { return square >> 3; }
inline int Lsb(Bitboard b) { return std::countr_zero(b); }
inline int PopLsb(Bitboard& b) {
  const int s = std::countr_zero(b);
  b &= b - 1;
  return s;
}
inline int Count(Bitboard b) { return std::popcount(b); }

constexpr Bitboard FileA = 0x0101010101010101ULL;
constexpr Bitboard Rank1 = 0xFFULL;
constexpr Bitboard FileBb(int file) { return FileA << file; }
constexpr Bitboard RankBb(int rank) { return Rank1 << (8 * rank); }

// The attack tables, built once (thread-safe) by the first caller of Init.
void InitBitboards();

extern Bitboard KnightAttacks[64];
extern Bitboard KingAttacks[64];
extern Bitboard PawnAttacks[2][64];
extern Bitboard Between[64][64];  // the squares strictly between two on a line, else 0
extern Bitboard Line[64][64];     // the whole line through two squares, else 0

struct Magic {
  Bitboard mask;
  Bitboard magic;
  const Bitboard* attacks;
  int shift;
  unsigned Index(Bitboard occupied) const { return static_cast<unsigned>(((occupied & mask) * magic) >> shift); }
};
extern Magic RookMagics[64];
extern Magic BishopMagics[64];

inline Bitboard RookAttacks(int square, Bitboard occupied) {
  const Magic& m = RookMagics[square];
  return m.attacks[m.Index(occupied)];
}
inline Bitboard BishopAttacks(int square, Bitboard occupied) {
  const Magic& m = BishopMagics[square];
  return m.attacks[m.Index(occupied)];
}
inline Bitboard QueenAttacks(int square, Bitboard occupied) {
  return RookAttacks(square, occupied) | BishopAttacks(square, occupied);
}

int Distance(int a, int b);

}  // namespace strong
