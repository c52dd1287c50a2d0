#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "ChessPieceType.h"
#include "MoveContent.h"
#include "OpeningMove.h"
#include "ResultBoards.h"

class Board;
class SearchContext;
struct Square;

// The computer's search: negamax alpha-beta with a transposition table, killer
// moves, a check extension at the horizon and a capture-only quiescence search,
// under a root search that plays forced moves and mates in one at once.
//
// Scores inside the search are the side to move's; a mate found with d plies of
// depth left scores MateScore + d. What a search changes lives in the
// SearchContext passed to it: searches with different contexts may run at once.
class Search {
 public:
  // A candidate move with its ordering score, or one step of a principal
  // variation (score 0, with its text). Candidate lists and killer cells leave
  // Move empty.
  struct Position {
    std::uint8_t SrcPosition = 0;
    std::uint8_t DstPosition = 0;
    std::int32_t Score = 0;
    std::string Move;  // a few characters: held in the string itself, never allocated

    std::string ToString() const { return Move; }
  };

  // The moves expected from a node onwards. Fixed capacity, so that the search
  // allocates nothing per node: a line is at most the depth (below 20) plus the
  // two plies that check extensions add; longer lines are cut.
  class PrincipalVariation {
   public:
    static constexpr int Capacity = 24;

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const Position& operator[](int i) const { return steps_[i]; }
    const Position* begin() const { return steps_.data(); }
    const Position* end() const { return steps_.data() + count_; }
    void Clear() { count_ = 0; }
    // This line becomes `first` followed by `rest` (another line).
    void Assign(std::uint8_t src, std::uint8_t dst, std::string move, const PrincipalVariation& rest);

   private:
    int count_ = 0;
    std::array<Position, Capacity> steps_;
  };

  static constexpr std::int32_t MateScore = 32767;
  static constexpr std::int32_t RootWindow = 400000000;  // the root's -infinity .. infinity
  static constexpr int KillerDepths = 20;                // depths 0..19 have killer cells

  // The value of examineBoard for its side to move, searched depth plies inside
  // (alpha, beta), fail-hard. pvLine receives the line below this node when a
  // move raised alpha and is left alone otherwise. extended: the check
  // extension was used on this line.
  static std::int32_t AlphaBeta(SearchContext& context, Board& examineBoard, std::uint8_t depth, std::int32_t alpha,
                                std::int32_t beta, std::int32_t& nodesSearched, std::int32_t& nodesQuiessence,
                                PrincipalVariation& pvLine, bool extended);
  // The value of a horizon position from captures (every move when in check).
  static std::int32_t Quiescence(SearchContext& context, Board& examineBoard, std::int32_t alpha, std::int32_t beta,
                                 std::int32_t& nodesSearched);

  // All valid moves of the side to move with their ordering scores, unsorted.
  static std::vector<Position> EvaluateMoves(const SearchContext& context, const Board& examineBoard,
                                             std::uint8_t depth);
  // The captures of the side to move with their ordering scores, unsorted.
  static std::vector<Position> EvaluateMovesQ(const SearchContext& context, const Board& examineBoard);

  // Comparers for the highest score first: s1.Score compared with s2.Score.
  static std::int32_t Sort(const Position& s2, const Position& s1);
  static std::int32_t Sort(const Board& s2, const Board& s1);

  static std::int32_t SideToMoveScore(std::int32_t score, ChessPieceColor color) {
    return color == ChessPieceColor::Black ? -score : score;
  }
  // Action value plus defence minus attack of the piece on the square; 0 when
  // it is empty or unattacked. Negative: the piece is insufficiently defended.
  static std::int32_t StaticExchangeEvaluation(const Square& examineSquare);
  // The depth reported for a search of depth plies with possibleMoves root
  // moves and that many pieces on the root board.
  static std::uint8_t ModifyDepth(std::uint8_t depth, std::int32_t possibleMoves, std::int32_t pieces);

  // The progress shown while the searched-th of count root moves is searched:
  // the percentage rounded down.
  static std::int32_t ProgressPercent(std::int32_t searched, std::int32_t count) { return 100 * searched / count; }

  // The legal moves of the side to move as positions, the best for the
  // opponent by static score first. Sets the context's piecesRemaining.
  static ResultBoards GetSortValidMoves(SearchContext& context, Board& examineBoard);
  // The move to play on examineBoard (which has a legal move), searched depth
  // (at least 1) plies deep. Adds to the node counters and reports the line,
  // the nominal depth and the number of root moves. currentGameBook is the game
  // record, for scoring repetitions as draws. After a stop (the context's
  // `stop`) the move is the best of the root moves searched whole, or an empty
  // record when none was.
  static MoveContent IterativeSearch(SearchContext& context, Board& examineBoard, std::uint8_t depth,
                                     std::int32_t& nodesSearched, std::int32_t& nodesQuiessence, std::string& pvLine,
                                     std::uint8_t& plyDepthReached, std::uint8_t& rootMovesSearched,
                                     const std::vector<OpeningMove>& currentGameBook);

  // A legal root move with its value for the side to move at the root.
  struct RootScore {
    MoveContent Move;
    std::int32_t Score = 0;
  };
  // Every legal move of examineBoard (which has one) with its value searched
  // depth plies deep, in the order of GetSortValidMoves, repetitions scored as
  // IterativeSearch scores them. Values within margin of the best are exact;
  // the others are only known to lie more than margin below it.
  static std::vector<RootScore> ScoreRootMoves(SearchContext& context, Board& examineBoard, std::uint8_t depth,
                                               std::int32_t margin, std::int32_t& nodesSearched,
                                               std::int32_t& nodesQuiessence,
                                               const std::vector<OpeningMove>& currentGameBook);

  // True when movingSide has no legal move; then exactly one of the three flags
  // has been set. Flags are only ever set, never cleared. Tries every valid move.
  static bool SearchForMate(ChessPieceColor movingSide, Board& examineBoard, bool& blackMate, bool& whiteMate,
                            bool& staleMate);
};
