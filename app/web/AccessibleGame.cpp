/*
 * Compares the chess board on screen with what was last reported, once per call, and returns the
 * board's JSON if its text changed, plus the sentences for what is new. update looks for a running
 * game first, and otherwise passes a puzzle that has a board to puzzleUpdate. Both draw on
 * boardJson and share the remembered engine, move count, selection and message, so a change of
 * engine resets most of that memory. Sentences are added in the order they are to be heard.
 */
#include "AccessibleGame.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "BoardQuestions.h"
#include "GamePlay.h"
#include "MoveWords.h"
#include "PuzzleScreen.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/backends/web/JsonText.h"

namespace {

// Squares count from a8 at 0 to h1 at 63: 52 is column 4 of row 6, so e2.
std::string squareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }

bool open(const host::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

std::string turnInWords(const Engine& engine) {
  std::string text = engine.WhoseMove() == ChessPieceColor::White ? "White's turn" : "Black's turn";
  if (engine.GetWhiteCheck() || engine.GetBlackCheck()) text += ", check";
  return text;
}

// The board's squares where they are drawn, in CSS pixels, rows from the top of the screen.
std::string boardJson(host::Host& game, const Engine& engine, int selected, bool hidden, float pixelRatio) {
  host::Camera* camera = game.activeCamera();
  if (camera == nullptr) return "null";
  host::Vec2 screen{static_cast<float>(game.screenWidth()), static_cast<float>(game.screenHeight())};
  std::vector<host::Vec2> at(64);
  for (int i = 0; i < 64; ++i) {
    // The square objects are named 0 to 63. If one is missing the whole board is null, not a grid
    // with gaps.
    host::GameObject* square = game.scene().find(std::to_string(i));
    if (square == nullptr) return "null";
    at[static_cast<std::size_t>(i)] = camera->worldToScreenPoint(square->worldPosition(), screen);
  }
  // Seen from Black's side, a1 is drawn above a8 and h1 leftmost.
  bool flipped = at[56].y < at[0].y;
  std::string json = std::string("{\"flipped\":") + (flipped ? "true" : "false") +
                     ",\"selected\":" + (selected >= 0 ? host::json::Text(squareName(selected)) : "null") +
                     ",\"hidden\":" + (hidden ? "true" : "false") + ",\"squares\":[";
  int from = -1, to = -1, checked = -1;
  if (const auto& history = engine.GetMoveHistory(); !history.empty()) {
    from = history.back().MovingPiecePrimary.SrcPosition;
    to = history.back().MovingPiecePrimary.DstPosition;
  }
  const Board& position = engine.GetBoard();
  if (position.WhiteCheck || position.BlackCheck) {
    ChessPieceColor side = position.WhiteCheck ? ChessPieceColor::White : ChessPieceColor::Black;
    for (std::uint8_t i = 0; i < 64; ++i) {
      if (engine.GetPieceTypeAt(i) == ChessPieceType::King && engine.GetPieceColorAt(i) == side) checked = i;
    }
  }
  for (int shownRow = 0; shownRow < 8; ++shownRow) {
    for (int shownColumn = 0; shownColumn < 8; ++shownColumn) {
      // Squares are written in the order they are seen, top left first: from Black's side that is
      // row 7, column 7, index 63, h1.
      int row = flipped ? 7 - shownRow : shownRow, column = flipped ? 7 - shownColumn : shownColumn;
      int i = column + row * 8;
      auto index = static_cast<std::uint8_t>(i);
      std::string name = squareName(i) + ", ";
      ChessPieceType type = engine.GetPieceTypeAt(index);
      if (type == ChessPieceType::None) {
        name += "empty";
      } else {
        name += engine.GetPieceColorAt(index) == ChessPieceColor::White ? "white " : "black ";
        name += PieceWord(type);
      }
      if (i == checked) name += ", in check";
      if (i == from || i == to) name += ", last move";
      if (i == selected) name += ", selected";
      // A square's size is the distance to its neighbours on the screen.
      host::Vec2 c = at[static_cast<std::size_t>(i)];
      // The last column and the last row measure to the square before them. hypot keeps the length
      // positive whichever way the neighbour lies.
      host::Vec2 across = at[static_cast<std::size_t>(column < 7 ? i + 1 : i - 1)];
      host::Vec2 down = at[static_cast<std::size_t>(row < 7 ? i + 8 : i - 8)];
      float w = std::hypot(across.x - c.x, across.y - c.y), h = std::hypot(down.x - c.x, down.y - c.y);
      json += (i == (flipped ? 63 : 0) ? "" : ",");
      // The projected point is taken as the square's middle, so half its size comes off to reach
      // the top left corner. A middle at 300 with a width of 80 and a ratio of 2 gives x 130 and w
      // 40.
      json += "{\"sq\":" + host::json::Text(squareName(i)) + ",\"name\":" + host::json::Text(name) +
              ",\"x\":" + host::json::Number((c.x - w / 2) / pixelRatio) +
              ",\"y\":" + host::json::Number((c.y - h / 2) / pixelRatio) +
              ",\"w\":" + host::json::Number(w / pixelRatio) + ",\"h\":" + host::json::Number(h / pixelRatio) + "}";
    }
  }
  return json + "]}";
}

}  // namespace

