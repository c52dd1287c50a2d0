/*
 * Keeps a chess position and plays moves on it forwards and backwards. The board array, the
 * bitboards and the running sums are changed in place, while what a move cannot win back (keys,
 * castling rights, en passant square, clocks, captured piece, checkers) sits in a stack of states
 * with one entry per ply. Make and MakeNull push an entry; Unmake and UnmakeNull drop it, so they
 * must be called in reverse order with the same moves. Make does not test a move, so Legal has to
 * be asked first. The keys also serve IsRepetition, which compares entries further down the stack.
 */
#include "Position.h"

#include <mutex>
#include <sstream>

#include "MoveGen.h"
#include "Psq.h"

namespace strong {

namespace {

struct Keys {
  std::uint64_t piece[12][64];
  std::uint64_t castle[16];
  std::uint64_t epFile[8];
  std::uint64_t side;
};

// The seed is fixed, so keys are the same in every run. Adding or reordering draws changes every
// key drawn after them.
Keys MakeKeys() {
  Keys k{};
  std::uint64_t s = 0x1234567887654321ULL;
  auto next = [&s] {  // splitmix64
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (auto& p : k.piece)
    for (auto& v : p) v = next();
  for (auto& v : k.castle) v = next();
  for (auto& v : k.epFile) v = next();
  k.side = next();
  return k;
}

// Built on first use, and a static local is initialised once even when several threads get here
// together.
const Keys& Zobrist() {
  static const Keys keys = MakeKeys();
  return keys;
}

constexpr int WhiteKingSide = 1, WhiteQueenSide = 2, BlackKingSide = 4, BlackQueenSide = 8;

// The rights left after a move from or to a square.
constexpr int CastleMask(int square) {
  // A rook's corner counts as target as well as origin, since a captured rook ends the right too.
  // Rook h1 takes h8: 14 & 11 = 10, which leaves both sides their queen side.
  switch (square) {
    case 0: return ~WhiteQueenSide & 15;
    case 4: return ~(WhiteKingSide | WhiteQueenSide) & 15;
    case 7: return ~WhiteKingSide & 15;
    case 56: return ~BlackQueenSide & 15;
    case 60: return ~(BlackKingSide | BlackQueenSide) & 15;
    case 63: return ~BlackKingSide & 15;
    default: return 15;
  }
}

constexpr const char* PieceChars = "PNBRQKpnbrqk";

}  // namespace

// The tables come first, because SetFen puts pieces down through them and looks up attacks.
Position::Position() {
  InitBitboards();
  InitPsq();
  SetFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

void Position::Clear() {
  for (auto& c : pieces_)
    for (auto& b : c) b = 0;
  byColor_[0] = byColor_[1] = 0;
  for (int& p : board_) p = NoPiece;
  psqMg_ = psqEg_ = phase_ = 0;
  side_ = White;
  fullmove_ = 1;
  ply_ = 0;
  plyBase_ = 0;
  states_.assign(static_cast<std::size_t>(MaxSearchPly) + 16, State{});
}

// Copies the current state one entry up and makes the copy current, so the caller only changes
// what differs. Growing moves the whole array, so a State reference taken earlier does not survive
// this call; next is taken after the resize for that reason.
Position::State& Position::Push() {
  if (static_cast<std::size_t>(ply_) + MaxSearchPly + 8 >= states_.size()) states_.resize(states_.size() * 2);
  State& next = states_[static_cast<std::size_t>(ply_) + 1];
  next = states_[static_cast<std::size_t>(ply_)];
  ++ply_;
  return next;
}

// The square must be empty: an old piece would vanish from board_ but stay in the bitboards, sums
// and keys.
void Position::Put(int piece, int square) {
  const int color = ColorOf(piece), type = TypeOf(piece);
  board_[square] = piece;
  pieces_[color][type] |= Bit(square);
  byColor_[color] |= Bit(square);
  psqMg_ += PsqTableMg[piece][square];
  psqEg_ += PsqTableEg[piece][square];
  phase_ += PhaseWeight[type];
  state().key ^= Zobrist().piece[piece][square];
  // The pawn key covers kings as well, so anything stored under it may depend on pawn and king
  // squares but on no other piece.
  if (type == Pawn || type == King) state().pawnKey ^= Zobrist().piece[piece][square];
}

// The exact reverse of Put; the same XOR takes a key out again. The square must hold a piece,
// since its colour and type are used as indices.
void Position::Remove(int square) {
  const int piece = board_[square];
  const int color = ColorOf(piece), type = TypeOf(piece);
  board_[square] = NoPiece;
  pieces_[color][type] &= ~Bit(square);
  byColor_[color] &= ~Bit(square);
  psqMg_ -= PsqTableMg[piece][square];
  psqEg_ -= PsqTableEg[piece][square];
  phase_ -= PhaseWeight[type];
  state().key ^= Zobrist().piece[piece][square];
  if (type == Pawn || type == King) state().pawnKey ^= Zobrist().piece[piece][square];
}

void Position::MovePiece(int from, int to) {
  const int piece = board_[from];
  Remove(from);
  Put(piece, to);
}

// Builds the position in place and checks it as it goes. On a refusal the comma expressions first
// copy the saved position back, so the caller keeps what it had and finds the reason in problem,
// if it passed one.
bool Position::SetFen(const std::string& fen, std::string* problem) {
  auto refuse = [problem](const std::string& why) {
    if (problem) *problem = why;
    return false;
  };
  std::istringstream in(fen);
  std::string placement, side, castle, ep, halfmove = "0", fullmove = "1";
  // The two counters may be missing. Reading past the end leaves their strings alone, so the
  // defaults 0 and 1 stand.
  if (!(in >> placement >> side >> castle >> ep)) return refuse("a FEN needs at least four fields");
  in >> halfmove >> fullmove;
  std::string extra;
  if (in >> extra) return refuse("a FEN has at most six fields");

  const Position saved = *this;
  Clear();
  int rank = 7, file = 0;
  for (char c : placement) {
    if (c == '/') {
      // Refusing a slash on the lowest rank keeps rank from going below 0, and with the check on
      // file below, Put gets squares 0 to 63 only.
      if (file != 8 || rank == 0) return *this = saved, refuse("placement: a rank does not have eight squares");
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return *this = saved, refuse("placement: a rank has more than eight squares");
    } else {
      const std::string_view chars(PieceChars);
      const auto at = chars.find(c);
      if (at == std::string_view::npos || file > 7)
        return *this = saved, refuse(std::string("placement: '") + c + "' is not a piece");
      Put(static_cast<int>(at), file + 8 * rank);
      ++file;
    }
  }
  if (rank != 0 || file != 8) return *this = saved, refuse("placement: the board does not have eight ranks of eight");
  if (Count(pieces_[White][King]) != 1 || Count(pieces_[Black][King]) != 1)
    return *this = saved, refuse("placement: each side needs exactly one king");
  if ((pieces_[White][Pawn] | pieces_[Black][Pawn]) & (RankBb(0) | RankBb(7)))
    return *this = saved, refuse("placement: a pawn stands on the first or last rank");
  if (side != "w" && side != "b") return *this = saved, refuse("side to move: '" + side + "' is neither w nor b");
  side_ = side == "w" ? White : Black;
  // Kept for Fen, which needs to know who moved first to count full moves.
  startSide_ = side_;

  int rights = 0;
  if (castle != "-") {
    for (char c : castle) {
      const int bit = c == 'K'   ? WhiteKingSide
                      : c == 'Q' ? WhiteQueenSide
                      : c == 'k' ? BlackKingSide
                      : c == 'q' ? BlackQueenSide
                                 : 0;
      if (!bit) return *this = saved, refuse(std::string("castling: '") + c + "' is not one of KQkq");
      rights |= bit;
    }
  }
  // Rights whose king or rook has left its square are dropped.
  if (board_[4] != MakePiece(White, King)) rights &= ~(WhiteKingSide | WhiteQueenSide);
  if (board_[7] != MakePiece(White, Rook)) rights &= ~WhiteKingSide;
  if (board_[0] != MakePiece(White, Rook)) rights &= ~WhiteQueenSide;
  if (board_[60] != MakePiece(Black, King)) rights &= ~(BlackKingSide | BlackQueenSide);
  if (board_[63] != MakePiece(Black, Rook)) rights &= ~BlackKingSide;
  if (board_[56] != MakePiece(Black, Rook)) rights &= ~BlackQueenSide;
  state().castle = rights;
  // The key for no rights at all is mixed in as well, because Make always takes the old set's key
  // out when rights change.
  state().key ^= Zobrist().castle[rights];

  state().ep = NoSquare;
  if (ep != "-") {
    if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6'))
      return *this = saved, refuse("en passant: '" + ep + "' is not a square on the third or sixth rank");
    const int square = (ep[0] - 'a') + 8 * (ep[1] - '1');
    const int us = side_, them = us ^ 1;
    // The pawn that has just made its double step: with White to move and e6 (44) named, it must
    // stand on e5 (36).
    const int pushed = us == White ? square - 8 : square + 8;
    // Kept only where a capture is possible, as the moves' keys keep it.
    if (RankOf(square) == (us == White ? 5 : 2) && board_[pushed] == MakePiece(them, Pawn) &&
        board_[square] == NoPiece && (PawnAttacks[them][square] & pieces_[us][Pawn])) {
      state().ep = square;
      state().key ^= Zobrist().epFile[FileOf(square)];
    }
  }
  // Decimal digits; a count past a million means no more than a million.
  auto number = [](const std::string& text, int& value) {
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return false;
      // Capping after each digit keeps the product below about ten million, so a long run of
      // digits cannot overflow.
      value = std::min(value * 10 + (c - '0'), 1000000);
    }
    return true;
  };
  int half = 0, full = 1;
  if (!number(halfmove, half)) return *this = saved, refuse("half-move clock: '" + halfmove + "' is not a number");
  if (!number(fullmove, full)) return *this = saved, refuse("move number: '" + fullmove + "' is not a number");
  state().halfmove = half;
  fullmove_ = std::max(full, 1);
  if (side_ == Black) state().key ^= Zobrist().side;
  // With that king in check, the side to move could capture it.
  if (CheckersOf(side_ ^ 1)) return *this = saved, refuse("placement: the side not to move is in check");
  state().checkers = CheckersOf(side_);
  if (Count(state().checkers) > 2) return *this = saved, refuse("placement: more than two pieces give check");
  return true;
}

std::string Position::Fen() const {
  std::string out;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int p = board_[file + 8 * rank];
      if (p == NoPiece) {
        ++empty;
        continue;
      }
      if (empty) out += static_cast<char>('0' + empty);
      empty = 0;
      out += PieceChars[p];
    }
    if (empty) out += static_cast<char>('0' + empty);
    if (rank) out += '/';
  }
  out += side_ == White ? " w " : " b ";
  const int c = state().castle;
  if (!c) out += '-';
  if (c & WhiteKingSide) out += 'K';
  if (c & WhiteQueenSide) out += 'Q';
  if (c & BlackKingSide) out += 'k';
  if (c & BlackQueenSide) out += 'q';
  out += ' ';
  if (state().ep == NoSquare)
    out += '-';
  else
    out += std::string{static_cast<char>('a' + FileOf(state().ep)), static_cast<char>('1' + RankOf(state().ep))};
  // The full-move number grows after Black's moves. startSide_ is 1 when Black began, so one ply
  // gives (1 + 1) / 2 = 1 more, while a game begun by White needs two plies for that. plyBase_
  // leaves out entries put in by SetEarlierPositions.
  out += ' ' + std::to_string(state().halfmove) + ' ' + std::to_string(fullmove_ + (ply_ - plyBase_ + startSide_) / 2);
  return out;
}

