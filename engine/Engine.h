#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Board.h"
#include "ComputerSearch.h"
#include "OpeningMove.h"
#include "Opponent.h"
#include "PerformanceTest.h"
#include "PgnReader.h"
#include "PiecesTaken.h"
#include "SearchContext.h"

// The one object through which the rest of the system plays a game: the main
// board and the copies kept for taking moves back, the move history, the
// opening book and the record of the game, captured pieces, the side the
// human plays and the search depth.
//
// Threads: one thread plays the game; nothing here takes a lock. The
// computer's move may be searched on another thread: PrepareComputerMove
// copies what the search reads, the search runs anywhere and hands back its
// result, and the game's thread plays it (PlayComputerMove). While a search
// runs, the game's thread makes no move (the search context is the search's)
// and may read Progress.
class Engine {
 public:
  enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };
  enum class TimeSettings : std::int32_t {
    Moves40In5Minutes = 0,
    Moves40In10Minutes = 1,
    Moves40In20Minutes = 2,
    Moves40In30Minutes = 3,
    Moves40In40Minutes = 4,
    Moves40In60Minutes = 5,
    Moves40In90Minutes = 6,
  };

  // Whether an engine has its opening book: one that never plays from a book
  // (chess-uci's OwnBook off) has no use for building it.
  enum class OpeningBookUse { Built, None };

  static constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

  std::string pvLine;
  ChessPieceType PromoteToPieceType = ChessPieceType::Queen;
  PiecesTaken PiecesTakenCount;
  std::atomic<ChessPieceColor> HumanPlayer{ChessPieceColor::White};
  // A computer's move is under way: AiPonderMove's whole run, or a search
  // prepared here and running elsewhere until its game plays or drops it.
  std::atomic<bool> Thinking{false};
  std::atomic<bool> TrainingMode{false};  // two humans; the engine never reads it
  std::int32_t NodesSearched = 0;
  std::int32_t NodesQuiessence = 0;
  std::atomic<std::uint8_t> PlyDepthSearched{5};
  std::uint8_t PlyDepthReached = 0;
  std::uint8_t RootMovesSearched = 0;
  std::atomic<TimeSettings> GameTimeSettings{TimeSettings::Moves40In20Minutes};
  // At most this deep for the computer's searched moves, a ladder level's
  // too (0: their own depth): a clock running short.
  std::atomic<std::uint8_t> DepthLimit{0};
  // The full FEN of the position before the first move of MoveHistory (the
  // game text names it when the game did not start from the initial position).
  std::string HistoryStartFEN;

  Engine();
  // Continues from a position; an empty text gives an empty board without moves.
  explicit Engine(const std::string& fen);
  // Searches with a context shared on purpose, for callers that play one
  // engine after another and want the tables and killers carried over, as
  // one game would: only one of them may search or be built at a time.
  Engine(const std::string& fen, std::shared_ptr<SearchContext> context);
  // Continues from a position already read (ReadFen), with a context as above.
  Engine(const Board& position, std::shared_ptr<SearchContext> context, OpeningBookUse book = OpeningBookUse::Built);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void NewGame();
  void InitiateBoard(const std::string& fen);

  std::string FEN() const { return Board::Fen(false, ChessBoard); }
  // The main board.
  const Board& GetBoard() const { return ChessBoard; }
  const std::vector<OpeningMove>& GetOpeningBook() const { return OpeningBook; }
  // LoadOpeningBook and ClearOpeningBook change it; NewGame builds the book
  // again only for an engine that has one.
  OpeningBookUse BookUse() const { return bookUse_; }
  void ClearOpeningBook() {
    OpeningBook.clear();
    bookUse_ = OpeningBookUse::None;
  }
  // The record of the game's moves, one entry per move (the repetitions' memory).
  const std::vector<OpeningMove>& GetGameRecord() const { return CurrentGameBook; }
  void SetGameRecord(std::vector<OpeningMove> record) { CurrentGameBook = std::move(record); }
  std::string HashTableComposition() const { return context_->Tables.ToString(); }
  std::int32_t HashTableNodesFound() const { return context_->Tables.NodesFound(); }
  // The engine's own search state: only the thread that runs the search (or,
  // between searches, any one thread) may use it; Progress reads it from any.
  SearchContext& Context() { return *context_; }
  const std::shared_ptr<SearchContext>& SharedContext() const { return context_; }
  // Percent of the root moves the current search has reached.
  std::int32_t Progress() const { return context_->progress.load(); }
  const std::optional<MoveContent>& LastMove() const { return ChessBoard.LastMove; }
  Difficulty GameDifficulty() const;
  void GameDifficulty(Difficulty difficulty);
  ChessPieceColor WhoseMove() const { return ChessBoard.WhoseMove; }
  void WhoseMove(ChessPieceColor color) { ChessBoard.WhoseMove = color; }
  bool StaleMate() const { return ChessBoard.StaleMate; }
  void StaleMate(bool value) { ChessBoard.StaleMate = value; }
  bool RepeatedMove() const { return ChessBoard.RepeatedMove > 2; }
  const std::string& PvLine() const { return pvLine; }
  bool FiftyMove() const { return ChessBoard.FiftyMove >= 50; }
  bool InsufficientMaterial() const { return ChessBoard.InsufficientMaterial; }

  static std::uint8_t GetBoardIndex(std::uint8_t boardColumn, std::uint8_t boardRow) {
    return static_cast<std::uint8_t>(boardColumn + boardRow * 8);
  }
  ChessPieceType GetPieceTypeAt(std::uint8_t boardColumn, std::uint8_t boardRow) const;
  ChessPieceType GetPieceTypeAt(std::uint8_t index) const;
  ChessPieceColor GetPieceColorAt(std::uint8_t boardColumn, std::uint8_t boardRow) const;
  ChessPieceColor GetPieceColorAt(std::uint8_t index) const;
  bool GetChessPieceSelected(std::uint8_t boardColumn, std::uint8_t boardRow) const;
  // { column, row } of each target, most recently pushed first; nothing for an empty square.
  std::optional<std::vector<std::array<std::uint8_t, 2>>> GetValidMoves(std::uint8_t boardColumn,
                                                                        std::uint8_t boardRow) const;
  std::array<std::uint8_t, 2> GetEnPassantMoves() const;
  bool GetBlackMate() const { return ChessBoard.BlackMate; }
  bool GetWhiteMate() const { return ChessBoard.WhiteMate; }
  bool GetBlackCheck() const { return ChessBoard.BlackCheck; }
  bool GetWhiteCheck() const { return ChessBoard.WhiteCheck; }
  std::uint8_t GetRepeatedMove() const { return ChessBoard.RepeatedMove; }
  std::uint8_t GetFiftyMoveCount() const { return ChessBoard.FiftyMove; }
  std::int32_t GetScore() const { return ChessBoard.Score; }
  const std::vector<MoveContent>& GetMoveHistory() const { return MoveHistory; }

  // Marks a piece of the human's colour when it is also that side's turn.
  void SetChessPieceSelection(std::uint8_t boardColumn, std::uint8_t boardRow, bool selection);

  // The squares the piece on `square` may move to under the full legality
  // test, the one MovePiece applies (its own king not left attacked), in
  // square order; nothing for an empty square.
  std::vector<std::uint8_t> LegalTargets(std::uint8_t square) const;

  // Exactly the valid moves of the piece on the source square.
  bool IsValidMove(std::uint8_t srcPosition, std::uint8_t dstPosition) const;
  bool IsValidMove(std::uint8_t sourceColumn, std::uint8_t sourceRow, std::uint8_t destinationColumn,
                   std::uint8_t destinationRow) const;

  // The human's move, which the caller has validated with IsValidMove. False,
  // and the position unchanged, when it would leave the mover's king attacked.
  bool MovePiece(std::uint8_t srcPosition, std::uint8_t dstPosition);
  bool MovePiece(std::uint8_t sourceColumn, std::uint8_t sourceRow, std::uint8_t destinationColumn,
                 std::uint8_t destinationRow);
  // Takes back the human's last move and the computer's replies after it
  // (with two players, the last move), as often as there are such moves, by
  // playing the game again without them (TakeBack).
  void Undo() { TakeBack(MovesToUndo()); }
  std::size_t MovesToUndo() const;
  // The game played again from its start without its last `moves` moves,
  // each with its bookkeeping: the game text, the record with its repetition
  // counts, the fifty-move count, the captures. False when it cannot be.
  bool TakeBack(std::size_t moves);
  // The computer's move, searched and played on this thread.
  void AiPonderMove();
  // The same in three steps, for a search on another thread: the mate test
  // on the main board and the book's or the game record's move here, or
  // copies of what the search reads; the search (ComputerSearch::Run) runs
  // anywhere; its result played here with a move's bookkeeping, the counters
  // and the line taken from it. False, and nothing played, for no move.
  ComputerSearch PrepareComputerMove();
  bool PlayComputerMove(const ComputerMoveResult& result);
  // The move the computer would play in position (the main board's position
  // or a copy of it, with its moves generated and a legal move), without
  // playing it: the book's or the game record's while no draw rule is near,
  // else the opponent level's choice, else searched PlyDepthSearched deep.
  // Adds to the node counters; uses the engine's search context.
  MoveContent ChooseComputerMove(Board& position);
  // The book's or the game record's move for position while no draw rule is near.
  std::optional<MoveContent> BookMove(const Board& position) const;
  // The plain search's move in position (as for ChooseComputerMove), depth
  // plies deep, a return to a position the game record holds twice scored as
  // a draw. Adds to nodes and quiescence; uses the engine's search context,
  // whose `stop` ends it early (then as Search::IterativeSearch says).
  MoveContent SearchPosition(Board& position, std::uint8_t depth, std::int32_t& nodes, std::int32_t& quiescence);
  // Whether the computer declines to move in position (with its moves
  // generated): the side to move is mated or stalemated, or a draw rule holds.
  static bool DeclinesToMove(const Board& position);

  // A running computer's move may be cut short from any thread with the
  // context's `stop` (a clock about to fall): it then plays the best move
  // searched whole, or the first in the static order. AiPonderMove clears it
  // as it starts.

  // The ladder: from now on the computer's searched moves are those of level
  // 1 .. Opponent::LevelCount, its weaker choices drawn from seed; 0 (or any
  // other number) gives the plain search of PlyDepthSearched back. Not while
  // the computer thinks.
  void SetOpponentLevel(int level, std::uint64_t seed);
  // From now on the strong search plays every searched move, within this
  // many nodes (a hint's budget), until the next SetOpponentLevel.
  void SetStrongSearch(std::int32_t nodes);
  // The level playing, or nullptr for the plain search.
  const OpponentLevel* GetOpponentLevel() const { return opponent_ ? &opponent_->Level() : nullptr; }

  bool IsGameOver() const;
  bool IsTie() const;
  // Runs the mate test for whosTurn on the board; true when it is mated or the game is drawn.
  static bool CheckForMate(ChessPieceColor whosTurn, Board& board);
  // The same for the side to move on the main board.
  bool CheckForMate() { return CheckForMate(ChessBoard.WhoseMove, ChessBoard); }
  // Whether Undo has a human move to take back.
  bool CanUndo() const { return MovesToUndo() > 0; }
  void GenerateValidMoves();
  // Regenerates a board's moves from fresh attack boards and zero attacked and
  // defended sums, as every regeneration of the main board does: the generator
  // only adds to them.
  static void Regenerate(Board& board);
  std::int32_t EvaluateBoardScore();

  // A new copy of the piece on the main board (the board's key does not change).
  void SetChessPiece(const Piece& piece, std::uint8_t index);

  // The game for storing: the full FEN its moves start from, and the moves as
  // coordinate text ("e2e4 e7e5 e7e8q"), oldest first.
  std::string GameStartFEN() const;
  std::string GameMoves() const;
  // Plays a stored game again from startFen, each move with the bookkeeping it
  // had when it was made: the game text, the record with its repetition count,
  // the draws and the captures end as they were. Keeps the book and the settings.
  // False, with the engine holding the moves up to the one refused, when
  // startFen cannot be played from or a move is not a legal one.
  bool ReplayGame(const std::string& startFen, const std::string& moves);

  bool LoadOpeningBook();
  std::int32_t ValidateOpeningBook();
  // The game as a PGN file, written atomically: the tags given (Date, White,
  // Black and Result filled in when they are missing; the result from the
  // board when no tag gives one), its start when it is not the initial
  // position, and its moves. False and the reason when it cannot be written.
  bool SaveGame(const std::string& filePath, const std::vector<PgnTag>& tags = {}, std::string* problem = nullptr);
  // The text SaveGame writes.
  std::string GameText(const std::vector<PgnTag>& tags = {});
  // The first game of a PGN file becomes this engine's game: its start and its
  // moves, played with their bookkeeping as ReplayGame plays them (set
  // HumanPlayer and TrainingMode first). False and the reason, and the game
  // as it was, when the file or its first game cannot be read or played;
  // else tags gets the game's tags, its Result the move text's.
  bool LoadGame(const std::string& filePath, std::string* problem = nullptr, std::vector<PgnTag>* tags = nullptr);
  // The same for a game already read (a pasted text, a kept game).
  bool LoadGame(const PgnGame& game, std::string* problem = nullptr);

  // The square from which a piece of this kind and colour reaches dstPosition
  // on the main board, for a move in short algebraic form; forceCol and
  // forceRow are 0..7 or -1. 0 when none does.
  std::uint8_t FindSourcePositon(ChessPieceType chessPieceType, ChessPieceColor chessPieceColor,
                                 std::uint8_t dstPosition, bool capture, int forceCol, int forceRow) const;

  // Looks the position up in a book (the opening book or the game record):
  // the first entry whose StartingFEN contains the board's short FEN gives
  // its first move. Without a match bestMove is left unchanged and the result
  // is false. Entries without moves are never a match.
  static bool FindPlayBookMove(MoveContent& bestMove, const Board& chessBoard,
                               std::span<const OpeningMove> openingBook);

  Test::PerformanceResult RunPerformanceTest();

 private:
  std::vector<OpeningMove> CurrentGameBook;  // one entry per move made
  Board ChessBoard;
  std::optional<Board> PreviousChessBoard;  // before the last move, either side's
  std::vector<MoveContent> MoveHistory;     // oldest first; the top of the stack is the back
  std::vector<OpeningMove> OpeningBook;

  void InitiateEngine();
  // The main board from a position read, its moves generated and scored.
  void SetUpBoard(const Board& position);
  // Nothing of the game before may be taken back into the next one, nor counted in it.
  void ForgetGameBefore();
  void RecordMove(const MoveContent& move);
  std::int32_t* TakenCounter(const MoveContent& move);
  void PieceTakenAdd(const MoveContent& lastMove);
  void MarkCheckOrMate();

  std::optional<Opponent> opponent_;
  std::shared_ptr<SearchContext> context_;
  OpeningBookUse bookUse_ = OpeningBookUse::Built;
};
