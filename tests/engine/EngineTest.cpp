/*
 * Checks the engine as a game uses it: fresh state, difficulty, board queries, human moves, undo
 * and the game's text. A square is given either as an index from a8 = 0 to h1 = 63 or as column
 * and row, so (6, 7) is 7 * 8 + 6 = 62, or g1. A move played by MovePiece shows up in the board,
 * the move history, the game record and the capture counts, and the undo tests check that these
 * stay in step. Tests that play both sides turn TrainingMode on first.
 */
#include <gtest/gtest.h>

#include "Book.h"
#include "Engine.h"
#include "PGN.h"

namespace {

using Pair = std::array<std::uint8_t, 2>;

TEST(Engine, NewEngineStartsAGameFromTheInitialPosition) {
  Engine engine;
  EXPECT_EQ(engine.FEN(), Engine::StartFen);
  EXPECT_EQ(engine.WhoseMove(), ChessPieceColor::White);
  EXPECT_EQ(engine.PlyDepthSearched, 5);
  EXPECT_EQ(engine.GameDifficulty(), Engine::Difficulty::Medium);
  EXPECT_EQ(engine.HumanPlayer, ChessPieceColor::White);
  EXPECT_EQ(engine.PromoteToPieceType, ChessPieceType::Queen);
  EXPECT_TRUE(engine.GetMoveHistory().empty());
  EXPECT_TRUE(engine.GetGameRecord().empty());
  EXPECT_FALSE(engine.CanUndo());
  EXPECT_FALSE(engine.GetOpeningBook().empty());
  // With no move played, Undo has to be harmless and leave the start position alone.
  engine.Undo();
  EXPECT_EQ(engine.FEN(), Engine::StartFen);
}

TEST(Engine, AnEngineWithoutItsBookBuildsNoneAndPlaysNone) {
  // The counter covers the whole process and other tests load books too, so only differences from
  // this value mean anything.
  const std::uint64_t booksBefore = Book::LoadCount();
  Engine engine(Board(Engine::StartFen), std::make_shared<SearchContext>(), Engine::OpeningBookUse::None);
  // Starting a new game must not bring in the book that the constructor was told to leave out.
  engine.NewGame();
  EXPECT_EQ(Book::LoadCount(), booksBefore);
  EXPECT_TRUE(engine.GetOpeningBook().empty());
  EXPECT_EQ(engine.BookMove(engine.GetBoard()), std::nullopt);
  EXPECT_EQ(engine.FEN(), Engine::StartFen);

  const Engine withBook(Board(Engine::StartFen), std::make_shared<SearchContext>());
  EXPECT_EQ(Book::LoadCount(), booksBefore + 1);
  EXPECT_NE(withBook.BookMove(withBook.GetBoard()), std::nullopt);
}

TEST(Engine, DifficultyMapsToDepthAndTime) {
  struct Row {
    Engine::Difficulty difficulty;
    int depth;
    Engine::TimeSettings time;
  };
  const Row rows[] = {
      {Engine::Difficulty::Easy, 3, Engine::TimeSettings::Moves40In10Minutes},
      {Engine::Difficulty::Medium, 5, Engine::TimeSettings::Moves40In20Minutes},
      {Engine::Difficulty::Hard, 6, Engine::TimeSettings::Moves40In60Minutes},
      {Engine::Difficulty::VeryHard, 7, Engine::TimeSettings::Moves40In90Minutes},
  };
  Engine engine;
  for (const Row& row : rows) {
    engine.GameDifficulty(row.difficulty);
    EXPECT_EQ(engine.PlyDepthSearched, row.depth);
    EXPECT_EQ(engine.GameTimeSettings, row.time);
    EXPECT_EQ(engine.GameDifficulty(), row.difficulty);
  }
  // The last row left VeryHard, so getting Medium now shows that the getter goes by the current
  // depth instead of a stored choice. A depth of 4 belongs to no row and is reported as Medium.
  engine.PlyDepthSearched = 4;
  EXPECT_EQ(engine.GameDifficulty(), Engine::Difficulty::Medium);
}

TEST(Engine, BoardQueries) {
  Engine engine;
  EXPECT_EQ(engine.GetValidMoves(6, 7), (std::vector<Pair>{{5, 5}, {7, 5}})) << "the g1 knight: f3 and h3";
  EXPECT_FALSE(engine.GetValidMoves(4, 4).has_value());
  EXPECT_EQ(engine.GetPieceTypeAt(4, 4), ChessPieceType::None);
  // An empty square reports White, so the colour says nothing about whether a piece stands there.
  // Ask for the type first.
  EXPECT_EQ(engine.GetPieceColorAt(4, 4), ChessPieceColor::White);
  EXPECT_EQ(engine.GetPieceTypeAt(4), ChessPieceType::King);
  EXPECT_EQ(engine.GetPieceColorAt(4), ChessPieceColor::Black);
  EXPECT_EQ(engine.GetEnPassantMoves(), (Pair{0, 0}));
  // The target 45 is f3, which only the g1 knight (62) can reach. With 1 in place of the first -1
  // no knight fits and the result is 0, which is also the index of a8.
  EXPECT_EQ(engine.FindSourcePositon(ChessPieceType::Knight, ChessPieceColor::White, 45, false, -1, -1), 62);
  EXPECT_EQ(engine.FindSourcePositon(ChessPieceType::Knight, ChessPieceColor::White, 45, false, 1, -1), 0);

  engine.SetChessPieceSelection(6, 7, true);
  EXPECT_TRUE(engine.GetChessPieceSelected(6, 7));
  // The human plays White by default, so selecting the black knight on g8 is ignored.
  engine.SetChessPieceSelection(6, 0, true);
  EXPECT_FALSE(engine.GetChessPieceSelected(6, 0)) << "not the human's piece";
}

TEST(Engine, IsValidMoveAcceptsExactlyThePiecesValidMoves) {
  // e6 is the en-passant square: the d5 pawn may take there, nothing else may go there.
  Engine engine("rnbqkbnr/pppp1ppp/8/3Pp3/8/8/PPP1PPPP/RNBQKBNR w KQkq e6 0 2");
  EXPECT_TRUE(engine.IsValidMove(27, 20)) << "d5xe6 en passant";
  EXPECT_FALSE(engine.IsValidMove(59, 20)) << "the queen cannot reach e6";
  EXPECT_FALSE(engine.IsValidMove(62, 20)) << "nor the knight";
  EXPECT_FALSE(engine.IsValidMove(36, 28)) << "empty source";
  EXPECT_TRUE(engine.IsValidMove(6, 7, 5, 5));
  EXPECT_FALSE(engine.IsValidMove(6, 7, 5, 4));
  // Column 9 in row 5 would work out as 5 * 8 + 9 = 49, an index that is on the board. The column
  // therefore has to be judged by itself, not only the computed square.
  EXPECT_FALSE(engine.IsValidMove(6, 7, 9, 5)) << "off the board";
}

TEST(Engine, MoveThatExposesTheKingIsRefused) {
  Engine engine("4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1");
  // The knight on d2 shields its king from the b4 bishop. IsValidMove still accepts Nf3 because it
  // looks only at how the piece moves; it is MovePiece that refuses a move exposing the king.
  // Callers must check its result.
  ASSERT_TRUE(engine.IsValidMove(51, 45));
  EXPECT_FALSE(engine.MovePiece(51, 45));
  EXPECT_TRUE(engine.GetMoveHistory().empty());
  EXPECT_TRUE(engine.GetGameRecord().empty());
  EXPECT_EQ(engine.FEN(), "4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1");
  engine.Undo();
  EXPECT_EQ(engine.FEN(), "4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1") << "nothing to take back";
  EXPECT_TRUE(engine.MovePiece(60, 61)) << "the game goes on";
}

TEST(Engine, HumanMovesRecordNotationCapturesAndMarks) {
  Engine engine("4k3/8/8/3pP3/8/8/8/R3K3 w - d6 0 1");
  engine.TrainingMode = true;
  // The pawn taken stands on d5 (27), not on the target d6 (19), so the capture count cannot come
  // from the target square alone.
  ASSERT_TRUE(engine.MovePiece(28, 19));  // exd6 en passant
  EXPECT_EQ(engine.PiecesTakenCount.BlackPawn, 1);
  EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, "exd6");
  EXPECT_EQ(engine.GetGameRecord().size(), 1u);
  // Black's king steps to f8 so that the rook gives check from f1 on the next move. TrainingMode
  // lets the test make this move for Black.
  ASSERT_TRUE(engine.MovePiece(4, 5));
  ASSERT_TRUE(engine.MovePiece(56, 61));  // Rf1+
  EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, "Rf1+");
  EXPECT_EQ(engine.LastMove()->PgnMove, "Rf1+");

  Engine mate("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  ASSERT_TRUE(mate.MovePiece(56, 0));
  EXPECT_EQ(mate.GetMoveHistory().back().PgnMove, "Ra8#");
  EXPECT_TRUE(mate.GetBlackMate());
  EXPECT_TRUE(mate.IsGameOver());
  EXPECT_FALSE(mate.IsTie());
}

