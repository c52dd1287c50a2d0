#include "AccessibleGame.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#include "GamePlay.h"
#include "LegalMoves.h"
#include "host/Camera.h"
#include "host/Host.h"

namespace {

std::string squareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }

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

const char* pieceWord(ChessPieceType type) {
  switch (type) {
    case ChessPieceType::King: return "king";
    case ChessPieceType::Queen: return "queen";
    case ChessPieceType::Rook: return "rook";
    case ChessPieceType::Bishop: return "bishop";
    case ChessPieceType::Knight: return "knight";
    default: return "pawn";
  }
}

std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + '"';
}

bool open(const host::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

std::string turnInWords(Engine& engine) {
  std::string text = engine.WhoseMove() == ChessPieceColor::White ? "White's turn" : "Black's turn";
  if (engine.GetWhiteCheck() || engine.GetBlackCheck()) text += ", check";
  return text;
}

// The board's squares where they are drawn, in CSS pixels, rows from the top of the screen.
std::string boardJson(host::Host& game, GamePlay& play, float pixelRatio) {
  host::Camera* camera = game.activeCamera();
  if (camera == nullptr) return "null";
  host::Vec2 screen{static_cast<float>(game.screenWidth()), static_cast<float>(game.screenHeight())};
  std::vector<host::Vec2> at(64);
  for (int i = 0; i < 64; ++i) {
    host::GameObject* square = game.scene().find(std::to_string(i));
    if (square == nullptr) return "null";
    at[static_cast<std::size_t>(i)] = camera->worldToScreenPoint(square->worldPosition(), screen);
  }
  // Seen from Black's side, a1 is drawn above a8 and h1 leftmost.
  bool flipped = at[56].y < at[0].y;
  int selected = play.CurrentSource.Selected ? play.CurrentSource.Column + play.CurrentSource.Row * 8 : -1;
  std::string json = std::string("{\"flipped\":") + (flipped ? "true" : "false") +
                     ",\"hidden\":" + (play.PanelOpen() ? "true" : "false") + ",\"squares\":[";
  std::lock_guard lock(play.engine->BoardMutex);
  for (int shownRow = 0; shownRow < 8; ++shownRow) {
    for (int shownColumn = 0; shownColumn < 8; ++shownColumn) {
      int row = flipped ? 7 - shownRow : shownRow, column = flipped ? 7 - shownColumn : shownColumn;
      int i = column + row * 8;
      auto index = static_cast<std::uint8_t>(i);
      std::string name = squareName(i) + ", ";
      ChessPieceType type = play.engine->GetPieceTypeAt(index);
      if (type == ChessPieceType::None) {
        name += "empty";
      } else {
        name += play.engine->GetPieceColorAt(index) == ChessPieceColor::White ? "white " : "black ";
        name += pieceWord(type);
      }
      if (i == selected) name += ", selected";
      // A square's size is the distance to its neighbours on the screen.
      host::Vec2 c = at[static_cast<std::size_t>(i)];
      host::Vec2 across = at[static_cast<std::size_t>(column < 7 ? i + 1 : i - 1)];
      host::Vec2 down = at[static_cast<std::size_t>(row < 7 ? i + 8 : i - 8)];
      float w = std::hypot(across.x - c.x, across.y - c.y), h = std::hypot(down.x - c.x, down.y - c.y);
      json += (i == (flipped ? 63 : 0) ? "" : ",");
      json += "{\"sq\":" + jsonText(squareName(i)) + ",\"name\":" + jsonText(name) +
              ",\"x\":" + number((c.x - w / 2) / pixelRatio) + ",\"y\":" + number((c.y - h / 2) / pixelRatio) +
              ",\"w\":" + number(w / pixelRatio) + ",\"h\":" + number(h / pixelRatio) + "}";
    }
  }
  return json + "]}";
}

}  // namespace

std::string AccessibleGame::MoveInWords(bool white, std::string_view san, bool check, bool mate) {
  std::string words = white ? "White plays " : "Black plays ";
  while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.remove_suffix(1);
  if (san == "O-O-O" || san == "0-0-0") {
    words += "castles queenside";
  } else if (san == "O-O" || san == "0-0") {
    words += "castles kingside";
  } else {
    std::size_t i = 0;
    bool piece = !san.empty() && std::string_view("KQRBN").find(san[0]) != std::string_view::npos;
    if (piece) words += std::string(pieceWord(san[i++])) + " ";
    for (; i < san.size(); ++i) {
      char c = san[i];
      if (c == 'x') {
        words += words.back() == ' ' ? "takes " : " takes ";
      } else if (c == '=') {
        words += std::string(" promotes to ") + (i + 1 < san.size() ? pieceWord(san[i + 1]) : "queen");
        break;
      } else {
        words += c;
      }
    }
  }
  if (mate) {
    words += ", checkmate";
  } else if (check) {
    words += ", check";
  }
  return words;
}

