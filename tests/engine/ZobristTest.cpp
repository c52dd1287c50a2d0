/*
 * Checks position keys and the tables that are looked up by them. The key tests make a move with
 * Board::MovePiece, which updates ZobristHash as it goes, and hold the result against fixed
 * constants, single table entries or CalculateZobristHash reading the board anew. The table tests
 * store and probe HashTables objects, which keep search results and evaluations apart and take in
 * nothing until MarkAncient has been called.
 */
#include <gtest/gtest.h>

#include "HashTables.h"
#include "TestBoards.h"
#include "Zobrist.h"

namespace {

TEST(ZobristKeys, TableHoldsThePublishedValuesInOrder) {
  EXPECT_EQ(Zobrist::ZobristTable.size(), 781u);
  EXPECT_EQ(Zobrist::ZobristTable.front(), 0x9D39247E33776D41ULL);
  EXPECT_EQ(Zobrist::ZobristTable.back(), 0xF8D626AAAF278509ULL);
}

TEST(ZobristKeys, StartPositionAndAfterE4MatchIncrementalAndFromScratch) {
  Board board = GeneratedBoard(kStartFen);
  EXPECT_EQ(board.ZobristHash, 0xEAAF4031C468A98AULL);
  // Squares count from a8 = 0 along the ranks, so 52 is row 6, file 4 (e2) and 36 is row 4, file 4
  // (e4). The Queen argument is the promotion piece and has no effect here.
  Board::MovePiece(board, 52, 36, ChessPieceType::Queen);
  EXPECT_EQ(board.ZobristHash, 0x58B3C69843919635ULL);
  EXPECT_EQ(Zobrist::CalculateZobristHash(board), 0x58B3C69843919635ULL);
}

TEST(ZobristKeys, NoCastlingLettersPutsBothCastledKeysIn) {
  Board none("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
  Board both("4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1");  // letters without rooks still clear the flags
  EXPECT_EQ(none.ZobristHash ^ both.ZobristHash,
            Zobrist::ZobristTable[Zobrist::WhiteCastledKey] ^ Zobrist::ZobristTable[Zobrist::BlackCastledKey]);
}

TEST(ZobristKeys, CastlingChangesKingRookCastledAndSideKeys) {
  Board board("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  const std::uint64_t before = board.ZobristHash;
  Board::MovePiece(board, 60, 62, ChessPieceType::Queen);
  const auto& keys = Zobrist::ZobristTable;
  // The king's keys start at 5 * 64 = 320, so e1 to g1 swaps 320 + 60 for 320 + 62; the rook's
  // start at 3 * 64 = 192, so h1 to f1 swaps 255 for 253. The three entries from 768 up carry the
  // castled and side-to-move state.
  EXPECT_EQ(before ^ board.ZobristHash,
            keys[380] ^ keys[382] ^ keys[255] ^ keys[253] ^ keys[770] ^ keys[768] ^ keys[769]);
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

TEST(ZobristKeys, EveryPromotionIsKeyedAsAQueen) {
  Board board("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  Board::MovePiece(board, 9, 1, ChessPieceType::Knight);
  // The move put a knight on b8 but keyed a queen there, so the recount differs until the piece
  // itself is turned into a queen.
  EXPECT_NE(board.ZobristHash, Zobrist::CalculateZobristHash(board));
  board.Squares[1].Piece->PieceType = ChessPieceType::Queen;
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

TEST(ZobristKeys, EnPassantCaptureRemovesTheTakenPawnsKey) {
  Board board("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  // The pawn taken stands on d5 (27), not on the target square d6 (19), so its key has to come out
  // for a square the move does not name.
  Board::MovePiece(board, 28, 19, ChessPieceType::Queen);
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

// One table object per test: each starts as newly made.
TEST(TranspositionTables, StoreAndLookupRules) {
  HashTables tables;
  const std::uint64_t k = 0x123456789ULL;
  // Differs from k by the table size, so both keys fall into one slot and the stored key tells
  // them apart.
  const std::uint64_t sameSlot = k + HashTables::MaxSize;

  // Nothing is stored before the first MarkAncient.
  tables.AddEntry(k, 3, 10, HashTables::NodeType::Exact);
  tables.AddEntryEval(k, 10);
  EXPECT_FALSE(tables.Search(k, 0, -100, 100));
  EXPECT_FALSE(tables.SearchEval(k));
  tables.MarkAncient();
  EXPECT_FALSE(tables.Search(k, 0, -100, 100));
  EXPECT_FALSE(tables.SearchEval(k));

  tables.AddEntry(k, 4, 1, HashTables::NodeType::Exact);
  tables.AddEntry(k, 3, 2, HashTables::NodeType::Exact);
  EXPECT_EQ(tables.Search(k, 4, -100, 100), 1) << "a shallower result for the same key leaves the slot alone";
  tables.AddEntry(k, 5, 3, HashTables::NodeType::Exact);
  EXPECT_EQ(tables.Search(k, 5, -100, 100), 3) << "a deeper result replaces it";
  tables.AddEntry(sameSlot, 1, 4, HashTables::NodeType::Exact);
  EXPECT_FALSE(tables.Search(k, 0, -100, 100)) << "another key in the slot replaces it whatever its depth";
  EXPECT_EQ(tables.Search(sameSlot, 1, -100, 100), 4);

  struct Probe {
    HashTables::NodeType type;
    int stored;
    int depth, alpha, beta;
    std::optional<int> expected;
  };
  // An Alpha entry is an upper bound: 10 answers when alpha is 20, not when it is 5. A Beta entry
  // is a lower bound: 50 answers when beta is 40, not 60. An Exact 7 answers even with the window
  // wholly above or below it, and a stored depth of 3 cannot serve a request for depth 4.
  const Probe probes[] = {
      {HashTables::NodeType::Alpha, 10, 3, 20, 50, 10},
      {HashTables::NodeType::Alpha, 10, 3, 5, 50, std::nullopt},
      {HashTables::NodeType::Alpha, 10, 4, 20, 50, std::nullopt},
      {HashTables::NodeType::Beta, 50, 2, 0, 40, 50},
      {HashTables::NodeType::Beta, 50, 2, 0, 60, std::nullopt},
      {HashTables::NodeType::Exact, 7, 3, 100, 200, 7},
      {HashTables::NodeType::Exact, 7, 3, -200, -100, 7},
  };
  std::uint64_t key = 0xABCDEF000ULL;
  for (const Probe& probe : probes) {
    ++key;
    tables.AddEntry(key, 3, probe.stored, probe.type);
    const std::int32_t hitsBefore = tables.NodesFound();
    EXPECT_EQ(tables.Search(key, static_cast<std::uint8_t>(probe.depth), probe.alpha, probe.beta), probe.expected)
        << "type " << static_cast<int>(probe.type) << " window " << probe.alpha << ".." << probe.beta;
    EXPECT_EQ(tables.NodesFound() - hitsBefore, probe.expected ? 1 : 0) << "only hits are counted";
  }

  tables.AddEntryEval(k, 42);
  EXPECT_EQ(tables.SearchEval(k), 42);
  EXPECT_FALSE(tables.SearchEval(sameSlot));
}

TEST(TranspositionTables, ClearReturnsThemToTheirFirstState) {
  HashTables tables;
  EXPECT_EQ(tables.ToString(), "Total: 0 Exact: 0 Alpha: 0 Beta: 0 Eval: 0");
  const std::uint64_t k = 0x5A5A5A5A5ULL;
  tables.MarkAncient();
  tables.AddEntry(k, 2, 9, HashTables::NodeType::Beta);
  tables.AddEntryEval(k, 9);
  ASSERT_EQ(tables.SearchEval(k), 9);

  tables.Clear();
  EXPECT_FALSE(tables.Search(k, 0, -100, 100));
  EXPECT_FALSE(tables.SearchEval(k));
  EXPECT_EQ(tables.ToString(), "Total: 0 Exact: 0 Alpha: 0 Beta: 0 Eval: 0");
  tables.AddEntry(k, 2, 9, HashTables::NodeType::Beta);
  EXPECT_FALSE(tables.Search(k, 0, -100, 100)) << "nothing is stored before the next MarkAncient";

  tables.MarkAncient();
  tables.AddEntry(k, 2, 9, HashTables::NodeType::Beta);
  tables.AddEntry(k + 1, 1, 3, HashTables::NodeType::Alpha);
  tables.AddEntryEval(k, 4);
  // Total counts the two search entries; the evaluation has its own figure and is not added in.
  EXPECT_EQ(tables.ToString(), "Total: 2 Exact: 0 Alpha: 1 Beta: 1 Eval: 1");
}

TEST(TranspositionTables, TablesOfDifferentOwnersAreApart) {
  HashTables one, other;
  one.MarkAncient();
  other.MarkAncient();
  one.AddEntry(0x77ULL, 3, 5, HashTables::NodeType::Exact);
  EXPECT_EQ(one.Search(0x77ULL, 3, -100, 100), 5);
  EXPECT_FALSE(other.Search(0x77ULL, 0, -100, 100));
}

}  // namespace