TEST(Engine, EveryRegenerationStartsFromFreshAttackBoards) {
  // b7-b8+ leaves the seventh rank: stale marks would keep Black's king off g7 and h7, a false mate.
  Engine engine("7k/1R6/8/8/8/8/8/2R3K1 w - - 0 1");
  ASSERT_TRUE(engine.MovePiece(9, 1));
  EXPECT_TRUE(engine.GetBlackCheck());
  EXPECT_FALSE(engine.GetBlackMate());
  // Pairs are column and row, so {6, 1} is g7. The king's third neighbour, g8, is missing because
  // the rook attacks it from b8.
  EXPECT_EQ(engine.GetValidMoves(7, 0), (std::vector<Pair>{{6, 1}, {7, 1}})) << "g7 and h7";
  EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, "Rb8+");
}

TEST(Engine, UndoTakesBackOneMoveAtATimeWithTwoPlayers) {
  Engine engine("4k3/8/8/8/8/8/r7/R3K3 w - - 0 1");
  engine.TrainingMode = true;             // both sides' moves are the human's
  ASSERT_TRUE(engine.MovePiece(56, 48));  // Rxa2
  const std::string afterCapture = engine.FEN();
  ASSERT_TRUE(engine.MovePiece(4, 11));  // Kd7
  ASSERT_EQ(engine.PiecesTakenCount.BlackRook, 1);

  // In TrainingMode one call takes back one ply. The first removes only Kd7, so the captured rook
  // must stay counted until the second call removes Rxa2.
  engine.Undo();
  EXPECT_EQ(engine.FEN(), afterCapture);
  EXPECT_EQ(engine.GetMoveHistory().size(), 1u) << "the PGN text no longer shows Kd7";
  EXPECT_EQ(engine.GetGameRecord().size(), 1u);
  EXPECT_EQ(engine.PiecesTakenCount.BlackRook, 1) << "Kd7 captured nothing";
  engine.Undo();
  EXPECT_TRUE(engine.GetMoveHistory().empty()) << "a second undo takes back Rxa2 too";
  EXPECT_EQ(engine.FEN(), "4k3/8/8/8/8/8/r7/R3K3 w - - 0 1");
  EXPECT_EQ(engine.PiecesTakenCount.BlackRook, 0);
  EXPECT_FALSE(engine.CanUndo());
  engine.Undo();
  EXPECT_EQ(engine.FEN(), "4k3/8/8/8/8/8/r7/R3K3 w - - 0 1") << "nothing more to take back";
}

