/*
 * Translates short algebraic notation in both directions. ReadSan parses the text alone, without a
 * board, into a SanMove; MatchSan then filters the board's legal moves by it and accepts exactly
 * one survivor. SanText goes the other way, playing the move on a copy to learn whether it gives
 * check or mate. Reading and matching report failure as an empty optional with a reason in
 * Problem.
 */
#include "SanMove.h"

#include <vector>

#include "PieceLetters.h"

namespace {

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted.append(text);
  quoted += '\'';
  return quoted;
}

}  // namespace

SanReading ReadSan(std::string_view text) {
  // A loop, since several marks may follow one another, as in "Qh5+!?".
  while (!text.empty() && (text.back() == '+' || text.back() == '#' || text.back() == '!' || text.back() == '?'))
    text.remove_suffix(1);
  if (text.empty()) return {std::nullopt, "an empty move"};
  // The view is consumed from both ends below, so the messages quote this copy.
  const std::string original(text);

  SanMove move;
  // Tested before the piece letters, because a capital O would otherwise be looked up as one. Dst
  // stays 0 here, and matching a castling move does not read it.
  if (text == "O-O" || text == "0-0" || text == "O-O-O" || text == "0-0-0") {
    move.Piece = ChessPieceType::King;
    move.Castle = text.size() == 3 ? 1 : 2;
    return {move, ""};
  }

  const char first = text.front();
  // Case decides: "B" starts a bishop's move, "b" a pawn's move from the b-file.
  if (first >= 'A' && first <= 'Z') {
    const auto type = PieceTypeFromLetter(first);
    if (!type || *type == ChessPieceType::Pawn)
      return {std::nullopt, "unknown piece letter " + Quoted(text.substr(0, 1))};
    move.Piece = *type;
    text.remove_prefix(1);
  } else if (!IsFile(first)) {
    return {std::nullopt, Quoted(original) + " is not a move"};
  }

  // The promotion, then the destination, read from the end.
  if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z') {
    const auto type = PieceTypeFromLetter(text.back());
    if (!type || *type == ChessPieceType::King || *type == ChessPieceType::Pawn)
      return {std::nullopt, "unknown promotion piece " + Quoted(text.substr(text.size() - 1))};
    if (move.Piece != ChessPieceType::Pawn) return {std::nullopt, Quoted(original) + ": only a pawn promotes"};
    move.Promotion = *type;
    text.remove_suffix(1);
    // The equals sign is optional, so "e8=Q" and "e8Q" read alike.
    if (!text.empty() && text.back() == '=') text.remove_suffix(1);
  }
  // The length test comes first, as size() - 2 would wrap around on shorter text.
  if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back()))
    return {std::nullopt, Quoted(original) + " names no square to move to"};
  // Squares count from a8 = 0 along the rows: e4 gives 4 + 4 * 8 = 36.
  move.Dst = static_cast<std::uint8_t>((text[text.size() - 2] - 'a') + ('8' - text.back()) * 8);
  text.remove_suffix(2);
  if (!text.empty() && (text.back() == 'x' || text.back() == ':' || text.back() == '-')) text.remove_suffix(1);

  // What is left singles out the piece: a file, a rank or both.
  if (!text.empty() && IsFile(text.front())) {
    // In "Nbd2" only "b" is left by now, giving file 1; in "R1e2" the "1" gives row 7.
    move.FromFile = text.front() - 'a';
    text.remove_prefix(1);
  }
  if (!text.empty() && IsRank(text.front())) {
    move.FromRank = '8' - text.front();
    text.remove_prefix(1);
  }
  if (!text.empty()) return {std::nullopt, Quoted(original) + " is not a move"};
  return {move, ""};
}

SanMatch MatchSan(Board& board, const SanMove& san) {
  std::vector<CoordinateMove> matches;
  ForEachLegalMove(board, [&](std::uint8_t src, std::uint8_t dst, const Board&) {
    const auto& piece = board.Squares[src].Piece;
    if (piece->PieceType != san.Piece) return;
    if (san.Castle != 0) {
      // Files grow with the index for both colours, so White's e1 to g1 is 62 - 60 = 2 and e1 to
      // c1 is -2.
      const int step = dst - src;
      if (san.Castle == 1 ? step == 2 : step == -2) matches.push_back({src, dst, ChessPieceType::None});
      return;
    }
    if (dst != san.Dst) return;
    // A hint of -1 restricts nothing.
    if ((san.FromFile >= 0 && src % 8 != san.FromFile) || (san.FromRank >= 0 && src / 8 != san.FromRank)) return;
    // A pawn move text without hints moves straight ahead; a capture names its file.
    if (san.Piece == ChessPieceType::Pawn && san.FromFile < 0 && src % 8 != dst % 8) return;
    // The promotion piece is copied unchecked here; it is compared with the move once a single
    // match is left.
    matches.push_back({src, dst, san.Promotion});
  });
  if (matches.empty()) return {std::nullopt, "not a legal move"};
  if (matches.size() > 1) return {std::nullopt, "ambiguous: more than one piece can make it"};
  const CoordinateMove move = matches.front();
  const bool promotes = IsPromotion(board, move.Src, move.Dst);
  if (promotes && move.Promotion == ChessPieceType::None) return {std::nullopt, "the promotion piece is missing"};
  if (!promotes && move.Promotion != ChessPieceType::None) return {std::nullopt, "not a promotion"};
  return {move, ""};
}

SanMatch MatchSan(Board& board, std::string_view text) {
  const SanReading reading = ReadSan(text);
  if (!reading.Move) return {std::nullopt, reading.Problem};
  return MatchSan(board, *reading.Move);
}

// A promotion without a named piece is written as a queen.
std::string SanText(Board& board, const CoordinateMove& move) {
  // The disambiguation reads the other pieces' moves of the position before, which copies leave out.
  Board after = board.FastCopy();
  PieceValidMoves::GenerateValidMoves(after);
  MoveContent& made = Board::MovePiece(after, move.Src, move.Dst,
                                       move.Promotion == ChessPieceType::None ? ChessPieceType::Queen : move.Promotion);
  std::string text = made.GeneratePGNString(after);
  // Must follow the text, which still needs the old moves; from here on the moves and check flags
  // are those of the new position.
  PieceValidMoves::GenerateValidMoves(after);
  // The side to move is now the opponent, so this asks whether the move attacked the opposing
  // king.
  const bool check = after.WhoseMove == ChessPieceColor::White ? after.WhiteCheck : after.BlackCheck;
  if (!check) return text;
  bool replies = false;
  ForEachLegalMove(after, [&](std::uint8_t, std::uint8_t, const Board&) { replies = true; });
  // Check without a legal reply is mate; a stalemate has already returned without a suffix.
  return text + (replies ? "+" : "#");
}
