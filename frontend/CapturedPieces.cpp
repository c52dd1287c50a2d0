/*
 * Counts what each side has captured from the game's moves, takes the material lead from the board
 * itself, and puts both into figures or words. The two are worked out separately, so a set-up
 * position or a promotion can give a lead that the captures do not explain. The tables share one
 * index, queen 0 to pawn 4, which Index derives from the piece type.
 */
#include "CapturedPieces.h"

#include <algorithm>

namespace {

// By kind, queen to pawn (ChessPieceType 1..5).
constexpr int kValue[5] = {9, 5, 3, 3, 1};
// Filled figures, the plainest at a small size, whichever side they belong to.
constexpr const char* kFigure[5] = {"\u265B", "\u265C", "\u265D", "\u265E", "\u265F"};
constexpr const char* kName[5] = {"queen", "rook", "bishop", "knight", "pawn"};
constexpr const char* kNames[5] = {"queens", "rooks", "bishops", "knights", "pawns"};
// Shown and said from the cheapest up, as chess apps list them.
constexpr int kOrder[5] = {4, 3, 2, 1, 0};

// A king gives -1 and an empty square also falls outside 0 to 4, so callers check the range before
// using the result.
int Index(ChessPieceType type) { return static_cast<int>(type) - static_cast<int>(ChessPieceType::Queen); }

const char* SideName(ChessPieceColor side) { return side == ChessPieceColor::White ? "White" : "Black"; }

}  // namespace

CapturedPieces CapturedPieces::Of(const Board& board, const std::vector<MoveContent>& moves) {
  CapturedPieces c;
  for (const MoveContent& move : moves) {
    int kind = Index(move.TakenPiece.PieceType);
    if (kind < 0 || kind >= 5) continue;
    // Credited to the side that moved, not to the owner of the taken piece.
    ++c.taken[static_cast<std::size_t>(move.MovingPiecePrimary.PieceColor)][static_cast<std::size_t>(kind)];
  }
  for (const Square& square : board.Squares) {
    if (!square.Piece) continue;
    int kind = Index(square.Piece->PieceType);
    if (kind < 0 || kind >= 5) continue;
    // A white rook against a black bishop and pawn gives 5 - 3 - 1 = 1.
    c.whiteLead += square.Piece->PieceColor == ChessPieceColor::White ? kValue[kind] : -kValue[kind];
  }
  return c;
}

std::string CapturedPieces::Glyphs(ChessPieceColor taker) const {
  std::string text;
  for (int kind : kOrder)
    for (int i = 0; i < taken[static_cast<std::size_t>(taker)][static_cast<std::size_t>(kind)]; ++i)
      text += kFigure[kind];
  // The side behind or level gets no number. A lead with no captures stands alone, without the
  // space.
  if (Lead(taker) > 0) text.append(text.empty() ? "" : " ").append("+").append(std::to_string(Lead(taker)));
  return text;
}

std::string CapturedPieces::Words(ChessPieceColor taker) const {
  std::string list;
  for (int kind : kOrder) {
    int n = taken[static_cast<std::size_t>(taker)][static_cast<std::size_t>(kind)];
    if (n == 0) continue;
    if (!list.empty()) list += ", ";
    list += n == 1 ? kName[kind] : std::to_string(n) + " " + kNames[kind];
  }
  std::string text = std::string(SideName(taker)) + (list.empty() ? " has captured nothing" : " has captured: " + list);
  if (Lead(taker) > 0)
    text.append("; ").append(SideName(taker)).append(" is ").append(std::to_string(Lead(taker))).append(" ahead");
  return text;
}