TEST(Engine, UndoAfterNewGameTakesBackNothingOfTheGameBefore) {
  Engine engine("4k3/8/8/8/8/8/r7/R3K3 w - - 0 1");
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(56, 48));  // Rxa2
  ASSERT_TRUE(engine.MovePiece(4, 11));   // Kd7
  engine.NewGame();
  EXPECT_EQ(engine.PiecesTakenCount.BlackRook, 0) << "the new game has captured nothing";

  // NewGame has to drop the positions stored for undo as well as the history. Otherwise this call
  // would bring back a position from the game with the rooks.
  engine.Undo();
  EXPECT_EQ(engine.FEN(), Engine::StartFen) << "not the old game's position";
  EXPECT_TRUE(engine.GetMoveHistory().empty()) << "no empty moves appended";
  EXPECT_TRUE(engine.GetGameRecord().empty());

  ASSERT_TRUE(engine.MovePiece(52, 36));  // e4
  engine.Undo();
  EXPECT_EQ(engine.FEN(), Engine::StartFen);
  ASSERT_TRUE(engine.MovePiece(51, 35));  // d4
  std::vector<MoveContent> textMoves = engine.GetMoveHistory();
  const std::string text = PGN::GeneratePGN(textMoves, 0, "a", "b", PGN::Result::Ongoing, engine.HistoryStartFEN);
  // The text must begin with d4 as move 1: the e4 that was played and taken back leaves neither an
  // entry nor a gap in the numbering.
  EXPECT_TRUE(text.ends_with("\r\n1. d4 ")) << text;
}

