/*
 * A game is played, reduced to its start FEN and a string of coordinate moves, and rebuilt from
 * these two in a new engine that must then match the first. HumanMove and AiPonderMove produce the
 * games, GameStartFEN and GameMoves give the record, ReplayGame reads it back, and ExpectSameGame
 * compares the two engines. Further tests fix the format of the record and the records that
 * ReplayGame must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "LegalMoves.h"

namespace {

// Everything a player sees of the game or the rules read, side by side.
void ExpectSameGame(Engine& played, Engine& replayed, const std::string& context) {
  EXPECT_EQ(replayed.FEN(), played.FEN()) << context;
  EXPECT_EQ(replayed.HistoryStartFEN, played.HistoryStartFEN) << context;
  // The sizes are asserted because the loop indexes both histories with the same i. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(replayed.GetMoveHistory().size(), played.GetMoveHistory().size()) << context;
  for (std::size_t i = 0; i < played.GetMoveHistory().size(); ++i)
    EXPECT_EQ(replayed.GetMoveHistory()[i].PgnMove, played.GetMoveHistory()[i].PgnMove) << context << ", ply " << i + 1;
  ASSERT_EQ(replayed.GetGameRecord().size(), played.GetGameRecord().size()) << context;
  for (std::size_t i = 0; i < played.GetGameRecord().size(); ++i) {
    EXPECT_EQ(replayed.GetGameRecord()[i].StartingFEN, played.GetGameRecord()[i].StartingFEN) << context;
    EXPECT_EQ(replayed.GetGameRecord()[i].EndingFEN, played.GetGameRecord()[i].EndingFEN) << context;
  }
  EXPECT_EQ(replayed.GetRepeatedMove(), played.GetRepeatedMove()) << context;
  EXPECT_EQ(replayed.StaleMate(), played.StaleMate()) << context;
  EXPECT_EQ(replayed.IsGameOver(), played.IsGameOver()) << context;
  EXPECT_EQ(replayed.GetBlackMate(), played.GetBlackMate()) << context;
  EXPECT_EQ(replayed.GetWhiteMate(), played.GetWhiteMate()) << context;
  // Once both engines agree on having a last move, testing the played one is enough to dereference
  // both.
  ASSERT_EQ(replayed.LastMove().has_value(), played.LastMove().has_value()) << context;
  if (played.LastMove()) {
    EXPECT_EQ(replayed.LastMove()->MovingPiecePrimary.SrcPosition, played.LastMove()->MovingPiecePrimary.SrcPosition);
    EXPECT_EQ(replayed.LastMove()->MovingPiecePrimary.DstPosition, played.LastMove()->MovingPiecePrimary.DstPosition);
  }
  const PiecesTaken& a = played.PiecesTakenCount;
  const PiecesTaken& b = replayed.PiecesTakenCount;
  // Both lists must name the counts in the same order, since the vectors are compared position by
  // position.
  EXPECT_EQ(std::vector({b.WhiteQueen, b.WhiteRook, b.WhiteBishop, b.WhiteKnight, b.WhitePawn, b.BlackQueen,
                         b.BlackRook, b.BlackBishop, b.BlackKnight, b.BlackPawn}),
            std::vector({a.WhiteQueen, a.WhiteRook, a.WhiteBishop, a.WhiteKnight, a.WhitePawn, a.BlackQueen,
                         a.BlackRook, a.BlackBishop, a.BlackKnight, a.BlackPawn}))
      << context;
}

// The human's move as the game makes it: a promotion (to a knight) when one is
// on offer, else castling, else the first legal move in the engine's order.
void HumanMove(Engine& engine) {
  // Moves are regenerated on a copy, so choosing a move leaves the engine's own board as it was.
  Board position = engine.GetBoard();
  Engine::Regenerate(position);
  std::vector<CoordinateMove> legal = LegalMoves(position);
  ASSERT_FALSE(legal.empty());
  CoordinateMove chosen = legal.front();
  for (const CoordinateMove& move : legal) {
    // A king on the e-file (column 4) reaches column 2 or 6 on its own rank only by castling. For
    // e1 to g1, 60 % 8 is 4, 62 % 8 is 6 and both lie in row 7.
    const bool castles = engine.GetPieceTypeAt(move.Src) == ChessPieceType::King && (move.Src % 8 == 4) &&
                         (move.Dst % 8 == 2 || move.Dst % 8 == 6) && move.Src / 8 == move.Dst / 8;
    if (castles && chosen.Promotion == ChessPieceType::None) chosen = move;
  }
  // Runs last so that a promotion overrides castling. With several on offer, the last one listed
  // wins, and its piece is replaced by a knight whichever piece the list gave.
  for (const CoordinateMove& move : legal)
    if (move.Promotion != ChessPieceType::None) chosen = {move.Src, move.Dst, ChessPieceType::Knight};
  // MovePiece takes only the two squares, so the promotion piece must be set on the engine
  // beforehand. Plain moves set it back to queen, so a knight from an earlier turn does not
  // linger.
  engine.PromoteToPieceType = chosen.Promotion == ChessPieceType::None ? ChessPieceType::Queen : chosen.Promotion;
  ASSERT_TRUE(engine.MovePiece(chosen.Src, chosen.Dst)) << ToCoordinate(chosen);
}

TEST(ReplayGame, AGameAgainstTheComputerComesBackAsItWasPlayed) {
  struct Case {
    const char* name;
    const char* fen;  // empty: the initial position
    ChessPieceColor human;
    int plies;
  };
  // The ply counts make the computer move last: 16 and 14 are even with the human as White, 15 is
  // odd with the human as Black. Unless the game ends sooner, Undo therefore has a human move and
  // a reply to take back.
  const Case cases[] = {
      {"from the start, human White", "", ChessPieceColor::White, 16},
      {"from the start, human Black", "", ChessPieceColor::Black, 15},
      // Promotions for both sides (the human's to a knight), captures and castling.
      {"from a position", "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq - 0 12", ChessPieceColor::White, 14},
  };
  for (const Case& c : cases) {
    Engine played(c.fen[0] ? std::string(c.fen) : Engine::StartFen);
    played.HumanPlayer = c.human;
    played.PlyDepthSearched = 2;
    for (int ply = 0; ply < c.plies && !played.IsGameOver(); ++ply) {
      if (played.WhoseMove() == c.human)
        HumanMove(played);
      else
        played.AiPonderMove();
    }
    Engine replayed;
    // The side the human plays is not part of the start FEN or the move text, so it has to be set
    // separately.
    replayed.HumanPlayer = c.human;
    ASSERT_TRUE(replayed.ReplayGame(played.GameStartFEN(), played.GameMoves())) << c.name << ": " << played.GameMoves();
    ExpectSameGame(played, replayed, c.name);
    // Undo takes back the same moves: the human's last and the computer's reply.
    played.Undo();
    replayed.Undo();
    ExpectSameGame(played, replayed, std::string(c.name) + ", after Undo");
  }
}

TEST(ReplayGame, MovesAreStoredAsCoordinatesFromTheGamesStart) {
  Engine engine("r3k3/1P6/8/8/8/8/8/4K2R w Kq - 0 30");
  engine.TrainingMode = true;
  EXPECT_EQ(engine.GameMoves(), "");
  EXPECT_EQ(engine.GameStartFEN(), engine.FEN()) << "no move yet: the position itself";
  // Taken before the first move, because FEN follows the current position while GameStartFEN must
  // keep returning this one.
  const std::string start = engine.FEN();
  engine.PromoteToPieceType = ChessPieceType::Rook;
  // The new rook on a8 checks the king along the empty eighth rank, so Black's next move has to
  // answer it.
  ASSERT_TRUE(engine.MovePiece(9, 0));    // b7xa8=R
  ASSERT_TRUE(engine.MovePiece(4, 12));   // Ke7
  ASSERT_TRUE(engine.MovePiece(60, 62));  // O-O
  // A capture gets no mark, a promotion adds a lowercase letter, and castling is written as the
  // king's two squares.
  EXPECT_EQ(engine.GameMoves(), "b7a8r e8e7 e1g1");
  EXPECT_EQ(engine.GameStartFEN(), start);
}

// Black's knight has one legal move, Nc2+, and its third time draws by repetition.
TEST(ReplayGame, AComputerCheckThatDrawsKeepsItsMarkBeforeAndAfterTheReplay) {
  const char* start = "k7/2Q5/8/8/8/1p6/1P6/n3K3 b - - 0 1";
  Engine played(start);
  played.HumanPlayer = ChessPieceColor::White;
  // Each group of four moves takes the knight from a1 (56) to c2 (50) and back while the white
  // king steps from e1 to f1 and back. The position after Nc2+ thus arises at plies 1, 5 and 9,
  // and the ninth ply is left to the computer.
  const std::vector<std::pair<int, int>> shuffle = {{56, 50}, {60, 61}, {50, 56}, {61, 60},
                                                    {56, 50}, {60, 61}, {50, 56}, {61, 60}};
  for (auto [from, to] : shuffle)
    ASSERT_TRUE(played.MovePiece(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)));
  EXPECT_FALSE(played.IsGameOver());
  played.AiPonderMove();
  ASSERT_EQ(played.GetMoveHistory().size(), 9u);
  // The draw does not replace the check mark in the move text, and the replay has to write the
  // same text.
  EXPECT_EQ(played.GetMoveHistory().back().PgnMove, "Nc2+");
  EXPECT_TRUE(played.RepeatedMove());
  EXPECT_TRUE(played.IsTie());

  Engine replayed;
  ASSERT_TRUE(replayed.ReplayGame(played.GameStartFEN(), played.GameMoves()));
  ExpectSameGame(played, replayed, "perpetual knight");
}

TEST(ReplayGame, ARecordThatIsNotALegalGameIsRefused) {
  const std::string start = Engine::StartFen;
  struct Case {
    const char* why;
    std::string fen;
    const char* moves;
  };
  // One bad move refuses the whole record, even after legal ones, as with "hello". A promotion
  // must name its piece, with no default to queen, and a plain move must not name one. The bishop
  // on e2 is pinned by the rook on e7, and the damaged start has only seven squares in its last
  // rank.
  const Case cases[] = {
      {"not a move", start, "e2e4 e7e5 hello"},
      {"off the board", start, "e2e4 e7e9"},
      {"not the piece's move", start, "e2e5"},
      {"the other side's piece", start, "e7e5"},
      {"an empty square", start, "e3e4"},
      {"leaves the king in check", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3"},
      {"a promotion without its piece", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8"},
      {"a promotion letter on a plain move", start, "e2e4q"},
      {"a damaged start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", "e2e4"},
      {"an empty start", "", ""},
  };
  for (const Case& c : cases) {
    Engine engine;
    EXPECT_FALSE(engine.ReplayGame(c.fen, c.moves)) << c.why;
  }
  // This engine is reused on purpose: the replay without moves must clear the two moves left by
  // the one before it.
  Engine engine;
  EXPECT_TRUE(engine.ReplayGame(start, "  e2e4   e7e5 ")) << "spacing does not matter";
  EXPECT_EQ(engine.GetMoveHistory().size(), 2u);
  // An empty move list is a valid game when the start is valid, unlike the empty start refused
  // above.
  EXPECT_TRUE(engine.ReplayGame(start, "")) << "a game without moves";
  EXPECT_EQ(engine.FEN(), start);
  EXPECT_TRUE(engine.GetMoveHistory().empty()) << "nothing of the game before";
}

}  // namespace
