/*
 * Keeps one game of chess: the board, the move history, the undo copy, the books and the counts of
 * taken pieces. A position enters through SetUpBoard, which regenerates the moves and then
 * evaluates. A human move is made on the board first, tested for leaving its own king in check,
 * and either rolled back or recorded. After each change of position the piece move lists and
 * attack boards are stale until Regenerate has run, and the queries about valid moves read those
 * lists. Evaluation uses the tables of the search context, which can be shared with a running
 * search.
 */
#include "Engine.h"

#include <algorithm>
#include <bit>

#include "Book.h"
#include "Evaluation.h"
#include "FileIO.h"
#include "LegalMoves.h"
#include "MoveArrays.h"
#include "PieceValidMoves.h"
#include "Search.h"
#include "Zobrist.h"

Engine::Engine() : Engine(StartFen) {}

Engine::Engine(const std::string& fen) : Engine(fen, std::make_shared<SearchContext>()) {}

// The order matters: InitiateEngine prepares the piece motion tables before InitiateBoard
// generates moves from them.
Engine::Engine(const std::string& fen, std::shared_ptr<SearchContext> context) : context_(std::move(context)) {
  InitiateEngine();
  InitiateBoard(fen);
}

// bookUse_ is set in the initializer list because InitiateEngine reads it to decide whether to
// load a book at all.
Engine::Engine(const Board& position, std::shared_ptr<SearchContext> context, OpeningBookUse book)
    : context_(std::move(context)), bookUse_(book) {
  InitiateEngine();
  SetUpBoard(position);
}

// The chosen opponent and the search context stay as they are; depth, time setting, history and
// game record go back to their starting values.
void Engine::NewGame() {
  InitiateEngine();
  InitiateBoard(StartFen);
  ForgetGameBefore();
}

// HistoryStartFEN can be left empty here, because RecordMove fills it again with the first move of
// the next game.
void Engine::ForgetGameBefore() {
  PreviousChessBoard.reset();
  HistoryStartFEN.clear();
  PiecesTakenCount = {};
}

void Engine::InitiateEngine() {
  PlyDepthSearched = 5;
  GameTimeSettings = TimeSettings::Moves40In20Minutes;
  MoveHistory.clear();
  HumanPlayer = ChessPieceColor::White;
  CurrentGameBook.clear();
  PieceMoves::InitiateChessPieceMotion();
  // The book is loaded anew on each call, so a new game also picks up a changed book file.
  if (bookUse_ == OpeningBookUse::Built)
    OpeningBook = Book::LoadOpeningBook();
  else
    OpeningBook.clear();
}

// An empty FEN skips move generation and evaluation, so such a board has no moves until Regenerate
// runs.
void Engine::InitiateBoard(const std::string& fen) {
  if (fen.empty())
    ChessBoard = Board(fen);
  else
    SetUpBoard(Board(fen));
}

void Engine::SetUpBoard(const Board& position) {
  ChessBoard = position;
  Regenerate(ChessBoard);
  Evaluation::EvaluateBoardScore(context_->Tables, ChessBoard);
}

// Clears the attack boards and the attack and defence sums of each piece before generating, so
// that nothing from the former position remains in them.
void Engine::Regenerate(Board& board) {
  board.WhiteAttackBoard.fill(false);
  board.BlackAttackBoard.fill(false);
  // Visits only occupied squares: countr_zero gives the lowest set bit and the step clears it.
  // With bits 2 and 4 set (binary 10100) it visits square 2, leaves 10000, visits square 4 and
  // ends at 0.
  for (std::uint64_t occupied = board.OccupiedSquares(); occupied != 0; occupied &= occupied - 1) {
    Piece& piece = *board.Squares[std::countr_zero(occupied)].Piece;
    piece.AttackedValue = 0;
    piece.DefendedValue = 0;
  }
  PieceValidMoves::GenerateValidMoves(board);
}

// The difficulty is not stored but read back from the depth, so a depth outside the four presets,
// such as 4, reads as Medium.
Engine::Difficulty Engine::GameDifficulty() const {
  switch (PlyDepthSearched.load()) {
    case 3: return Difficulty::Easy;
    case 6: return Difficulty::Hard;
    case 7: return Difficulty::VeryHard;
    default: return Difficulty::Medium;
  }
}

void Engine::GameDifficulty(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      PlyDepthSearched = 3;
      GameTimeSettings = TimeSettings::Moves40In10Minutes;
      break;
    case Difficulty::Medium:
      PlyDepthSearched = 5;
      GameTimeSettings = TimeSettings::Moves40In20Minutes;
      break;
    case Difficulty::Hard:
      PlyDepthSearched = 6;
      GameTimeSettings = TimeSettings::Moves40In60Minutes;
      break;
    case Difficulty::VeryHard:
      PlyDepthSearched = 7;
      GameTimeSettings = TimeSettings::Moves40In90Minutes;
      break;
  }
}

