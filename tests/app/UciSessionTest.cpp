#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "UciSession.h"

namespace {

std::string Session(UciSession& session, const std::string& lines) {
  std::ostringstream out;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) session.HandleLine(line, out);
  return out.str();
}

std::string Session(const std::string& lines) {
  UciSession session;
  return Session(session, lines);
}

std::string FenLine(const std::string& output) {
  const auto at = output.rfind("Fen: ");
  return at == std::string::npos ? "" : output.substr(at + 5, output.find('\n', at) - at - 5);
}

TEST(UciSession, Handshake) {
  EXPECT_EQ(Session("uci\nisready\n"), "id name Pocket Chess\nid author The Pocket Chess team\nuciok\nreadyok\n");
  UciSession session;
  std::ostringstream out;
  EXPECT_FALSE(session.HandleLine("quit", out));
  EXPECT_TRUE(session.HandleLine("   ", out));
  EXPECT_TRUE(session.HandleLine("xyzzy", out));
  EXPECT_EQ(out.str(), "") << "unknown lines are ignored";
}

TEST(UciSession, PositionsAndTheBoardDisplay) {
  const std::string shown = Session("position startpos moves e2e4 e7e5\nd\n");
  EXPECT_EQ(FenLine(shown), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  EXPECT_EQ(shown.substr(0, 16), "r n b q k b n r\n");

  // The protocol's half-move clock becomes the engine's count of full moves.
  EXPECT_EQ(FenLine(Session("position fen 4k3/8/8/8/8/8/8/4K2R w K - 21 40\nd\n")), "4k3/8/8/8/8/8/8/4K2R w K - 10 40");
  // Castling and a promotion with its letter.
  EXPECT_EQ(FenLine(Session("position fen 4k3/1P6/8/8/8/8/8/4K2R w K - 0 1 moves e1g1 e8d7 b7b8n\nd\n")),
            "1N6/3k4/8/8/8/8/8/5RK1 b - - 0 2");
}

TEST(UciSession, RefusesIllegalMovesAndInvalidFens) {
  UciSession session;
  std::string out = Session(session, "position startpos moves e2e4 e7e5 e1e3 d2d4\nd\n");
  EXPECT_NE(out.find("info string illegal move e1e3\n"), std::string::npos);
  EXPECT_EQ(FenLine(out), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2") << "later moves ignored";

  out = Session(session, "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 moves e1e2\nposition fen 8/8/8/8/8/8/8/K7 w - - 0 1\nd\n");
  EXPECT_NE(out.find("info string invalid fen\n"), std::string::npos);
  EXPECT_EQ(FenLine(out), "4k3/8/8/8/8/8/4K3/8 b - - 0 1") << "the previous position stays";

  const char* const illegal[] = {
      "e2e5",    // not a move of the pawn
      "e7e5",    // not the side to move
      "e1e2",    // onto an own piece
      "e2e4q",   // a promotion letter without a promotion
      "z9z9",
      "e2",
  };
  for (const char* move : illegal) {
    out = Session(std::string("position startpos moves ") + move + "\nd\n");
    EXPECT_NE(out.find(std::string("info string illegal move ") + move), std::string::npos) << move;
  }
  // Into check, out of a pin.
  out = Session("position fen 4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1 moves d2f3\n");
  EXPECT_NE(out.find("illegal move d2f3"), std::string::npos);
}

TEST(UciSession, PerftDivideAndEval) {
  const std::string out = Session("position fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1\ngo perft 2\n");
  EXPECT_NE(out.find("e2e4: "), std::string::npos);
  EXPECT_TRUE(out.ends_with("\nNodes searched: 191\n")) << out;
  int lines = 0;
  for (char c : out) lines += c == '\n';
  EXPECT_EQ(lines, 14 + 2);
  EXPECT_EQ(Session("eval\n"), "Score: 10\n");
  EXPECT_EQ(Session("position startpos moves e2e4\neval\n"),
            Session("position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\neval\n"));
}

TEST(UciSession, RandomLinesNeverCrashIt) {
  const char* const words[] = {"position", "startpos", "fen", "moves", "go", "perft", "d", "eval", "uci",
                               "isready", "ucinewgame", "e2e4", "e7e5", "8/8/8/8/8/8/8/8", "w", "b", "-",
                               "KQkq", "0", "1", "-5", "99999999999999999999", "a1h8", "e7e8q", "\t", "rnbqkbnr/pppp"};
  std::mt19937 random(12345);
  UciSession session;
  std::ostringstream out;
  for (int line = 0; line < 3000; ++line) {
    std::string text;
    const int count = static_cast<int>(random() % 9);
    for (int i = 0; i < count; ++i) text += std::string(words[random() % std::size(words)]) + " ";
    if (text.find("perft") != std::string::npos) text += "1";  // keep counts shallow
    ASSERT_TRUE(session.HandleLine(text, out)) << text;
  }
  EXPECT_FALSE(session.HandleLine("quit", out));
}

}  // namespace
