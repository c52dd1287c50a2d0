// The search as a chess GUI drives it: time bounds, node bounds, stop,
// infinite and ponder searches, and the info lines a GUI reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "FenCounters.h"
#include "LegalMoves.h"
#include "MoveArrays.h"
#include "SearchInfo.h"
#include "TextFields.h"
#include "UciClient.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// White is to move here, so a legal answer is also proof that the search moved for the right side.
constexpr const char* kMiddlegame = "r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11";

// The value after `key` in an info line, or "".
std::string Field(const std::string& line, const std::string& key) {
  // Whole words are compared, so "depth" doesn't match "seldepth". The first match counts, and a
  // key that ends the line has no value to return.
  const std::vector<std::string> words = SplitIntoWords(line);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == key) return words[i + 1];
  return "";
}

std::vector<std::string> Pv(const std::string& line) {
  // The spaces on both sides keep "multipv" from matching. Everything after the key is taken as
  // moves, so the pv has to be the last field of the line.
  const auto at = line.find(" pv ");
  return at == std::string::npos ? std::vector<std::string>{} : SplitIntoWords(line.substr(at + 4));
}

// Keeps the order in which the lines were sent, so back() is the search's latest report.
std::vector<std::string> InfoLines(const std::vector<std::string>& lines) {
  std::vector<std::string> infos;
  for (const std::string& line : lines)
    if (line.rfind("info depth ", 0) == 0) infos.push_back(line);
  return infos;
}

// Looks from the end, so the newest answer counts. In "bestmove e2e4 ponder e7e5" the move starts
// at 9 and the next space is at 13, which leaves 4 characters; without a ponder move the rest of
// the line is taken. The result is "" while no answer has come, which the infinite and ponder
// tests rely on.
std::string BestMove(const std::vector<std::string>& lines) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (it->rfind("bestmove ", 0) == 0) return it->substr(9, it->find(' ', 9) - 9);
  return "";
}

// Whether the moves can be played one after another from the position.
bool ReplaysLegally(const std::string& fen, const std::vector<std::string>& moves) {
  PieceMoves::InitiateChessPieceMotion();
  Board board(EngineFenFromStandard(fen));
  PieceValidMoves::GenerateValidMoves(board);
  for (const std::string& text : moves) {
    bool played = false;
    for (const CoordinateMove& move : LegalMoves(board)) {
      if (ToCoordinate(move) != text) continue;
      std::optional<Board> after = PlayLegalMove(board, move);
      if (!after) return false;
      // The remaining moves of the loop belong to the position before this one, so the loop must
      // end as soon as the board is replaced.
      board = std::move(*after);
      played = true;
      break;
    }
    // A text that matches no legal move ends the replay, so a missing answer, passed on as "",
    // fails the tests that replay the best move. An empty list of moves passes.
    if (!played) return false;
  }
  return true;
}