ChessPieceType Engine::GetPieceTypeAt(std::uint8_t boardColumn, std::uint8_t boardRow) const {
  return GetPieceTypeAt(GetBoardIndex(boardColumn, boardRow));
}

ChessPieceType Engine::GetPieceTypeAt(std::uint8_t index) const {
  const auto& piece = ChessBoard.Squares[index].Piece;
  return piece ? piece->PieceType : ChessPieceType::None;
}

ChessPieceColor Engine::GetPieceColorAt(std::uint8_t boardColumn, std::uint8_t boardRow) const {
  return GetPieceColorAt(GetBoardIndex(boardColumn, boardRow));
}

// An empty square also answers White, so ask GetPieceTypeAt first when the square may be empty.
ChessPieceColor Engine::GetPieceColorAt(std::uint8_t index) const {
  const auto& piece = ChessBoard.Squares[index].Piece;
  return piece ? piece->PieceColor : ChessPieceColor::White;
}

bool Engine::GetChessPieceSelected(std::uint8_t boardColumn, std::uint8_t boardRow) const {
  const auto& piece = ChessBoard.Squares[GetBoardIndex(boardColumn, boardRow)].Piece;
  return piece && piece->Selected;
}

// No value means an empty square; an empty list means a piece that cannot move. Each target is
// given as column, then row: square 20 becomes {4, 2}.
std::optional<std::vector<std::array<std::uint8_t, 2>>> Engine::GetValidMoves(std::uint8_t boardColumn,
                                                                              std::uint8_t boardRow) const {
  const auto& piece = ChessBoard.Squares[GetBoardIndex(boardColumn, boardRow)].Piece;
  if (!piece) return std::nullopt;
  std::vector<std::array<std::uint8_t, 2>> moves;
  for (std::uint8_t target : piece->ValidMoves)
    moves.push_back({static_cast<std::uint8_t>(target % 8), static_cast<std::uint8_t>(target / 8)});
  return moves;
}

std::array<std::uint8_t, 2> Engine::GetEnPassantMoves() const {
  return {static_cast<std::uint8_t>(ChessBoard.EnPassantPosition % 8),
          static_cast<std::uint8_t>(ChessBoard.EnPassantPosition / 8)};
}

// Ignored without notice unless the piece belongs to the human and it is the human's turn. That
// holds for clearing a selection too.
void Engine::SetChessPieceSelection(std::uint8_t boardColumn, std::uint8_t boardRow, bool selection) {
  auto& piece = ChessBoard.Squares[GetBoardIndex(boardColumn, boardRow)].Piece;
  if (piece && piece->PieceColor == HumanPlayer && piece->PieceColor == ChessBoard.WhoseMove)
    piece->Selected = selection;
}

// Unlike GetValidMoves, this leaves out moves that are not legal. It works on a copy, so the
// game's board is untouched, and uses the colour of the piece on the square, whichever side is to
// move.
std::vector<std::uint8_t> Engine::LegalTargets(std::uint8_t square) const {
  std::vector<std::uint8_t> targets;
  if (square > 63 || !ChessBoard.Squares[square].Piece) return targets;
  Board position(ChessBoard);
  Regenerate(position);
  ForEachLegalMove(position, position.Squares[square].Piece->PieceColor,
                   [&](std::uint8_t src, std::uint8_t dst, const Board&) {
                     if (src == square) targets.push_back(dst);
                   });
  std::sort(targets.begin(), targets.end());
  return targets;
}

// Reads the piece's generated list only. A move that leaves the mover's own king in check can
// still pass here; MovePiece refuses it afterwards.
bool Engine::IsValidMove(std::uint8_t srcPosition, std::uint8_t dstPosition) const {
  if (srcPosition > 63 || dstPosition > 63) return false;
  const auto& piece = ChessBoard.Squares[srcPosition].Piece;
  return piece && !piece->ValidMoves.IsNull() && piece->ValidMoves.Contains(dstPosition);
}

bool Engine::IsValidMove(std::uint8_t sourceColumn, std::uint8_t sourceRow, std::uint8_t destinationColumn,
                         std::uint8_t destinationRow) const {
  // Tested before the conversion, because a single index no longer shows which coordinate was out
  // of range.
  if (sourceColumn > 7 || sourceRow > 7 || destinationColumn > 7 || destinationRow > 7) return false;
  return IsValidMove(GetBoardIndex(sourceColumn, sourceRow), GetBoardIndex(destinationColumn, destinationRow));
}

