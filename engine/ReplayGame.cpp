// A stored game brought back: its moves played again from its start.
#include <utility>

#include "Engine.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "TextFields.h"

// Before the first move the current position is itself the start, so the stored one is read only
// once a move exists.
std::string Engine::GameStartFEN() const { return MoveHistory.empty() ? FEN() : HistoryStartFEN; }

std::string Engine::GameMoves() const {
  std::string text;
  for (const MoveContent& move : MoveHistory) {
    if (!text.empty()) text += ' ';
    text += ToCoordinate(move);
  }
  return text;
}

// An unreadable FEN returns false with the game untouched; a bad move returns false with the moves
// before it already played.
bool Engine::ReplayGame(const std::string& startFen, const std::string& moves) {
  const FenReading start = ReadFen(startFen, FenCounter::FullMoves);
  if (!start.position) return false;
  SetUpBoard(*start.position);
  MoveHistory.clear();
  CurrentGameBook.clear();
  ForgetGameBefore();

  const ChessPieceType chosenPromotion = PromoteToPieceType;
  bool replayed = true;
  for (const std::string& token : SplitIntoWords(moves)) {
    const auto move = ParseCoordinate(token);
    // The parse result is tested first because the later tests dereference it. The last test
    // refuses a promotion without a named piece and a named piece on any other move.
    if (!move || !IsValidMove(move->Src, move->Dst) || GetPieceColorAt(move->Src) != WhoseMove() ||
        IsPromotion(ChessBoard, move->Src, move->Dst) != (move->Promotion != ChessPieceType::None)) {
      replayed = false;
      break;
    }
    PromoteToPieceType = move->Promotion == ChessPieceType::None ? ChessPieceType::Queen : move->Promotion;
    replayed = MovePiece(move->Src, move->Dst);
    if (!replayed) break;
  }
  // Reached after a break too, so the player's chosen promotion piece survives a failed replay.
  PromoteToPieceType = chosenPromotion;
  return replayed;
}

std::size_t Engine::MovesToUndo() const {
  if (MoveHistory.empty()) return 0;
  if (TrainingMode) return 1;
  // Back to before the human's last move: the computer's replies after it, then that move.
  std::size_t keep = MoveHistory.size();
  while (keep > 0 && MoveHistory[keep - 1].MovingPiecePrimary.PieceColor != HumanPlayer) --keep;
  // With a human White and two moves played, keep stops at 1 and the result is 2; if the human has
  // not moved yet it is 0.
  return keep == 0 ? 0 : MoveHistory.size() - keep + 1;
}

bool Engine::TakeBack(std::size_t moves) {
  if (moves == 0 || moves > MoveHistory.size()) return false;
  std::string kept;
  // Taking back 2 of 5 moves keeps indices 0 to 2.
  for (std::size_t i = 0; i + moves < MoveHistory.size(); ++i)
    kept.append(kept.empty() ? "" : " ").append(ToCoordinate(MoveHistory[i]));
  return ReplayGame(GameStartFEN(), kept);
}
