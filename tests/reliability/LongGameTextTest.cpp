// The game text of a 1,000-ply game: quiet moves (captures only when nothing
// else is legal, nothing that ends the game) made as a player makes them, so
// the draw rules pass long before the end.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "FenCounters.h"
#include "LegalMoves.h"
#include "PGN.h"
#include "TextFields.h"

namespace {

bool Captures(const Board& board, const CoordinateMove& move) {
  const auto& piece = board.Squares[move.Src].Piece;
  return board.Squares[move.Dst].Piece.has_value() ||
         (piece && piece->PieceType == ChessPieceType::Pawn && move.Dst == board.EnPassantPosition &&
          board.EnPassantPosition != 0);
}

// Plays `plies` quiet moves chosen by the seed; each keeps a legal reply.
void PlayQuietMoves(Engine& engine, int plies, unsigned seed) {
  std::mt19937 random(seed);
  const ChessPieceType promotions[] = {ChessPieceType::Queen, ChessPieceType::Rook, ChessPieceType::Bishop,
                                       ChessPieceType::Knight};
  for (int ply = 0; ply < plies; ++ply) {
    // The legality test runs on a copy: it leaves the main board as the game has it.
    Board position(engine.GetBoard());
    Engine::Regenerate(position);
    const std::vector<CoordinateMove> legal = LegalMoves(position);
    std::vector<CoordinateMove> quiet;
    for (const CoordinateMove& m : legal)
      if (!Captures(position, m)) quiet.push_back(m);
    if (quiet.empty()) quiet = legal;  // only captures get out of this check
    ASSERT_FALSE(quiet.empty()) << "ply " << ply << " in " << engine.FEN();
    for (int tries = 0;; ++tries) {
      ASSERT_LT(tries, 50) << "every quiet move ends the game in " << engine.FEN();
      const CoordinateMove move = quiet[random() % quiet.size()];
      auto after = PlayLegalMove(position, move);
      if (!after || LegalMoves(*after).empty()) continue;
      if (move.Promotion != ChessPieceType::None) engine.PromoteToPieceType = promotions[random() % 4];
      ASSERT_TRUE(engine.IsValidMove(move.Src, move.Dst));
      ASSERT_TRUE(engine.MovePiece(move.Src, move.Dst));
      break;
    }
  }
}

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

// Short algebraic form: castling, a piece move with optional file, rank and
// capture mark, or a pawn move with optional capture and promotion; then an
// optional check or mate mark.
bool IsShortAlgebraic(std::string text) {
  if (!text.empty() && (text.back() == '+' || text.back() == '#')) text.pop_back();
  if (text == "O-O" || text == "O-O-O") return true;
  if (text.size() < 2) return false;
  std::size_t at = 0;
  if (std::string("KQRBN").find(text[0]) != std::string::npos) {
    const std::string square = text.substr(text.size() - 2);
    if (!IsFile(square[0]) || !IsRank(square[1])) return false;
    std::string middle = text.substr(1, text.size() - 3);
    if (!middle.empty() && middle.back() == 'x') middle.pop_back();
    if (!middle.empty() && IsFile(middle.front())) middle.erase(0, 1);
    if (!middle.empty() && IsRank(middle.front())) middle.erase(0, 1);
    return middle.empty();
  }
  if (!IsFile(text[at++])) return false;
  if (at < text.size() && text[at] == 'x') {
    if (at + 1 >= text.size() || !IsFile(text[at + 1])) return false;
    at += 2;
  }
  if (at >= text.size() || !IsRank(text[at++])) return false;
  if (at == text.size()) return true;
  return at + 2 == text.size() && text[at] == '=' && std::string("QRBN").find(text[at + 1]) != std::string::npos;
}

TEST(LongGameText, AThousandPliesAreNumberedAndWrittenMoveByMove) {
  const struct {
    const char* fen;  // empty: the initial position
    int firstNumber;
  } cases[] = {
      {"", 1},
      {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 4 37", 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fen);
    auto started = *c.fen ? std::make_unique<Engine>(EngineFenFromStandard(c.fen)) : std::make_unique<Engine>();
    Engine& engine = *started;
    PlayQuietMoves(engine, 1000, 11);
    ASSERT_EQ(engine.GetMoveHistory().size(), 1000u);
    ASSERT_TRUE(engine.IsGameOver()) << "the fifty-move rule has passed";

    std::vector<MoveContent> history = engine.GetMoveHistory();
    const std::string text =
        PGN::GeneratePGN(history, 0, "Human Opponent", "Computer Opponent", PGN::Result::Tie, engine.HistoryStartFEN);

    const std::size_t body = text.rfind("]\r\n") + 3;
    const std::string header = text.substr(0, body);
    EXPECT_NE(header.find("[Result \"1/2-1/2\"]\r\n"), std::string::npos);
    EXPECT_EQ(header.find("[FEN ") != std::string::npos, *c.fen != '\0');

    // Numbers, then the moves' own texts in order, then the result token.
    const std::vector<std::string> words = SplitIntoWords(text.substr(body));
    const bool blackFirst = engine.GetMoveHistory().front().MovingPiecePrimary.PieceColor == ChessPieceColor::Black;
    std::size_t w = 0;
    int number = c.firstNumber;
    for (std::size_t i = 0; i < history.size(); ++i) {
      const bool white = engine.GetMoveHistory()[i].MovingPiecePrimary.PieceColor == ChessPieceColor::White;
      if (white || (i == 0 && blackFirst)) {
        ASSERT_LT(w, words.size());
        EXPECT_EQ(words[w++], std::to_string(number) + (white ? "." : "...")) << "before ply " << i + 1;
      }
      ASSERT_LT(w, words.size());
      EXPECT_TRUE(IsShortAlgebraic(words[w])) << words[w];
      EXPECT_EQ(words[w++], engine.GetMoveHistory()[i].PgnMove) << "ply " << i + 1;
      if (!white) ++number;
    }
    ASSERT_EQ(w + 1, words.size());
    EXPECT_EQ(words[w], "1/2-1/2");
    EXPECT_EQ(text.substr(text.size() - 9), "  1/2-1/2");
  }
}

}  // namespace