// Finds both colours' attackers by looking outwards from the square: a knight there would hit
// exactly the knights that hit it, and for pawns the colour is swapped. The occupancy is the
// caller's, so lines can be tested with pieces lifted off. A lifted piece can itself still be
// reported, which is why StaticExchange masks the result.
Bitboard Position::AttackersTo(int square, Bitboard occupied) const {
  const auto both = [this](int type) { return pieces_[White][type] | pieces_[Black][type]; };
  return (PawnAttacks[White][square] & pieces_[Black][Pawn]) | (PawnAttacks[Black][square] & pieces_[White][Pawn]) |
         (KnightAttacks[square] & both(Knight)) | (KingAttacks[square] & both(King)) |
         (RookAttacks(square, occupied) & (both(Rook) | both(Queen))) |
         (BishopAttacks(square, occupied) & (both(Bishop) | both(Queen)));
}

// The yes-or-no form for one colour. It stops at the first hit and tries the plain table lookups
// before the sliding pieces.
bool Position::Attacked(int square, int by, Bitboard occupied) const {
  return (PawnAttacks[by ^ 1][square] & pieces_[by][Pawn]) || (KnightAttacks[square] & pieces_[by][Knight]) ||
         (KingAttacks[square] & pieces_[by][King]) ||
         (RookAttacks(square, occupied) & (pieces_[by][Rook] | pieces_[by][Queen])) ||
         (BishopAttacks(square, occupied) & (pieces_[by][Bishop] | pieces_[by][Queen]));
}