// Sends `go`, waits for its answer; the milliseconds it took.
long long Timed(LiveClient& client, const std::string& go) {
  // Without this, the wait below would find the answer of an earlier search at once. It also
  // leaves only this search's lines for the caller to read.
  client.Clear();
  const auto start = Clock::now();
  client.Send(go);
  const std::string answer = client.WaitFor("bestmove ");
  EXPECT_FALSE(answer.empty()) << go;
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Timed answers are taken three times: a busy machine may hold a thread back
// once, a search that ignores its bound is late every time (a depth-7 search
// from here takes seconds).
constexpr int kTries = 3;

TEST(UciSearch, MoveTimeIsAnsweredInTime) {
  LiveClient client;
  client.Send("setoption name Depth value 7");  // more than 200 ms would give
  client.Send(std::string("position fen ") + kMiddlegame);
  // Starts above any time the loop accepts, so the first try replaces it. Each try may take up to
  // 1000 ms, but the best one must come within 50 ms of the bound.
  long long fastest = 1000000;
  for (int i = 0; i < kTries; ++i) {
    const long long ms = Timed(client, "go movetime 200");
    EXPECT_LE(ms, 1000);
    EXPECT_GE(ms, 100) << "the time is used";
    EXPECT_TRUE(ReplaysLegally(kMiddlegame, {BestMove(client.Lines())}));
    fastest = std::min(fastest, ms);
  }
  EXPECT_LE(fastest, 200 + 50);
}

// A sanitizer's build runs every step of the engine several times slower, as
// a slower machine would: it gets a clock as many times longer. Three seconds,
// not one: each move's process and pipe round trip costs a few milliseconds
// more on a loaded machine, which forty moves of a one-second clock cannot absorb.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr long long kShortClock = 30000;
#else
// In milliseconds for each side: forty moves on 3000 leave 75 ms a move on average.
constexpr long long kShortClock = 3000;
#endif

TEST(UciSearch, AShortClockWithoutIncrementLastsFortyMoves) {
  LiveClient client;
  client.Send("setoption name Depth value 7");
  client.Send("setoption name OwnBook value false");
  long long clock[2] = {kShortClock, kShortClock};
  std::string moves;
  // Eighty half-moves are forty for each side; even ones are White's and use clock[0].
  for (int ply = 0; ply < 80; ++ply) {
    // The word "moves" is sent only once there is a move to follow it. Each move brings its own
    // leading space, as in "position startpos moves e2e4 e7e5".
    client.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
    const int side = ply % 2;
    const long long ms = Timed(client, "go wtime " + std::to_string(clock[0]) + " btime " + std::to_string(clock[1]));
    // Compared before the time is taken off, so a clock stays above zero as long as the test runs.
    // With no increment sent, it can only fall.
    ASSERT_LT(ms, clock[side]) << "ply " << ply << " overran the clock";
    clock[side] -= ms;
    const std::string move = BestMove(client.Lines());
    // The game may end before move forty, and then there is nothing left to play.
    if (move == "(none)") break;
    moves += " " + move;
  }
  EXPECT_GT(clock[0], 0);
  EXPECT_GT(clock[1], 0);
}

TEST(UciSearch, FirstMoveOfASessionIsSearchedDeep) {
  // The tables are made before readyok: the first move of a 10 s game gets
  // its share of the clock, not a depth-one answer while memory is touched.
  LiveClient client;
  client.Send("uci");
  client.Send("setoption name OwnBook value false");
  client.Send("isready");
  ASSERT_FALSE(client.WaitFor("readyok").empty());
  client.Send("position startpos");
  // The wait for readyok comes before this, so the time spent on getting ready isn't part of the
  // first move's clock.
  Timed(client, "go wtime 10000 btime 10000 winc 100 binc 100");
  const std::vector<std::string> infos = InfoLines(client.Lines());
  ASSERT_FALSE(infos.empty());
  EXPECT_GE(std::stoi(Field(infos.back(), "depth")), 6) << infos.back();
}

TEST(UciSearch, NodeBoundIsNeverPassed) {
  // Even a single node must give an info line and a legal move. The two larger bounds must also
  // reach depth 5, so an engine that stops far too early fails as well.
  for (const long long bound : {1LL, 400LL, 20000LL, 300000LL}) {
    LiveClient client;
    client.Send(std::string("position fen ") + kMiddlegame);
    Timed(client, "go nodes " + std::to_string(bound));
    const std::vector<std::string> infos = InfoLines(client.Lines());
    ASSERT_FALSE(infos.empty()) << bound;
    // Holds for the reports on the way too, not just for the final one.
    for (const std::string& info : infos) EXPECT_LE(std::stoll(Field(info, "nodes")), bound) << info;
    EXPECT_TRUE(ReplaysLegally(kMiddlegame, {BestMove(client.Lines())})) << bound;
    if (bound >= 20000) {
      EXPECT_GE(std::stoi(Field(infos.back(), "depth")), 5) << "the bound is spent deepening: " << infos.back();
    }
  }
}

TEST(UciSearch, SearchMovesLimitsTheRootAndMateStopsAtTheMate) {
  LiveClient client;
  client.Send(std::string("position fen ") + kMiddlegame);
  Timed(client, "go depth 6 searchmoves a2a4 h2h3");
  const std::string best = BestMove(client.Lines());
  EXPECT_TRUE(best == "a2a4" || best == "h2h3") << best;
  for (const std::string& info : InfoLines(client.Lines())) {
    const std::string first = Pv(info).front();
    EXPECT_TRUE(first == "a2a4" || first == "h2h3") << info;
  }

  client.Clear();
  // Mate in two: 1. Kg6 Kg8, the only reply, 2. Ra8#.
  client.Send("position fen 7k/8/8/6K1/8/8/8/R7 w - - 0 1");
  Timed(client, "go mate 2");
  const std::vector<std::string> infos = InfoLines(client.Lines());
  ASSERT_FALSE(infos.empty());
  // The space after the 2 keeps a score such as "mate 20" from matching.
  EXPECT_NE(infos.back().find(" score mate 2 "), std::string::npos) << infos.back();
  EXPECT_LT(std::stoi(Field(infos.back(), "depth")), 64) << "it stopped once the mate was found";
}

TEST(UciSearch, MultiPvGivesOneRankedLinePerRootMove) {
  LiveClient client;
  client.Send("setoption name multipv value 3");
  client.Send(std::string("position fen ") + kMiddlegame);
  Timed(client, "go depth 6");
  std::vector<std::string> last;
  // Shallower depths report their own ranked lines; only those of the last depth are compared.
  for (const std::string& info : InfoLines(client.Lines()))
    if (Field(info, "depth") == "6") last.push_back(info);
  ASSERT_EQ(last.size(), 3u);
  std::vector<std::string> firsts;
  for (std::size_t i = 0; i < last.size(); ++i) {
    EXPECT_EQ(Field(last[i], "multipv"), std::to_string(i + 1));
    EXPECT_TRUE(ReplaysLegally(kMiddlegame, Pv(last[i]))) << last[i];
    firsts.push_back(Pv(last[i]).front());
    // The first line has none above it to compare with. Equal scores are allowed, since two moves
    // may be worth the same.
    if (i) {
      EXPECT_LE(std::stoi(Field(last[i], "cp")), std::stoi(Field(last[i - 1], "cp"))) << "ranked best first";
    }
  }
  // std::unique drops only neighbouring duplicates, so the moves are sorted first; an unchanged
  // end means that no two are equal.
  std::sort(firsts.begin(), firsts.end());
  EXPECT_EQ(std::unique(firsts.begin(), firsts.end()), firsts.end()) << "three different moves";
  EXPECT_EQ(Pv(last[0]).front(), BestMove(client.Lines()));
}

TEST(UciSearch, EveryInfoHasAScoreAndTheLastLineStartsWithTheBestMoveAndIsLegal) {
  struct Case {
    const char* fen;
    const char* go;
  };
  // The positions cover both sides to move, mates given and suffered, and depth, move time and
  // clock bounds. The promotion checks that a move with a piece letter, such as a7a8q, can be
  // replayed.
  const Case cases[] = {
      // A line that once began with another move than the one played.
      {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1", "go depth 5"},
      {kMiddlegame, "go depth 4"},
      {kMiddlegame, "go movetime 150"},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "go wtime 3000 btime 3000"},
      {"6k1/5ppp/8/8/8/8/1R6/R5K1 w - - 0 1", "go depth 3"},  // mate in one
      {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "go movetime 300"},  // mate in two
      {"k7/7p/1K6/8/8/8/8/2Q5 b - - 0 1", "go depth 5"},      // mated in two
      {"8/P6k/8/8/8/8/6K1/8 w - - 0 1", "go depth 3"},        // a promotion
  };
  for (const Case& c : cases) {
    LiveClient client;
    client.Send(std::string("position fen ") + c.fen);
    Timed(client, c.go);
    const std::vector<std::string> lines = client.Lines();
    const std::vector<std::string> infos = InfoLines(lines);
    ASSERT_FALSE(infos.empty()) << c.fen;
    for (const std::string& info : infos) {
      // The score takes two words: in "score cp 35" the key "score" gives "cp", and "cp" in turn
      // gives "35".
      const std::string score = Field(info, "score");
      EXPECT_TRUE(score == "cp" || score == "mate") << info;
      EXPECT_FALSE(Field(info, score).empty()) << info;
      for (const char* key : {"seldepth", "nodes", "nps", "time", "hashfull"}) EXPECT_NE(Field(info, key), "") << info;
      EXPECT_TRUE(ReplaysLegally(c.fen, Pv(info))) << c.fen << ": " << info;
    }
    const std::vector<std::string> pv = Pv(infos.back());
    ASSERT_FALSE(pv.empty()) << infos.back();
    EXPECT_EQ(pv.front(), BestMove(lines)) << c.fen;
  }
}

TEST(UciSearch, MatesAreScoredInMovesFromTheSideToMove) {
  // The shortest mate is played, and the score counts its moves.
  struct Case {
    const char* fen;
    const char* go;
    const char* score;
  };
  // The first is 1. Rb8#, the second 1. Kf7 Kh7 2. Rh1#. In the third Black is to move and holds
  // out longest with 1... Kb8 2. Qc7+ Ka8 3. Qb7#, so the score is negative and counts White's two
  // mating moves.
  const Case cases[] = {
      {"6k1/5ppp/8/8/8/8/1R6/R5K1 w - - 0 1", "go depth 4", "mate 1"},
      {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "go depth 4", "mate 2"},
      {"k7/7p/1K6/8/8/8/8/2Q5 b - - 0 1", "go depth 5", "mate -2"},
  };
  for (const Case& c : cases) {
    LiveClient client;
    client.Send(std::string("position fen ") + c.fen);
    Timed(client, c.go);
    const std::string last = InfoLines(client.Lines()).back();
    // Skips the 7 characters of " score " and compares as many as the expected text has.
    EXPECT_EQ(last.substr(last.find(" score ") + 7, std::string(c.score).size()), c.score) << last;
  }
}

TEST(UciSearch, WinDrawLossFollowsTheScoreFromTheSideToMove) {
  // Permille that always add to 1000; a mate is certain, an even score mostly
  // a draw, and more centipawns never less likely a win.
  struct Case {
    bool mate;
    int value;
    const char* wdl;
  };
  // For a mate the sign alone decides between a sure win and a sure loss. The pair at 150 and -150
  // checks the symmetry: the same three numbers with win and loss swapped.
  const Case cases[] = {
      {true, 3, " wdl 1000 0 0"},     {true, -1, " wdl 0 0 1000"},     {false, 0, " wdl 76 848 76"},
      {false, 150, " wdl 500 493 7"}, {false, -150, " wdl 7 493 500"},
  };
  for (const Case& c : cases) EXPECT_EQ(WdlText(c.mate, c.value), c.wdl) << c.value;
  // Lies just outside the range of 0 to 1000, so the first step of the loop passes whatever its
  // values are.
  int lastWin = -1, lastLoss = 1001;
  for (int cp = -2000; cp <= 2000; cp += 25) {
    const std::vector<std::string> words = SplitIntoWords(WdlText(false, cp));
    // The word "wdl" and its three numbers.
    ASSERT_EQ(words.size(), 4u) << cp;
    const int win = std::stoi(words[1]), draw = std::stoi(words[2]), loss = std::stoi(words[3]);
    EXPECT_TRUE(win >= 0 && draw >= 0 && loss >= 0 && win + draw + loss == 1000) << cp;
    EXPECT_TRUE(win >= lastWin && loss <= lastLoss) << cp;
    lastWin = win, lastLoss = loss;
  }
}

TEST(UciSearch, ShowWdlAddsTheWinDrawLossOfEveryScoreToTheInfoLines) {
  // The strong search, a ladder level of the seed's search, and a mate.
  struct Case {
    const char* options;
    const char* fen;
    const char* go;
  };
  const Case cases[] = {
      {"", kMiddlegame, "go depth 4"},
      {"setoption name Level value 20", kMiddlegame, "go depth 3"},
      {"", "7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "go depth 4"},
  };
  for (const Case& c : cases) {
    // Each case runs with the option off as well, where no line may carry a wdl.
    for (const bool shown : {false, true}) {
      LiveClient client;
      if (*c.options) client.Send(c.options);
      client.Send(std::string("setoption name uci_showwdl value ") + (shown ? "true" : "false"));
      client.Send(std::string("position fen ") + c.fen);
      Timed(client, c.go);
      const std::vector<std::string> infos = InfoLines(client.Lines());
      ASSERT_FALSE(infos.empty()) << c.fen;
      for (const std::string& info : infos) {
        const std::string score = Field(info, "score");
        // A level's move chosen off the search's best is told without a score, so without a wdl.
        if (!shown || score.empty()) {
          EXPECT_EQ(info.find(" wdl "), std::string::npos) << info;
          continue;
        }
        const std::vector<std::string> words = SplitIntoWords(info);
        // Without a "wdl" this is the number of words, so the check on the next line fails before
        // anything past the end is read.
        const auto at = std::find(words.begin(), words.end(), "wdl") - words.begin();
        ASSERT_LT(at + 3, static_cast<long>(words.size())) << info;
        EXPECT_EQ(words[static_cast<std::size_t>(at) - 2], score) << "the wdl follows the score: " << info;
        const bool mate = score == "mate";
        // The line's three numbers are put back into the form of WdlText and compared with what it
        // gives for the score in the same line, so the two can't drift apart.
        EXPECT_EQ(" wdl " + words[static_cast<std::size_t>(at) + 1] + " " + words[static_cast<std::size_t>(at) + 2] +
                      " " + words[static_cast<std::size_t>(at) + 3],
                  WdlText(mate, std::stoi(Field(info, score))))
            << info;
      }
    }
  }
}

TEST(UciSearch, GoTwiceAnswersForTheSameSideAndLeavesThePosition) {
  LiveClient client;
  client.Send(std::string("position fen ") + kMiddlegame);
  // The board as it is printed before a search; the same command must print the same lines after
  // two of them.
  client.Send("d");
  const std::vector<std::string> before = client.Lines();
  for (int i = 0; i < 2; ++i) {
    Timed(client, "go depth 3");
    // If the first search left its move on the board, the second would answer for Black, and that
    // move isn't legal here.
    EXPECT_TRUE(ReplaysLegally(kMiddlegame, {BestMove(client.Lines())})) << "answer " << i + 1;
  }
  client.Clear();
  client.Send("d");
  EXPECT_EQ(client.Lines(), before) << "the board stays as the position left it";
}

TEST(UciSearch, StopEndsADeepSearchAtOnce) {
  LiveClient client;
  client.Send(std::string("position fen ") + kMiddlegame);
  long long fastest = 1000000;
  for (int i = 0; i < kTries; ++i) {
    // Otherwise the depth 3 line of the previous round would end the wait before the new search
    // had got that far.
    client.Clear();
    client.Send("go depth 64");  // minutes from this middlegame
    ASSERT_FALSE(client.WaitFor("info depth 3 ").empty());
    // The time runs from "stop", not from "go", so what is measured is how soon a running search
    // gives up.
    const auto start = Clock::now();
    client.Send("stop");
    ASSERT_FALSE(client.WaitFor("bestmove ").empty());
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_LE(ms, 1000);
    fastest = std::min(fastest, ms);
    const std::vector<std::string> lines = client.Lines();
    EXPECT_TRUE(ReplaysLegally(kMiddlegame, {BestMove(lines)}));
    const std::vector<std::string> infos = InfoLines(lines);
    ASSERT_FALSE(infos.empty());
    // The search is cut off in the middle of a depth, yet the last line reported must still start
    // with the move that is played.
    EXPECT_EQ(Pv(infos.back()).front(), BestMove(lines));
  }
  EXPECT_LE(fastest, 50);
}

TEST(UciSearch, InfiniteSearchReportsEachDepthUntilStop) {
  LiveClient client;
  client.Send(std::string("position fen ") + kMiddlegame);
  client.Send("go infinite");
  ASSERT_FALSE(client.WaitFor("info depth 4 ").empty());
  client.Send("isready");
  // Has its own short timeout, since the default of 60 seconds would let a late reply pass.
  EXPECT_FALSE(client.WaitFor("readyok", 1s).empty()) << "answered while it searches";
  EXPECT_EQ(BestMove(client.Lines()), "") << "no answer before stop";
  client.Send("stop");
  ASSERT_FALSE(client.WaitFor("bestmove ").empty());
  const std::vector<std::string> infos = InfoLines(client.Lines());
  // Depth 4 has already been waited for, so four lines exist. They must be depths 1 to 4 in order,
  // with none left out or told twice.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Field(infos[i], "depth"), std::to_string(i + 1));
  EXPECT_EQ(Pv(infos.back()).front(), BestMove(client.Lines()));
}

TEST(UciSearch, InfiniteSearchOfAMateWaitsForStop) {
  LiveClient client;
  client.Send("position fen 6k1/5ppp/8/8/8/8/1R6/R5K1 w - - 0 1");
  client.Send("go infinite");
  ASSERT_FALSE(client.WaitFor("info depth 1 ").empty());
  // The mate is known at depth 1, so an engine that ends its search there would have answered
  // within this pause.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(BestMove(client.Lines()), "");
  client.Send("stop");
  EXPECT_FALSE(client.WaitFor("bestmove ").empty());
}

TEST(UciSearch, PonderSearchesUntilPonderhitThenTheClockApplies) {
  LiveClient client;
  client.Send("setoption name Depth value 7");
  client.Send(std::string("position fen ") + kMiddlegame);
  client.Send("go ponder wtime 1000 btime 1000");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(BestMove(client.Lines()), "") << "a ponder search waits for the opponent";
  // Timed clears the output and starts its clock before it sends "ponderhit", so the 300 ms of
  // pondering don't count. White has 1000 ms, half of which is 500, and 200 more allow for a busy
  // machine.
  const long long ms = Timed(client, "ponderhit");
  EXPECT_LE(ms, 500 + 200) << "at most half the clock";
  EXPECT_TRUE(ReplaysLegally(kMiddlegame, {BestMove(client.Lines())}));

  // The opponent played another move this time: "stop" must end the ponder search, and the answer
  // still has to come.
  client.Send("go ponder wtime 1000 btime 1000");
  std::this_thread::sleep_for(100ms);
  EXPECT_LE(Timed(client, "stop"), 1000) << "a ponder miss";
}

}  // namespace
