// A stored game that is random bytes, or a damaged FEN, started through the
// game screen as a player would: after a restart, so the bytes have been
// through the settings file too.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "../frontend/GameTestSupport.h"
#include "FenValidation.h"
#include "RandomBytes.h"

namespace {

using chess_testing::GameHarness;

// One or two edits of a real position: a piece turned into another (which
// keeps the text's shape, so many of these still read as a position), or any
// byte changed, dropped or doubled.
std::string DamagedFen(std::mt19937& random) {
  static const char* const fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 2 4",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
      "8/1P3k2/8/8/8/8/5p2/1K6 b - - 0 1",
  };
  static const std::string pieces = "KQRBNPkqrbnp";
  static const std::string alphabet = pieces + "12345678/ -wacdefgh0";
  std::string fen = fens[random() % std::size(fens)];
  const int edits = 1 + static_cast<int>(random() % 2);
  for (int e = 0; e < edits && !fen.empty(); ++e) {
    const std::size_t at = random() % fen.size();
    switch (random() % 4) {
      case 0:
      case 1: {
        const std::size_t letter = fen.find_first_of(pieces, random() % fen.find(' '));
        if (letter < fen.find(' ')) fen[letter] = pieces[random() % pieces.size()];
        break;
      }
      case 2: fen[at] = alphabet[random() % alphabet.size()]; break;
      default:
        if (random() % 2)
          fen.erase(at, 1);
        else
          fen.insert(at, 1, fen[at]);
        break;
    }
  }
  return fen;
}

struct Outcome {
  bool refused = false;
};

// Stores the text as the game's FEN beside other data, restarts the host,
// opens the game and lets the computer move if it is its turn.
Outcome StartStoredGame(const std::string& stored) {
  GameHarness t;
  t.store().setString("FEN", stored);
  t.store().setString("Side", "White");
  t.store().setInt("TOTAL_SCORE", 1234);
  t.store().setString("LAST_SCENE", "MainMenu");
  t.h.restart();
  t.menuIndex = RegisterChessScenes(t.h.host->scenes(), {});
  EXPECT_EQ(t.store().getString("FEN"), stored) << "the settings file keeps any bytes";

  t.open("MainScene");
  t.waitForComputer();
  const std::string context = "stored FEN: " + ::testing::PrintToString(stored);
  EXPECT_EQ(t.sceneName(), "MainScene") << context;
  const Outcome outcome{FenProblem(stored).has_value()};
  if (outcome.refused) {
    EXPECT_EQ(t.status(), "New Game") << context;
    EXPECT_EQ(t.fen(), Engine::StartFen) << context;
    EXPECT_EQ(t.store().getString("FEN"), stored) << "kept until the next save; " << context;
  } else {
    EXPECT_FALSE(FenProblem(t.fen())) << context << ", now " << t.fen();
  }
  EXPECT_EQ(t.store().getInt("TOTAL_SCORE"), 1234) << context;
  EXPECT_EQ(t.store().getString("LAST_SCENE"), "MainMenu") << context;
  return outcome;
}

TEST(StoredGame, RandomBytesStartANewGameAndKeepTheOtherSettings) {
  std::mt19937 random(3);
  for (int i = 0; i < 30; ++i) {
    const Outcome outcome = StartStoredGame(RandomBytes(random, static_cast<std::size_t>(i * 7)));
    EXPECT_TRUE(outcome.refused);
  }
}

TEST(StoredGame, ADamagedPositionIsPlayedOnOrRefused) {
  std::mt19937 random(4);
  int refused = 0, played = 0;
  for (int i = 0; i < 40; ++i) (StartStoredGame(DamagedFen(random)).refused ? refused : played) += 1;
  // Both ways through the start are taken.
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

}  // namespace
