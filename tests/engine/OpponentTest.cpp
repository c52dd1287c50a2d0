#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "LegalMoves.h"
#include "Opponent.h"
#include "SearchContext.h"

namespace {

// Out of the opening book, with captures, checks and promotions within reach.
constexpr const char* kMiddlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";

// The computer plays both sides at one level for up to `plies` moves; the
// moves in coordinates. Each move is checked to be one of the position's
// legal moves before it is made.
std::vector<std::string> PlayItself(int level, std::uint64_t seed, const char* fen, int plies) {
  Engine engine(fen);  // its own tables and killers: what earlier searches left there steers a search
  engine.SetOpponentLevel(level, seed);
  std::vector<std::string> moves;
  for (int ply = 0; ply < plies && !engine.IsGameOver(); ++ply) {
    Board before(engine.GetBoard());
    Engine::Regenerate(before);
    const std::vector<CoordinateMove> legal = LegalMoves(before);
    engine.HumanPlayer = Opposite(engine.WhoseMove());
    const std::size_t played = engine.GetMoveHistory().size();
    engine.AiPonderMove();
    if (engine.GetMoveHistory().size() == played) break;  // a draw rule ended the game
    const PieceMoving& moved = engine.GetMoveHistory().back().MovingPiecePrimary;
    const CoordinateMove move{
        moved.SrcPosition, moved.DstPosition,
        IsPromotion(before, moved.SrcPosition, moved.DstPosition) ? ChessPieceType::Queen : ChessPieceType::None};
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
        << "level " << level << " seed " << seed << " plays " << ToCoordinate(move) << " in "
        << Board::Fen(false, before);
    moves.push_back(ToCoordinate(move));
  }
  return moves;
}

TEST(Opponent, TableRisesFromTheWeakestInNamedMeasuredSteps) {
  const auto& levels = Opponent::Levels();
  std::set<std::string> names;
  for (int i = 0; i < Opponent::LevelCount; ++i) {
    const OpponentLevel& level = levels[static_cast<std::size_t>(i)];
    EXPECT_EQ(level.Number, i + 1);
    EXPECT_EQ(Opponent::Level(i + 1), &level);
    EXPECT_FALSE(std::string(level.Name).empty());
    names.insert(level.Name);
    EXPECT_GE(level.Depth, 1);
    if (level.StrongNodes == 0) {
      EXPECT_LE(level.Depth + (level.DeeperBelowNodes > 0), 6) << "deeper searches take far more than a few seconds";
    } else {
      // The strong search's levels: a node budget, rising, at most a few seconds in a browser.
      EXPECT_LE(level.StrongNodes, 2000000) << "level " << i + 1;
      EXPECT_GT(i, 0);
      EXPECT_GT(level.StrongNodes, levels[static_cast<std::size_t>(i - 1)].StrongNodes) << "level " << i + 1;
      EXPECT_EQ(level.RandomPercent + level.ChoicePercent, 0);
    }
    EXPECT_TRUE(level.RandomPercent >= 0 && level.RandomPercent <= 100 && level.ChoicePercent >= 0 &&
                level.ChoicePercent <= 100 && level.Margin >= 0);
    // Neighbours may be measured equal; three levels up is a measured step.
    if (i >= 3) {
      EXPECT_GT(level.Rating, levels[static_cast<std::size_t>(i - 3)].Rating) << "level " << i + 1;
    }
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Opponent::LevelCount)) << "every name is its own";
  EXPECT_EQ(Opponent::Level(0), nullptr);
  EXPECT_EQ(Opponent::Level(Opponent::LevelCount + 1), nullptr);
  // The strongest is the plain search, without weaker choices.
  EXPECT_EQ(levels.back().RandomPercent + levels.back().ChoicePercent, 0);
}

TEST(Opponent, NearestLevelByRating) {
  const auto& levels = Opponent::Levels();
  const OpponentLevel& a = levels[9];
  const OpponentLevel& b = levels[10];
  struct Case {
    int rating;
    int level;
  };
  const Case cases[] = {
      {0, 1},
      {levels.front().Rating - 1, 1},
      {a.Rating, a.Number},
      {a.Rating + 1, a.Number},
      {b.Rating - 1, b.Number},
      {(a.Rating + b.Rating) / 2 + (a.Rating + b.Rating) % 2, (a.Rating + b.Rating) % 2 ? b.Number : a.Number},
      {levels.back().Rating + 1000, Opponent::LevelCount},
  };
  for (const Case& c : cases) EXPECT_EQ(Opponent::NearestLevel(c.rating).Number, c.level) << c.rating;
}

