#include <gtest/gtest.h>

#include "Perft.h"
#include "TestBoards.h"

namespace {

std::vector<int> TargetsOf(const Board& board, int square) {
  const auto& piece = board.Squares[square].Piece;
  return piece ? std::vector<int>(piece->ValidMoves.begin(), piece->ValidMoves.end()) : std::vector<int>{};
}

bool Has(const std::vector<int>& targets, int square) {
  return std::find(targets.begin(), targets.end(), square) != targets.end();
}

// Perft counts: one path per promotion square. The third position's counts are
// wrong when a board copy loses the en-passant square (14, 193, 2847, ...).
TEST(Perft, KnownCounts) {
  struct Row {
    const char* fen;
    std::vector<std::uint64_t> counts;
  };
  const Row rows[] = {
      {kStartFen, {20, 400, 8902, 197281}},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
      // Three rooks, two of them off their corners: the third may castle (Stockfish's counts).
      {"2R5/5k2/8/8/8/8/8/1R2K2R w K - 0 1", {39, 195, 7740}},
      {"1r2k2r/8/8/8/8/8/5K2/2r5 b k - 0 1", {39, 195, 7740}},
      {"2R5/5k2/8/8/8/8/1R6/R3K3 w Q - 0 1", {44, 219, 9233}},
  };
  for (const Row& row : rows) {
    for (std::size_t depth = 1; depth <= row.counts.size(); ++depth) {
      Board board = GeneratedBoard(row.fen);
      EXPECT_EQ(Perft::Count(board, static_cast<int>(depth)), row.counts[depth - 1]) << row.fen << " depth " << depth;
    }
  }
}

TEST(PerftDeep, StartPositionFivePlies) {
  Board board = GeneratedBoard(kStartFen);
  EXPECT_EQ(Perft::Count(board, 5), 4865609u);
}

TEST(MoveGeneration, StartPositionMovesAttackBoardsAndSums) {
  const Board board = GeneratedBoard(kStartFen);
  int white = 0, black = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece) continue;
    const int count = piece->ValidMoves.Count();
    const bool twoMoves = piece->PieceType == ChessPieceType::Pawn || piece->PieceType == ChessPieceType::Knight;
    EXPECT_EQ(count, twoMoves ? 2 : 0) << "square " << s;
    EXPECT_EQ(piece->AttackedValue, 0) << "square " << s;
    (piece->PieceColor == ChessPieceColor::White ? white : black) += count;
  }
  EXPECT_EQ(white, 20);
  EXPECT_EQ(black, 20) << "both sides are generated whoever is to move";
  EXPECT_EQ(TargetsOf(board, 57), (std::vector<int>{40, 42})) << "c3 pushed first, so a3 comes out first";
  for (int s = 40; s < 48; ++s) EXPECT_TRUE(board.WhiteAttackBoard[s]) << s;
  for (int s = 16; s < 24; ++s) EXPECT_TRUE(board.BlackAttackBoard[s]) << s;
  EXPECT_FALSE(board.WhiteAttackBoard[36] || board.BlackAttackBoard[36]);

  const int defended[] = {2, 3, 1, 8, 8, 1, 3, 2};  // a2..h2
  for (int file = 0; file < 8; ++file) {
    EXPECT_EQ(board.Squares[48 + file].Piece->DefendedValue, defended[file]) << "white pawn " << file;
    EXPECT_EQ(board.Squares[8 + file].Piece->DefendedValue, defended[file]) << "black pawn " << file;
  }
  EXPECT_EQ(board.Squares[56].Piece->DefendedValue, 0);
  EXPECT_EQ(board.Squares[63].Piece->DefendedValue, 0);
  EXPECT_EQ(board.WhiteKingPosition, 60);
  EXPECT_EQ(board.BlackKingPosition, 4);
}

