#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Bitboards.h"
#include "Move.h"

namespace strong {

// A position with bitboards, made and unmade in place, and the keys of the
// positions before it (the game's and the search's) for the repetition rule.
class Position {
 public:
  static constexpr int NoSquare = 64;
  static constexpr int MaxSearchPly = 128;

  Position();  // the start position

  // A standard FEN (the half-move clock in the fifth field; the counters may
  // be left out). False, the position unchanged, when the text cannot be played
  // from; then `problem` says why.
  bool SetFen(const std::string& fen, std::string* problem = nullptr);
  std::string Fen() const;
  // Plays a coordinate move that is legal here; false (nothing played) otherwise.
  bool PlayText(const std::string& move);
  // The legal move with this coordinate text, or NoMove.
  Move ParseMove(const std::string& text) const;

  void Make(Move m);
  void Unmake(Move m);
  void MakeNull();
  void UnmakeNull();

  // Whether a pseudo-legal move leaves the mover's king safe.
  bool Legal(Move m) const;
  // Whether a move (from a table, maybe stale) is pseudo-legal here.
  bool PseudoLegal(Move m) const;
  // Whether a legal move checks the opponent, directly or by discovery.
  bool GivesCheck(Move m) const;

  Bitboard AttackersTo(int square, Bitboard occupied) const;
  bool Attacked(int square, int byColor, Bitboard occupied) const;
  Bitboard Checkers() const { return state().checkers; }
  bool InCheck() const { return state().checkers != 0; }

  // The repetition and fifty-move rules as the tree sees them: any return to
  // a position since the last irreversible move is a draw.
  bool IsRepetition() const;
  bool FiftyMoveDraw() const { return state().halfmove >= 100; }
  bool InsufficientMaterial() const;

  int SideToMove() const { return side_; }
  int PieceOn(int square) const { return board_[square]; }
  Bitboard Pieces(int color, int type) const { return pieces_[color][type]; }
  Bitboard Pieces(int color) const { return byColor_[color]; }
  Bitboard Occupied() const { return byColor_[0] | byColor_[1]; }
  int KingSquare(int color) const { return Lsb(pieces_[color][King]); }
  int EnPassantSquare() const { return state().ep; }
  int CastlingRights() const { return state().castle; }
  int HalfmoveClock() const { return state().halfmove; }
  std::uint64_t Key() const { return state().key; }
  std::uint64_t PawnKey() const { return state().pawnKey; }
  int CapturedPiece() const { return state().captured; }
  bool HasNonPawnMaterial(int color) const {
    return (byColor_[color] & ~pieces_[color][Pawn] & ~pieces_[color][King]) != 0;
  }
  // Incremental piece-square sums, White's view (material included).
  int PsqMg() const { return psqMg_; }
  int PsqEg() const { return psqEg_; }
  int Phase() const { return phase_; }  // 24 with every piece on the board, 0 with pawns and kings only

  // The keys of the positions before this one, oldest first, for the
  // repetition rule (a game whose moves are not known, only its positions).
  void SetEarlierPositions(const std::vector<std::uint64_t>& keys);

 private:
  struct State {
    std::uint64_t key = 0;
    std::uint64_t pawnKey = 0;
    Bitboard checkers = 0;
    int castle = 0;
    int ep = NoSquare;
    int halfmove = 0;
    int pliesFromNull = 0;
    int captured = NoPiece;
  };
  const State& state() const { return states_[static_cast<std::size_t>(ply_)]; }
  State& state() { return states_[static_cast<std::size_t>(ply_)]; }
  // The next state, with room kept so that no search ply allocates.
  State& Push();

  void Clear();
  void Put(int piece, int square);
  void Remove(int square);
  void MovePiece(int from, int to);
  Bitboard CheckersOf(int color) const;

  Bitboard pieces_[2][6] = {};
  Bitboard byColor_[2] = {};
  int board_[64];
  int side_ = White;
  int fullmove_ = 1;
  int startSide_ = White;
  int plyBase_ = 0;  // states before the position set, known by their keys alone
  int psqMg_ = 0, psqEg_ = 0, phase_ = 0;
  int ply_ = 0;
  std::vector<State> states_;
};

}  // namespace strong
