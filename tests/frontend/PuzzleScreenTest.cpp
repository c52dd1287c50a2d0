// The puzzle screen as a player uses it: reached from the main menu, a wrong
// move refused with "Not quite" and the position kept for a retry, a right one
// answered with the defence's reply, and the rating and streak kept.
#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "PuzzleScreen.h"
#include "strong/MoveGen.h"

namespace {

using chess_testing::GameHarness;

PuzzleScreen& Screen(GameHarness& t) { return *t.h.host->scene().find("Puzzles")->getComponent<PuzzleScreen>(); }

// Taps the square's button, as a finger would.
void TapSquare(GameHarness& t, const std::string& square) {
  PuzzleScreen& screen = Screen(t);
  for (int cell = 0; cell < 64; ++cell)
    if (screen.SquareAt(cell) == square) return t.tapButton("Square" + std::to_string(cell));
  ADD_FAILURE() << "no cell shows " << square;
}

void TapMove(GameHarness& t, const std::string& move) {
  TapSquare(t, move.substr(0, 2));
  TapSquare(t, move.substr(2, 2));
}

// A legal move of the player's that is not the line's.
std::string WrongMove(const TacticSession& session) {
  strong::MoveList moves;
  strong::GenerateLegal(session.Position(), moves);
  for (strong::Move move : moves) {
    const std::string text = strong::MoveText(move);
    if (text.substr(0, 4) != session.NextMove().substr(0, 4)) return text;
  }
  return {};
}

void SolveRest(GameHarness& t) {
  for (int guard = 0; guard < 8 && !Screen(t).Session()->Solved(); ++guard) {
    const std::string move = Screen(t).Session()->NextMove();
    const std::size_t before = Screen(t).Session()->Played().size();
    TapMove(t, move);
    const TacticSession& session = *Screen(t).Session();
    if (session.Solved()) break;
    // A right move is answered: the player's move and the defence's reply are played.
    ASSERT_EQ(session.Played().size(), before + 2);
    EXPECT_NE(Screen(t).Message().find("Right! The reply: " + session.Played().back()), std::string::npos);
  }
  EXPECT_TRUE(Screen(t).Session()->Solved());
}

TEST(PuzzleScreen, AWrongMoveIsRefusedTheRightOneAnsweredAndTheRatingKept) {
  GameHarness t(390, 844);
  t.open("MainMenu");
  t.tapButton("PuzzlesButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Puzzles");
  ASSERT_NE(Screen(t).Session(), nullptr);

  // A screen reader reads each square with its piece: the player's king is found.
  const strong::Position& position = Screen(t).Session()->Position();
  const int player = Screen(t).Session()->PlayerColor();
  const int kingSquare = position.KingSquare(player);
  const std::string kingName =
      std::string{static_cast<char>('a' + kingSquare % 8), static_cast<char>('1' + kingSquare / 8)} +
      (player == strong::White ? " white king" : " black king");
  bool read = false;
  for (const host::AccessibleControl& c : t.h.platform.screen().controls()) read = read || c.name == kingName;
  EXPECT_TRUE(read) << kingName;

  const std::string start = Screen(t).Session()->Fen();
  const std::string wrong = WrongMove(*Screen(t).Session());
  ASSERT_FALSE(wrong.empty());
  TapMove(t, wrong);
  EXPECT_EQ(Screen(t).Message(), "Not quite. Try again.");
  EXPECT_EQ(Screen(t).Session()->Fen(), start);
  EXPECT_NE(t.last().findText("Not quite. Try again."), nullptr);

  SolveRest(t);
  EXPECT_EQ(Screen(t).Message(), "Solved, with help.");
  const int afterMiss = t.store().getInt(PuzzleScreen::kRatingKey);
  EXPECT_LT(afterMiss, PuzzleRating::kStart) << "a solve after a wrong try counts as a miss";
  EXPECT_EQ(t.store().getInt(PuzzleScreen::kStreakKey, -1), 0);

  t.tapButton("NextButton");
  EXPECT_NE(Screen(t).Session()->Fen(), start) << "Next brings another puzzle";
  SolveRest(t);
  EXPECT_EQ(Screen(t).Message(), "Solved!");
  EXPECT_GT(t.store().getInt(PuzzleScreen::kRatingKey), afterMiss);
  EXPECT_EQ(t.store().getInt(PuzzleScreen::kStreakKey), 1);

  // Back and in again: the rating and streak are read from the store.
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  t.open("Puzzles");
  EXPECT_EQ(Screen(t).Rating().rating, t.store().getInt(PuzzleScreen::kRatingKey));
  EXPECT_EQ(Screen(t).Rating().streak, 1);
}

TEST(PuzzleScreen, HintMarksThePieceAndSolutionPlaysTheLine) {
  GameHarness t(1280, 720);
  t.open("Puzzles");
  const std::string from = Screen(t).Session()->NextMove().substr(0, 2);
  t.tapButton("HintButton");
  EXPECT_EQ(Screen(t).Message(), "Hint: move the piece on " + from + ".");
  t.tapButton("SolutionButton");
  const TacticSession& session = *Screen(t).Session();
  EXPECT_TRUE(session.Solved());
  EXPECT_EQ(session.Played(), session.Puzzle().line);
  EXPECT_EQ(Screen(t).Message().rfind("Solution: ", 0), 0u);
  EXPECT_EQ(t.store().getInt(PuzzleScreen::kStreakKey, -1), 0);
  EXPECT_LT(t.store().getInt(PuzzleScreen::kRatingKey), PuzzleRating::kStart);
}

TEST(PuzzleScreen, EndgameSetsAWonExerciseAgainstTheComputerAndKeepsTheGameItReplaces) {
  GameHarness t(390, 844);
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  t.store().setString("StartFEN", Engine::StartFen);
  t.store().setString("Moves", "e2e4 e7e5");
  t.open("Puzzles");
  t.tapButton("EndgameButton");
  t.frames(3);
  ASSERT_EQ(t.sceneName(), "MainScene");
  const std::string fen = t.store().getString("FEN");
  strong::Position position;
  ASSERT_TRUE(position.SetFen(fen.substr(0, fen.find(' ')) + " w - - 0 1")) << fen;
  EXPECT_EQ(position.SideToMove(), strong::White);
  EXPECT_EQ(strong::Count(position.Pieces(strong::Black)), 1) << "a lone Black king: " << fen;
  EXPECT_GE(strong::Count(position.Pieces(strong::White)), 2);
  EXPECT_EQ(t.store().getString("Side"), "White");
  // The game it replaced is in the library.
  bool kept = false;
  for (const KeptGame& game : GameLibrary(t.store()).Games()) kept = kept || game.Moves == "e2e4 e7e5";
  EXPECT_TRUE(kept);
}

}  // namespace