TEST(MoveGeneration, PinsAndChecksAreLeftToTheCallersTest) {
  // A rook pinned by a bishop keeps every move.
  const Board pinned = GeneratedBoard("4k3/8/8/8/1b6/8/3R4/4K3 w - - 0 1");
  EXPECT_EQ(TargetsOf(pinned, 51).size(), 14u);
  Board legal = GeneratedBoard("4k3/8/8/8/1b6/8/3R4/4K3 w - - 0 1");
  for (const CoordinateMove& move : LegalMoves(legal)) EXPECT_NE(move.Src, 51) << "the pinned rook cannot move";

  // A king in check along a rank gets the square behind it; the rook's ray stops at the king.
  const Board check = GeneratedBoard("8/8/8/8/r3K3/8/8/7k w - - 0 1");
  EXPECT_TRUE(check.WhiteCheck);
  EXPECT_TRUE(Has(TargetsOf(check, 36), 37));
  EXPECT_FALSE(check.BlackAttackBoard[37]) << "squares behind the king are not marked";
  EXPECT_FALSE(Has(TargetsOf(check, 32), 36)) << "the king's square is never a move";
  EXPECT_EQ(check.Squares[36].Piece->AttackedValue, 2);

  // A protected piece next to the king cannot be taken.
  const Board protectedPiece = GeneratedBoard("4k3/8/8/8/8/2p5/3r4/4Kn2 w - - 0 1");
  EXPECT_FALSE(Has(TargetsOf(protectedPiece, 60), 51)) << "the rook on d2 is protected by the pawn";
  EXPECT_TRUE(Has(TargetsOf(protectedPiece, 60), 61)) << "the knight on f1 is not";
  EXPECT_TRUE(protectedPiece.WhiteAttackBoard[51]);
}

TEST(MoveGeneration, EnPassantOnlyForTheOtherColour) {
  const Board black = GeneratedBoard("4k3/8/8/8/3pPp2/8/8/4K3 b - e3 0 1");
  EXPECT_TRUE(Has(TargetsOf(black, 35), 44));
  EXPECT_TRUE(Has(TargetsOf(black, 37), 44));
  const Board white = GeneratedBoard("4k3/8/8/8/4P3/8/3P4/4K3 b - e3 0 1");
  EXPECT_FALSE(Has(TargetsOf(white, 51), 44)) << "a White pawn cannot take its own passed pawn";
}

// The one-pawn entry point fills a stack from the pawn tables as the
// whole-board generator does.
TEST(MoveGeneration, CheckValidMovesPawnMatchesTheGenerator) {
  const char* fen = "4k3/8/8/1p6/P2pPp2/6n1/PP1P2PP/4K3 b - e3 0 1";
  const Board generated = GeneratedBoard(fen);
  const struct {
    int square;
    ChessPieceColor colour;
  } pawns[] = {{35, ChessPieceColor::Black}, {37, ChessPieceColor::Black}, {25, ChessPieceColor::Black},
               {48, ChessPieceColor::White}, {49, ChessPieceColor::White}, {55, ChessPieceColor::White},
               {32, ChessPieceColor::White}, {51, ChessPieceColor::White}};
  for (const auto& pawn : pawns) {
    const auto& table = pawn.colour == ChessPieceColor::White ? MoveArrays::WhitePawnMoves : MoveArrays::BlackPawnMoves;
    const std::vector<std::uint8_t>& list = table[pawn.square].Moves;
    Board board(fen);
    Piece& piece = *board.Squares[pawn.square].Piece;
    piece.ValidMoves.Create();
    PieceValidMoves::CheckValidMovesPawn(list, piece, static_cast<std::uint8_t>(pawn.square), board,
                                         static_cast<std::uint8_t>(list.size()));
    EXPECT_EQ(TargetsOf(board, pawn.square), TargetsOf(generated, pawn.square)) << "pawn on " << pawn.square;
  }
}

// A count beyond the list once read past its end.
TEST(MoveGeneration, CheckValidMovesPawnReadsNoFurtherThanItsList) {
  const char* fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  const Board generated = GeneratedBoard(fen);
  const std::vector<std::uint8_t> list = MoveArrays::WhitePawnMoves[52].Moves;
  Board board(fen);
  Piece& piece = *board.Squares[52].Piece;
  piece.ValidMoves.Create();
  PieceValidMoves::CheckValidMovesPawn(list, piece, 52, board, 200);
  EXPECT_EQ(TargetsOf(board, 52), TargetsOf(generated, 52));
}

