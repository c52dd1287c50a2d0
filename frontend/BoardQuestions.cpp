/*
 * Answers typed questions about a chess position in plain English. The text is cut into lower-case
 * words, and the first word, sometimes with the last or the word count, picks the function that
 * composes the reply from the engine's board, its move history or the caller's context. Squares
 * are board indexes 0 to 63 throughout and become names such as e5 only in the text. An empty
 * answer means the text was not recognised as a question, so a caller can try it as something
 * else, such as a move.
 */
#include "BoardQuestions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "LegalMoves.h"
#include "MoveWords.h"

namespace {

// Index 0 is a8 and 63 is h1, with rows running down from rank 8. Index 12 has column 4 and row 1,
// so it gives e7. The index must be within 0 to 63, as nothing is checked here.
std::string SquareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }

const char* ColourWord(ChessPieceColor colour) { return colour == ChessPieceColor::White ? "white" : "black"; }
const char* SideWord(ChessPieceColor colour) { return colour == ChessPieceColor::White ? "White" : "Black"; }
ChessPieceColor Other(ChessPieceColor colour) {
  return colour == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
}

ChessPieceType TypeAt(const Engine& engine, int square) {
  return engine.GetPieceTypeAt(static_cast<std::uint8_t>(square));
}
ChessPieceColor ColourAt(const Engine& engine, int square) {
  return engine.GetPieceColorAt(static_cast<std::uint8_t>(square));
}

// "white knight f3"
std::string PieceOn(const Engine& engine, int square) {
  return std::string(ColourWord(ColourAt(engine, square))) + " " + PieceWord(TypeAt(engine, square)) + " " +
         SquareName(square);
}

// The text in lower case, its words split, trailing question marks and full stops gone.
std::vector<std::string> Words(std::string_view text) {
  // The list starts with one empty word that letters are added to. A separator opens a new word
  // only if the current one has letters, so runs such as ", " leave no empty words between; at
  // most one is left at the end, and it is dropped after the loop.
  std::vector<std::string> words(1);
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '?' || c == '.' || c == ',' || c == '!') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      // The cast to unsigned char matters: tolower and isspace are undefined for negative values,
      // which a plain char may hold for bytes outside ASCII.
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// The inverse of SquareName, for lower-case words only, which Words provides. For e5 the column is
// 4 and the row 3, giving 4 + 3 * 8 = 28. Anything else gives -1.
int SquareFromWord(std::string_view word) {
  if (word.size() != 2 || word[0] < 'a' || word[0] > 'h' || word[1] < '1' || word[1] > '8') return -1;
  return (word[0] - 'a') + ('8' - word[1]) * 8;
}

// "queen", "queens", "Q" and the like; None for no piece word.
ChessPieceType PieceFromWord(std::string word) {
  // One final s is dropped so that plurals match the singular names below; a lone "s" is kept, so
  // the word never becomes empty.
  if (word.size() > 1 && word.back() == 's') word.pop_back();
  const std::array<std::pair<const char*, ChessPieceType>, 6> names = {{{"king", ChessPieceType::King},
                                                                        {"queen", ChessPieceType::Queen},
                                                                        {"rook", ChessPieceType::Rook},
                                                                        {"bishop", ChessPieceType::Bishop},
                                                                        {"knight", ChessPieceType::Knight},
                                                                        {"pawn", ChessPieceType::Pawn}}};
  for (auto [name, type] : names) {
    if (word == name) return type;
  }
  return ChessPieceType::None;
}

// Works from the geometry of the board alone: whose turn it is, pins and the colour of a piece on
// the target play no part. A piece therefore also "attacks" a square held by its own side, which
// is to say it defends it.
bool Attacks(const Engine& engine, int from, int target) {
  int fc = from % 8, fr = from / 8, tc = target % 8, tr = target / 8;
  int dc = tc - fc, dr = tr - fr;
  if (from == target) return false;
  switch (TypeAt(engine, from)) {
    case ChessPieceType::Pawn:  // White's pawns go up the board (to lower rows), Black's down
      return std::abs(dc) == 1 && dr == (ColourAt(engine, from) == ChessPieceColor::White ? -1 : 1);
    // The product of the two distances is 2 only for one step by two, which is the knight's jump.
    case ChessPieceType::Knight: return std::abs(dc * dr) == 2;
    case ChessPieceType::King: return std::max(std::abs(dc), std::abs(dr)) == 1;
    case ChessPieceType::None: return false;
    default: break;
  }
  // Only queens, rooks and bishops get this far, and from differs from target, so the two
  // distances are not both zero.
  bool straight = dc == 0 || dr == 0, diagonal = std::abs(dc) == std::abs(dr);
  ChessPieceType type = TypeAt(engine, from);
  if (!(type == ChessPieceType::Queen && (straight || diagonal)) && !(type == ChessPieceType::Rook && straight) &&
      !(type == ChessPieceType::Bishop && diagonal)) {
    return false;
  }
  int sc = (dc > 0) - (dc < 0), sr = (dr > 0) - (dr < 0);
  // Looks at the squares strictly between the two, so a piece on the target does not block. The
  // loop ends only by landing exactly on the target, which holds because the line was shown above
  // to be straight or diagonal. From a1 to d4 it checks b2 and c3.
  for (int c = fc + sc, r = fr + sr; c != tc || r != tr; c += sc, r += sr) {
    if (TypeAt(engine, c + r * 8) != ChessPieceType::None) return false;
  }
  return true;
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : ", ") + items[i];
  return text;
}