// The first level (from the weakest) with this trait.
template <typename Trait>
const OpponentLevel& FirstLevel(Trait trait) {
  for (const OpponentLevel& level : Opponent::Levels())
    if (trait(level)) return level;
  ADD_FAILURE() << "no level of that kind";
  return Opponent::Levels().back();
}

TEST(Opponent, SameSeedPlaysTheSameGameAgain) {
  // The weakest, and the first that chooses among searched moves.
  const int searching = FirstLevel([](const OpponentLevel& l) { return l.ChoicePercent > 0 && l.Depth >= 2; }).Number;
  for (int level : {1, searching}) {
    const std::vector<std::string> first = PlayItself(level, 42, kMiddlegame, 24);
    EXPECT_EQ(PlayItself(level, 42, kMiddlegame, 24), first) << "level " << level;
    EXPECT_NE(PlayItself(level, 43, kMiddlegame, 24), first) << "level " << level << ": the seed decides";
  }
}

TEST(Opponent, WeakestLevelPlaysOnlyLegalMoves) {
  // Whole games from positions with castling, en passant and promotions near.
  const char* starts[] = {
      Engine::StartFen,
      kMiddlegame,
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
      "8/1P3k2/8/8/8/8/5p2/1K6 w - - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
  };
  int moves = 0;
  for (std::uint64_t seed = 1; seed <= 4; ++seed)
    for (const char* fen : starts) moves += static_cast<int>(PlayItself(1, seed, fen, 200).size());
  EXPECT_GT(moves, 1000);
}

// The move and the nodes (quiescence included) of one computer move from fen, the level playing (0: the plain search of
// depth).
std::pair<std::string, std::int32_t> OneMove(const char* fen, int level, std::uint8_t depth) {
  Engine engine(fen);
  engine.PlyDepthSearched = depth;
  engine.SetOpponentLevel(level, 7);
  engine.AiPonderMove();
  return {engine.GetMoveHistory().back().PgnMove, engine.NodesSearched + engine.NodesQuiessence};
}

TEST(Opponent, LevelsWithoutWeakerChoicesPlayThePlainSearch) {
  const char* rookEndgame = "8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40";
  const auto plainOnly = [](const OpponentLevel& l) { return l.ChoicePercent + l.RandomPercent == 0; };
  const OpponentLevel& plain =
      FirstLevel([&](const OpponentLevel& l) { return plainOnly(l) && l.DeeperBelowNodes == 0 && l.Depth >= 3; });
  EXPECT_EQ(OneMove(rookEndgame, plain.Number, 1), OneMove(rookEndgame, 0, plain.Depth));

  // A level that looks deeper where its depth needs few nodes: the endgame
  // is searched twice, the second time one ply deeper.
  const OpponentLevel& deeper = FirstLevel([&](const OpponentLevel& l) {
    return plainOnly(l) && l.DeeperBelowNodes > OneMove(rookEndgame, 0, l.Depth).second;
  });
  const auto context = std::make_unique<SearchContext>();  // fresh, as a new engine's
  Board board(rookEndgame);
  PieceValidMoves::GenerateValidMoves(board);
  std::int32_t nodes = 0, quiescence = 0;
  std::string line;
  std::uint8_t reached = 0, rootMoves = 0;
  const std::vector<OpeningMove> noRecord;
  Search::IterativeSearch(*context, board, deeper.Depth, nodes, quiescence, line, reached, rootMoves, noRecord);
  const MoveContent move = Search::IterativeSearch(*context, board, static_cast<std::uint8_t>(deeper.Depth + 1), nodes,
                                                   quiescence, line, reached, rootMoves, noRecord);
  const auto [played, searched] = OneMove(rookEndgame, deeper.Number, 1);
  EXPECT_EQ(searched, nodes + quiescence);
  Engine check(rookEndgame);
  check.MovePiece(move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition);
  EXPECT_EQ(played, check.GetMoveHistory().back().PgnMove);
}

