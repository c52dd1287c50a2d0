/*
 * Finds the best move by iterative deepening over an alpha-beta tree. Search hands its limits to
 * Run, which orders the legal root moves and calls Negamax at growing depths; Negamax recurses,
 * drops into Quiescence when its depth is spent, and leaves scores and lines in rootMoves_. Arrays
 * indexed by ply tie a node to its parent and grandparent, while the transposition table and the
 * history carry over to the next search. Once aborted_ is set, the scores being returned mean
 * nothing, so callers unmake their move and drop them.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "Board.h"
#include "Eval.h"
#include "Exchange.h"
#include "FenCounters.h"
#include "MoveGen.h"
#include "Position.h"
#include "StrongSearch.h"
#include "TranspositionTable.h"

namespace strong {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Infinite = 32001;
constexpr int Mate = 32000;
// Scores at or beyond this bound (31744) are read as mates and carry a distance in plies; ordinary
// evaluations have to stay inside it.
constexpr int MateBound = Mate - 2 * Position::MaxSearchPly;
constexpr int MaxPly = Position::MaxSearchPly - 4;
constexpr int SingularDepth = 8;
constexpr int SingularMargin = 2;

// Mate scores count plies from the root, but a table entry can be reached at another ply, so it
// holds the distance from its own node. A score of 31990 found at ply 4 is stored as 31994 and
// read back at ply 6 as 31988.
int ToTT(int score, int ply) { return score >= MateBound ? score + ply : score <= -MateBound ? score - ply : score; }
int FromTT(int score, int ply) { return score >= MateBound ? score - ply : score <= -MateBound ? score + ply : score; }

// Turns plies to mate into moves: 31997 is mate in 3 plies, (3 + 1) / 2 = 2 moves; -31998 is being
// mated in 2 plies, reported as -1.
SearchScore Reported(int score) {
  if (score >= MateBound) return {true, (Mate - score + 1) / 2};
  if (score <= -MateBound) return {true, -(Mate + score) / 2};
  return {false, score};
}

// Base reduction by depth and move number, growing with the logarithm of both: at depth 8 the 8th
// move gets 2 plies, at depth 16 the 16th gets 4. Row and column 0 stay 0, as their logarithm is
// not finite.
struct Reductions {
  int table[64][64];
  Reductions() {
    for (int d = 0; d < 64; ++d)
      for (int m = 0; m < 64; ++m)
        table[d][m] = (d == 0 || m == 0) ? 0 : static_cast<int>(0.75 + std::log(d) * std::log(m) / 2.25);
  }
};
const Reductions& LateMoveReductions() {
  static const Reductions r;
  return r;
}

}  // namespace

// Keeps the position set by the caller in root_ and searches on the copy pos_, so root_ still
// stands at the root when Run builds its answer.
class StrongSearch::Impl {
 public:
  explicit Impl(std::size_t megabytes) : tt_(megabytes) {
    LateMoveReductions();
    ClearHistory();
  }

  Position root_;
  TranspositionTable tt_;
  std::atomic<bool> stop_{false};

  SearchResult Run(const SearchLimits& limits, const std::function<void(const SearchInfo&)>& onDepth);
  void ClearHistory() {
    std::memset(history_, 0, sizeof history_);
    std::memset(killers_, 0, sizeof killers_);
    std::memset(counters_, 0, sizeof counters_);
  }

 private:
  struct RootMove {
    Move move = NoMove;
    int score = -Infinite;
    int previousScore = -Infinite;
    int selDepth = 0;
    std::vector<Move> pv;
  };

  int Negamax(int alpha, int beta, int depth, int ply, bool cutNode, bool nullAllowed);
  int Quiescence(int alpha, int beta, int ply);
  bool CheckLimits();
  bool StopRequested() const {
    return stop_.load(std::memory_order_relaxed) || (externalStop_ && externalStop_->load(std::memory_order_relaxed));
  }
  // Whether the search is still unbounded; a ponder search that was hit starts its clock here.
  bool Pondering() {
    // When the ponder flag drops, the clock restarts, so time spent on the opponent's move is not
    // charged to the budget. An infinite search never leaves this state and ends only by a stop, a
    // depth, node or mate limit.
    if (pondering_ && !infinite_ && ponderFlag_ && !ponderFlag_->load()) {
      pondering_ = false;
      clockStartNs_ = Clock::now().time_since_epoch().count();
    }
    return pondering_;
  }
  std::int64_t ElapsedMs() const {
    const auto now = Clock::now().time_since_epoch().count();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(now - clockStartNs_)).count();
  }
  void SetTimeBudget(const SearchLimits& limits);
  void ScoreMoves(const MoveList& list, int* scores, Move ttMove, int ply);
  void UpdateQuietStats(Move best, const Move* quiets, int quietCount, int depth, int ply);
  SearchLine LineOf(const RootMove& rm) const;
  void WaitWhilePondering() {
    while (!StopRequested() && Pondering()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::vector<Move> ExtendedPv(const std::vector<Move>& pv);

  Position pos_;
  std::vector<RootMove> rootMoves_;
  std::size_t pvIndex_ = 0;
  std::uint64_t nodes_ = 0;
  std::uint64_t nodeLimit_ = 0;
  int selDepth_ = 0;
  int rootDepth_ = 0;
  int completedDepth_ = 0;
  bool aborted_ = false;
  // Milliseconds from the clock's start: no depth begins after soft, the search ends at hard.
  std::int64_t softMs_ = -1, hardMs_ = -1;
  bool clocked_ = false;
  bool infinite_ = false;
  bool pondering_ = false;
  const std::atomic<bool>* externalStop_ = nullptr;
  const std::atomic<bool>* ponderFlag_ = nullptr;
  std::int64_t clockStartNs_ = 0;

  Move pv_[MaxPly + 2][MaxPly + 2];
  int pvLength_[MaxPly + 2];
  Move killers_[MaxPly + 2][2];
  Move excluded_[MaxPly + 2] = {};  // the move a singular search leaves out at that ply
  Move moveStack_[MaxPly + 2];
  int pieceStack_[MaxPly + 2];
  int evalStack_[MaxPly + 2];
  int history_[2][64][64];
  Move counters_[12][64];
};

// Sets soft and hard limits, or leaves both at -1 for no time limit. With 60000 ms left after
// overhead, a 1000 ms increment and no moves-to-go, the optimum is 60000 / 32 + 900 = 2775, the
// hard limit min(13875, 20000) = 13875.
void StrongSearch::Impl::SetTimeBudget(const SearchLimits& limits) {
  softMs_ = hardMs_ = -1;
  clocked_ = false;
  if (limits.moveTimeMs > 0) {
    // The overhead is capped at a tenth of the move time, so that a short move time is not eaten
    // up by it.
    hardMs_ = softMs_ = std::max<std::int64_t>(
        1, limits.moveTimeMs - std::min<std::int64_t>(limits.moveOverheadMs, limits.moveTimeMs / 10));
    return;
  }
  if (limits.timeLeftMs < 0) return;
  clocked_ = true;
  const std::int64_t left = std::max<std::int64_t>(1, limits.timeLeftMs - limits.moveOverheadMs);
  const int movesToGo = limits.movesToGo > 0 ? std::min(limits.movesToGo, 40) : 32;
  const std::int64_t increment = std::max<std::int64_t>(0, limits.incrementMs);
  std::int64_t optimum = left / movesToGo + increment * 9 / 10;
  // With one move to go the clock is about to be refilled, so 80% of it may be spent; otherwise a
  // third at most.
  const std::int64_t ceiling = movesToGo == 1 ? left * 8 / 10 : left / 3;
  hardMs_ = std::max<std::int64_t>(1, std::min(optimum * 5, ceiling));
  optimum = std::min(optimum, hardMs_);
  softMs_ = std::max<std::int64_t>(1, optimum);
}

bool StrongSearch::Impl::CheckLimits() {
  if (aborted_) return true;
  // The node limit stands before the first-depth exemption, so it can end even depth 1.
  if (nodeLimit_ && nodes_ >= nodeLimit_) return aborted_ = true;
  if (completedDepth_ == 0) return false;  // the first depth always finishes
  if (StopRequested()) return aborted_ = true;
  // The clock is read only at multiples of 1024 nodes to keep it cheap. Pondering() must run
  // before ElapsedMs(), as it may restart the clock.
  if ((nodes_ & 1023) == 0 && hardMs_ >= 0 && !Pondering() && ElapsedMs() >= hardMs_) return aborted_ = true;
  return false;
}

// Puts moves in tiers set far enough apart not to overlap: table move, captures that hold in the
// exchange, killers, counter move, quiet moves by history, losing captures, then underpromotions
// without capture. Callers also rely on the sign: a negative score on a capture means it loses
// material.
void StrongSearch::Impl::ScoreMoves(const MoveList& list, int* scores, Move ttMove, int ply) {
  const int side = pos_.SideToMove();
  // After a null move moveStack_ holds NoMove and pieceStack_ is out of date, hence the test
  // before the lookup.
  const Move counter =
      ply > 0 && moveStack_[ply - 1] ? counters_[pieceStack_[ply - 1]][To(moveStack_[ply - 1])] : NoMove;
  for (int i = 0; i < list.size; ++i) {
    const Move m = list.moves[i];
    const int victim = pos_.PieceOn(To(m));
    if (m == ttMove) {
      scores[i] = 1 << 30;
    } else if (victim != NoPiece || Kind(m) == EnPassant || Kind(m) == PromoteQueen) {
      const int victimValue = Kind(m) == EnPassant ? SeeValue[Pawn] : victim == NoPiece ? 0 : SeeValue[TypeOf(victim)];
      // The victim's value weighs most and the attacker's type breaks ties, so the lowest attacker
      // type goes first on the same victim.
      const int mvvLva = victimValue * 8 - TypeOf(pos_.PieceOn(From(m))) + (Kind(m) == PromoteQueen ? 800 : 0);
      scores[i] = (StaticExchange(pos_, m) >= 0 ? 1 << 26 : -(1 << 26)) + mvvLva;
    } else if (IsPromotion(m)) {
      scores[i] = -(1 << 27);
    } else if (m == killers_[ply][0]) {
      scores[i] = (1 << 25) + 2;
    } else if (m == killers_[ply][1]) {
      scores[i] = (1 << 25) + 1;
    } else if (m == counter) {
      scores[i] = 1 << 25;
    } else {
      scores[i] = history_[side][From(m)][To(m)];
    }
  }
}

// The best remaining move to the front of the rest.
inline Move PickNext(MoveList& list, int* scores, int from) {
  // One selection step per move instead of a full sort, since a cutoff often leaves the rest
  // untouched. Scores are swapped along with moves because callers still read scores[i] for the
  // move just picked.
  int best = from;
  for (int i = from + 1; i < list.size; ++i)
    if (scores[i] > scores[best]) best = i;
  std::swap(list.moves[from], list.moves[best]);
  std::swap(scores[from], scores[best]);
  return list.moves[from];
}

// Rewards the quiet move that caused a cutoff and lowers the quiet moves searched before it. Must
// be called after Unmake, so that the side to move is the one that played the move.
void StrongSearch::Impl::UpdateQuietStats(Move best, const Move* quiets, int quietCount, int depth, int ply) {
  const int side = pos_.SideToMove();
  const int bonus = std::min(depth * depth + depth, 1200);
  // The pull toward zero grows with the entry and keeps it within about 16384: at 8192 a bonus of
  // 1200 adds only 600. That bound keeps history below the killer tier.
  auto apply = [](int& entry, int amount) { entry += amount - entry * std::abs(amount) / 16384; };
  apply(history_[side][From(best)][To(best)], bonus);
  for (int i = 0; i < quietCount; ++i)
    if (quiets[i] != best) apply(history_[side][From(quiets[i])][To(quiets[i])], -bonus);
  // The test keeps the two killer slots from holding the same move.
  if (killers_[ply][0] != best) {
    killers_[ply][1] = killers_[ply][0];
    killers_[ply][0] = best;
  }
  if (ply > 0 && moveStack_[ply - 1]) counters_[pieceStack_[ply - 1]][To(moveStack_[ply - 1])] = best;
}

// Searches captures until the position is quiet, so that the evaluation is not taken in the middle
// of an exchange. In check it searches every evasion instead, which is what lets it recognise
// mate.
int StrongSearch::Impl::Quiescence(int alpha, int beta, int ply) {
  pvLength_[ply] = ply;
  if (CheckLimits()) return 0;
  ++nodes_;
  selDepth_ = std::max(selDepth_, ply);
  if (pos_.InsufficientMaterial()) return 0;
  const bool inCheck = pos_.InCheck();
  if (ply >= MaxPly) return inCheck ? 0 : Evaluate(pos_);

  const TTEntry* entry = tt_.Probe(pos_.Key());
  const bool pvNode = beta - alpha > 1;
  if (entry && !pvNode) {
    const int score = FromTT(entry->score, ply);
    if (entry->bound() == BoundExact || (entry->bound() == BoundLower && score >= beta) ||
        (entry->bound() == BoundUpper && score <= alpha))
      return score;
  }
  int best = -Infinite, standPat = -Infinite;
  if (!inCheck) {
    // The side to move may decline all captures, so the static evaluation is a lower bound. In
    // check this does not hold, and best stays at -Infinite until an evasion is searched.
    standPat = entry ? entry->eval : Evaluate(pos_);
    if (standPat >= beta) return standPat;
    alpha = std::max(alpha, standPat);
    best = standPat;
  }
  MoveList list;
  GenerateMoves(pos_, list, inCheck ? GenAll : GenCaptures);
  int scores[256];
  ScoreMoves(list, scores, entry ? entry->move : NoMove, ply);
  int legal = 0;
  Move bestMove = NoMove;
  // Read after standing pat has raised alpha, so an exact bound needs a move that beat standing
  // pat.
  const int alphaStart = alpha;
  for (int i = 0; i < list.size; ++i) {
    const Move m = PickNext(list, scores, i);
    if (!pos_.Legal(m)) continue;
    ++legal;
    if (!inCheck) {
      // Promotions skip this test, as their target square may be empty and their gain is more than
      // the victim. With standPat 0 and alpha 700, captures of pieces worth 500 or less are passed
      // over.
      if (!IsPromotion(m)) {
        const int victim = Kind(m) == EnPassant ? Pawn : TypeOf(pos_.PieceOn(To(m)));
        if (standPat + SeeValue[victim] + 200 <= alpha) continue;  // even the piece would not lift it
      }
      if (scores[i] < 0) continue;  // loses material in the exchange
    }
    moveStack_[ply] = m;
    pieceStack_[ply] = pos_.PieceOn(From(m));
    pos_.Make(m);
    const int score = -Quiescence(-beta, -alpha, ply + 1);
    pos_.Unmake(m);
    if (aborted_) return 0;
    if (score > best) {
      best = score;
      if (score > alpha) {
        alpha = score;
        bestMove = m;
        pv_[ply][ply] = m;
        // The child's line is appended behind this move; pvLength_ holds the ply where a line
        // ends, not a count of moves.
        for (int j = ply + 1; j < pvLength_[ply + 1]; ++j) pv_[ply][j] = pv_[ply + 1][j];
        pvLength_[ply] = std::max(pvLength_[ply + 1], ply + 1);
        if (alpha >= beta) break;
      }
    }
  }
  // Only valid in check, where all moves were generated; adding ply makes a nearer mate score
  // worse for the side being mated.
  if (inCheck && legal == 0) return -Mate + ply;
  const Bound bound = best >= beta ? BoundLower : best > alphaStart ? BoundExact : BoundUpper;
  tt_.Store(pos_.Key(), bestMove, ToTT(best, ply), inCheck ? 0 : standPat, 0, bound);
  return best;
}

// Returns the score from the side to move's view, and may return values outside the window. A
// window wider than one point marks a principal variation node; cutNode says that a cutoff is
// expected, and only steers reductions.
int StrongSearch::Impl::Negamax(int alpha, int beta, int depth, int ply, bool cutNode, bool nullAllowed) {
  const bool rootNode = ply == 0;
  const bool pvNode = beta - alpha > 1;
  if (depth <= 0) return Quiescence(alpha, beta, ply);
  pvLength_[ply] = ply;
  if (CheckLimits()) return 0;
  ++nodes_;
  const bool inCheck = pos_.InCheck();

  if (!rootNode) {
    if (pos_.IsRepetition() || pos_.InsufficientMaterial()) return 0;
    // Checkmate takes precedence over the fifty-move draw, so a side in check must have a legal
    // move for the draw to count.
    if (pos_.FiftyMoveDraw()) {
      if (!inCheck) return 0;
      MoveList any;
      GenerateLegal(pos_, any);
      if (any.size) return 0;
      return -Mate + ply;
    }
    if (ply >= MaxPly) return inCheck ? 0 : Evaluate(pos_);
    // No line from here can beat a shorter mate already found. With alpha 31995 at ply 10, beta
    // falls to 31989 and the node returns at once.
    alpha = std::max(alpha, -Mate + ply);
    beta = std::min(beta, Mate - ply - 1);
    if (alpha >= beta) return alpha;
  }
  selDepth_ = std::max(selDepth_, ply);

  const Move excluded = excluded_[ply];
  // With a move left out the stored result does not apply, because it may rest on that very move.
  // For the same reason such a search returns below before storing anything.
  const TTEntry* entry = excluded ? nullptr : tt_.Probe(pos_.Key());
  Move ttMove = entry ? entry->move : NoMove;
  if (rootNode) ttMove = rootMoves_[pvIndex_].move;
  // Kept by value: the entry may be overwritten by the searches below.
  const int ttScore = entry ? FromTT(entry->score, ply) : 0;
  const int ttDepth = entry ? entry->depth : 0;
  const Bound ttBound = entry ? entry->bound() : BoundNone;
  if (entry && !pvNode && entry->depth >= depth) {
    const int score = FromTT(entry->score, ply);
    if (entry->bound() == BoundExact || (entry->bound() == BoundLower && score >= beta) ||
        (entry->bound() == BoundUpper && score <= alpha))
      return score;
  }

  int staticEval = -Infinite;
  if (!inCheck) {
    // The singular search runs in the same position at the same ply, so the evaluation already on
    // the stack serves again.
    staticEval = excluded ? evalStack_[ply] : entry ? entry->eval : Evaluate(pos_);
  }
  evalStack_[ply] = staticEval;
  // Compares with the same side's last turn. If that side was in check then, its entry is
  // -Infinite and this counts as improving.
  const bool improving = !inCheck && ply >= 2 && staticEval > evalStack_[ply - 2];

  if (!pvNode && !inCheck && !excluded) {
    // The position is so good that a shallow search would not lose it.
    if (depth <= 7 && staticEval - (improving ? 60 : 80) * depth >= beta && std::abs(beta) < MateBound)
      return staticEval;
    // Far below alpha, at depth 2 by 500 or more, only captures are likely to help; Quiescence
    // confirms that before the node is given up.
    if (depth <= 3 && staticEval + 250 * depth <= alpha) {
      const int score = Quiescence(alpha, alpha + 1, ply);
      if (aborted_) return 0;
      if (score <= alpha) return score;
    }
    // The side to move passes and still holds beta: the real moves will.
    if (nullAllowed && depth >= 3 && staticEval >= beta && beta > -MateBound &&
        pos_.HasNonPawnMaterial(pos_.SideToMove())) {
      // At depth 8 with the evaluation 450 above beta: 3 + 2 + 2 = 7, leaving a search of depth 1.
      const int reduction = 3 + depth / 4 + std::min(3, (staticEval - beta) / 200);
      // Tells the child that there is no previous move to look up a counter for.
      moveStack_[ply] = NoMove;
      pos_.MakeNull();
      const int score = -Negamax(-beta, -beta + 1, depth - reduction, ply + 1, !cutNode, false);
      pos_.UnmakeNull();
      if (aborted_) return 0;
      // A mate found after passing is not proven for real moves, so only beta is claimed.
      if (score >= beta) return score >= MateBound ? beta : score;
    }
  }
  // Without a move from before, a shallower look first costs less than a wrong order.
  if (depth >= 4 && ttMove == NoMove && !excluded && (pvNode || cutNode)) --depth;

  MoveList list;
  int scores[256];
  if (rootNode) {
    // Starting at pvIndex_ leaves out the moves already ranked in better lines. Falling scores,
    // such as 30 down to 1, make PickNext keep the order of rootMoves_.
    list.size = 0;
    for (std::size_t i = pvIndex_; i < rootMoves_.size(); ++i) {
      scores[list.size] = static_cast<int>(rootMoves_.size() - i);
      list.Add(rootMoves_[i].move);
    }
  } else {
    GenerateMoves(pos_, list, GenAll);
    ScoreMoves(list, scores, ttMove, ply);
  }

  const int alphaStart = alpha;
  int best = -Infinite;
  Move bestMove = NoMove;
  int moveCount = 0, quietCount = 0;
  Move quiets[64];
  for (int i = 0; i < list.size; ++i) {
    const Move m = PickNext(list, scores, i);
    if (m == excluded || (!rootNode && !pos_.Legal(m))) continue;
    // Counts legal moves before any pruning, so that zero below really means mate or stalemate.
    ++moveCount;
    const bool capture = pos_.PieceOn(To(m)) != NoPiece || Kind(m) == EnPassant;
    const bool quiet = !capture && !IsPromotion(m);
    // Has to be asked before Make, while the move is still to be played.
    const bool checks = pos_.GivesCheck(m);

    // Nothing is pruned until one move is known to avoid mate; as best starts at -Infinite, the
    // first move is always searched.
    if (!rootNode && !checks && best > -MateBound && pos_.HasNonPawnMaterial(pos_.SideToMove())) {
      if (quiet) {
        // At depth 3 this allows (3 + 9) / 2 = 6 quiet moves, or 12 when improving. Only quiet
        // moves that were searched count.
        if (depth <= 7 && quietCount >= (3 + depth * depth) / (improving ? 1 : 2)) continue;
        if (!inCheck && depth <= 8 && staticEval + 100 + 90 * depth <= alpha) continue;
      } else if (depth <= 6 && scores[i] < 0 && StaticExchange(pos_, m) < -90 * depth) {
        continue;
      }
    }

    // The table's move far better than every other here: searched a ply deeper.
    int extension = 0;
    if (!rootNode && m == ttMove && !excluded && depth >= SingularDepth && ttDepth >= depth - 3 &&
        ttBound == BoundLower && std::abs(ttScore) < MateBound && ply < 2 * rootDepth_) {
      // With ttScore 40 at depth 10 the others must reach 20 in a search of depth 4. If none does,
      // the table's move stands alone and is extended.
      const int singularBeta = ttScore - SingularMargin * depth;
      excluded_[ply] = m;
      const int value = Negamax(singularBeta - 1, singularBeta, (depth - 1) / 2, ply, cutNode, false);
      // Must be cleared before the abort return: Run does not reset this array, and a leftover
      // would hide the move from a later search.
      excluded_[ply] = NoMove;
      if (aborted_) return 0;
      if (value < singularBeta)
        extension = 1;
      else if (singularBeta >= beta)
        return singularBeta;  // more than one move holds beta
    }
    moveStack_[ply] = m;
    pieceStack_[ply] = pos_.PieceOn(From(m));
    pos_.Make(m);
    const bool givesCheck = checks;
    // Sets the extension rather than adding to it, so a move gains one ply at most. The ply limit
    // stops long runs of checks from growing the tree without end.
    if (givesCheck && ply < 2 * rootDepth_) extension = 1;
    const int newDepth = depth - 1 + extension;
    int score;
    if (moveCount == 1) {
      score = -Negamax(-beta, -alpha, newDepth, ply + 1, false, true);
    } else {
      int reduction = 0;
      // Late moves that are quiet or lose material are searched shallower first, trusting the move
      // order.
      if (depth >= 3 && moveCount > 1 + (pvNode ? 1 : 0) && (quiet || scores[i] < 0)) {
        reduction = LateMoveReductions().table[std::min(depth, 63)][std::min(moveCount, 63)];
        if (pvNode) --reduction;
        if (rootNode) --reduction;
        if (!improving && ply >= 2) ++reduction;
        if (cutNode) ++reduction;
        if (m == killers_[ply][0] || m == killers_[ply][1]) --reduction;
        if (givesCheck) --reduction;
        // The move has been made, so the side that played it is the other one. History shifts the
        // reduction by at most about 2 plies.
        if (quiet) reduction -= history_[pos_.SideToMove() ^ 1][From(m)][To(m)] / 6000;
        // At least one ply remains, so a reduced search does not fall straight into Quiescence.
        reduction = std::clamp(reduction, 0, newDepth - 1);
      }
      // Later moves only have to be shown no better than alpha, which a one-point window does
      // cheaply: with 20 and 60 it asks 20 to 21. A reduced search that beats alpha is repeated at
      // full depth, and in a principal variation node a score inside the window is searched again
      // with the full window for its exact value.
      score = -Negamax(-alpha - 1, -alpha, newDepth - reduction, ply + 1, true, true);
      if (score > alpha && reduction > 0) score = -Negamax(-alpha - 1, -alpha, newDepth, ply + 1, !cutNode, true);
      if (score > alpha && score < beta && pvNode) score = -Negamax(-beta, -alpha, newDepth, ply + 1, false, true);
    }
    pos_.Unmake(m);
    if (aborted_) return 0;

    if (rootNode) {
      RootMove& rm = *std::find_if(rootMoves_.begin() + static_cast<std::ptrdiff_t>(pvIndex_), rootMoves_.end(),
                                   [m](const RootMove& r) { return r.move == m; });
      if (moveCount == 1 || score > alpha) {
        rm.score = score;
        rm.selDepth = selDepth_;
        rm.pv.assign(1, m);
        for (int j = 1; j < pvLength_[1]; ++j) rm.pv.push_back(pv_[1][j]);
      } else {
        // The score of such a move is only a bound. Equal values let the stable sort in Run keep
        // these moves in their former order.
        rm.score = -Infinite;
      }
    }
    if (score > best) {
      best = score;
      if (score > alpha) {
        bestMove = m;
        alpha = score;
        pv_[ply][ply] = m;
        for (int j = ply + 1; j < pvLength_[ply + 1]; ++j) pv_[ply][j] = pv_[ply + 1][j];
        pvLength_[ply] = std::max(pvLength_[ply + 1], ply + 1);
        if (alpha >= beta) {
          if (quiet) UpdateQuietStats(m, quiets, quietCount, depth, ply);
          break;
        }
      }
    }
    if (quiet && quietCount < 64) quiets[quietCount++] = m;
  }
  // If the excluded move was the only legal one, alpha is returned; it lies below singularBeta, so
  // the forced move is extended.
  if (moveCount == 0) return excluded ? alpha : inCheck ? -Mate + ply : 0;
  if (excluded) return best;
  const Bound bound = best >= beta ? BoundLower : (pvNode && best > alphaStart) ? BoundExact : BoundUpper;
  // Later lines at the root were searched without the best moves, so their result must not replace
  // the entry of the whole position.
  if (!(rootNode && pvIndex_ > 0))
    tt_.Store(pos_.Key(), bestMove, ToTT(best, ply), staticEval == -Infinite ? 0 : staticEval, depth, bound);
  return best;
}

std::vector<Move> StrongSearch::Impl::ExtendedPv(const std::vector<Move>& pv) {
  // Keeps only what is legal from the root, as a stale table could hand back otherwise.
  std::vector<Move> legal;
  Position walk = root_;
  for (Move m : pv) {
    MoveList list;
    GenerateLegal(walk, list);
    if (std::find(list.begin(), list.end(), m) == list.end()) break;
    legal.push_back(m);
    walk.Make(m);
  }
  return legal;
}

SearchLine StrongSearch::Impl::LineOf(const RootMove& rm) const {
  SearchLine line;
  // A move outside the best lines has no score for this depth, so the last known one is shown.
  const int score = rm.score == -Infinite ? rm.previousScore : rm.score;
  line.score = Reported(score);
  for (Move m : rm.pv) line.pv.push_back(MoveText(m));
  return line;
}

SearchResult StrongSearch::Impl::Run(const SearchLimits& limits,
                                     const std::function<void(const SearchInfo&)>& onDepth) {
  clockStartNs_ = Clock::now().time_since_epoch().count();
  externalStop_ = limits.stop;
  ponderFlag_ = limits.pondering;
  infinite_ = limits.infinite;
  // An infinite search is treated as pondering without end, which switches off the time checks.
  pondering_ = limits.infinite || (limits.pondering && limits.pondering->load());
  SetTimeBudget(limits);
  pos_ = root_;
  tt_.NewSearch();
  nodes_ = 0;
  nodeLimit_ = limits.nodes;
  aborted_ = false;
  completedDepth_ = 0;
  // Killers belong to plies of the previous tree. History and counter moves stay useful and are
  // kept until ClearHash.
  std::memset(killers_, 0, sizeof killers_);

  SearchResult result;
  MoveList legal;
  GenerateLegal(pos_, legal);
  rootMoves_.clear();
  for (Move m : legal) {
    if (!limits.searchMoves.empty() &&
        std::find(limits.searchMoves.begin(), limits.searchMoves.end(), MoveText(m)) == limits.searchMoves.end())
      continue;
    rootMoves_.push_back(RootMove{m, -Infinite, -Infinite, 0, {m}});
  }
  if (rootMoves_.empty()) {
    result.bestMove = "0000";
    result.score = pos_.InCheck() ? SearchScore{true, 0} : SearchScore{false, 0};
    WaitWhilePondering();
    return result;
  }
  // A first order for the root: the captures that win by exchange, then the rest.
  {
    int scores[256];
    MoveList list;
    for (const RootMove& rm : rootMoves_) list.Add(rm.move);
    ScoreMoves(list, scores, NoMove, 0);
    std::vector<std::pair<int, Move>> order;
    for (int i = 0; i < list.size; ++i) order.emplace_back(scores[i], list.moves[i]);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < order.size(); ++i)
      rootMoves_[i].move = order[i].second, rootMoves_[i].pv = {order[i].second};
  }

  const int maxDepth = limits.depth > 0 ? std::min(limits.depth, SearchLimits::MaxDepth) : SearchLimits::MaxDepth;
  // At least one line, and no more than five or the number of root moves.
  const std::size_t lines = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(limits.multiPV, 1)), 1,
                                                    std::min<std::size_t>(5, rootMoves_.size()));
  Move lastBest = NoMove;
  int stableDepths = 0;
  for (rootDepth_ = 1; rootDepth_ <= maxDepth; ++rootDepth_) {
    for (RootMove& rm : rootMoves_) rm.previousScore = rm.score == -Infinite ? rm.previousScore : rm.score;
    for (pvIndex_ = 0; pvIndex_ < lines; ++pvIndex_) {
      selDepth_ = 0;
      const int previous = rootMoves_[pvIndex_].previousScore;
      int delta = 18;
      int alpha = -Infinite, beta = Infinite;
      // From depth 5 on the window is narrow around the last score: 30 gives 12 to 48. Mate scores
      // jump too much between depths for this.
      if (rootDepth_ >= 5 && previous > -Infinite && std::abs(previous) < MateBound) {
        alpha = std::max(previous - delta, -Infinite);
        beta = std::min(previous + delta, Infinite);
      }
      for (;;) {
        const int score = Negamax(alpha, beta, rootDepth_, 0, false, false);
        // Sorted before the abort test, so a move that took the lead in an unfinished depth still
        // comes first.
        std::stable_sort(rootMoves_.begin() + static_cast<std::ptrdiff_t>(pvIndex_), rootMoves_.end(),
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        if (aborted_) break;
        // A failed low of 5 in the window 12 to 48 gives -13 to 30, and delta grows from 18 to 31
        // for the next try. Past 1000 the window opens fully.
        if (score <= alpha) {
          beta = (alpha + beta) / 2;
          alpha = std::max(score - delta, -Infinite);
        } else if (score >= beta) {
          beta = std::min(score + delta, Infinite);
        } else {
          break;
        }
        delta += delta / 2 + 4;
        if (delta > 1000) alpha = -Infinite, beta = Infinite;
      }
      if (aborted_) break;
    }
    // Each line was searched with the better ones left out: rank them together.
    std::stable_sort(rootMoves_.begin(), rootMoves_.begin() + static_cast<std::ptrdiff_t>(lines),
                     [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
    if (aborted_) break;
    completedDepth_ = rootDepth_;
    result.depth = rootDepth_;
    result.selDepth = std::max(selDepth_, rootDepth_);

    if (onDepth) {
      SearchInfo info;
      info.depth = rootDepth_;
      info.selDepth = result.selDepth;
      info.nodes = nodes_;
      info.timeMs = ElapsedMs();
      info.hashfull = tt_.Hashfull();
      for (std::size_t i = 0; i < lines; ++i) info.lines.push_back(LineOf(rootMoves_[i]));
      onDepth(info);
    }
    const RootMove& best = rootMoves_[0];
    // Counts completed depths in a row that confirmed the best move; a change starts again from 0.
    stableDepths = best.move == lastBest ? stableDepths + 1 : 0;
    lastBest = best.move;
    if (StopRequested()) break;
    if (limits.mate > 0 && best.score >= MateBound && (Mate - best.score + 1) / 2 <= limits.mate) break;
    if (nodeLimit_ && nodes_ >= nodeLimit_) break;
    if (!Pondering()) {
      if (clocked_ && rootMoves_.size() == 1) break;  // forced: no time needed
      // A mate found and searched well past its length: no deeper depth finds a shorter one.
      if ((clocked_ || limits.moveTimeMs > 0) && std::abs(best.score) >= MateBound &&
          rootDepth_ >= 2 * (Mate - std::abs(best.score)) + 4)
        break;
      if (clocked_) {
        // A best move that has not changed for a while needs less of the budget.
        const double scale = stableDepths >= 4 ? 0.55 : stableDepths >= 2 ? 0.7 : 1.0;
        // With a soft limit of 2775 ms, a best move confirmed four times ends the search after
        // about 1526 ms. The test stands between depths, so a depth already begun may run on up to
        // the hard limit.
        if (ElapsedMs() >= static_cast<std::int64_t>(static_cast<double>(softMs_) * scale)) break;
      } else if (hardMs_ >= 0 && ElapsedMs() >= hardMs_) {
        break;
      }
    }
  }
  // An infinite or ponder search answers only when told to.
  WaitWhilePondering();

  const RootMove& best = rootMoves_[0];
  const std::vector<Move> pv = ExtendedPv(best.pv);
  result.bestMove = MoveText(best.move);
  for (Move m : pv) result.pv.push_back(MoveText(m));
  // Without a second move in the line, the reply comes from the table if it is legal there, else
  // the first legal one; after mate or stalemate ponderMove is left unset.
  if (pv.size() >= 2) {
    result.ponderMove = MoveText(pv[1]);
  } else {
    Position after = root_;
    after.Make(best.move);
    const TTEntry* e = tt_.Probe(after.Key());
    MoveList replies;
    GenerateLegal(after, replies);
    if (e && std::find(replies.begin(), replies.end(), e->move) != replies.end())
      result.ponderMove = MoveText(e->move);
    else if (replies.size)
      result.ponderMove = MoveText(replies.moves[0]);
  }
  const int score = best.score == -Infinite ? best.previousScore : best.score;
  // If the node limit struck before any root move was scored, 0 is reported instead of -Infinite.
  result.score = Reported(score == -Infinite ? 0 : score);
  result.nodes = nodes_;
  result.timeMs = ElapsedMs();
  result.hashfull = tt_.Hashfull();
  for (std::size_t i = 0; i < lines; ++i) result.lines.push_back(LineOf(rootMoves_[i]));
  if (!result.lines.empty()) result.lines[0].pv = result.pv;
  return result;
}

StrongSearch::StrongSearch(std::size_t hashMegabytes) : impl_(std::make_unique<Impl>(hashMegabytes)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
StrongSearch::~StrongSearch() = default;

bool StrongSearch::SetPosition(const std::string& fen, Dialect dialect, const std::vector<std::string>& moves,
                               std::string* problem) {
  // All work is done on a local position, so a bad FEN or an illegal move leaves root_ as it was.
  Position next;
  if (!next.SetFen(dialect == Dialect::Engine ? StandardFenFromEngine(fen) : fen, problem)) return false;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!next.PlayText(moves[i])) {
      if (problem) *problem = "move " + std::to_string(i + 1) + " '" + moves[i] + "' is not legal in its position";
      return false;
    }
  }
  impl_->root_ = next;
  return true;
}

bool StrongSearch::SetPosition(const Board& board, const std::vector<std::string>& earlierPositions) {
  // The root must be set first, since the keys are then attached to it.
  if (!SetPosition(Board::Fen(false, board), Dialect::Engine)) return false;
  std::vector<std::uint64_t> keys;
  for (const std::string& fen : earlierPositions) {
    Position earlier;
    // The earlier positions come without counters, so neutral ones are appended to make a full
    // FEN. Texts that cannot be read are left out.
    if (earlier.SetFen(StandardFenFromEngine(fen + " 0 1"))) keys.push_back(earlier.Key());
  }
  impl_->root_.SetEarlierPositions(keys);
  return true;
}

const Position& StrongSearch::CurrentPosition() const { return impl_->root_; }

SearchResult StrongSearch::Search(const SearchLimits& limits, const std::function<void(const SearchInfo&)>& onDepth) {
  SearchResult result = impl_->Run(limits, onDepth);
  // Cleared after the search and not before it, so a Stop that arrives just ahead of Search still
  // takes effect once the first depth is done.
  impl_->stop_ = false;
  return result;
}

void StrongSearch::Stop() { impl_->stop_ = true; }

void StrongSearch::SetHashMegabytes(std::size_t megabytes) { impl_->tt_.Resize(megabytes); }

void StrongSearch::ClearHash() {
  impl_->tt_.Clear();
  // History and counter moves also shape the tree, so they go with the table; otherwise earlier
  // games would still influence the next search.
  impl_->ClearHistory();
}

}  // namespace strong
