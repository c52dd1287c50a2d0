/*
 * Feeds protocol text to a UciSession and checks what it writes back to its stream. Most tests go
 * through Session or Client::Send, which hand over lines, wait for the search to finish and return
 * the answers; FenLine, BestMove and LevelPlaying then cut out the part to compare. A test that
 * must watch a search still running uses LiveClient instead. IsLegalIn judges the moves played on
 * a separate board with the engine's own move generator.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "Book.h"
#include "LegalMoves.h"
#include "MoveArrays.h"
#include "Opponent.h"
#include "UciClient.h"
#include "UciSession.h"

#include <chrono>
#include <thread>

namespace {

// A client's script: every line, then the answers once any search has ended.
struct Client {
  // Must stay declared before session: members are built in this order and destroyed in reverse,
  // so the stream exists for as long as the session that writes to it.
  std::ostringstream out;
  UciSession session{out};

  // Options, position and tables live on in the session between calls, while the text returned
  // covers this call alone. The result of HandleLine is dropped, so a "quit" among the lines would
  // not end the loop.
  std::string Send(const std::string& lines) {
    out.str("");
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) session.HandleLine(line);
    // The text may be read only after this wait, because a "go" line can return while its search
    // is still writing answers.
    session.WaitForSearch();
    return out.str();
  }
};

// Each call starts a new session with default options, so nothing set in one call reaches the
// next.
std::string Session(const std::string& lines) {
  Client client;
  return client.Send(lines);
}

// Reads the last board shown: 5 is the length of "Fen: ", and the count runs to the end of that
// line. An empty result means no board was displayed, which the refusal tests rely on.
std::string FenLine(const std::string& output) {
  const auto at = output.rfind("Fen: ");
  return at == std::string::npos ? "" : output.substr(at + 5, output.find('\n', at) - at - 5);
}

TEST(UciSession, Handshake) {
  // The whole answer is compared, so the order of the options is fixed too. The rating limits come
  // from the level table, which must run from the weakest level at the front to the strongest at
  // the back; the strongest is the default.
  EXPECT_EQ(Session("uci\nisready\n"),
            "id name Pocket Chess\nid author The Pocket Chess team\n"
            "option name OwnBook type check default true\n"
            "option name Depth type spin default 10 min 1 max 64\n"
            "option name Hash type spin default 16 min 1 max 1024\n"
            "option name Clear Hash type button\n"
            "option name Ponder type check default false\n"
            "option name UCI_ShowWDL type check default false\n"
            "option name MultiPV type spin default 1 min 1 max 5\n"
            "option name Move Overhead type spin default 30 min 0 max 5000\n"
            "option name UCI_LimitStrength type check default false\n"
            "option name UCI_Elo type spin default " +
                std::to_string(Opponent::Levels().back().Rating) + " min " +
                std::to_string(Opponent::Levels().front().Rating) + " max " +
                std::to_string(Opponent::Levels().back().Rating) +
                "\n"
                "option name Level type spin default 0 min 0 max " +
                std::to_string(Opponent::LevelCount) + "\nuciok\nreadyok\n");
  // HandleLine is called directly here because its result matters: true to go on, false once
  // "quit" has arrived.
  Client client;
  EXPECT_TRUE(client.session.HandleLine("   "));
  EXPECT_TRUE(client.session.HandleLine("xyzzy"));
  EXPECT_FALSE(client.session.HandleLine("quit"));
  EXPECT_EQ(client.out.str(), "") << "unknown lines are ignored";
}

TEST(UciSession, PositionsAndTheBoardDisplay) {
  const std::string shown = Session("position startpos moves e2e4 e7e5\nd\n");
  // The en passant square e6 is written after the double step although no white pawn stands where
  // it could capture there.
  EXPECT_EQ(FenLine(shown), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  // Sixteen characters make the top rank: eight letters, seven spaces between them and the line
  // break.
  EXPECT_EQ(shown.substr(0, 16), "r n b q k b n r\n");

  // The protocol's half-move clock becomes the engine's count of full moves.
  EXPECT_EQ(FenLine(Session("position fen 4k3/8/8/8/8/8/8/4K2R w K - 21 40\nd\n")), "4k3/8/8/8/8/8/8/4K2R w K - 10 40");
  // A third rook: the corner rook that never moved castles.
  EXPECT_EQ(FenLine(Session("position fen 2R5/5k2/8/8/8/8/8/1R2K2R w K - 0 1 moves e1g1\nd\n")),
            "2R5/5k2/8/8/8/8/8/1R3RK1 b - - 0 1");
  // Castling and a promotion with its letter.
  EXPECT_EQ(FenLine(Session("position fen 4k3/1P6/8/8/8/8/8/4K2R w K - 0 1 moves e1g1 e8d7 b7b8n\nd\n")),
            "1N6/3k4/8/8/8/8/8/5RK1 b - - 0 2");
}

// One illegal move discards the whole command, not just the moves from there on: e2e4 and e7e5
// were legal, yet no board is left. A client waits for a "bestmove" after each "go", so the search
// request is still answered, with the null move 0000 and the reason repeated.
TEST(UciSession, RefusedPositionLeavesNoPositionAndSaysWhy) {
  Client client;
  std::string out = client.Send("position startpos moves e2e4 e7e5 e1e3 d2d4\nd\ngo depth 3\n");
  EXPECT_NE(out.find("info string position refused: move 3 'e1e3' is not legal in its position\n"), std::string::npos)
      << out;
  EXPECT_EQ(FenLine(out), "") << "no position is shown: " << out;
  EXPECT_TRUE(out.ends_with("bestmove 0000\n")) << "the game before is not searched: " << out;
  EXPECT_NE(out.find("info string no position to search: move 3 'e1e3'"), std::string::npos) << out;

  // A good position afterwards is searched again.
  out = client.Send("position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 moves e1e2\nd\n");
  EXPECT_EQ(FenLine(out), "4k3/8/8/8/8/8/4K3/8 b - - 0 1");
  // The session holds a good position at this point, so the null move below shows that a refused
  // FEN does not fall back on it.
  out = client.Send("position fen 8/8/8/8/8/8/8/K7 w - - 0 1\ngo depth 2\n");
  EXPECT_NE(out.find("info string position refused: invalid fen: each side needs exactly one king\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with("bestmove 0000\n")) << out;

  const char* const illegal[] = {
      "e2e5",   // not a move of the pawn
      "e7e5",   // not the side to move
      "e1e2",   // onto an own piece
      "e2e4q",  // a promotion letter without a promotion
      "z9z9",  "e2",
  };
  // Move numbers in the message count from 1. The bare "go" gives no limit, so the test also
  // depends on the answer coming without a search.
  for (const char* move : illegal) {
    out = Session(std::string("position startpos moves ") + move + "\ngo\n");
    EXPECT_NE(out.find(std::string("info string position refused: move 1 '") + move + "'"), std::string::npos) << move;
    EXPECT_TRUE(out.ends_with("bestmove 0000\n")) << out;
  }
  // Into check, out of a pin.
  out = Session("position fen 4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1 moves d2f3\n");
  // The knight on d2 stands between the bishop on b4 and the king on e1, so moving it exposes the
  // king.
  EXPECT_NE(out.find("move 1 'd2f3' is not legal"), std::string::npos) << out;
}

// Each row gives a protocol FEN and the board line expected from it. The clock is halved, rounded
// down and capped at 255: 21 becomes 10, and 600 would be 300 but becomes 255. A clock of 7 is
// read as 3, and Black's king move then brings it to 4. Missing counters become 0 and 1, while a
// surplus field refuses the whole text.
TEST(UciSession, FenIsReadWithItsHalfMoveClockOrRefusedWhole) {
  struct Case {
    const char* position;
    const char* shown;  // the position after it, in the engine's dialect; "" when refused
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/4K2R w K - 21 40", "4k3/8/8/8/8/8/8/4K2R w K - 10 40"},
      {"4k3/8/8/8/8/8/8/4K3 b - - 600 90", "4k3/8/8/8/8/8/8/4K3 b - - 255 90"},
      {"4k3/8/8/8/8/8/8/4K3 b - - 999999999 9", "4k3/8/8/8/8/8/8/4K3 b - - 255 9"},
      {"4k3/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
      // The protocol's words may stand apart by any white space; the clock counts on after a move.
      {"  4k3/8/8/8/8/8/8/4K3 \t b  -  -  7  30 moves e8d7", "8/3k4/8/8/8/8/8/4K3 w - - 4 31"},
      {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3 moves e5d6",
       "rnbqkbnr/ppp1pppp/3P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3"},
      {"", ""},
      {"moves e2e4", ""},
      {"4k3/8/8/8/8/8/8/4K3 w", ""},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 1", ""},
      {"4k3/8/8/8/8/8/8/4K2 w - - 0 1", ""},
      {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", ""},
      {"4k3/8/8/8/8/8/8/4K2R w KK - 0 1", ""},
      {"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", ""},
      {"4k3/8/8/8/8/8/8/4K3 w - - -1 1", ""},
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", ""},
      {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", ""},  // White, not to move, in check
  };
  // A valid position is set first, so that a refused FEN has something to clear; without it an
  // empty board line would prove nothing.
  for (const Case& c : cases) {
    Client client;
    const std::string out =
        client.Send("position startpos moves e2e4\nposition fen " + std::string(c.position) + "\nd\n");
    // The first character decides: an empty expected text marks a refused row. An accepted row
    // must also produce no info string at all.
    if (*c.shown) {
      EXPECT_EQ(FenLine(out), c.shown) << c.position;
      EXPECT_EQ(out.find("info string"), std::string::npos) << c.position << ": " << out;
    } else {
      EXPECT_NE(out.find("info string position refused: "), std::string::npos) << c.position << ": " << out;
      EXPECT_EQ(FenLine(out), "") << c.position << ": the previous position is gone too";
    }
  }
}

// Two kinds of bad value are told apart. A number out of range is moved to the nearest bound and
// reported, as 5000 becomes 1024 for Hash and 0 becomes 1 for MultiPV; text that is not of the
// option's type is refused.
TEST(UciSession, OptionsAreReadInAnyCaseAndBadValuesAnswered) {
  struct Case {
    const char* option;
    const char* answer;  // the info string, or "" for none
  };
  const Case cases[] = {
      {"setoption name hash value 32", ""},
      {"setoption name CLEAR HASH", ""},
      {"setoption name Hash value lots",
       "info string option Hash: value 'lots' refused, a whole number from 1 to 1024 expected\n"},
      {"setoption name Hash value 5000",
       "info string option Hash: 5000 is outside a whole number from 1 to 1024, 1024 used\n"},
      {"setoption name MultiPV value 0",
       "info string option MultiPV: 0 is outside a whole number from 1 to 5, 1 used\n"},
      {"setoption name Ponder value maybe",
       "info string option Ponder: value 'maybe' refused, true or false expected\n"},
      {"setoption name Ponder value TRUE", ""},
      {"setoption name Nonsense value 1", "info string no option named 'Nonsense'\n"},
      {"setoption value 1", "info string setoption needs a name\n"},
  };
  // The complete output is compared, so an empty answer means that the option was accepted in
  // silence.
  for (const Case& c : cases) EXPECT_EQ(Session(std::string(c.option) + "\n"), c.answer) << c.option;

  // The values take effect whatever their case.
  const std::string lines = Session(
      "setoption name multipv value 3\nsetoption name OWNBOOK value FALSE\n"
      "position startpos\ngo depth 4\n");
  // The start position has a book move, so its absence shows that OWNBOOK was switched off, and a
  // third line of play shows that multipv arrived.
  EXPECT_EQ(lines.find("book move"), std::string::npos) << lines;
  EXPECT_NE(lines.find("info depth 4 seldepth"), std::string::npos) << lines;
  EXPECT_NE(lines.find(" multipv 3 "), std::string::npos) << lines;
}

TEST(UciSession, TheBookIsBuiltOnlyForASearchThatMayPlayFromIt) {
  // The counter covers the whole process and other tests may have raised it already, so only the
  // difference from this value is meaningful.
  const std::uint64_t booksBefore = Book::LoadCount();
  Client client;  // OwnBook is on until the client's setoption
  // Neither a new game, nor a position reached by moves, nor one given as a FEN may load the book
  // while the option is off. The option is on when the session is created, so creation itself must
  // not load it either.
  const std::string without = client.Send(
      "setoption name OwnBook value false\nposition startpos\ngo depth 1\nucinewgame\n"
      "position startpos moves e2e4\ngo depth 1\n"
      "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\ngo depth 1\n");
  EXPECT_EQ(Book::LoadCount(), booksBefore) << "no engine of the session built one";
  EXPECT_EQ(without.find("book move"), std::string::npos) << without;

  const std::string with = client.Send(
      "setoption name OwnBook value true\nposition startpos\ngo depth 1\n"
      "position startpos moves e2e4 c7c5\ngo depth 1\n");
  // Two searches answer from the book but only one load is counted, so the book has to be kept
  // from one search to the next.
  EXPECT_EQ(Book::LoadCount(), booksBefore + 1) << "one book for the game's engine";
  std::size_t bookMoves = 0;
  for (auto at = with.find("info string book move"); at != std::string::npos;
       at = with.find("info string book move", at + 1))
    ++bookMoves;
  // Two "go" commands, two book answers: the second position extends the first game and must still
  // find its entry.
  EXPECT_EQ(bookMoves, 2u) << with;
}

TEST(UciSession, PerftDivideAndEval) {
  const std::string out = Session("position fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1\ngo perft 2\n");
  EXPECT_NE(out.find("e2e4: "), std::string::npos);
  EXPECT_TRUE(out.ends_with("\nNodes searched: 191\n")) << out;
  int lines = 0;
  for (char c : out) lines += c == '\n';
  // One line for each of the 14 moves at the root, then the blank line and the total.
  EXPECT_EQ(lines, 14 + 2);
  // No position command comes before this, so a new session must already have a board to score.
  EXPECT_EQ(Session("eval\n"), "Score: 10\n");
  // The same position reached by a move and by its FEN must get the same score, so reading a FEN
  // may not lose anything the evaluation uses.
  EXPECT_EQ(Session("position startpos moves e2e4\neval\n"),
            Session("position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\neval\n"));
}

TEST(UciSession, RandomLinesNeverCrashIt) {
  const char* const words[] = {"position",   "startpos",
                               "fen",        "moves",
                               "go",         "perft",
                               "d",          "eval",
                               "uci",        "isready",
                               "ucinewgame", "e2e4",
                               "e7e5",       "8/8/8/8/8/8/8/8",
                               "w",          "b",
                               "-",          "KQkq",
                               "0",          "1",
                               "-5",         "99999999999999999999",
                               "a1h8",       "e7e8q",
                               "\t",         "rnbqkbnr/pppp",
                               "stop",       "infinite",
                               "depth",      "setoption",
                               "name",       "Depth",
                               "value",      "OwnBook"};
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing line
  // comes back on the next run.
  std::mt19937 random(12345);
  Client client;
  for (int line = 0; line < 3000; ++line) {
    std::string text;
    // Between 0 and 8 words, so empty lines are tried as well.
    const int count = static_cast<int>(random() % 9);
    for (int i = 0; i < count; ++i) text += std::string(words[random() % std::size(words)]) + " ";
    // Keep counts and searches shallow.
    if (text.find("perft") != std::string::npos || text.find("go") != std::string::npos) text += "depth 1 1";
    // "quit" is not among the words, so a false result is an error whatever the line says. The
    // assertion stops at the first one and prints the line that caused it.
    ASSERT_TRUE(client.session.HandleLine(text)) << text;
  }
  client.session.WaitForSearch();
  EXPECT_FALSE(client.session.HandleLine("quit"));
}

}  // namespace

namespace {

// The last "bestmove" of the answers.
// The move of the last answer, without its ponder move.
std::string BestMove(const std::string& answers) {
  // The move ends at a space or a line break: "bestmove e2e4 ponder e7e5" yields "e2e4". Without
  // any answer the result is empty, which IsLegalIn then rejects.
  const auto at = answers.rfind("bestmove ");
  return at == std::string::npos ? "" : answers.substr(at + 9, answers.find_first_of(" \n", at + 9) - at - 9);
}

// The motion tables are set up first and the board's valid moves generated next, since LegalMoves
// is asked about that board. Moves are compared as text, so a promotion has to carry its letter,
// and "(none)" or "0000" is never legal.
bool IsLegalIn(const std::string& fen, const std::string& move) {
  PieceMoves::InitiateChessPieceMotion();
  Board board(fen);
  PieceValidMoves::GenerateValidMoves(board);
  for (const CoordinateMove& legal : LegalMoves(board))
    if (ToCoordinate(legal) == move) return true;
  return false;
}

TEST(UciSession, PlaysSearchedBookAndForcedMoves) {
  struct Case {
    const char* position;
    const char* fen;  // the same position, to check the answer against
    const char* go;
    const char* info;  // what the info line starts with
  };
  // The rows cover a book move, an ordinary search, a forced move and a depth limit. In the third
  // the rook on d1 gives check and Kf2 is the only way out, so a clock buys no deeper search. In
  // the last, a depth of 99 is held to 64, the top of the Depth option.
  const Case cases[] = {
      {"position startpos", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "go depth 3",
       "info string book move"},
      {"position fen r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11",
       "r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11", "go depth 3", "info depth 3 seldepth "},
      // Forced: the first depth and no more under a clock.
      {"position fen 4k3/8/8/8/8/8/6PP/3r2K1 w - - 0 1", "4k3/8/8/8/8/8/6PP/3r2K1 w - - 0 1", "go wtime 100000",
       "info depth 1 seldepth "},
      {"position fen k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "go depth 99",
       "info depth 64 seldepth "},
  };
  for (const Case& c : cases) {
    const std::string answers = Session(std::string(c.position) + "\n" + c.go + "\n");
    // Looks backwards from the final "bestmove", so the line found is the last report of the
    // search and not an earlier depth.
    const auto last = answers.rfind("info ", answers.rfind("bestmove"));
    EXPECT_EQ(answers.compare(last, std::string(c.info).size(), c.info), 0) << "the last info line: " << answers;
    EXPECT_TRUE(IsLegalIn(c.fen, BestMove(answers))) << c.fen << ": " << answers;
  }
  EXPECT_EQ(BestMove(Session("position fen k7/2P5/1K6/8/8/8/8/8 w - - 0 1\ngo depth 2\n")), "c7c8q")
      << "mate by promotion, with its letter";
  // White is already mated here. A position without legal moves gives "(none)", unlike "0000",
  // which answers when there is no position at all.
  EXPECT_EQ(BestMove(Session("position fen 8/8/8/8/8/5k2/6q1/7K w - - 0 1\ngo depth 2\n")), "(none)");
}

TEST(UciSession, SearchedLineIsGivenInCoordinates) {
  const std::string answers =
      Session("position fen r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11\ngo depth 3\n");
  const auto pv = answers.find(" pv ");
  ASSERT_NE(pv, std::string::npos) << answers;
  const std::string line = answers.substr(pv + 4, answers.find('\n', pv) - pv - 4);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.substr(0, line.find(' ')), BestMove(answers)) << "the line starts with the move played";
  // Only files, ranks, spaces and the queen's promotion letter may appear. Piece letters and
  // capture signs fail, so the engine's own move notation cannot slip into the protocol.
  for (char c : line) EXPECT_TRUE((c >= 'a' && c <= 'h') || (c >= '1' && c <= '8') || c == ' ' || c == 'q') << line;
}

TEST(UciSession, InfiniteSearchAnswersOnStopAndReadyIsAnsweredAtOnce) {
  // Client::Send would not do here: it waits for the search to end before returning, and this
  // search is held until "stop".
  LiveClient client;
  client.Send("position fen r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11");
  client.Send("go infinite");
  client.Send("isready");
  ASSERT_NE(client.WaitFor("info depth"), "");
  ASSERT_NE(client.WaitFor("readyok"), "");
  // Gives a premature "bestmove" time to arrive; the zero wait below then only looks at what is
  // already there.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(client.WaitFor("bestmove", std::chrono::milliseconds(0)), "") << "held until stop";
  client.Send("stop");
  EXPECT_NE(client.WaitFor("bestmove "), "");
}

TEST(UciSession, PositionThatExtendsTheGamePlaysOnlyTheNewMoves) {
  Client client;
  std::string answers = client.Send("position startpos moves e2e4\ngo depth 3\n");
  const std::string reply = BestMove(answers);
  // An assertion, because the next command and the expected board are both built on this reply.
  ASSERT_EQ(reply, "c7c5") << "the book's answer to e4";
  // The client sends the engine's own move back with its reply.
  answers = client.Send("position startpos moves e2e4 " + reply + " g1f3\nd\n");
  // The second command repeats e2e4 and c7c5, which the session already knows from its own answer;
  // the board must show each of them played once.
  EXPECT_EQ(FenLine(answers), "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 2");
  EXPECT_EQ(answers.find("illegal"), std::string::npos) << answers;
}

TEST(UciSession, NewGameGivesTheSameAnswerAgain) {
  Client client;
  const char* position = "position fen r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11\n";
  const std::string first = client.Send(std::string("ucinewgame\n") + position + "go depth 3\n");
  client.Send("position fen 4k3/8/8/8/8/8/8/R3K3 w - - 0 1\ngo depth 3\n");  // fills the tables differently
  const std::string second = client.Send(std::string("ucinewgame\n") + position + "go depth 3\n");
  // Takes the node count of the first info line, from " nodes " up to " nps ". Speed differs from
  // run to run and has to stay out of the comparison.
  const auto nodes = [](const std::string& a) {
    return a.substr(a.find(" nodes "), a.find(" nps ") - a.find(" nodes "));
  };
  EXPECT_EQ(BestMove(first), BestMove(second));
  // Equal node counts are the stricter check: entries left in the tables by the endgame search
  // could change the tree and still give the same move.
  EXPECT_EQ(nodes(first), nodes(second));
}

// The level named on the info line before the search, 0 for none.
int LevelPlaying(const std::string& answers) {
  // 18 is the length of the text searched for; std::stoi stops at the first character after the
  // number.
  const auto at = answers.find("info string level ");
  return at == std::string::npos ? 0 : std::stoi(answers.substr(at + 18));
}

TEST(UciSession, LimitedStrengthPlaysTheNearestLevel) {
  const auto& levels = Opponent::Levels();
  const auto elo = [](int rating) { return "setoption name UCI_Elo value " + std::to_string(rating) + "\n"; };
  const std::string limit = "setoption name UCI_LimitStrength value true\n";
  struct Case {
    std::string options;
    int level;
  };
  // Levels are numbered from 1, so levels[9] is level 10. A rating one above it still rounds to
  // 10, and one below levels[10] rounds to 11. A Level set explicitly wins over the rating:
  // levels[2] alone would give 3, but the row expects 5. A refused rating leaves the default, the
  // top level.
  const Case cases[] = {
      {limit + elo(levels[9].Rating), 10},
      {elo(levels[9].Rating + 1) + limit, 10},
      {limit + elo(levels[10].Rating - 1), 11},
      {limit + elo(0), 1},
      {limit + elo(levels.back().Rating + 500), Opponent::LevelCount},
      {elo(levels[9].Rating), 0},  // UCI_Elo alone limits nothing
      {limit + elo(levels[9].Rating) + "setoption name UCI_LimitStrength value false\n", 0},
      {limit + elo(levels[2].Rating) + "setoption name Level value 5\n", 5},
      {"setoption name Level value 5\nsetoption name Level value 0\n", 0},
      {limit + "setoption name UCI_Elo value lots\n", Opponent::LevelCount},  // the default: the top
  };
  // Endgames keep the top level quick; the level stays through new games and positions.
  for (const Case& c : cases) {
    const std::string answers = Session("uci\n" + c.options + "ucinewgame\nposition startpos\n" +
                                        "position fen 8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40\ngo depth 2\n");
    EXPECT_EQ(LevelPlaying(answers), c.level) << c.options << answers;
    EXPECT_TRUE(IsLegalIn("8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40", BestMove(answers))) << answers;
  }
}

TEST(UciSession, LevelPlaysItsWholeEffortWhateverTheClock) {
  // The plain depth-5 level: a clock of a millisecond would cut its search.
  const OpponentLevel* plain = nullptr;
  // The level is chosen by its properties, so the table may be renumbered without touching the
  // test. A zero sum leaves out levels that choose at random or search deeper at low node counts.
  for (const OpponentLevel& level : Opponent::Levels())
    if (level.Depth == 5 && level.ChoicePercent + level.RandomPercent + level.DeeperBelowNodes == 0) plain = &level;
  ASSERT_NE(plain, nullptr);
  const std::string setUp = "setoption name Level value " + std::to_string(plain->Number) +
                            "\nposition fen r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11\n";
  // This is the reference move; the tighter limits below must all lead to the same one, each in a
  // new session whose tables are empty.
  const std::string unbounded = BestMove(Session(setUp + "go depth 1\n"));
  EXPECT_TRUE(IsLegalIn("r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11", unbounded)) << unbounded;
  for (const char* go : {"go movetime 1", "go wtime 5 btime 5", "go nodes 10"})
    EXPECT_EQ(BestMove(Session(setUp + go + "\n")), unbounded) << go;
}

TEST(UciSession, WeakestLevelAnswersEveryMoveOfAGameLegally) {
  Client client;
  // A rating of 0 lies below the range and is raised to the lowest one, which selects level 1.
  client.Send("setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value 0\nucinewgame\n");
  // The test keeps its own copy of the game and advances it by each answer, so every reply is
  // checked against a board the session does not touch.
  Board board(Engine::StartFen);
  std::string moves;
  for (int ply = 0; ply < 120; ++ply) {
    PieceValidMoves::GenerateValidMoves(board);
    // Mate or stalemate ends the game before the 120 plies are up.
    if (LegalMoves(board).empty()) break;
    // The full move list is sent every time, as the protocol has it. Each entry in moves brings
    // its own leading space, and the word "moves" is left out while there are none.
    const std::string answers = client.Send("position startpos" + (moves.empty() ? "" : " moves" + moves) + "\ngo\n");
    EXPECT_EQ(LevelPlaying(answers), 1);
    const std::string move = BestMove(answers);
    const auto parsed = ParseCoordinate(move);
    ASSERT_TRUE(parsed) << answers;
    const std::optional<Board> after = PlayLegalMove(board, *parsed);
    ASSERT_TRUE(after) << move << " in " << Board::Fen(false, board);
    board = *after;
    moves += " " + move;
  }
}

TEST(UciSession, DrawnPositionStillGetsASearchedMove) {
  // Fifty moves without a capture or pawn move: the engine would decline.
  const std::string answers = Session("position fen 4k3/8/8/8/8/8/8/R3K3 w - - 100 80\ngo depth 2\n");
  // The board here reads the engine's dialect, which counts full moves, so the protocol's 100 is
  // written as 50.
  EXPECT_TRUE(IsLegalIn("4k3/8/8/8/8/8/8/R3K3 w - - 50 80", BestMove(answers))) << answers;
}

}  // namespace

namespace {

TEST(UciSession, EndOfInputDuringAnInfiniteSearchStillAnswers) {
  std::ostringstream out;
  {
    // The stream lives outside this block. The session's destructor has to end the search and
    // write its answer before the text is read below.
    UciSession session(out);
    session.HandleLine("position startpos moves e2e4 e7e5");
    session.HandleLine("go infinite");
  }  // the client closed its input without a stop
  EXPECT_NE(out.str().find("bestmove "), std::string::npos) << out.str();
}

}  // namespace