Bitboard Position::CheckersOf(int color) const {
  return AttackersTo(KingSquare(color), Occupied()) & byColor_[color ^ 1];
}

// Takes the move as given and leaves a king in check if the move does so. From Push on, st is the
// same entry that Put and Remove reach through state(), so their key changes and those made here
// add up in one place.
void Position::Make(Move m) {
  const int us = side_, them = us ^ 1;
  const int from = From(m), to = To(m), kind = Kind(m);
  const int piece = board_[from];
  State& st = Push();
  const Keys& z = Zobrist();
  st.key ^= z.side;
  // The old en passant file must leave the key before the square is forgotten.
  if (st.ep != NoSquare) st.key ^= z.epFile[FileOf(st.ep)];
  st.ep = NoSquare;
  ++st.halfmove;
  ++st.pliesFromNull;
  st.captured = NoPiece;

  if (kind == Castle) {
    const bool kingSide = to > from;
    // King side for White: the king lands on 6, the rook goes from 7 to 5. Queen side: the king
    // lands on 2, the rook goes from 0 to 3.
    const int rookFrom = kingSide ? to + 1 : to - 2, rookTo = kingSide ? to - 1 : to + 1;
    MovePiece(from, to);
    MovePiece(rookFrom, rookTo);
  } else {
    if (kind == EnPassant) {
      const int captured = us == White ? to - 8 : to + 8;
      st.captured = board_[captured];
      Remove(captured);
      st.halfmove = 0;
    } else if (board_[to] != NoPiece) {
      st.captured = board_[to];
      // Must come before MovePiece, because Put expects an empty square.
      Remove(to);
      st.halfmove = 0;
    }
    MovePiece(from, to);
    if (TypeOf(piece) == Pawn) {
      st.halfmove = 0;
      if (IsPromotion(m)) {
        Remove(to);
        Put(MakePiece(us, PromotionType(m)), to);
      } else if ((to ^ from) == 16) {
        // Only a double step changes a pawn's square by just this bit: e2 to e4 is 12 ^ 28 = 16,
        // e2 to e3 is 12 ^ 20 = 24.
        const int square = (from + to) / 2;
        // The square is kept only if an enemy pawn attacks it. Otherwise the same placement
        // reached by another route would get a different key and not count as a repetition.
        if (PawnAttacks[us][square] & pieces_[them][Pawn]) {
          st.ep = square;
          st.key ^= z.epFile[FileOf(square)];
        }
      }
    }
  }
  const int rights = st.castle & CastleMask(from) & CastleMask(to);
  if (rights != st.castle) {
    st.key ^= z.castle[st.castle] ^ z.castle[rights];
    st.castle = rights;
  }
  side_ = them;
  st.checkers = CheckersOf(them);
}