TEST(Opponent, StrongLevelsPlayLegalGamesAgainAndTakeTheRepetitionTheyNeed) {
  const int strongest = Opponent::LevelCount;
  const int first = FirstLevel([](const OpponentLevel& l) { return l.StrongNodes > 0; }).Number;
  for (const char* fen : {kMiddlegame, "8/1P3k2/8/8/8/8/5p2/1K6 w - - 0 1"}) {
    const std::vector<std::string> game = PlayItself(first, 5, fen, 40);
    EXPECT_GT(game.size(), 4u) << fen;
    EXPECT_EQ(PlayItself(first, 9, fen, 40), game) << "a node budget plays the same game, whatever the seed";
  }
  // White is a rook down, and the game went there and back once: going there
  // again repeats a position of the game's record, the draw the lost side takes.
  Engine engine("r5k1/8/8/8/8/8/q7/6KQ w - - 0 1");
  engine.SetOpponentLevel(strongest, 1);
  for (const char* move : {"h1h2", "a2b2", "h2h1", "b2a2"}) {
    const auto parsed = ParseCoordinate(move);
    ASSERT_TRUE(parsed && engine.MovePiece(parsed->Src, parsed->Dst)) << move;
  }
  engine.HumanPlayer = ChessPieceColor::Black;
  engine.AiPonderMove();
  EXPECT_EQ(
      ToCoordinate(CoordinateMove{engine.GetMoveHistory().back().MovingPiecePrimary.SrcPosition,
                                  engine.GetMoveHistory().back().MovingPiecePrimary.DstPosition, ChessPieceType::None}),
      "h1h2");
}

TEST(Opponent, StoppedSearchStillGivesALegalMove) {
  // A stop before the first root move is searched whole leaves the search
  // without a move: every kind of level answers with a legal one all the same.
  for (const int level : {1, 15, Opponent::LevelCount - 1, Opponent::LevelCount}) {
    Engine engine(kMiddlegame);
    engine.SetOpponentLevel(level, 3);
    engine.Context().stop = true;
    Board position(engine.GetBoard());
    Engine::Regenerate(position);
    const std::vector<CoordinateMove> legal = LegalMoves(position);
    const MoveContent move = engine.ChooseComputerMove(position);
    const CoordinateMove played{move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition,
                                ChessPieceType::None};
    EXPECT_NE(std::find(legal.begin(), legal.end(), played), legal.end()) << "level " << level;
  }
}

TEST(Opponent, LevelIsSetAndClearedOnTheEngine) {
  Engine engine;
  EXPECT_EQ(engine.GetOpponentLevel(), nullptr) << "a new engine plays its depth";
  engine.SetOpponentLevel(12, 1);
  ASSERT_NE(engine.GetOpponentLevel(), nullptr);
  EXPECT_EQ(engine.GetOpponentLevel()->Number, 12);
  for (int off : {0, -1, Opponent::LevelCount + 1}) {
    engine.SetOpponentLevel(12, 1);
    engine.SetOpponentLevel(off, 1);
    EXPECT_EQ(engine.GetOpponentLevel(), nullptr) << off;
  }
}

TEST(ScoreRootMoves, ValuesWithinTheMarginAreExactAndTheRestBelowIt) {
  Board board(kMiddlegame);
  PieceValidMoves::GenerateValidMoves(board);
  const std::vector<OpeningMove> noRecord;
  std::int32_t nodes = 0, quiescence = 0;
  const auto exact = Search::ScoreRootMoves(*std::make_unique<SearchContext>(), board, 3, Search::RootWindow, nodes,
                                            quiescence, noRecord);
  ASSERT_EQ(exact.size(), LegalMoves(board).size());
  std::int32_t best = -Search::RootWindow;
  for (const auto& score : exact) best = std::max(best, score.Score);

  for (std::int32_t margin : {0, 30, 100}) {
    const auto windowed =
        Search::ScoreRootMoves(*std::make_unique<SearchContext>(), board, 3, margin, nodes, quiescence, noRecord);
    ASSERT_EQ(windowed.size(), exact.size());
    for (std::size_t i = 0; i < exact.size(); ++i) {
      EXPECT_EQ(windowed[i].Move.MovingPiecePrimary.SrcPosition, exact[i].Move.MovingPiecePrimary.SrcPosition);
      EXPECT_EQ(windowed[i].Move.MovingPiecePrimary.DstPosition, exact[i].Move.MovingPiecePrimary.DstPosition);
      if (exact[i].Score >= best - margin)
        EXPECT_EQ(windowed[i].Score, exact[i].Score) << i << " margin " << margin;
      else
        EXPECT_LT(windowed[i].Score, best - margin) << i << " margin " << margin;
    }
  }
}

}  // namespace
