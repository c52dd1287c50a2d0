// The whole stored game brought back by Continue after the program was closed.
#include <atomic>

#include "GameTestSupport.h"
#include "LegalMoves.h"
#include "StoredGame.h"
#include "TextFields.h"
#include "host/Renderers.h"

namespace {

using chess_testing::GameHarness;

// Forty plies of a two-player game: castling both ways round, captures, and
// from ply 32 the kings step aside and back, so that the position after ply 32
// comes again after plies 36 and 40: a draw by the third repetition.
const char* const kGame =
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 e1g1 e8g8 c1g5 h7h6 g5f6 d8f6 b1d2 c8e6 c4e6 f7e6 "
    "b2b4 c5b6 a2a4 a7a6 d1b3 g8h8 f1e1 a8e8 d2f1 c6d8 h2h3 f6g6 "
    "g1h1 h8g8 h1g1 g8h8 g1h1 h8g8 h1g1 g8h8";

// The last-move squares and target dots shown on the board.
std::vector<int> Marks(GameHarness& t) {
  std::vector<int> shown;
  for (int i = 0; i < 64; ++i) {
    auto* object = t.h.host->scene().find(chess_testing::mark(i));
    auto* renderer = object != nullptr ? object->getComponent<host::Renderer>() : nullptr;
    if (renderer != nullptr && renderer->enabled()) shown.push_back(i);
  }
  return shown;
}

// What the player sees of the game: its text and the marks, the status line
// and the rules' counts.
struct Seen {
  std::string pgn;
  std::vector<int> marks;
  std::string status;
  int repeated = 0;
  bool tie = false;
  std::string fen;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << s.fen << " | " << s.status << " | repeated " << s.repeated << " | tie " << s.tie << "\n" << s.pgn;
}
Seen Look(GameHarness& t) {
  // The game's own state: a transient message ("Game Loaded") is not the game.
  return {t.game().GetPGNString(),    Marks(t), t.game().TurnState(), t.game().engine()->GetRepeatedMove(),
          t.game().engine()->IsTie(), t.fen()};
}

// Closes the program and starts it again, then Continue on the main menu.
void RestartAndContinue(GameHarness& t) {
  t.h.restart();
  t.menuIndex = RegisterChessScenes(t.h.host->scenes(), {});
  t.open("MainMenu");
  t.tapButton("LoadButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
}

void PlayTwoPlayerGame(GameHarness& t, const std::vector<std::string>& moves) {
  for (const std::string& move : moves) {
    t.tapMove(move.substr(0, 2), move.substr(2, 2));
    ASSERT_EQ(t.game().engine()->GetMoveHistory().back().MovingPiecePrimary.DstPosition,
              GameHarness::square(move.substr(2, 2)))
        << move << " was not played";
  }
}

TEST(ContinueGame, AFortyPlyGameWithARepetitionIsTheSameAfterARestartAsWithout) {
  const std::vector<std::string> moves = SplitIntoWords(kGame);
  ASSERT_EQ(moves.size(), 40u);
  Seen whole;
  {
    GameHarness t;
    t.store().setString("2Player", "True");
    t.open("MainScene");
    PlayTwoPlayerGame(t, moves);
    whole = Look(t);
  }
  EXPECT_EQ(whole.status, "Tie");
  EXPECT_EQ(whole.repeated, 3);
  EXPECT_EQ(whole.marks, (std::vector<int>{6, 7})) << "the last move, g8-h8";

  // The same game, the program closed after the position's second time.
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  const std::vector<std::string> first(moves.begin(), moves.begin() + 37);
  PlayTwoPlayerGame(t, first);
  const Seen before = Look(t);
  EXPECT_EQ(before.repeated, 2);
  RestartAndContinue(t);
  EXPECT_EQ(t.status(), "Game Loaded");
  EXPECT_EQ(Look(t), before) << "continued as it was left";
  PlayTwoPlayerGame(t, {moves.begin() + 37, moves.end()});
  EXPECT_EQ(Look(t), whole);

  // The drawn game continued once more is still drawn: the end panel, no more moves.
  RestartAndContinue(t);
  EXPECT_EQ(Look(t), whole);
  EXPECT_TRUE(t.active("EndPanel"));
  EXPECT_EQ(t.game().EndOfGameText(), "Draw by threefold repetition");
  t.tapButton("ShowBoardButton");
  t.tapMove("g1", "h1");
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 40u);
}

TEST(ContinueGame, AGameAgainstTheComputerComesBackWithItsTextMarksAndUndo) {
  GameHarness t;
  t.store().setString("Side", "Black");
  t.store().setString("Easy", "True");
  t.open("MainScene");
  t.waitForComputer();  // the computer opens
  // The player answers with the first legal move of the engine's order, four times.
  for (int i = 0; i < 4; ++i) {
    Board position(t.game().engine()->GetBoard());
    Engine::Regenerate(position);
    const CoordinateMove move = LegalMoves(position).front();
    const std::size_t plies = t.game().engine()->GetMoveHistory().size();
    const std::string text = ToCoordinate(move);
    t.tapMove(text.substr(0, 2), text.substr(2, 2));
    ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), plies + 1) << text;
    t.waitForComputer();
  }
  const Seen before = Look(t);
  ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 9u);
  RestartAndContinue(t);
  EXPECT_EQ(Look(t), before);
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  // Undo takes back the player's last move and the computer's reply, as before the restart.
  t.send("Undo");
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 7u);
  EXPECT_EQ(t.game().engine()->WhoseMove(), ChessPieceColor::Black);
}