// Puts the pieces back by hand and gets everything else by stepping down one state. The captured
// piece is read first, while the entry that holds it is still current.
void Position::Unmake(Move m) {
  const int from = From(m), to = To(m), kind = Kind(m);
  const int captured = state().captured;
  side_ ^= 1;
  const int us = side_;
  // The pieces go back without touching the keys: the state below has them.
  auto place = [this](int piece, int square) {
    board_[square] = piece;
    pieces_[ColorOf(piece)][TypeOf(piece)] |= Bit(square);
    byColor_[ColorOf(piece)] |= Bit(square);
    psqMg_ += PsqTableMg[piece][square];
    psqEg_ += PsqTableEg[piece][square];
    phase_ += PhaseWeight[TypeOf(piece)];
  };
  auto lift = [this](int square) {
    const int piece = board_[square];
    board_[square] = NoPiece;
    pieces_[ColorOf(piece)][TypeOf(piece)] &= ~Bit(square);
    byColor_[ColorOf(piece)] &= ~Bit(square);
    psqMg_ -= PsqTableMg[piece][square];
    psqEg_ -= PsqTableEg[piece][square];
    phase_ -= PhaseWeight[TypeOf(piece)];
    return piece;
  };
  if (kind == Castle) {
    const bool kingSide = to > from;
    const int rookFrom = kingSide ? to + 1 : to - 2, rookTo = kingSide ? to - 1 : to + 1;
    place(lift(to), from);
    place(lift(rookTo), rookFrom);
  } else {
    // The mover is lifted before a captured piece returns, as both may belong on the same square.
    // A promoted piece goes back as a pawn.
    int piece = lift(to);
    if (IsPromotion(m)) piece = MakePiece(us, Pawn);
    place(piece, from);
    if (kind == EnPassant)
      place(captured, us == White ? to - 8 : to + 8);
    else if (captured != NoPiece)
      place(captured, to);
  }
  --ply_;
}

