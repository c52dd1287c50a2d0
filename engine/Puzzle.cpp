/*
 * Builds random endgame positions by rejection in two stages. Candidate redraws all squares until
 * a geometric test accepts them, then places the pieces, generates the moves and evaluates the
 * board. Screened calls such a builder again and again until the finished engine reports neither a
 * game over nor a check. The order of the piece list ties the stages together, since squares[i]
 * belongs to pieces[i] and the tests index squares by it.
 */
#include "Puzzle.h"

#include <chrono>
#include <random>
#include <vector>

#include "Engine.h"

namespace {

struct Placement {
  ChessPieceType type;
  ChessPieceColor color;
};

// A generator seeded with the seconds of the current time.
std::mt19937 SecondsSeededGenerator() {
  // Seeds run from 0 to 59: 125 seconds since the epoch gives 5, so calls within one second draw
  // the same squares.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::mt19937(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60));
}

// Draws squares 0..62 (never h1) for the pieces, in order, until acceptable,
// and sets them up on an empty board.
template <typename Acceptable>
std::unique_ptr<Engine> Candidate(const std::vector<Placement>& pieces, Acceptable acceptable) {
  auto engine = std::make_unique<Engine>("");
  std::mt19937 random = SecondsSeededGenerator();
  std::uniform_int_distribution<int> square(0, 62);
  std::vector<int> squares(pieces.size());
  // The generator is created outside the loop, so each retry continues its sequence instead of
  // repeating the rejected draw.
  do {
    for (int& s : squares) s = square(random);
  } while (!acceptable(squares));
  for (std::size_t i = 0; i < pieces.size(); ++i)
    engine->SetChessPiece(Piece(pieces[i].type, pieces[i].color), static_cast<std::uint8_t>(squares[i]));
  // Moves and score depend on the whole position, so both wait until the last piece is placed.
  engine->GenerateValidMoves();
  engine->EvaluateBoardScore();
  return engine;
}

bool AllDifferent(const std::vector<int>& squares) {
  for (std::size_t i = 0; i < squares.size(); ++i)
    for (std::size_t j = i + 1; j < squares.size(); ++j)
      if (squares[i] == squares[j]) return false;
  return true;
}

template <typename Builder>
std::unique_ptr<Engine> Screened(Builder build) {
  for (;;) {
    // A rejected engine is freed at the end of its pass.
    std::unique_ptr<Engine> engine = build();
    if (!engine->IsGameOver() && !engine->GetBlackCheck() && !engine->GetWhiteCheck()) return engine;
  }
}

constexpr Placement kWhiteKing{ChessPieceType::King, ChessPieceColor::White};
constexpr Placement kBlackKing{ChessPieceType::King, ChessPieceColor::Black};

}  // namespace

std::unique_ptr<Engine> Puzzle::PuzzleKnightBishopCandidate() {
  return Candidate({kWhiteKing,
                    kBlackKing,
                    {ChessPieceType::Knight, ChessPieceColor::White},
                    {ChessPieceType::Bishop, ChessPieceColor::White}},
                   AllDifferent);
}

std::unique_ptr<Engine> Puzzle::PuzzleRookCandidate() {
  return Candidate({kWhiteKing, kBlackKing, {ChessPieceType::Rook, ChessPieceColor::White}}, AllDifferent);
}

// s holds the White king, the Black king and the pawn. s[1] and s[2] need no inequality test
// because s[2] > s[1] implies it. Kings on 60 and 20 with the pawn on 36 (e4) pass.
std::unique_ptr<Engine> Puzzle::PuzzleKingPawnCandidate() {
  // The pawn stands on a higher index than the Black king, off a7 and the back ranks.
  return Candidate(
      {kWhiteKing, kBlackKing, {ChessPieceType::Pawn, ChessPieceColor::White}},
      [](const std::vector<int>& s) { return s[2] > s[1] && s[2] >= 9 && s[2] <= 55 && s[0] != s[1] && s[0] != s[2]; });
}

std::unique_ptr<Engine> Puzzle::NewPuzzleKnightBishopKing() { return Screened(PuzzleKnightBishopCandidate); }
std::unique_ptr<Engine> Puzzle::NewPuzzleRookKing() { return Screened(PuzzleRookCandidate); }
std::unique_ptr<Engine> Puzzle::NewPuzzlePawnKing() { return Screened(PuzzleKingPawnCandidate); }
