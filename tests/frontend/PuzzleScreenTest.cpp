// The puzzle screen as a player uses it: reached from the main menu, played
// on the game's board, a wrong move refused with "Not quite" and the position
// kept for a retry, a right one answered with the defence's reply in standard
// notation, a promotion asked for, and the rating and streak kept.
#include <cctype>
#include <cmath>

#include "FenCounters.h"
#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "LegalMoves.h"
#include "PuzzleScreen.h"
#include "SanMove.h"
#include "StoredGame.h"
#include "strong/MoveGen.h"

namespace {

using chess_testing::GameHarness;

PuzzleScreen& Screen(GameHarness& t) { return *t.h.host->scene().find("Puzzles")->getComponent<PuzzleScreen>(); }

// Frames until the board shows every move of the session, as a player waits for the reply.
void Settle(GameHarness& t) {
  for (int i = 0; i < 300 && Screen(t).Busy(); ++i) t.frames(1);
  ASSERT_FALSE(Screen(t).Busy());
}

// Taps the square on the board, as a finger would.
void TapSquare(GameHarness& t, const std::string& square) {
  Settle(t);
  t.tapSquare(square);
}

// The board shows the session's position, piece for piece.
void ExpectBoardShowsSession(GameHarness& t) {
  const strong::Position& position = Screen(t).Session()->Position();
  const Engine* board = Screen(t).Board();
  ASSERT_NE(board, nullptr);
  const char* const letters = "PNBRQK";
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const int piece = position.PieceOn(rank * 8 + file);
      const auto index = static_cast<std::uint8_t>(file + (7 - rank) * 8);
      const ChessPieceType shown = board->GetPieceTypeAt(index);
      const std::string square{static_cast<char>('a' + file), static_cast<char>('1' + rank)};
      if (piece == strong::NoPiece) {
        EXPECT_EQ(shown, ChessPieceType::None) << square;
        continue;
      }
      ASSERT_NE(shown, ChessPieceType::None) << square;
      EXPECT_EQ(MoveContent::GetPgnMove(shown).empty() ? 'P' : MoveContent::GetPgnMove(shown)[0],
                letters[strong::TypeOf(piece)])
          << square;
      EXPECT_EQ(board->GetPieceColorAt(index) == ChessPieceColor::White, strong::ColorOf(piece) == strong::White)
          << square;
    }
  }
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

// "Right! Black plays Nf6. Your move.": the reply named as standard notation names it, which the PGN reader's
// matcher finds to be the reply in the position before it.
void ExpectReplyNamed(const std::string& said, const TacticSession& session) {
  const std::string start = said.substr(0, 19), end = ". Your move.";
  ASSERT_TRUE(start == "Right! White plays " || start == "Right! Black plays ") << said;
  ASSERT_GT(said.size(), start.size() + end.size()) << said;
  ASSERT_EQ(said.compare(said.size() - end.size(), end.size(), end), 0) << said;
  const std::string named = said.substr(start.size(), said.size() - start.size() - end.size());
  const std::vector<std::string>& played = session.Played();
  std::string before;
  for (std::size_t i = 0; i + 1 < played.size(); ++i) before += (i == 0 ? "" : " ") + played[i];
  const std::string fen = EngineFenFromStandard(session.Puzzle().fen);
  Engine replay(fen);
  ASSERT_TRUE(replay.ReplayGame(fen, before));
  Board position = replay.GetBoard();
  Engine::Regenerate(position);
  const SanMatch match = MatchSan(position, named);
  ASSERT_TRUE(match.Move.has_value()) << said << ": " << match.Problem;
  EXPECT_EQ(ToCoordinate(*match.Move), played.back()) << said;
}

void SolveRest(GameHarness& t) {
  for (int guard = 0; guard < 8 && !Screen(t).Session()->Solved(); ++guard) {
    const std::string move = Screen(t).Session()->NextMove();
    const std::size_t before = Screen(t).Session()->Played().size();
    TapMove(t, move);
    if (Screen(t).PanelOpen())
      t.tapButton(std::string("Promo") + (move[4] == 'q'   ? "Queen"
                                          : move[4] == 'r' ? "Rook"
                                          : move[4] == 'b' ? "Bishop"
                                                           : "Knight"));
    const TacticSession& session = *Screen(t).Session();
    if (session.Solved()) break;
    // A right move is answered: the player's move and the defence's reply are played, and the reply named as a
    // move list names it, not by its squares.
    ASSERT_EQ(session.Played().size(), before + 2);
    Settle(t);
    const std::string reply = session.Played().back();
    const std::string& said = Screen(t).Message();
    ExpectReplyNamed(said, session);
    EXPECT_EQ(said.find(reply.substr(0, 4)), std::string::npos) << said;
    ExpectBoardShowsSession(t);
  }
  Settle(t);
  EXPECT_TRUE(Screen(t).Session()->Solved());
  ExpectBoardShowsSession(t);
}

