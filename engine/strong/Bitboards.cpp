/*
 * Builds the lookup tables behind the attack functions: steps of knight, king and pawn, sliding
 * attacks by magic multiplication, and the lines and distances between squares. InitBitboards runs
 * Build once, and the lookups give real answers only after that. Build fills the magics first,
 * because the Line and Between tables are computed through RookAttacks and BishopAttacks. The slow
 * ray walk in SlidingAttacks serves only to fill and check the magic tables.
 */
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

// One slot for each blocker subset, summed over the squares: 4 corners with 12 mask bits, 24 other
// edge squares with 11 and 36 inner ones with 10 give 4 * 4096 + 24 * 2048 + 36 * 1024 = 102400,
// or 0x19000.
Bitboard RookTable[0x19000];
Bitboard BishopTable[0x1480];
int DistanceTable[64][64];

constexpr int RookDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// File and rank are tested apart, so a step off the h-file is rejected instead of wrapping to the
// a-file of the next rank.
bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// Walks each ray until it leaves the board or meets a blocker. The blocker's square is included
// whatever its colour, so callers mask out their own pieces; the starting square is not.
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

// Multipliers found once by a seeded trial search; each maps every blocker
// subset of its square's mask to its own slot (or one with the same attacks).
constexpr Bitboard RookMultipliers[64] = {
    0x1080004008801020ULL, 0x0840092002c03000ULL, 0x1900200010400900ULL, 0x0880100008000480ULL, 0x4200100420080200ULL,
    0x8100020100080400ULL, 0x0200040110886200ULL, 0x0200008040220411ULL, 0x0404800084400220ULL, 0x0000401000402000ULL,
    0x0086001081220440ULL, 0x0408800800100280ULL, 0x000a001201040820ULL, 0x8848800200840080ULL, 0x4001000100040200ULL,
    0x0442000102105084ULL, 0x9080010020804100ULL, 0x0040404000201009ULL, 0x0000808010002009ULL, 0x2200090021d00100ULL,
    0x0008008008040080ULL, 0x0004004002010040ULL, 0x0011040008015042ULL, 0x00000a0001768104ULL, 0x0000800080204009ULL,
    0x2010004140002001ULL, 0x9800200280100080ULL, 0x1000100080080080ULL, 0x0442000a00049020ULL, 0x2100040080020080ULL,
    0x0800120400900148ULL, 0x0010040a00128541ULL, 0x2800804000800030ULL, 0x1010002000400041ULL, 0x4000200011004100ULL,
    0x0610008410800800ULL, 0x0400802402800800ULL, 0xc100020080800400ULL, 0x0002000802000401ULL, 0x0182085882000401ULL,
    0x0220204000808000ULL, 0x2860100040024022ULL, 0x0001002004110040ULL, 0x99101042000a0020ULL, 0x0004080004008080ULL,
    0x0010040002008080ULL, 0x2012004881020004ULL, 0x8300842444820011ULL, 0x0088403882010200ULL, 0x0820400080210100ULL,
    0x0110910040a00300ULL, 0x0801100280080480ULL, 0x0242009008200600ULL, 0x1002000489500200ULL, 0x0040800200010080ULL,
    0x0091800041000080ULL, 0x0000209300488001ULL, 0x04c1002414824001ULL, 0x020020000b001041ULL, 0x7000100004200901ULL,
    0x8002002004100802ULL, 0x30010002084c0007ULL, 0x0888221800813004ULL, 0x4000002840840112ULL,
};
constexpr Bitboard BishopMultipliers[64] = {
    0x10102002004a1420ULL, 0x8020040400584008ULL, 0x10510800811201c8ULL, 0x5204042080000088ULL, 0x2204106880000002ULL,
    0x1401042004000000ULL, 0x0400880410042004ULL, 0x0028208200a02020ULL, 0x1500241990010e00ULL, 0x8001200182020a40ULL,
    0x40004101030b0000ULL, 0x8002041042000100ULL, 0x4010011041020038ULL, 0x0000010421044000ULL, 0x1500210808020a00ULL,
    0x8000088400880520ULL, 0x0405004010040100ULL, 0x1005823210040108ULL, 0x2708008102040011ULL, 0x4048200404009100ULL,
    0x0018104101400024ULL, 0x0003000601190101ULL, 0x8004803108491000ULL, 0x8014241200820800ULL, 0x0006e080100c3040ULL,
    0x0501044a11041800ULL, 0x9020300008004045ULL, 0x0894080000220040ULL, 0x1001010083104000ULL, 0x5004030040900080ULL,
    0x000400422c012400ULL, 0x0002128698404812ULL, 0x1010108404900440ULL, 0x0928021182084100ULL, 0x2006080409020024ULL,
    0x1010202020180080ULL, 0xa010008200202200ULL, 0x2098015100019004ULL, 0x0002041440810811ULL, 0x802a02020000b098ULL,
    0x0009015090004060ULL, 0x4000821082081001ULL, 0x0100210040420800ULL, 0x0800004010488a00ULL, 0x2000081104004040ULL,
    0x4c8e029015000082ULL, 0x0420340322224842ULL, 0x1298260043400210ULL, 0x0000822802400008ULL, 0x00008a0101600000ULL,
    0x3040003412080021ULL, 0x3040290220884800ULL, 0x4a1500401041004aULL, 0x8010200282020781ULL, 0x0020203142209091ULL,
    0x0070300600902110ULL, 0x0040808800b62048ULL, 0x0000810400c44420ULL, 0x00080400440c0441ULL, 0x8340080020840411ULL,
    0x0000000104208200ULL, 0x0000800810d00080ULL, 0x0400530411080200ULL, 0x4040702400932244ULL,
};