// Row 0 is rank 8, so the text reads from Black's home rank down to White's, and from file a to h
// within each rank.
std::string BoardByRank(const Engine& engine) {
  std::string text;
  for (int row = 0; row < 8; ++row) {
    std::vector<std::string> pieces;
    for (int column = 0; column < 8; ++column) {
      if (TypeAt(engine, column + row * 8) != ChessPieceType::None) pieces.push_back(PieceOn(engine, column + row * 8));
    }
    if (row > 0) text += ' ';
    text.append("Rank ").append(1, static_cast<char>('8' - row)).append(": ");
    text.append(pieces.empty() ? "empty" : Listed(pieces)).append(".");
  }
  return text;
}

// "White: king e1, queen d1, rooks a1 and h1, ..."
std::string BoardByPiece(const Engine& engine) {
  std::string text;
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    std::vector<std::string> kinds;
    for (ChessPieceType type : {ChessPieceType::King, ChessPieceType::Queen, ChessPieceType::Rook,
                                ChessPieceType::Bishop, ChessPieceType::Knight, ChessPieceType::Pawn}) {
      std::vector<std::string> at;
      for (int i = 0; i < 64; ++i) {
        if (TypeAt(engine, i) == type && ColourAt(engine, i) == side) at.push_back(SquareName(i));
      }
      if (at.empty()) continue;
      std::sort(at.begin(), at.end());  // by file, then rank
      std::string squares = at.front();
      // Commas between the squares and "and" before the last one: a2, b2 and c2.
      for (std::size_t i = 1; i < at.size(); ++i) squares += (i + 1 == at.size() ? " and " : ", ") + at[i];
      kinds.push_back(std::string(PieceWord(type)) + (at.size() > 1 ? "s " : " ") + squares);
    }
    if (!text.empty()) text += ' ';
    text.append(SideWord(side)).append(": ").append(Listed(kinds)).append(".");
  }
  return text;
}

// Who made the last move of `history`: the side not to move now.
std::string LastMove(const Engine& engine) {
  const auto& history = engine.GetMoveHistory();
  if (history.empty() || history.back().PgnMove.empty()) return "No move yet.";
  // The engine already names the next side to move, so the last move was the other side's.
  bool white = engine.WhoseMove() == ChessPieceColor::Black;
  const Board& board = engine.GetBoard();
  bool mate = board.WhiteMate || board.BlackMate;
  return "Last move: " + MoveInWords(white, history.back().PgnMove, board.WhiteCheck || board.BlackCheck, mate) + ".";
}

std::string GameSoFar(const Engine& engine) {
  const auto& history = engine.GetMoveHistory();
  if (history.empty()) return "No move yet.";
  // The first mover: the last mover's side when the count is odd.
  ChessPieceColor last = Other(engine.WhoseMove());
  // Sides alternate, so the first mover follows from the last mover and the parity of the count; a
  // game need not have begun with White. With three moves played and White to move, Black moved
  // last and, the count being odd, also first.
  ChessPieceColor first = history.size() % 2 == 1 ? last : Other(last);
  std::string text = "Moves:";
  std::size_t number = 1;
  bool white = first == ChessPieceColor::White;
  // When Black begins, the missing white move is shown by dots, and the number rises after each
  // black move: "1. ... e5 2. Nf3 Nc6".
  if (!white) text += " 1. ...";
  for (const MoveContent& move : history) {
    if (white) text.append(" ").append(std::to_string(number)).append(".");
    text.append(" ").append(move.PgnMove);
    if (!white) ++number;
    white = !white;
  }
  return text;
}

// An ending replaces the side to move and the check. The player's colour is given only against the
// computer, and the clocks only when the context has one; its pointer may be null.
std::string Turn(const Engine& engine, const QuestionContext& context) {
  const Board& board = engine.GetBoard();
  std::string text;
  if (!context.ending.empty()) {
    text = "Game over: " + context.ending + ".";
  } else {
    text = std::string(SideWord(engine.WhoseMove())) + " to move";
    // The side need not be named: it is the side to move, just written, that stands in check.
    if (board.WhiteCheck || board.BlackCheck) text += ", in check";
    text += ".";
  }
  if (!context.twoPlayers) text += std::string(" You play ") + SideWord(context.human) + ".";
  if (context.clock != nullptr) {
    text += " Clocks: White " + ClockText(context.clock->Remaining(ChessPieceColor::White)) + ", Black " +
            ClockText(context.clock->Remaining(ChessPieceColor::Black)) + ".";
  }
  return text;
}

