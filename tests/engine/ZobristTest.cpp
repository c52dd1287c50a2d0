#include <gtest/gtest.h>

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
  EXPECT_EQ(before ^ board.ZobristHash,
            keys[380] ^ keys[382] ^ keys[255] ^ keys[253] ^ keys[770] ^ keys[768] ^ keys[769]);
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

TEST(ZobristKeys, EveryPromotionIsKeyedAsAQueen) {
  Board board("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  Board::MovePiece(board, 9, 1, ChessPieceType::Knight);
  EXPECT_NE(board.ZobristHash, Zobrist::CalculateZobristHash(board));
  board.Squares[1].Piece->PieceType = ChessPieceType::Queen;
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

TEST(ZobristKeys, EnPassantCaptureRemovesTheTakenPawnsKey) {
  Board board("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  Board::MovePiece(board, 28, 19, ChessPieceType::Queen);
  EXPECT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board));
}

// The table tests share the process-wide tables, so they use keys that no
// position of the other tests has and run their steps in one test.
TEST(TranspositionTables, StoreAndLookupRules) {
  Zobrist::InitiateZobristTable();
  const std::uint64_t k = 0x123456789ULL;
  const std::uint64_t sameSlot = k + Zobrist::MaxSize;

  // Nothing is stored before the first MarkAncient.
  if (!Zobrist::IsAncient(Zobrist::TranpositionTable[k % Zobrist::MaxSize].Ancient)) {
    Zobrist::AddEntry(k, 3, 10, Zobrist::NodeType::Exact);
    Zobrist::AddEntryEval(k, 10);
    EXPECT_FALSE(Zobrist::Search(k, 0, -100, 100));
    EXPECT_FALSE(Zobrist::SearchEval(k));
  }
  Zobrist::MarkAncient();

  Zobrist::AddEntry(k, 4, 1, Zobrist::NodeType::Exact);
  Zobrist::AddEntry(k, 3, 2, Zobrist::NodeType::Exact);
  EXPECT_EQ(Zobrist::Search(k, 4, -100, 100), 1) << "a shallower result for the same key leaves the slot alone";
  Zobrist::AddEntry(k, 5, 3, Zobrist::NodeType::Exact);
  EXPECT_EQ(Zobrist::Search(k, 5, -100, 100), 3) << "a deeper result replaces it";
  Zobrist::AddEntry(sameSlot, 1, 4, Zobrist::NodeType::Exact);
  EXPECT_FALSE(Zobrist::Search(k, 0, -100, 100)) << "another key in the slot replaces it whatever its depth";
  EXPECT_EQ(Zobrist::Search(sameSlot, 1, -100, 100), 4);

  struct Probe {
    Zobrist::NodeType type;
    int stored;
    int depth, alpha, beta;
    std::optional<int> expected;
  };
  const Probe probes[] = {
      {Zobrist::NodeType::Alpha, 10, 3, 20, 50, 10},
      {Zobrist::NodeType::Alpha, 10, 3, 5, 50, std::nullopt},
      {Zobrist::NodeType::Alpha, 10, 4, 20, 50, std::nullopt},
      {Zobrist::NodeType::Beta, 50, 2, 0, 40, 50},
      {Zobrist::NodeType::Beta, 50, 2, 0, 60, std::nullopt},
      {Zobrist::NodeType::Exact, 7, 3, 100, 200, 7},
      {Zobrist::NodeType::Exact, 7, 3, -200, -100, 7},
  };
  std::uint64_t key = 0xABCDEF000ULL;
  for (const Probe& probe : probes) {
    ++key;
    Zobrist::AddEntry(key, 3, probe.stored, probe.type);
    const std::int32_t hitsBefore = Zobrist::ZorbistNodesFound;
    EXPECT_EQ(Zobrist::Search(key, static_cast<std::uint8_t>(probe.depth), probe.alpha, probe.beta), probe.expected)
        << "type " << static_cast<int>(probe.type) << " window " << probe.alpha << ".." << probe.beta;
    EXPECT_EQ(Zobrist::ZorbistNodesFound - hitsBefore, probe.expected ? 1 : 0) << "only hits are counted";
  }

  Zobrist::AddEntryEval(k, 42);
  EXPECT_EQ(Zobrist::SearchEval(k), 42);
  EXPECT_FALSE(Zobrist::SearchEval(sameSlot));
}

}  // namespace

namespace {

TEST(TranspositionTables, ClearReturnsThemToTheirFirstState) {
  Zobrist::InitiateZobristTable();
  const std::uint64_t k = 0x5A5A5A5A5ULL;
  Zobrist::MarkAncient();
  Zobrist::AddEntry(k, 2, 9, Zobrist::NodeType::Beta);
  Zobrist::AddEntryEval(k, 9);
  ASSERT_EQ(Zobrist::SearchEval(k), 9);

  Zobrist::Clear();
  EXPECT_FALSE(Zobrist::Search(k, 0, -100, 100));
  EXPECT_FALSE(Zobrist::SearchEval(k));
  EXPECT_EQ(Zobrist::ToString(), "Total: 0 Exact: 0 Alpha: 0 Beta: 0 Eval: 0");
  Zobrist::AddEntry(k, 2, 9, Zobrist::NodeType::Beta);
  EXPECT_FALSE(Zobrist::Search(k, 0, -100, 100)) << "nothing is stored before the next MarkAncient";

  Zobrist::MarkAncient();
  Zobrist::AddEntry(k, 2, 9, Zobrist::NodeType::Beta);
  Zobrist::AddEntry(k + 1, 1, 3, Zobrist::NodeType::Alpha);
  Zobrist::AddEntryEval(k, 4);
  EXPECT_EQ(Zobrist::ToString(), "Total: 2 Exact: 0 Alpha: 1 Beta: 1 Eval: 1");
}

}  // namespace
