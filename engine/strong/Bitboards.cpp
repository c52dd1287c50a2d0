#include "Bitboards.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace strong {

Bitboard KnightAttacks[64];
Bitboard KingAttacks[64];
Bitboard PawnAttacks[2][64];
Bitboard Between[64][64];
Bitboard Line[64][64];
Magic RookMagics[64];
Magic BishopMagics[64];

namespace {

Bitboard RookTable[0x19000];
Bitboard BishopTable[0x1480];
int DistanceTable[64][64];

constexpr int RookDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

Bitboard SlidingAttacks(int square, Bitboard occupied, const int (&directions)[4][2]) {
  Bitboard attacks = 0;
  for (const auto& d : directions) {
    int f = FileOf(square) + d[0], r = RankOf(square) + d[1];
    while (OnBoard(f, r)) {
      attacks |= Bit(f + 8 * r);
      if (occupied & Bit(f + 8 * r)) break;
      f += d[0];
      r += d[1];
    }
  }
  return attacks;
}

Bitboard StepAttacks(int square, const int (*steps)[2], int count) {
  Bitboard attacks = 0;
  for (int i = 0; i < count; ++i) {
    const int f = FileOf(square) + steps[i][0], r = RankOf(square) + steps[i][1];
    if (OnBoard(f, r)) attacks |= Bit(f + 8 * r);
  }
  return attacks;
}

// A fixed generator, so the magics (and so the tables) are the same on every run.
struct Xorshift {
  std::uint64_t s = 0x9E3779B97F4A7C15ULL;
  std::uint64_t Next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ULL;
  }
  std::uint64_t Sparse() { return Next() & Next() & Next(); }
};

void FindMagics(Magic* magics, Bitboard* table, const int (&directions)[4][2]) {
  Xorshift random;
  std::vector<Bitboard> occupancy(4096), reference(4096);
  std::vector<int> epoch(4096, 0);
  int attempt = 0;
  Bitboard* next = table;
  for (int square = 0; square < 64; ++square) {
    const Bitboard edges = ((RankBb(0) | RankBb(7)) & ~RankBb(RankOf(square))) |
                           ((FileBb(0) | FileBb(7)) & ~FileBb(FileOf(square)));
    Magic& m = magics[square];
    m.mask = SlidingAttacks(square, 0, directions) & ~edges;
    m.shift = 64 - Count(m.mask);
    m.attacks = next;
    int size = 0;
    Bitboard subset = 0;
    do {  // every subset of the mask (carry-rippler)
      occupancy[size] = subset;
      reference[size++] = SlidingAttacks(square, subset, directions);
      subset = (subset - m.mask) & m.mask;
    } while (subset);
    for (;;) {
      m.magic = random.Sparse();
      if (Count((m.mask * m.magic) >> 56) < 6) continue;
      ++attempt;
      bool ok = true;
      for (int i = 0; i < size && ok; ++i) {
        const unsigned index = m.Index(occupancy[i]);
        if (epoch[index] < attempt) {
          epoch[index] = attempt;
          next[index] = reference[i];
        } else if (next[index] != reference[i]) {
          ok = false;
        }
      }
      if (ok) break;
    }
    next += size;
  }
}

void Build() {
  constexpr int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  constexpr int king[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  constexpr int whitePawn[2][2] = {{-1, 1}, {1, 1}};
  constexpr int blackPawn[2][2] = {{-1, -1}, {1, -1}};
  for (int s = 0; s < 64; ++s) {
    KnightAttacks[s] = StepAttacks(s, knight, 8);
    KingAttacks[s] = StepAttacks(s, king, 8);
    PawnAttacks[White][s] = StepAttacks(s, whitePawn, 2);
    PawnAttacks[Black][s] = StepAttacks(s, blackPawn, 2);
  }
  FindMagics(RookMagics, RookTable, RookDirections);
  FindMagics(BishopMagics, BishopTable, BishopDirections);
  for (int a = 0; a < 64; ++a) {
    for (int b = 0; b < 64; ++b) {
      DistanceTable[a][b] = std::max(std::abs(FileOf(a) - FileOf(b)), std::abs(RankOf(a) - RankOf(b)));
      if (a == b) continue;
      for (const auto* dirs : {&RookDirections, &BishopDirections}) {
        const bool rook = dirs == &RookDirections;
        const Bitboard from = rook ? RookAttacks(a, 0) : BishopAttacks(a, 0);
        if (!(from & Bit(b))) continue;
        const Bitboard to = rook ? RookAttacks(b, 0) : BishopAttacks(b, 0);
        Line[a][b] = (from & to) | Bit(a) | Bit(b);
        Between[a][b] = rook ? RookAttacks(a, Bit(b)) & RookAttacks(b, Bit(a))
                             : BishopAttacks(a, Bit(b)) & BishopAttacks(b, Bit(a));
      }
    }
  }
}

}  // namespace

void InitBitboards() {
  static std::once_flag once;
  std::call_once(once, Build);
}

int Distance(int a, int b) { return DistanceTable[a][b]; }

}  // namespace strong