// The old game's job still runs on its engine while Continue replays the stored game.
TEST(ContinueGame, AGameLeftWhileTheComputerThinksIsContinuedFromThePlayersMove) {
  std::atomic<bool> released{false};  // outlives the harness, which joins the job
  GameHarness t;
  struct Release {
    std::atomic<bool>& flag;
    ~Release() { flag = true; }  // also when an assertion ends the test early
  } release{released};
  t.store().setString("Easy", "True");
  t.open("MainScene");
  t.game().SetComputerMove([&released](ComputerSearch& search) {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return search.Run();
  });
  t.tapMove("e2", "e4");
  t.frames(8);  // past the 0.1 s wait: the job runs
  ASSERT_TRUE(t.game().ComputerThinking());
  t.h.platform.pressKey(host::Key::Escape);
  t.frames(2);
  t.h.platform.releaseKey(host::Key::Escape);
  t.frames(1);
  ASSERT_EQ(t.sceneName(), "MainMenu");
  t.tapButton("LoadButton");
  t.frames(1);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_TRUE(ThreadedJob::LastJobRunning()) << "the old game's computer is still thinking";
  EXPECT_EQ(t.game().engine()->GameMoves(), "e2e4");
  released = true;
  t.waitForComputer();
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 2u) << "the computer answers in the continued game";
  EXPECT_EQ(t.store().getString(stored_game::kMoves), t.game().engine()->GameMoves());
}

TEST(ContinueGame, AStoredRecordThatDoesNotLeadToTheStoredPositionFallsBackToThePosition) {
  // The position as the game stores it, after 1. e4 e5 2. Nf3 Nc6.
  Engine played;
  ASSERT_TRUE(played.ReplayGame(Engine::StartFen, "e2e4 e7e5 g1f3 b8c6"));
  const std::string fen = played.FEN();
  struct Case {
    const char* why;
    const char* start;  // null: not stored
    const char* moves;
  };
  const Case cases[] = {
      {"an older build stored the position only", nullptr, nullptr},
      {"damaged moves", Engine::StartFen, "e2e4 e7e5 g1f3 b8x6"},
      {"an illegal move", Engine::StartFen, "e2e4 e7e5 g1f3 b8c5"},
      {"moves of another game", Engine::StartFen, "d2d4 d7d5"},
      {"a move short", Engine::StartFen, "e2e4 e7e5 g1f3"},
      {"a damaged start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", "e2e4 e7e5 g1f3 b8c6 x"},
      {"start without moves", Engine::StartFen, nullptr},
  };
  for (const Case& c : cases) {
    GameHarness t;
    t.store().setString("FEN", fen);
    t.store().setString("2Player", "True");
    if (c.start != nullptr) t.store().setString(stored_game::kStartFen, c.start);
    if (c.moves != nullptr) t.store().setString(stored_game::kMoves, c.moves);
    t.open("MainMenu");
    t.tapButton("LoadButton");
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "MainScene") << c.why;
    EXPECT_EQ(t.fen(), fen) << c.why;
    EXPECT_EQ(t.status(), "Game Loaded") << c.why;
    EXPECT_TRUE(t.game().engine()->GetMoveHistory().empty()) << c.why;
    EXPECT_TRUE(Marks(t).empty()) << c.why;
    // Played on from the position, the game text names it.
    t.tapMove("f1", "c4");
    EXPECT_NE(t.game().GetPGNString().find("[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - "),
              std::string::npos)
        << c.why;
    EXPECT_EQ(t.store().getString(stored_game::kMoves), "f1c4") << c.why;
  }
  // The record that does lead there gives the whole game.
  GameHarness t;
  t.store().setString("FEN", fen);
  t.store().setString("2Player", "True");
  t.store().setString(stored_game::kStartFen, Engine::StartFen);
  t.store().setString(stored_game::kMoves, "e2e4 e7e5 g1f3 b8c6");
  t.open("MainScene");
  EXPECT_EQ(t.fen(), fen);
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 4u);
  EXPECT_EQ(Marks(t), (std::vector<int>{1, 18}));
  EXPECT_NE(t.game().GetPGNString().find("\r\n1. e4 e5 2. Nf3 Nc6 "), std::string::npos);
}

TEST(ContinueGame, TheMovesAreOnDiskWithThePositionAtTheEndOfTheMovesFrame) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  // The save happens in the frame of the move; the end of that frame wrote the file.
  EXPECT_FALSE(t.store().dirty());
  host::Log quiet;
  quiet.setEchoToStderr(false);
  host::SettingsStore onDisk(t.h.settingsFile(), quiet);
  EXPECT_EQ(onDisk.getString("FEN"), t.fen());
  EXPECT_EQ(onDisk.getString(stored_game::kStartFen), Engine::StartFen);
  EXPECT_EQ(onDisk.getString(stored_game::kMoves), "e2e4");
  t.tapMove("e7", "e5");
  EXPECT_EQ(host::SettingsStore(t.h.settingsFile(), quiet).getString(stored_game::kMoves), "e2e4 e7e5");
}

}  // namespace