TEST(Engine, UndoAfterARefusedMoveStillTakesBackTheMoveBefore) {
  Engine engine("4k3/8/8/8/1b6/8/8/3NK3 w - - 0 1");
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.IsValidMove(59, 42));
  ASSERT_TRUE(engine.MovePiece(59, 42));  // Nc3, pinned by the bishop
  const std::string afterNc3 = engine.FEN();
  ASSERT_TRUE(engine.MovePiece(4, 3));  // Kd8
  const std::string beforeRefused = engine.FEN();
  ASSERT_TRUE(engine.IsValidMove(42, 36));
  // The refused move must leave what Undo returns to untouched. If it stored the position before
  // itself, the Undo below would land on the position after Kd8 and seem to do nothing.
  ASSERT_FALSE(engine.MovePiece(42, 36));  // Ne4 would expose the king
  ASSERT_EQ(engine.FEN(), beforeRefused);

  engine.Undo();
  EXPECT_EQ(engine.FEN(), afterNc3) << "Kd8 is taken back";
  EXPECT_EQ(engine.GetMoveHistory().size(), 1u);
  EXPECT_EQ(engine.GetGameRecord().size(), 1u);
}

TEST(Engine, SetChessPieceStoresACopy) {
  Engine engine("");
  Piece rook(ChessPieceType::Rook, ChessPieceColor::White);
  engine.SetChessPiece(rook, 56);
  // The caller's piece is changed after it was placed, which would turn the rook on a1 into a
  // queen if the board shared it.
  rook.PieceType = ChessPieceType::Queen;
  EXPECT_EQ(engine.GetPieceTypeAt(56), ChessPieceType::Rook);
}

TEST(Engine, GameTextFromAContinuedPositionNamesIt) {
  Engine engine("4k3/8/8/8/8/8/8/R3K3 b - - 3 20");
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(4, 3));
  ASSERT_TRUE(engine.MovePiece(56, 48));
  std::vector<MoveContent> textMoves = engine.GetMoveHistory();
  const std::string text = PGN::GeneratePGN(textMoves, 0, "Human Opponent", "Computer Opponent", PGN::Result::Ongoing,
                                            engine.HistoryStartFEN);
  // Black moves first at move 20, so the text opens with "20..." and White's reply starts number
  // 21. The tags must name the starting position, since the moves make no sense from the usual
  // one.
  EXPECT_NE(text.find("[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 6 20\"]\r\n20... Kd8 21. Ra2 "),
            std::string::npos)
      << text;

  Engine fresh;
  fresh.TrainingMode = true;
  ASSERT_TRUE(fresh.MovePiece(52, 36));
  std::vector<MoveContent> initialMoves = fresh.GetMoveHistory();
  const std::string initial = PGN::GeneratePGN(initialMoves, 0, "a", "b", PGN::Result::Ongoing, fresh.HistoryStartFEN);
  // A game from the initial position needs no such tags and must not carry them.
  EXPECT_EQ(initial.find("SetUp"), std::string::npos);
  EXPECT_TRUE(initial.ends_with("\r\n1. e4 "));
}

}  // namespace

namespace {

// The notation lives in the history's entries and survives copying them, but a full copy of a
// board loses the text of its last move. Game text therefore has to be built from the history, not
// from LastMove of a copied board.
TEST(Engine, ACopyOfTheHistoryKeepsItsNotation) {
  Engine engine;
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(62, 45));
  ASSERT_TRUE(engine.MovePiece(12, 28));
  ASSERT_TRUE(engine.MovePiece(45, 28));
  std::vector<MoveContent> shown = engine.GetMoveHistory();  // as the game screen copies it under the lock
  const std::string text = PGN::GeneratePGN(shown, 0, "a", "b", PGN::Result::Ongoing, engine.HistoryStartFEN);
  EXPECT_TRUE(text.ends_with("\r\n1. Nf3 e5 2. Nxe5 ")) << text;
  EXPECT_TRUE(Board(engine.GetBoard()).LastMove->PgnMove.empty()) << "a board's full copy drops its last move's text";
}

}  // namespace
