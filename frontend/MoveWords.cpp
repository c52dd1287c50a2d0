/*
 * Translates moves in both directions: from short algebraic text to an English phrase, and from
 * what a player typed to one legal move. The phrase is built from the text alone, without a board.
 * Typed text is reduced to constraints (target, origin, piece, capture, promotion), which are then
 * tested against the legal moves of a copied board; the answer counts when exactly one move is
 * left.
 */
#include "MoveWords.h"

#include <cctype>
#include <vector>

#include "LegalMoves.h"

namespace {

// The default matters to ResolveTypedMove: a letter of 0, meaning none was typed, gives "pawn".
const char* pieceWord(char letter) {
  switch (letter) {
    case 'K': return "king";
    case 'Q': return "queen";
    case 'R': return "rook";
    case 'B': return "bishop";
    case 'N': return "knight";
    default: return "pawn";
  }
}

}  // namespace

// The words must match those of pieceWord, because ResolveTypedMove compares the two by text.
const char* PieceWord(ChessPieceType type) {
  switch (type) {
    case ChessPieceType::King: return "king";
    case ChessPieceType::Queen: return "queen";
    case ChessPieceType::Rook: return "rook";
    case ChessPieceType::Bishop: return "bishop";
    case ChessPieceType::Knight: return "knight";
    default: return "pawn";
  }
}

// "Nbxd7" becomes "White plays knight from b takes d7", "Nbd7" has "from b to d7", and "exd8=Q"
// gives "e takes d8 promotes to queen". Check and mate are spoken from the flags; the signs in the
// text are just stripped.
std::string MoveInWords(bool white, std::string_view san, bool check, bool mate) {
  std::string words = white ? "White " : "Black ";
  while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.remove_suffix(1);
  if (san == "O-O-O" || san == "0-0-0") {
    words += "castles queenside";
  } else if (san == "O-O" || san == "0-0") {
    words += "castles kingside";
  } else {
    // [piece] [from] [x] target [=promotion]
    std::size_t i = 0;
    bool piece = !san.empty() && std::string_view("KQRBN").find(san[0]) != std::string_view::npos;
    words += "plays ";
    if (piece) words += std::string(pieceWord(san[i++])) + " ";
    std::size_t promotion = san.find('=');
    std::string_view body = san.substr(i, promotion == std::string_view::npos ? std::string_view::npos : promotion - i);
    bool capture = body.find('x') != std::string_view::npos;
    std::string_view target = body.size() >= 2 ? body.substr(body.size() - 2) : body;
    std::string_view from = body.substr(0, body.size() - target.size());
    // The x stands right before the target, so dropping the last character leaves the origin.
    if (capture) from.remove_suffix(1);
    if (!from.empty()) words += piece ? "from " + std::string(from) + " " : std::string(from) + " ";
    if (capture) {
      words += "takes ";
    } else if (!from.empty() && piece) {
      words += "to ";
    }
    words += target;
    if (promotion != std::string_view::npos) {
      words += std::string(" promotes to ") + (promotion + 1 < san.size() ? pieceWord(san[promotion + 1]) : "queen");
    }
  }
  // Mate is tested first, so a mating move is not also announced as check.
  if (mate) {
    words += ", checkmate";
  } else if (check) {
    words += ", check";
  }
  return words;
}