bool Engine::MovePiece(std::uint8_t sourceColumn, std::uint8_t sourceRow, std::uint8_t destinationColumn,
                       std::uint8_t destinationRow) {
  return MovePiece(GetBoardIndex(sourceColumn, sourceRow), GetBoardIndex(destinationColumn, destinationRow));
}

// The source square must hold a piece, and the target is not compared with its valid moves:
// callers ask IsValidMove first. False means that the move would leave the mover's king in check.
bool Engine::MovePiece(std::uint8_t srcPosition, std::uint8_t dstPosition) {
  // Read now, because after the move the piece is no longer on its source square and the check
  // test below needs its colour.
  const ChessPieceColor mover = ChessBoard.Squares[srcPosition].Piece->PieceColor;
  // The copies for undo replace the last ones only once the move stands: a
  // refused move leaves the position as it was.
  Board before(ChessBoard);

  Board::MovePiece(ChessBoard, srcPosition, dstPosition, PromoteToPieceType);
  // Before regenerating: the disambiguation reads the other pieces' moves of the position before.
  ChessBoard.LastMove->GeneratePGNString(ChessBoard);
  Regenerate(ChessBoard);
  Evaluation::EvaluateBoardScore(context_->Tables, ChessBoard);

  if (mover == ChessPieceColor::Black ? ChessBoard.BlackCheck : ChessBoard.WhiteCheck) {
    ChessBoard = std::move(before);
    Regenerate(ChessBoard);
    return false;
  }

  // From here on the move stands. The undo copy must be in place before RecordMove and
  // SaveCurrentGameMove, which both read it.
  PreviousChessBoard.emplace(std::move(before));
  RecordMove(*ChessBoard.LastMove);
  FileIO::SaveCurrentGameMove(ChessBoard, *PreviousChessBoard, CurrentGameBook, *ChessBoard.LastMove);
  CheckForMate(ChessBoard.WhoseMove, ChessBoard);
  PieceTakenAdd(*ChessBoard.LastMove);
  MarkCheckOrMate();
  return true;
}

void Engine::RecordMove(const MoveContent& move) {
  // The history begins at the position before its first move, which is in PreviousChessBoard by
  // now.
  if (MoveHistory.empty()) HistoryStartFEN = Board::Fen(false, *PreviousChessBoard);
  MoveHistory.push_back(move);
}

// The "+" or "#" goes on the main board's last move and on its entry in the history.
void Engine::MarkCheckOrMate() {
  // Mate is tested first, since a mated side is in check too and would otherwise get a "+".
  // Stalemate without check gets no mark.
  const char* mark = ChessBoard.WhiteMate || ChessBoard.BlackMate     ? "#"
                     : ChessBoard.WhiteCheck || ChessBoard.BlackCheck ? "+"
                                                                      : nullptr;
  if (mark == nullptr) return;
  ChessBoard.LastMove->PgnMove += mark;
  MoveHistory.back().PgnMove = ChessBoard.LastMove->PgnMove;
}

// The same draw conditions as IsTie, plus mate for either side. CheckForMate must have run on the
// position, as the mate and stalemate flags are only read here.
bool Engine::IsGameOver() const {
  return ChessBoard.StaleMate || ChessBoard.WhiteMate || ChessBoard.BlackMate || ChessBoard.FiftyMove >= 50 ||
         ChessBoard.RepeatedMove > 2 || ChessBoard.InsufficientMaterial;
}

bool Engine::IsTie() const {
  return ChessBoard.StaleMate || ChessBoard.FiftyMove >= 50 || ChessBoard.RepeatedMove > 2 ||
         ChessBoard.InsufficientMaterial;
}

// Despite the name, true for stalemate too. The findings are stored in the board passed in, where
// IsGameOver and MarkCheckOrMate look for them.
bool Engine::CheckForMate(ChessPieceColor whosTurn, Board& board) {
  Search::SearchForMate(whosTurn, board, board.BlackMate, board.WhiteMate, board.StaleMate);
  return board.BlackMate || board.WhiteMate || board.StaleMate;
}

void Engine::GenerateValidMoves() { Regenerate(ChessBoard); }

std::int32_t Engine::EvaluateBoardScore() {
  Evaluation::EvaluateBoardScore(context_->Tables, ChessBoard);
  return ChessBoard.Score;
}

// Places a copy, so the caller keeps its own piece. Moves and score are not refreshed here; call
// GenerateValidMoves once the pieces are set.
void Engine::SetChessPiece(const Piece& piece, std::uint8_t index) {
  ChessBoard.PlacePiece(index, Piece::NewBoardCopy(piece));
}

