// The PGN panel of a long game on a small phone: every line can be brought
// into sight, and the text handed on is the game's.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "GameScreenLayout.h"
#include "GameTestSupport.h"
#include "LegalMoves.h"
#include "StoredGame.h"

namespace {

using chess_testing::GameHarness;

// Quiet moves made on the game's engine as the board would make them, without ending the game.
void PlayQuietPlies(Engine& engine, int plies) {
  // The fixed seed and the plain modulo below make the same game on every run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  for (int ply = 0; ply < plies; ++ply) {
    Board position(engine.GetBoard());
    Engine::Regenerate(position);
    const std::vector<CoordinateMove> legal = LegalMoves(position);
    std::vector<CoordinateMove> quiet;
    for (const CoordinateMove& m : legal) {
      // Quiet means an empty target square and no promotion. Captures are avoided so that enough
      // pieces stay for hundreds of plies; an en passant capture still passes, since its target
      // square is empty.
      if (!position.Squares[m.Dst].Piece && m.Promotion == ChessPieceType::None) quiet.push_back(m);
    }
    // With nothing but captures or promotions left, any legal move will do.
    if (quiet.empty()) quiet = legal;
    // A fatal assertion returns from this helper only; the calling test carries on with the moves
    // made so far.
    ASSERT_FALSE(quiet.empty()) << engine.FEN();
    for (int tries = 0;; ++tries) {
      ASSERT_LT(tries, 50) << engine.FEN();
      const CoordinateMove move = quiet[random() % quiet.size()];
      auto after = PlayLegalMove(position, move);
      // A move that leaves the other side without a reply would be mate or stalemate, so another
      // one is drawn. The limit of 50 tries keeps a position with no other moves from looping for
      // ever.
      if (!after || LegalMoves(*after).empty()) continue;
      ASSERT_TRUE(engine.MovePiece(move.Src, move.Dst));
      break;
    }
  }
}

// Needs at least one move played, as back() on an empty history is undefined.
std::string LastMoveText(const Engine& engine) { return engine.GetMoveHistory().back().PgnMove; }

TEST(PgnPanel, TheWholeTextOfALongGameScrollsIntoSightOnASmallPhone) {
  GameHarness t(360, 640);
  Engine longGame;
  longGame.TrainingMode = true;
  PlayQuietPlies(longGame, 600);
  // Stored, and continued as the player left it.
  t.store().setString("2Player", "True");
  t.store().setString(stored_game::kFen, longGame.FEN());
  t.store().setString(stored_game::kStartFen, longGame.GameStartFEN());
  t.store().setString(stored_game::kMoves, longGame.GameMoves());
  t.open("MainScene");
  GamePlay& g = t.game();
  ASSERT_EQ(g.engine()->GetMoveHistory().size(), 600u);
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  t.frames(1);
  ASSERT_GT(g.PgnView().lineCount(), 3 * g.PgnView().visibleLines());
  EXPECT_NE(t.h.platform.lastFrame().findTextContaining("[Date"), nullptr);
  const host::DrawRecord::GuiRect* shown = t.h.platform.lastFrame().findRect("textarea");
  ASSERT_NE(shown, nullptr);
  const host::Rect text = shown->rect;
  const float x = text.x + text.width / 2;
  // The wheel, then a drag upwards inside the text, then the End key: each goes further down.
  int first = g.PgnView().firstLine();
  t.h.platform.movePointer({x, text.y + text.height / 2});
  t.h.platform.turnWheel(-2);
  t.frames(1);
  EXPECT_GT(g.PgnView().firstLine(), first);
  first = g.PgnView().firstLine();
  t.h.platform.pressPointer({x, text.bottom() - 2});
  t.frames(1);
  t.h.platform.movePointer({x, text.y + 2});
  t.frames(1);
  t.h.platform.releasePointer({x, text.y + 2});
  t.frames(1);
  EXPECT_GT(g.PgnView().firstLine(), first + 3);
  EXPECT_TRUE(t.active("PNGMenu"));  // a drag is no tap on the board or a button
  t.h.platform.pressKey(host::Key::End);
  t.frames(1);
  t.h.platform.releaseKey(host::Key::End);
  t.frames(1);
  EXPECT_EQ(g.PgnView().firstLine() + g.PgnView().visibleLines(), g.PgnView().lineCount());
  EXPECT_NE(t.h.platform.lastFrame().findTextContaining(LastMoveText(*g.engine())), nullptr);
  EXPECT_EQ(t.h.platform.lastFrame().findTextContaining("[Date"), nullptr);
  t.h.platform.pressKey(host::Key::Home);
  t.frames(1);
  EXPECT_EQ(g.PgnView().firstLine(), 0);
}