// Use `move` only when the result is true: the search writes to it before it knows whether the
// match is unique.
bool ResolveTypedMove(const Engine& engine, std::string_view text, TypedMove& move) {
  std::string t;
  for (char c : text) {
    // Dropping these signs makes "e2-e4" into "e2e4", "e8=Q" into "e8Q" and "O-O" into "OO", the
    // forms tested below.
    if (c != ' ' && c != '+' && c != '#' && c != '!' && c != '?' && c != '-' && c != '=') t += c;
  }
  if (t.empty()) return false;
  Board board(engine.GetBoard());  // the game's board stays as it is
  PieceValidMoves::GenerateValidMoves(board);
  std::vector<CoordinateMove> legal = LegalMoves(board);
  bool white = engine.WhoseMove() == ChessPieceColor::White;
  // Squares count from a8 = 0 to h1 = 63, so e1 is 4 + 7 * 8 = 60 and e8 is 4.
  auto squareAt = [](char file, char rank) { return (file - 'a') + ('8' - rank) * 8; };
  auto isFile = [](char c) { return c >= 'a' && c <= 'h'; };
  auto isRank = [](char c) { return c >= '1' && c <= '8'; };

  char pieceLetter = 0, promotion = 0;
  int fromFile = -1, fromRank = -1, to = -1, from = -1;
  bool capture = false;
  if (t == "OO" || t == "00" || t == "OOO" || t == "000") {
    pieceLetter = 'K';
    from = white ? 60 : 4;
    to = from + (t.size() == 2 ? 2 : -2);
  } else if (t.size() >= 4 && isFile(t[0]) && isRank(t[1]) && isFile(t[2]) && isRank(t[3]) && t.size() <= 5) {
    from = squareAt(t[0], t[1]);
    to = squareAt(t[2], t[3]);
    // Either case is accepted here, as in "e7e8q".
    if (t.size() == 5) promotion = static_cast<char>(std::toupper(static_cast<unsigned char>(t[4])));
  } else {
    std::size_t end = t.size();
    // The letter must follow a rank digit to be a promotion; it is then cut off so that the target
    // is again the last two characters.
    if (end > 0 && std::string_view("QRBN").find(t[end - 1]) != std::string_view::npos && end >= 3 &&
        isRank(t[end - 2])) {
      promotion = t[--end];
    }
    if (end < 2 || !isFile(t[end - 2]) || !isRank(t[end - 1])) return false;
    to = squareAt(t[end - 2], t[end - 1]);
    std::size_t i = 0;
    // Capitals only, since a small b is the b-file: "Bc3" is a bishop's move, "bxc3" a pawn's.
    if (std::string_view("KQRBN").find(t[0]) != std::string_view::npos) pieceLetter = t[i++];
    // Reads what lies between piece and target: in "Nbxd7" the b sets file 1 and the x sets
    // capture.
    for (; i + 2 < end; ++i) {
      if (isFile(t[i]))
        fromFile = t[i] - 'a';
      else if (isRank(t[i]))
        fromRank = '8' - t[i];
      else if (t[i] == 'x')
        capture = true;
      else
        return false;
    }
  }
  if (promotion != 0 && std::string_view("QRBN").find(promotion) == std::string_view::npos) return false;
  int found = 0;
  for (const CoordinateMove& m : legal) {
    if (m.Dst != to || (from >= 0 && m.Src != from)) continue;
    if (fromFile >= 0 && m.Src % 8 != fromFile) continue;
    if (fromRank >= 0 && m.Src / 8 != fromRank) continue;
    ChessPieceType type = engine.GetPieceTypeAt(m.Src);
    if (from < 0 && std::string_view(pieceWord(pieceLetter)) != PieceWord(type)) continue;
    // "d5" is the d-pawn's step, not a capture on d5.
    if (from < 0 && pieceLetter == 0 && fromFile < 0 && !capture && m.Src % 8 != to % 8) continue;
    move = {m.Src, m.Dst, 0};
    ++found;
  }
  // With knights on b1 and f3 that can both reach d2, "Nd2" finds two moves and is refused, while
  // "Nbd2" finds one.
  if (found != 1) return false;
  bool promotes = engine.GetPieceTypeAt(static_cast<std::uint8_t>(move.from)) == ChessPieceType::Pawn &&
                  (move.to / 8 == 0 || move.to / 8 == 7);
  if (promotes) {
    // A promotion typed without a piece becomes a queen.
    move.promotion = promotion != 0 ? promotion : 'Q';
  } else if (promotion != 0) {
    // A promotion letter on any other move, as in "Nf3Q", makes the text invalid.
    return false;
  }
  return true;
}