// Also switches bookUse_, so an engine made without a book keeps loading one in later new games.
// The result is true whether the book came from the file or is the built-in one.
bool Engine::LoadOpeningBook() {
  OpeningBook = Book::LoadOpeningBook();
  bookUse_ = OpeningBookUse::Built;
  return true;
}

std::int32_t Engine::ValidateOpeningBook() { return Book::ValidateOpeningBook(OpeningBook); }

// Finds the piece that a move in notation refers to. A forceCol or forceRow of -1 means that the
// notation named no column or row.
std::uint8_t Engine::FindSourcePositon(ChessPieceType chessPieceType, ChessPieceColor chessPieceColor,
                                       std::uint8_t dstPosition, bool capture, int forceCol, int forceRow) const {
  auto holdsOwnPawn = [&](int square) {
    const auto& piece = ChessBoard.Squares[square].Piece;
    return piece && piece->PieceType == ChessPieceType::Pawn && piece->PieceColor == chessPieceColor &&
           (forceCol == -1 || square % 8 == forceCol);
  };
  // An en-passant target square is empty, so the capture test in the general loop would reject it.
  // The source is worked out instead: for target 20 a white pawn stands on 27 or 29, and a
  // forceCol of 5 picks 29. For black the offsets are subtracted.
  if (chessPieceType == ChessPieceType::Pawn && dstPosition == ChessBoard.EnPassantPosition) {
    if (chessPieceColor == ChessPieceColor::White) {
      for (int from : {dstPosition + 7, dstPosition + 9})
        if (from <= 63 && holdsOwnPawn(from)) return static_cast<std::uint8_t>(from);
    } else {
      // The lower bound keeps the subtraction from giving a negative square index.
      if (dstPosition >= 7 && holdsOwnPawn(dstPosition - 7)) return static_cast<std::uint8_t>(dstPosition - 7);
      if (dstPosition >= 9 && holdsOwnPawn(dstPosition - 9)) return static_cast<std::uint8_t>(dstPosition - 9);
    }
  }
  for (int s = 0; s < 64; ++s) {
    const auto& piece = ChessBoard.Squares[s].Piece;
    if (!piece || piece->PieceType != chessPieceType || piece->PieceColor != chessPieceColor) continue;
    if (piece->ValidMoves.IsNull() || !piece->ValidMoves.Contains(dstPosition)) continue;
    if ((forceCol != -1 && s % 8 != forceCol) || (forceRow != -1 && s / 8 != forceRow)) continue;
    if (capture) {
      const auto& target = ChessBoard.Squares[dstPosition].Piece;
      if (!target || target->PieceColor == chessPieceColor) continue;
    }
    return static_cast<std::uint8_t>(s);
  }
  return 0;
}

// The first entry that matches decides, and only its first move is played. bestMove is left alone
// when nothing matches.
bool Engine::FindPlayBookMove(MoveContent& bestMove, const Board& chessBoard,
                              std::span<const OpeningMove> openingBook) {
  const std::string key = Board::Fen(true, chessBoard);
  for (const OpeningMove& entry : openingBook) {
    // A substring test, so that a six-field FEN in a book file still matches.
    if (entry.Moves.empty() || entry.StartingFEN.find(key) == std::string::npos) continue;
    bestMove = entry.Moves.front();
    return true;
  }
  return false;
}

// The colour is that of the piece taken, not of the side that took it: a white queen captured by
// black counts in WhiteQueen. The pointer leads into PiecesTakenCount, so the caller changes the
// count in place.
std::int32_t* Engine::TakenCounter(const MoveContent& move) {
  const bool white = move.TakenPiece.PieceColor == ChessPieceColor::White;
  PiecesTaken& taken = PiecesTakenCount;
  switch (move.TakenPiece.PieceType) {
    case ChessPieceType::Queen: return white ? &taken.WhiteQueen : &taken.BlackQueen;
    case ChessPieceType::Rook: return white ? &taken.WhiteRook : &taken.BlackRook;
    case ChessPieceType::Bishop: return white ? &taken.WhiteBishop : &taken.BlackBishop;
    case ChessPieceType::Knight: return white ? &taken.WhiteKnight : &taken.BlackKnight;
    case ChessPieceType::Pawn: return white ? &taken.WhitePawn : &taken.BlackPawn;
    default: return nullptr;  // nothing taken; a king is never taken
  }
}

void Engine::PieceTakenAdd(const MoveContent& lastMove) {
  if (std::int32_t* counter = TakenCounter(lastMove)) ++*counter;
}

Test::PerformanceResult Engine::RunPerformanceTest() { return Test::RunPerfTest(context_->Tables, 5, ChessBoard); }