TEST(MoveGeneration, CastlingConditions) {
  struct Case {
    const char* fen;
    bool kingSide, queenSide;
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
      {"4k3/8/8/8/8/8/8/R3KN1R w KQ - 0 1", false, true},    // f1 occupied
      {"4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", false, true},   // g1 attacked
      {"4k3/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", true, false},   // d1 attacked
      {"4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", true, true},    // only b1 attacked
      {"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", false, false},  // in check
      {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false},      // one moved rook keeps the flag
      {"4k3/8/8/8/8/8/8/R3K2b w KQ - 0 1", false, true},     // no rook on h1
      {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},     // castled already, as far as the board knows
  };
  for (const Case& c : cases) {
    const Board board = GeneratedBoard(c.fen);
    const auto king = TargetsOf(board, 60);
    EXPECT_EQ(Has(king, 62), c.kingSide) << c.fen;
    EXPECT_EQ(Has(king, 58), c.queenSide) << c.fen;
  }
  EXPECT_TRUE(GeneratedBoard("4k3/8/8/8/8/8/8/R3K2R w K - 0 1").WhiteCanCastle);
  Board twoMoved("4k3/8/8/8/8/8/8/R3K2R w K - 0 1");
  twoMoved.Squares[63].Piece->Moved = true;
  PieceValidMoves::GenerateValidMoves(twoMoved);
  EXPECT_FALSE(twoMoved.WhiteCanCastle) << "a second moved rook clears the right";

  // With a third rook the right stays while a rook that never moved stands on
  // a corner, and goes when none does.
  struct Rooks {
    const char* fen;
    bool canCastle;
    int castlingTarget;  // -1: none
  };
  const Rooks rooks[] = {
      {"2R5/5k2/8/8/8/8/8/1R2K2R w K - 0 1", true, 62},
      {"2R5/5k2/8/8/8/8/1R6/R3K3 w Q - 0 1", true, 58},
      {"2R5/5k2/8/8/8/8/8/1R2KR2 w - - 0 1", false, -1},
      {"1r2k2r/8/8/8/8/8/5K2/2r5 b k - 0 1", true, 6},
  };
  for (const Rooks& c : rooks) {
    const Board board = GeneratedBoard(c.fen);
    EXPECT_EQ(c.fen[0] == '1' ? board.BlackCanCastle : board.WhiteCanCastle, c.canCastle) << c.fen;
    const int king = c.fen[0] == '1' ? 4 : 60;
    for (int target : {king - 2, king + 2})
      EXPECT_EQ(Has(TargetsOf(board, king), target), target == c.castlingTarget) << c.fen << " to " << target;
  }
  EXPECT_EQ(GeneratedBoard("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1").Squares[4].Piece->ValidMoves.Count(), 7)
      << "Black's five steps and both castlings";
}

TEST(MoveGeneration, EndgamePhaseFromNinePiecesAndItStays) {
  EXPECT_TRUE(GeneratedBoard("4k3/pppp4/8/8/8/8/PPP5/4K3 w - - 0 1").EndGamePhase);
  Board ten = GeneratedBoard("4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1");
  EXPECT_FALSE(ten.EndGamePhase);
  ten.EndGamePhase = true;
  PieceValidMoves::GenerateValidMoves(ten);
  EXPECT_TRUE(ten.EndGamePhase);
}

TEST(MoveGeneration, StaleAttackBoardsChangeTheKingsMoves) {
  // Without fresh attack boards a second run keeps the first run's marks: after
  // the rook leaves the second rank, its old marks still keep the king off it.
  Board board = GeneratedBoard("4k3/8/8/8/8/8/r7/4K3 w - - 0 1");
  EXPECT_EQ(TargetsOf(board, 60).size(), 2u);
  board.RelocatePiece(48, 0);
  PieceValidMoves::GenerateValidMoves(board);
  EXPECT_EQ(TargetsOf(board, 60).size(), 2u) << "stale marks";
  Board fresh = board.FastCopy();
  PieceValidMoves::GenerateValidMoves(fresh);
  EXPECT_EQ(TargetsOf(fresh, 60).size(), 5u);
}

}  // namespace