bool Overlap(const host::Rect& a, const host::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The PGN card lies beside the board on a wide screen and below it on a tall
// one, so the position stays in view, as the end card does: the board, the
// card's text and its buttons never overlap, and the text shows some lines.
// Below the board it is a sheet that takes the place of the game's buttons.
TEST(PgnPanel, TheCardLeavesTheBoardInViewAtEverySize) {
  struct Size {
    int width, height;
    bool beside;
  };
  for (Size size : {Size{1280, 720, true}, Size{390, 844, false}, Size{844, 390, true}, Size{360, 640, false},
                    Size{780, 1688, false}, Size{1024, 768, true}}) {
    for (const char* view : {"True", "False"}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " 2D " + view);
      GameHarness t(size.width, size.height);
      t.store().setString("FEN", Engine::StartFen);
      t.store().setString("2D", view);
      t.open("MainScene");
      t.tapButton("MenuButton");
      t.tapButton("PGNButton");
      t.frames(1);
      ASSERT_TRUE(t.active("PNGMenu"));
      const GameLayout layout = t.game().SceneContent().Layout->Current();
      const host::Rect card = t.h.host->scene().find("PNGMenu")->getComponent<host::ImageWidget>()->pixelRect();
      EXPECT_FALSE(Overlap(card, layout.board));
      if (size.beside) {
        EXPECT_GE(card.x, layout.board.right());
      } else {
        EXPECT_GE(card.y, layout.board.bottom());
      }
      const host::DrawRecord::GuiRect* text = t.h.platform.lastFrame().findRect("textarea");
      ASSERT_NE(text, nullptr);
      EXPECT_GE(text->rect.x, card.x);
      EXPECT_LE(text->rect.right(), card.right() + 0.5f);
      EXPECT_GE(t.game().PgnView().visibleLines(), 3);
      for (const char* name : {"CopyPNGButton", "ClosePNGButton"}) {
        const host::Rect button = t.h.host->scene().find(name)->getComponent<host::ButtonWidget>()->pixelRect();
        EXPECT_FALSE(Overlap(button, layout.board)) << name;
        EXPECT_FALSE(Overlap(button, text->rect)) << name;
        EXPECT_GE(button.y, card.y) << name;
        EXPECT_LE(button.bottom(), card.bottom() + 0.5f) << name;
      }
      // Below the board the card is a sheet over the game's buttons, which go while it is open.
      EXPECT_EQ(t.active("MenuButton"), size.beside);
      t.tapButton("ClosePNGButton");
      EXPECT_FALSE(t.active("PNGMenu"));
      EXPECT_TRUE(t.active("MenuButton"));
    }
  }
}

}  // namespace

