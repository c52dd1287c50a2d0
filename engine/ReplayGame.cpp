// A stored game brought back: its moves played again from its start.
#include <utility>

#include "Engine.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "TextFields.h"

// Before the first move the current position is itself the start, so HistoryStartFEN is read only
// when there is history.
std::string Engine::GameStartFEN() const { return MoveHistory.empty() ? FEN() : HistoryStartFEN; }

std::string Engine::GameMoves() const {
  std::string text;
  for (const MoveContent& move : MoveHistory) {
    if (!text.empty()) text += ' ';
    text += ToCoordinate(move);
  }
  return text;
}

bool Engine::ReplayGame(const std::string& startFen, const std::string& moves) {
  const FenReading start = ReadFen(startFen, FenCounter::FullMoves);
  // An unreadable start returns before the current game is touched; a bad move later leaves the
  // board where the replay stopped.
  if (!start.position) return false;
  SetUpBoard(*start.position);
  MoveHistory.clear();
  CurrentGameBook.clear();
  ForgetGameBefore();

  const ChessPieceType chosenPromotion = PromoteToPieceType;
  bool replayed = true;
  for (const std::string& token : SplitIntoWords(moves)) {
    const auto move = ParseCoordinate(token);
    // The test for a parsed move comes first because the others dereference it. A promotion must
    // name its kind, and any other move must not.
    if (!move || !IsValidMove(move->Src, move->Dst) || GetPieceColorAt(move->Src) != WhoseMove() ||
        IsPromotion(ChessBoard, move->Src, move->Dst) != (move->Promotion != ChessPieceType::None)) {
      replayed = false;
      break;
    }
    // The computer's move takes no undo copies: Undo goes back to the human's last move.
    const bool computersMove = !TrainingMode && WhoseMove() != HumanPlayer;
    // The undo state is held here while MovePiece runs, then put back even if the move failed, so
    // a computer move leaves it as it was.
    std::optional<Board> undoBoard;
    std::optional<std::vector<OpeningMove>> undoBook;
    std::optional<std::size_t> undoSize;
    if (computersMove) {
      undoBoard = std::exchange(UndoChessBoard, std::nullopt);
      undoBook = std::exchange(UndoGameBook, std::nullopt);
      undoSize = undoHistorySize_;
    }
    // Queen is only a filler for ordinary moves, since a promotion without a kind was rejected
    // above.
    PromoteToPieceType = move->Promotion == ChessPieceType::None ? ChessPieceType::Queen : move->Promotion;
    replayed = MovePiece(move->Src, move->Dst);
    if (computersMove) {
      UndoChessBoard = std::move(undoBoard);
      UndoGameBook = std::move(undoBook);
      undoHistorySize_ = undoSize;
    }
    if (!replayed) break;
  }
  // Reached after a failed move too, so the player's promotion choice survives either way.
  PromoteToPieceType = chosenPromotion;
  return replayed;
}
