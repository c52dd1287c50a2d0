#include "MoveList.h"

namespace {

// The sixth field of a FEN; 1 when it is missing or unreadable.
int FirstMoveNumber(const std::string& fen) {
  std::size_t last = fen.find_last_of(' ');
  if (last == std::string::npos) return 1;
  int number = 0;
  for (std::size_t i = last + 1; i < fen.size(); ++i) {
    if (fen[i] < '0' || fen[i] > '9' || number > 100000) return 1;
    number = number * 10 + (fen[i] - '0');
  }
  return number < 1 ? 1 : number;
}

}  // namespace

std::string NumberedMove::Prefix(bool first) const {
  if (white) return std::to_string(number) + ". ";
  return first ? std::to_string(number) + "... " : "";
}

std::vector<NumberedMove> NumberMoves(const std::vector<MoveContent>& moves, const std::string& startFen) {
  std::vector<NumberedMove> numbered;
  numbered.reserve(moves.size());
  int number = FirstMoveNumber(startFen);
  for (const MoveContent& move : moves) {
    bool white = move.MovingPiecePrimary.PieceColor == ChessPieceColor::White;
    // The move's text is made when it is played; a copy makes the plainer form without touching the game's record.
    std::string text = move.PgnMove.empty() ? MoveContent(move).ToString() : move.PgnMove;
    numbered.push_back({number, white, std::move(text)});
    if (!white) ++number;
  }
  return numbered;
}

std::string MoveListText(const std::vector<NumberedMove>& moves) {
  std::string text;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!text.empty()) text += ' ';
    text += moves[i].Prefix(i == 0);
    text += moves[i].text;
  }
  return text;
}