TEST(PuzzleScreen, AWrongMoveIsRefusedTheRightOneAnsweredAndTheRatingKept) {
  GameHarness t(390, 844);
  t.open("MainMenu");
  t.tapButton("PuzzlesButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Puzzles");
  ASSERT_NE(Screen(t).Session(), nullptr);

  // The game's board, from the player's side, shows the puzzle.
  ExpectBoardShowsSession(t);
  EXPECT_EQ(t.h.host->activeCamera()->gameObject().name(),
            Screen(t).Session()->PlayerColor() == strong::White ? "Camera3dWhite" : "Camera3dBlack");

  const std::string start = Screen(t).Session()->Fen();
  const std::string wrong = WrongMove(*Screen(t).Session());
  ASSERT_FALSE(wrong.empty());
  TapMove(t, wrong);
  EXPECT_EQ(Screen(t).Message(), "Not quite. Try again.");
  EXPECT_EQ(Screen(t).Session()->Fen(), start);
  EXPECT_NE(t.last().findText("Not quite. Try again."), nullptr);
  ExpectBoardShowsSession(t);

  SolveRest(t);
  EXPECT_EQ(Screen(t).Message(), "Solved, with help.");
  const int afterMiss = t.store().getInt(PuzzleScreen::kRatingKey);
  EXPECT_LT(afterMiss, PuzzleRating::kStart) << "a solve after a wrong try counts as a miss";
  EXPECT_EQ(t.store().getInt(PuzzleScreen::kStreakKey, -1), 0);

  t.tapButton("NextPuzzleButton");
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

TEST(PuzzleScreen, TheDefencesReplyShowsAfterTheMoveAndIsNamedInStandardNotation) {
  struct Case {
    const char* fen;
    std::vector<std::string> line;
    bool twoD;
    const char* camera;  // the player's side of the view the game is shown in
    const char* said;
  };
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       {"e2e4", "g8f6", "d2d4"},
       false,
       "Camera3dWhite",
       "Right! Black plays Nf6. Your move."},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
       {"e7e5", "g1f3", "b8c6"},
       true,
       "Camera2dBlack",
       "Right! White plays Nf3. Your move."},
  };
  for (const Case& c : cases) {
    GameHarness t(390, 844);
    t.store().setString(stored_game::kTwoD, c.twoD ? "True" : "False");
    t.open("Puzzles");
    Screen(t).Open(Tactic{c.fen, c.line, {"material"}, 1200});
    t.frames(2);
    EXPECT_EQ(t.h.host->activeCamera()->gameObject().name(), c.camera);
    TapMove(t, c.line[0]);
    // The player's move at once; the reply a moment later, when it is said.
    EXPECT_EQ(Screen(t).Message(), "Right!");
    ASSERT_EQ(Screen(t).Board()->GetMoveHistory().size(), 1u);
    EXPECT_TRUE(Screen(t).Busy());
    Settle(t);
    EXPECT_EQ(Screen(t).Message(), c.said);
    ASSERT_EQ(Screen(t).Board()->GetMoveHistory().size(), 2u);
    EXPECT_NE(t.last().findText(c.said), nullptr);
    ExpectBoardShowsSession(t);
    TapMove(t, c.line[2]);
    Settle(t);
    EXPECT_EQ(Screen(t).Message(), "Solved!");
    ExpectBoardShowsSession(t);
  }
}

TEST(PuzzleScreen, APromotionAsksForThePieceAndOnlyTheLinesPieceIsRight) {
  GameHarness t(1280, 720);
  t.open("Puzzles");
  // The knight mates; a queen on e8 gives no check.
  Screen(t).Open(Tactic{"5nbr/4Ppkp/6pp/8/8/8/8/4K3 w - - 0 1", {"e7e8n"}, {"mateIn1"}, 1500});
  t.frames(2);
  const std::uint8_t e7 = static_cast<std::uint8_t>(GameHarness::square("e7"));
  const std::uint8_t e8 = static_cast<std::uint8_t>(GameHarness::square("e8"));
  TapMove(t, "e7e8");
  ASSERT_TRUE(t.active("PromoteImage"));
  EXPECT_EQ(Screen(t).Board()->GetPieceTypeAt(e7), ChessPieceType::Pawn) << "nothing moves before the choice";
  t.tapButton("PromoCancel");
  EXPECT_FALSE(t.active("PromoteImage"));
  EXPECT_TRUE(Screen(t).Session()->Played().empty());

  TapMove(t, "e7e8");
  t.tapButton("PromoQueen");
  EXPECT_EQ(Screen(t).Message(), "Not quite. Try again.");
  EXPECT_EQ(Screen(t).Board()->GetPieceTypeAt(e7), ChessPieceType::Pawn);

  TapMove(t, "e7e8");
  t.tapButton("PromoKnight");
  Settle(t);
  EXPECT_EQ(Screen(t).Message(), "Solved, with help.");
  EXPECT_EQ(Screen(t).Board()->GetPieceTypeAt(e8), ChessPieceType::Knight);
  EXPECT_TRUE(Screen(t).Board()->GetBlackMate());
  EXPECT_EQ(Screen(t).Board()->GetMoveHistory().back().PgnMove, "e8=N#");
}

}  // namespace

TEST(PuzzleScreen, TheRatingLineWrapsBetweenItsFiguresNeverInsideOne) {
  // Beside the board of a 16:9 window the column is narrower than the line.
  GameHarness t(1280, 720);
  t.open("Puzzles");
  Settle(t);
  const host::TextWidget& rating = *Screen(t).RatingText;
  const host::Font font =
      t.h.host->fonts().font(rating.fontName, std::round(host::Widget::scaledToScreen(rating.fontSize)));
  const host::TextLayout layout = host::layoutText(font, rating.text, rating.pixelRect().width);
  ASSERT_GT(layout.lines.size(), 1u) << "the column no longer makes the line wrap: the check would hold anyway";
  for (const host::TextLine& line : layout.lines) {
    std::string_view shown = std::string_view(rating.text).substr(line.begin, line.end - line.begin);
    while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(shown.back()))) << "a line ends on a word: " << shown;
  }
  EXPECT_EQ(rating.spoken.find("\u00A0"), std::string::npos) << "a screen reader gets plain spaces";
  EXPECT_EQ(rating.spoken.rfind("Your rating ", 0), 0u) << rating.spoken;
}