// "where is the queen", "where are the white knights"
std::string Where(const Engine& engine, const std::vector<std::string>& words) {
  ChessPieceType type = ChessPieceType::None;
  int colours = 2;  // 0 white, 1 black, 2 both
  // Words that are neither a colour nor a piece are passed over, so the phrasing is free. If
  // several colours or pieces are named, the last of each counts.
  for (const std::string& w : words) {
    if (w == "white") colours = 0;
    if (w == "black") colours = 1;
    if (ChessPieceType t = PieceFromWord(w); t != ChessPieceType::None) type = t;
  }
  if (type == ChessPieceType::None) return "Where is which piece? For example: where is the white queen.";
  std::vector<std::string> found;
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    // Skips the side not asked for. With colours at 1, White gives false against true and is
    // skipped, while Black gives false against false and is kept.
    if (colours != 2 && (colours == 0) != (side == ChessPieceColor::White)) continue;
    for (int i = 0; i < 64; ++i) {
      if (TypeAt(engine, i) == type && ColourAt(engine, i) == side) found.push_back(PieceOn(engine, i));
    }
  }
  if (found.empty()) {
    return std::string("No ") +
           (colours == 0   ? "white "
            : colours == 1 ? "black "
                           : "") +
           PieceWord(type) + " on the board.";
  }
  return Listed(found) + ".";
}

const char* kHelp =
    "Type a move (e4, Nf3 or e2e4) or a question: board (the position rank by rank), pieces (the position by "
    "piece), last (the last move), turn (whose move, check, the clocks), moves (the game so far), where is the "
    "queen, what attacks e5. On the board the arrows move, Enter picks up and puts down, Home and End go to the "
    "ends of a rank, Control+Home and Control+End to the corners, Page Up and Page Down to the top and bottom rank.";

}  // namespace

// Lists pieces of both colours in index order, from a8 to h1. AnswerBoardQuestion relies on the
// result being empty when there are none.
std::string AttackersInWords(const Engine& engine, int target) {
  std::vector<std::string> attackers;
  for (int i = 0; i < 64; ++i) {
    if (Attacks(engine, i, target)) attackers.push_back(PieceOn(engine, i));
  }
  return Listed(attackers);
}

std::string PieceTargetsInWords(const Engine& engine, int square) {
  if (square < 0 || square > 63 || TypeAt(engine, square) == ChessPieceType::None) return "";
  // Moves are generated on a copy, since the engine is const here, and this must come before
  // LegalMoves reads that board.
  Board board(engine.GetBoard());
  PieceValidMoves::GenerateValidMoves(board);
  std::vector<std::string> targets;
  for (const CoordinateMove& move : LegalMoves(board)) {
    if (move.Src == square) targets.push_back(SquareName(move.Dst));
  }
  // Sorting comes first because unique removes only neighbouring duplicates; a square reached by
  // more than one listed move is then named once.
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  return std::string(PieceWord(TypeAt(engine, square))) + " " + SquareName(square) + ": " +
         (targets.empty() ? "no moves" : Listed(targets));
}

// The first match wins. Several commands demand an exact word count, so longer text starting with
// the same word falls through to the later tests and perhaps to the empty answer at the end. Blank
// text gives an empty answer too.
std::string AnswerBoardQuestion(const Engine& engine, std::string_view text, const QuestionContext& context) {
  std::vector<std::string> words = Words(text);
  if (words.empty()) return "";
  const std::string& first = words.front();
  if (first == "help" || first == "commands") return kHelp;
  if (words.size() == 1 && (first == "board" || first == "position")) return BoardByRank(engine);
  // Accepts "board by piece": only the first and last words are compared.
  if (first == "pieces" || (first == "board" && words.back() == "piece")) return BoardByPiece(engine);
  if (words.size() == 1 && (first == "last" || first == "lastmove")) return LastMove(engine);
  if (words.size() == 2 && first == "last" && words[1] == "move") return LastMove(engine);
  if (words.size() == 1 && (first == "turn" || first == "status")) return Turn(engine, context);
  if (words.size() == 1 && (first == "moves" || first == "game" || first == "history")) return GameSoFar(engine);
  if (first == "where") return Where(engine, words);
  if (first == "what" || first == "who" || first == "attackers" || first == "attacks") {
    // The square is expected as the last word, so "what attacks e5?" and "attackers e5" both work,
    // the question mark having gone in Words. Any other ending gets a hint instead of an empty
    // answer.
    int square = SquareFromWord(words.back());
    if (square < 0) return "Attacks on which square? For example: what attacks e5.";
    std::string attackers = AttackersInWords(engine, square);
    return attackers.empty() ? "Nothing attacks " + words.back() + "."
                             : words.back() + " is attacked by " + attackers + ".";
  }
  return "";
}