bool AccessibleGame::ResolveMove(Engine& engine, std::string_view text, TypedMove& move) {
  std::string t;
  for (char c : text) {
    if (c != ' ' && c != '+' && c != '#' && c != '!' && c != '?' && c != '-' && c != '=') t += c;
  }
  if (t.empty()) return false;
  Board board(engine.GetBoard());  // the game's board stays as it is
  PieceValidMoves::GenerateValidMoves(board);
  std::vector<CoordinateMove> legal = LegalMoves(board);
  bool white = engine.WhoseMove() == ChessPieceColor::White;
  auto squareAt = [](char file, char rank) { return (file - 'a') + ('8' - rank) * 8; };
  auto isFile = [](char c) { return c >= 'a' && c <= 'h'; };
  auto isRank = [](char c) { return c >= '1' && c <= '8'; };

  char pieceLetter = 0, promotion = 0;
  int fromFile = -1, fromRank = -1, to = -1, from = -1;
  if (t == "OO" || t == "00" || t == "OOO" || t == "000") {
    pieceLetter = 'K';
    from = white ? 60 : 4;
    to = from + (t.size() == 2 ? 2 : -2);
  } else if (t.size() >= 4 && isFile(t[0]) && isRank(t[1]) && isFile(t[2]) && isRank(t[3]) && t.size() <= 5) {
    from = squareAt(t[0], t[1]);
    to = squareAt(t[2], t[3]);
    if (t.size() == 5) promotion = static_cast<char>(std::toupper(static_cast<unsigned char>(t[4])));
  } else {
    std::size_t end = t.size();
    if (end > 0 && std::string_view("QRBN").find(t[end - 1]) != std::string_view::npos && end >= 3 &&
        isRank(t[end - 2])) {
      promotion = t[--end];
    }
    if (end < 2 || !isFile(t[end - 2]) || !isRank(t[end - 1])) return false;
    to = squareAt(t[end - 2], t[end - 1]);
    std::size_t i = 0;
    if (std::string_view("KQRBN").find(t[0]) != std::string_view::npos) pieceLetter = t[i++];
    for (; i + 2 < end; ++i) {
      if (isFile(t[i])) fromFile = t[i] - 'a';
      else if (isRank(t[i])) fromRank = '8' - t[i];
      else if (t[i] != 'x') return false;
    }
  }
  if (promotion != 0 && std::string_view("QRBN").find(promotion) == std::string_view::npos) return false;
  int found = 0;
  for (const CoordinateMove& m : legal) {
    if (m.Dst != to || (from >= 0 && m.Src != from)) continue;
    if (fromFile >= 0 && m.Src % 8 != fromFile) continue;
    if (fromRank >= 0 && m.Src / 8 != fromRank) continue;
    ChessPieceType type = engine.GetPieceTypeAt(m.Src);
    if (from < 0 && std::string_view(pieceWord(pieceLetter)) != pieceWord(type)) continue;
    move = {m.Src, m.Dst, 0};
    ++found;
  }
  if (found != 1) return false;
  bool promotes = engine.GetPieceTypeAt(static_cast<std::uint8_t>(move.from)) == ChessPieceType::Pawn &&
                  (move.to / 8 == 0 || move.to / 8 == 7);
  if (promotes) {
    move.promotion = promotion != 0 ? promotion : 'Q';
  } else if (promotion != 0) {
    return false;
  }
  return true;
}

AccessibleGame::Update AccessibleGame::update(host::Host& game, float pixelRatio) {
  Update out;
  host::GameObject* controller = game.scene().find("GamePlay");
  GamePlay* play = controller != nullptr ? controller->getComponent<GamePlay>() : nullptr;
  std::string board = play != nullptr && play->engine ? boardJson(game, *play, pixelRatio) : "null";
  if (board != board_) out.board = board_ = board;
  if (play == nullptr || !play->engine) {
    engine_ = nullptr;
    return out;
  }
  Engine& engine = *play->engine;
  std::vector<std::string>& said = out.announced;
  std::lock_guard lock(engine.BoardMutex);
  std::size_t moves = engine.GetMoveHistory().size();
  if (engine_ != &engine) {  // a new or continued game: its moves so far are not news
    engine_ = &engine;
    moves_ = moves;
    thinking_ = promoting_ = false;
    ended_ = play->isEndGamePopup != 0;
    lastStatus_.clear();
  }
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
  bool thinking = engine.Thinking;
  if (thinking && !thinking_) said.push_back("Thinking");
  thinking_ = thinking;
  bool promoting = open(play->PromoteImage);
  if (promoting && !promoting_) said.push_back("Promote to: queen, rook, bishop or knight");
  promoting_ = promoting;
  if (play->Message != lastStatus_) {
    lastStatus_ = play->Message;
    // The status line's messages ("3D Mode", "Sound Off"); a continued game says whose turn it is.
    if (lastStatus_ == "Game Loaded") {
      said.push_back("Game Loaded, " + turnInWords(engine));
    } else if (!lastStatus_.empty()) {
      said.push_back(lastStatus_);
    }
  }
  bool ended = play->isEndGamePopup != 0;
  if (ended && !ended_ && play->EndText != nullptr) said.push_back(play->EndText->text);
  ended_ = ended;
  return out;
}