// Passes the turn without moving a piece. Clearing pliesFromNull stops IsRepetition from looking
// back across the pass, where the positions do not follow from each other by real moves.
void Position::MakeNull() {
  State& st = Push();
  st.key ^= Zobrist().side;
  if (st.ep != NoSquare) st.key ^= Zobrist().epFile[FileOf(st.ep)];
  st.ep = NoSquare;
  st.captured = NoPiece;
  ++st.halfmove;
  st.pliesFromNull = 0;
  side_ ^= 1;
  st.checkers = 0;  // null moves are made only when not in check
}

void Position::UnmakeNull() {
  side_ ^= 1;
  --ply_;
}

// Tells whether a pseudo-legal move leaves the mover's king out of check, without making it: the
// occupancy after the move is worked out and the king's lines are looked at again.
bool Position::Legal(Move m) const {
  const int us = side_, them = us ^ 1;
  const int from = From(m), to = To(m);
  const int king = KingSquare(us);
  const Bitboard occupied = Occupied();
  if (Kind(m) == EnPassant) {
    const int captured = us == White ? to - 8 : to + 8;
    // Two pawns leave the same rank at once. With a white king on a5, pawn on e5 and a black rook
    // on h5, taking the d5 pawn clears the whole rank, which no test of a single pinned piece
    // would show.
    const Bitboard after = (occupied ^ Bit(from) ^ Bit(captured)) | Bit(to);
    return !(RookAttacks(king, after) & (pieces_[them][Rook] | pieces_[them][Queen])) &&
           !(BishopAttacks(king, after) & (pieces_[them][Bishop] | pieces_[them][Queen]));
  }
  if (from == king) {
    if (Kind(m) == Castle) return true;  // the generator checked the king's path
    // The king is lifted off first, or it would hide squares behind itself: stepping from e4 to e3
    // does not escape a rook on e8.
    return !Attacked(to, them, occupied ^ Bit(from));
  }
  const Bitboard after = (occupied ^ Bit(from)) | Bit(to);
  // An enemy piece on the target is being captured, so it no longer gives check, though its square
  // still blocks lines.
  const Bitboard alive = ~Bit(to);
  return !(RookAttacks(king, after) & (pieces_[them][Rook] | pieces_[them][Queen]) & alive) &&
         !(BishopAttacks(king, after) & (pieces_[them][Bishop] | pieces_[them][Queen]) & alive) &&
         !(KnightAttacks[king] & pieces_[them][Knight] & alive) &&
         !(PawnAttacks[us][king] & pieces_[them][Pawn] & alive);
}

// Answers before the move is made, in two steps: does the piece check from its new square, and
// does the move open a line for a bishop, rook or queen behind it? Both use the occupancy after
// the move, so a pawn promoting on e8 to a queen sees through e7 to a king on e5.
bool Position::GivesCheck(Move m) const {
  const int us = side_, them = us ^ 1;
  const int from = From(m), to = To(m), kind = Kind(m);
  const int king = KingSquare(them);
  Bitboard after = (Occupied() ^ Bit(from)) | Bit(to);
  int type = IsPromotion(m) ? PromotionType(m) : TypeOf(board_[from]);
  int square = to;
  if (kind == EnPassant) after ^= Bit(us == White ? to - 8 : to + 8);
  if (kind == Castle) {
    const bool kingSide = to > from;
    const int rookFrom = kingSide ? to + 1 : to - 2, rookTo = kingSide ? to - 1 : to + 1;
    after = (after ^ Bit(rookFrom)) | Bit(rookTo);
    // When castling, only the rook can give check directly, so it stands in for the king here.
    type = Rook;
    square = rookTo;
  }
  const Bitboard kingBit = Bit(king);
  switch (type) {
    case Pawn:
      if (PawnAttacks[us][square] & kingBit) return true;
      break;
    case Knight:
      if (KnightAttacks[square] & kingBit) return true;
      break;
    case Bishop:
      if (BishopAttacks(square, after) & kingBit) return true;
      break;
    case Rook:
      if (RookAttacks(square, after) & kingBit) return true;
      break;
    case Queen:
      if (QueenAttacks(square, after) & kingBit) return true;
      break;
    default: break;
  }
  // The bitboards still show the mover on its old square, and in castling the rook too. Both are
  // masked out, or they would count as attackers from where they no longer are.
  const Bitboard stay = ~Bit(from);
  return (BishopAttacks(king, after) & (pieces_[us][Bishop] | pieces_[us][Queen]) & stay) ||
         (RookAttacks(king, after) & (pieces_[us][Rook] | pieces_[us][Queen]) & stay &
          ~Bit(kind == Castle ? (to > from ? to + 1 : to - 2) : from));
}