namespace {

// Returns the first of the usual places that holds a readable file, or an empty string, on which
// the caller skips its test.
std::string PgnExtract() {
  for (const char* path : {"/usr/games/pgn-extract", "/usr/bin/pgn-extract", "/usr/local/bin/pgn-extract"}) {
    if (std::ifstream(path).good()) return path;
  }
  return "";
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What pgn-extract says about a game text (its diagnostics) and the final position it replays to.
struct PgnRead {
  // The status as std::system returns it, where 0 means success; -1 until the program has been
  // run.
  int exit = -1;
  std::string diagnostics;
  std::string output;
};

PgnRead ReadWithPgnExtract(const std::string& program, const std::string& text) {
  // The process number in the name keeps test processes running side by side from overwriting each
  // other's files.
  std::string base = ::testing::TempDir() + "pocket-pgn-" + std::to_string(::getpid());
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the program starts.
  std::ofstream(base + ".pgn", std::ios::binary) << text;
  std::string command = program + " -s --quiet -F '" + base + ".pgn' >'" + base + ".out' 2>'" + base + ".err'";
  PgnRead read;
  read.exit = std::system(command.c_str());
  read.output = ReadFile(base + ".out");
  read.diagnostics = ReadFile(base + ".err");
  // Removed only after both results have been read into memory.
  for (const char* suffix : {".pgn", ".out", ".err"}) std::remove((base + suffix).c_str());
  return read;
}

// Expects the game scene with its menu closed, and leaves the PGN panel open.
void TapCopy(GameHarness& t) {
  // After a finished game the end panel is showing and has to be put away before the menu is used.
  if (t.active("EndPanel")) t.tapButton("ShowBoardButton");
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  t.tapButton("CopyPNGButton");
}

TEST(PgnPanel, CopyHandsTheFinishedGameToTheClipboardAndPgnExtractReadsIt) {
  const std::string program = PgnExtract();
  if (program.empty()) GTEST_SKIP() << "pgn-extract is not installed (tools/install-deps.sh test installs it)";
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> moves;
    bool continued;  // left through Main Menu half-way and continued
  };
  const Case cases[] = {
      {"mate", {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}}, false},
      {"repetition",
       {{"g1", "f3"},
        {"g8", "f6"},
        {"f3", "g1"},
        {"f6", "g8"},
        {"g1", "f3"},
        {"g8", "f6"},
        {"f3", "g1"},
        {"f6", "g8"},
        {"g1", "f3"}},
       false},
      {"continued mate",
       {{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"}, {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness t;
    t.store().setString("2Player", "True");
    t.open("MainScene");
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      if (c.continued && i == c.moves.size() / 2) {
        t.tapButton("MenuButton");
        t.tapButton("MainMenuButton");
        t.frames(2);
        ASSERT_EQ(t.sceneName(), "MainMenu");
        t.tapButton("LoadButton");
        t.frames(2);
        ASSERT_EQ(t.sceneName(), "MainScene");
      }
      t.tapMove(c.moves[i].first, c.moves[i].second);
    }
    ASSERT_TRUE(t.active("EndPanel"));
    TapCopy(t);
    EXPECT_EQ(t.status(), "PGN Copied");
    const std::string& copied = t.h.platform.clipboard();
    EXPECT_EQ(copied, t.game().ExportPGN());
    PgnRead read = ReadWithPgnExtract(program, copied);
    EXPECT_EQ(read.exit, 0) << read.diagnostics;
    EXPECT_EQ(read.diagnostics, "") << copied;
    std::string placement = t.fen().substr(0, t.fen().find(' '));
    EXPECT_NE(read.output.find("{ \"" + placement + " "), std::string::npos) << read.output;
  }
}

TEST(PgnPanel, ShareShowsOnlyWhereTheSystemSharesAndACopyThatFailsSaysSo) {
  for (bool canShare : {false, true}) {
    GameHarness t;
    t.h.platform.setCanShare(canShare);
    t.h.platform.setClipboardWorks(false);
    t.store().setString("2Player", "True");
    t.open("MainScene");
    t.tapMove("e2", "e4");
    t.tapButton("MenuButton");
    t.tapButton("PGNButton");
    EXPECT_EQ(t.active("SharePNGButton"), canShare);
    t.tapButton("CopyPNGButton");
    EXPECT_EQ(t.status(), "Copy Failed");
    if (!canShare) continue;
    t.tapButton("SharePNGButton");
    ASSERT_EQ(t.h.platform.shared().size(), 1u);
    EXPECT_EQ(t.h.platform.shared()[0].text, t.game().ExportPGN());
    EXPECT_EQ(t.status(), "PGN Shared");
  }
}

}  // namespace

namespace {

using chess_testing::GameHarness;

// The text that leaves the app, of a game from a set-up position and of a game
// lost on time, read by pgn-extract without a word and replayed to the board's position.
TEST(PgnExport, AGameFromAPositionAndAGameLostOnTimeAreReadWithoutAWord) {
  const std::string program = PgnExtract();
  if (program.empty()) GTEST_SKIP() << "pgn-extract is not installed (tools/install-deps.sh test installs it)";
  struct Case {
    const char* name;
    const char* fen;    // the engine's dialect: three full moves since the last capture
    const char* clock;  // the stored clock; empty: none
    std::vector<std::pair<const char*, const char*>> moves;
    const char* expected;  // in the text
  } cases[] = {
      {"from a position",
       "r3k2r/ppp2ppp/8/8/8/8/PPP2PPP/R3K2R b KQkq - 3 30",
       "",
       {{"e8", "c8"}, {"e1", "g1"}, {"h8", "e8"}, {"f1", "e1"}},
       "[FEN \"r3k2r/ppp2ppp/8/8/8/8/PPP2PPP/R3K2R b KQkq - 6 30\"]"},
      {"lost on time",
       "r3k2r/ppp2ppp/8/8/8/8/PPP2PPP/R3K2R w KQkq - 0 12",
       "60000+0 2000,60000 2000,60000",
       {{"e1", "g1"}, {"e8", "c8"}},
       "[TimeControl \"60+0\"]\n[Termination \"time forfeit\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness t;
    t.store().setString("2Player", "True");
    t.store().setString("FEN", c.fen);
    if (*c.clock != '\0') t.store().setString("Clock", c.clock);
    t.open("MainScene");
    for (auto [from, to] : c.moves) t.tapMove(from, to);
    ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), c.moves.size());
    if (*c.clock != '\0') {
      t.h.platform.setFrameStep(0.1);
      t.frames(40);  // White's two seconds run out
      ASSERT_TRUE(t.game().GameOver());
      ASSERT_EQ(t.game().GameResult(), PGN::Result::Black);
    }
    TapCopy(t);
    const std::string& copied = t.h.platform.clipboard();
    EXPECT_EQ(copied.find('\r'), std::string::npos);
    EXPECT_NE(copied.find(c.expected), std::string::npos) << copied;
    PgnRead read = ReadWithPgnExtract(program, copied);
    EXPECT_EQ(read.exit, 0) << read.diagnostics;
    EXPECT_EQ(read.diagnostics, "") << copied;
    std::string placement = t.fen().substr(0, t.fen().find(' '));
    EXPECT_NE(read.output.find("{ \"" + placement + " "), std::string::npos) << read.output;
  }
}

}  // namespace
