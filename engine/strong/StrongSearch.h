#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Board;

namespace strong {

class Position;

// What one search may spend. Every field left at its default sets no bound;
// with none set the search runs to MaxDepth.
struct SearchLimits {
  static constexpr int MaxDepth = 64;
  int depth = 0;                // plies, 1 .. MaxDepth
  std::uint64_t nodes = 0;      // never more nodes than this
  std::int64_t moveTimeMs = 0;  // exactly this long at most
  // The side to move's clock (time left < 0: no clock).
  std::int64_t timeLeftMs = -1;
  std::int64_t incrementMs = 0;
  int movesToGo = 0;
  std::int64_t moveOverheadMs = 30;  // kept back for the answer's way to the clock
  int mate = 0;                      // stop once a mate in at most this many moves is found
  bool infinite = false;             // until a stop
  // A ponder search: unbounded while the flag reads true; once it turns
  // false, the clock above runs from that moment.
  const std::atomic<bool>* pondering = nullptr;
  // The caller's own stop for this search, read beside Stop(): a caller that
  // sets it false before the search starts cannot lose a stop to a race.
  const std::atomic<bool>* stop = nullptr;
  int multiPV = 1;                       // lines ranked, 1 .. 5 (at most the legal moves)
  std::vector<std::string> searchMoves;  // coordinate moves the root may play (empty: all)
};

// A value from the side to move's view: centipawns, or moves to mate
// (negative: the side to move is mated).
struct SearchScore {
  bool mate = false;
  int value = 0;
};

struct SearchLine {
  SearchScore score;
  std::vector<std::string> pv;  // coordinate moves, legal from the position
};

// Told after every finished depth.
struct SearchInfo {
  int depth = 0;
  int selDepth = 0;
  std::uint64_t nodes = 0;
  std::int64_t timeMs = 0;
  int hashfull = 0;               // permille
  std::vector<SearchLine> lines;  // best first, multiPV of them
};

struct SearchResult {
  std::string bestMove;    // "0000" when the position has no legal move
  std::string ponderMove;  // the expected reply, or empty
  SearchScore score;
  int depth = 0;  // the deepest finished depth (0: none, or no legal move)
  int selDepth = 0;
  std::uint64_t nodes = 0;
  std::int64_t timeMs = 0;
  int hashfull = 0;
  std::vector<std::string> pv;
  std::vector<SearchLine> lines;
};

// The full-strength search: bitboards with make and unmake, its own
// evaluation and transposition table. Each instance has all of its own state,
// so two may search at once on two threads; one instance searches on one
// thread at a time, while Stop may come from any thread.
class StrongSearch {
 public:
  explicit StrongSearch(std::size_t hashMegabytes = 16);
  ~StrongSearch();
  StrongSearch(const StrongSearch&) = delete;
  StrongSearch& operator=(const StrongSearch&) = delete;

  // The position to search: a FEN, standard (half-moves in the fifth field)
  // or in the engine's dialect (full moves there), and coordinate moves
  // played from it (the earlier positions count for the repetition rule).
  // False, the position before kept, when the text or a move is refused;
  // then `problem` says which and why.
  enum class Dialect { Standard, Engine };
  bool SetPosition(const std::string& fen, Dialect dialect, const std::vector<std::string>& moves = {},
                   std::string* problem = nullptr);
  // The engine's board as it stands, and the positions of the game before it
  // (four-field FENs, as the game record keeps them) for the repetition rule.
  bool SetPosition(const Board& board, const std::vector<std::string>& earlierPositions = {});
  const Position& CurrentPosition() const;

  // Searches the position; `onDepth` is called on the searching thread after
  // every finished depth. A move always comes from at least one finished
  // depth, unless a node bound below one depth's cost cut it short.
  SearchResult Search(const SearchLimits& limits, const std::function<void(const SearchInfo&)>& onDepth = {});
  // Any thread: the running search ends with its best move so far (after its
  // first depth); a stop before a search starts is kept for it.
  void Stop();

  void SetHashMegabytes(std::size_t megabytes);
  void ClearHash();  // and the move-ordering history: a new game

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace strong