AccessibleGame::Update AccessibleGame::update(host::Host& game, float pixelRatio) {
  Update out;
  host::GameObject* controller = game.scene().find("GamePlay");
  GamePlay* play = controller != nullptr ? controller->getComponent<GamePlay>() : nullptr;
  if (play == nullptr || !play->engine()) {
    host::GameObject* puzzles = game.scene().find("Puzzles");
    PuzzleScreen* puzzle = puzzles != nullptr ? puzzles->getComponent<PuzzleScreen>() : nullptr;
    if (puzzle != nullptr && puzzle->Board() != nullptr) return puzzleUpdate(game, *puzzle, pixelRatio);
    // Without a board, null goes out once. Forgetting the engine makes the next game count as new
    // even if it is created at the same address.
    if (board_ != "null") out.board = board_ = "null";
    engine_ = nullptr;
    return out;
  }
  std::string board = boardJson(game, *play->engine(), play->SelectedSquare(), play->PanelOpen(), pixelRatio);
  // The text holds places as well as pieces, so a resized screen or a turned board is sent too.
  if (board != board_) out.board = board_ = board;
  const Engine& engine = *play->engine();
  std::vector<std::string>& said = out.announced;
  std::size_t moves = engine.GetMoveHistory().size();
  if (engine_ != &engine) {  // a new or continued game: its moves so far are not news
    engine_ = &engine;
    moves_ = moves;
    thinking_ = promoting_ = false;
    // A game already over when first seen counts as ended, so its end is not announced.
    ended_ = play->GameOver();
    // Emptied so that this game's message is said even when it equals the last one of the game
    // before.
    lastStatus_.clear();
  }
  // A move whose PgnMove is still empty leaves moves_ unchanged, so it is spoken in a later frame,
  // once the text is there.
  if (moves > moves_ && !engine.GetMoveHistory().back().PgnMove.empty()) {
    // The mover is the side not to move now.
    bool white = engine.WhoseMove() == ChessPieceColor::Black;
    bool mate = engine.GetWhiteMate() || engine.GetBlackMate();
    bool check = engine.GetWhiteCheck() || engine.GetBlackCheck();
    said.push_back(MoveInWords(white, engine.GetMoveHistory().back().PgnMove, check, mate));
    moves_ = moves;
  } else if (moves < moves_) {
    said.push_back("Move taken back, " + turnInWords(engine));
    moves_ = moves;
  }
  int selected = play->SelectedSquare();
  // Letting go of a piece stores -1 in silence, so picking up the same one again is news.
  if (selected != selected_ && selected >= 0) said.push_back(PieceTargetsInWords(engine, selected));
  selected_ = selected;
  bool thinking = play->ComputerThinking();
  if (thinking && !thinking_) said.push_back("Thinking");
  thinking_ = thinking;
  bool promoting = open(play->SceneContent().PromoteImage);
  if (promoting && !promoting_) said.push_back("Promote to: queen, rook, bishop or knight");
  promoting_ = promoting;
  if (play->Message() != lastStatus_) {
    // An empty message is stored too, though not said, which lets the same text be spoken again
    // after it.
    lastStatus_ = play->Message();
    // The status line's messages ("3D Mode", "Sound Off"); a continued game says whose turn it is.
    if (lastStatus_ == "Game Loaded") {
      said.push_back("Game Loaded, " + turnInWords(engine));
    } else if (!lastStatus_.empty()) {
      said.push_back(lastStatus_);
    }
  }
  bool ended = play->GameOver();
  if (ended && !ended_ && play->SceneContent().EndText != nullptr) said.push_back(play->SceneContent().EndText->text);
  ended_ = ended;
  return out;
}

// The caller has checked that Board() is not null. thinking_ and ended_ are left alone here, as
// update sets them afresh when a game's engine takes over.
AccessibleGame::Update AccessibleGame::puzzleUpdate(host::Host& game, const PuzzleScreen& puzzle, float pixelRatio) {
  Update out;
  const Engine& engine = *puzzle.Board();
  std::string board = boardJson(game, engine, puzzle.SelectedSquare(), puzzle.PanelOpen(), pixelRatio);
  if (board != board_) out.board = board_ = board;
  std::vector<std::string>& said = out.announced;
  const std::size_t moves = engine.GetMoveHistory().size();
  if (engine_ != &engine) {  // a new puzzle: its position is read from the board
    engine_ = &engine;
    moves_ = moves;
    promoting_ = false;
    lastStatus_.clear();
  }
  if (moves > moves_) {
    const bool white = engine.WhoseMove() == ChessPieceColor::Black;
    const bool mate = engine.GetWhiteMate() || engine.GetBlackMate();
    const bool check = engine.GetWhiteCheck() || engine.GetBlackCheck();
    said.push_back(MoveInWords(white, engine.GetMoveHistory().back().PgnMove, check, mate));
  }
  // A shorter history lowers the count without a word, so the next move is news again.
  moves_ = moves;
  const int selected = puzzle.SelectedSquare();
  if (selected != selected_ && selected >= 0) said.push_back(PieceTargetsInWords(engine, selected));
  selected_ = selected;
  const bool promoting = puzzle.PanelOpen();
  if (promoting && !promoting_) said.push_back("Promote to: queen, rook, bishop or knight");
  promoting_ = promoting;
  if (puzzle.Message() != lastStatus_) {
    lastStatus_ = puzzle.Message();
    if (!lastStatus_.empty()) said.push_back(lastStatus_);
  }
  return out;
}