// A fixed generator, should a multiplier above ever fail its check.
struct Xorshift {
  // The state must not be zero, since shifts and xors would then yield zero for ever.
  std::uint64_t s = 0x9E3779B97F4A7C15ULL;
  std::uint64_t Next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ULL;
  }
  // A bit survives three ANDs one time in eight, so about 8 of 64 are set; sparse multipliers
  // succeed more often as magics.
  std::uint64_t Sparse() { return Next() & Next() & Next(); }
};

// Gives each square its mask, shift, multiplier and its own stretch of the shared table. A
// multiplier is accepted only after every blocker subset has been tried with it.
void FindMagics(Magic* magics, Bitboard* table, const int (&directions)[4][2], const Bitboard* known) {
  Xorshift random;
  std::vector<Bitboard> occupancy(4096), reference(4096);
  std::vector<int> epoch(4096, 0);
  int attempt = 0;
  Bitboard* next = table;
  for (int square = 0; square < 64; ++square) {
    // A blocker on the last square of a ray changes nothing, so edges leave the mask, except the
    // edge the piece itself stands on. A rook on a1 keeps a2 to a7 and b1 to g1: 12 bits, a shift
    // of 52 and 4096 slots.
    const Bitboard edges =
        ((RankBb(0) | RankBb(7)) & ~RankBb(RankOf(square))) | ((FileBb(0) | FileBb(7)) & ~FileBb(FileOf(square)));
    Magic& m = magics[square];
    m.mask = SlidingAttacks(square, 0, directions) & ~edges;
    m.shift = 64 - Count(m.mask);
    m.attacks = next;
    int size = 0;
    Bitboard subset = 0;
    do {  // every subset of the mask (carry-rippler)
      occupancy[size] = subset;
      reference[size++] = SlidingAttacks(square, subset, directions);
      // Subtracting the mask steps to the next subset and returns to 0 after the full one: mask
      // 101 gives 000, 001, 100, 101, then 000, which ends the loop.
      subset = (subset - m.mask) & m.mask;
    } while (subset);
    for (bool first = true;; first = false) {
      m.magic = first ? known[square] : random.Sparse();
      // A cheap filter for random candidates: too few bits in the product's top byte promise many
      // collisions. The known multiplier skips it and goes straight to the full test.
      if (!first && Count((m.mask * m.magic) >> 56) < 6) continue;
      ++attempt;
      bool ok = true;
      for (int i = 0; i < size && ok; ++i) {
        const unsigned index = m.Index(occupancy[i]);
        // A slot stamped by an older attempt counts as empty, which saves clearing the table. The
        // attempt number is not reset between squares, so stamps from the previous square are
        // stale as well.
        if (epoch[index] < attempt) {
          epoch[index] = attempt;
          // Written straight into the final table, so the attempt that passes leaves it filled.
          next[index] = reference[i];
        } else if (next[index] != reference[i]) {
          ok = false;
        }
      }
      if (ok) break;
    }
    // size is 2 to the number of mask bits, exactly the range of Index, so neighbouring stretches
    // never overlap.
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
  FindMagics(RookMagics, RookTable, RookDirections, RookMultipliers);
  FindMagics(BishopMagics, BishopTable, BishopDirections, BishopMultipliers);
  for (int a = 0; a < 64; ++a) {
    for (int b = 0; b < 64; ++b) {
      DistanceTable[a][b] = std::max(std::abs(FileOf(a) - FileOf(b)), std::abs(RankOf(a) - RankOf(b)));
      if (a == b) continue;
      for (const auto* dirs : {&RookDirections, &BishopDirections}) {
        const bool rook = dirs == &RookDirections;
        const Bitboard from = rook ? RookAttacks(a, 0) : BishopAttacks(a, 0);
        // Two squares share at most one kind of line; pairs that share none keep the zero of
        // static storage.
        if (!(from & Bit(b))) continue;
        const Bitboard to = rook ? RookAttacks(b, 0) : BishopAttacks(b, 0);
        // A slider does not attack its own square, so both ends are added: for a1 and c1 the
        // common squares are b1 and d1 to h1, and the ends complete the rank.
        Line[a][b] = (from & to) | Bit(a) | Bit(b);
        // Each square blocks the other's ray, so only the squares between are common: a1 and d1
        // give b1 and c1.
        Between[a][b] = rook ? RookAttacks(a, Bit(b)) & RookAttacks(b, Bit(a))
                             : BishopAttacks(a, Bit(b)) & BishopAttacks(b, Bit(a));
      }
    }
  }
}

}  // namespace

void InitBitboards() {
  static std::once_flag once;
  // A caller arriving while Build runs waits for it to finish, so the tables are complete whenever
  // this returns.
  std::call_once(once, Build);
}

int Distance(int a, int b) { return DistanceTable[a][b]; }

}  // namespace strong