// Checks a move that did not come from the current move list by generating that list and searching
// it. The cheap tests in front avoid this work when the origin square is empty or holds an enemy
// piece. Legal must still be asked afterwards.
bool Position::PseudoLegal(Move m) const {
  if (m == NoMove) return false;
  const int from = From(m);
  const int piece = board_[from];
  if (piece == NoPiece || ColorOf(piece) != side_) return false;
  MoveList list;
  GenerateMoves(*this, list, GenAll);
  for (Move candidate : list)
    if (candidate == m) return true;
  return false;
}

// Places the keys of earlier positions, oldest first, below the current state so that IsRepetition
// can find them. These entries hold nothing but a key, and the old stack is dropped, so moves made
// before this call can no longer be unmade.
void Position::SetEarlierPositions(const std::vector<std::uint64_t>& keys) {
  const State current = state();
  const std::size_t count = keys.size();
  std::vector<State> states(count + static_cast<std::size_t>(MaxSearchPly) + 16);
  for (std::size_t i = 0; i < count; ++i) states[i].key = keys[i];
  states[count] = current;
  // Without this the look back would stop at the current position and never reach the added keys.
  states[count].pliesFromNull = current.pliesFromNull + static_cast<int>(count);
  states_ = std::move(states);
  ply_ = plyBase_ = static_cast<int>(count);
}

// One earlier occurrence is enough. Captures and pawn moves reset halfmove and cannot be undone by
// play, so nothing before them can match. Each side needs two moves to go out and back, hence the
// start at 4, and steps of 2 keep the same side to move.
bool Position::IsRepetition() const {
  const int limit = std::min(state().halfmove, state().pliesFromNull);
  for (int back = 4; back <= limit && back <= ply_; back += 2)
    if (states_[static_cast<std::size_t>(ply_ - back)].key == state().key) return true;
  return false;
}

bool Position::InsufficientMaterial() const {
  if (pieces_[White][Pawn] | pieces_[Black][Pawn]) return false;
  if (pieces_[White][Rook] | pieces_[Black][Rook] | pieces_[White][Queen] | pieces_[Black][Queen]) return false;
  const int minors =
      Count(pieces_[White][Knight] | pieces_[White][Bishop] | pieces_[Black][Knight] | pieces_[Black][Bishop]);
  // A lone knight or bishop cannot mate. Two minor pieces of any kind or side count as enough
  // here.
  return minors <= 1;
}

// Compares the text with that of each generated move, so anything malformed simply matches nothing
// and gives NoMove. A promotion needs its letter: "e7e8" alone is not found.
Move Position::ParseMove(const std::string& text) const {
  MoveList list;
  GenerateMoves(*this, list, GenAll);
  for (Move m : list)
    if (MoveText(m) == text && Legal(m)) return m;
  return NoMove;
}

bool Position::PlayText(const std::string& text) {
  const Move m = ParseMove(text);
  if (m == NoMove) return false;
  Make(m);
  return true;
}

std::string MoveText(Move m) {
  if (m == NoMove) return "0000";
  std::string text{static_cast<char>('a' + FileOf(From(m))), static_cast<char>('1' + RankOf(From(m))),
                   static_cast<char>('a' + FileOf(To(m))), static_cast<char>('1' + RankOf(To(m)))};
  // Knight is 1, so the letters start one lower: a queen, 4, takes index 3.
  if (IsPromotion(m)) text += "nbrq"[PromotionType(m) - 1];
  return text;
}

}  // namespace strong
