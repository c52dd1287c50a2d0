/*
 * Builds the PGN text of a judged game in two parts. The tag section is written straight out, line
 * by line, while the move text is first gathered as a flat list of words: summary comments, move
 * numbers, moves, NAGs, evaluations and variations. Wrap then joins that list, so it breaks lines
 * between list entries and not inside one. The game's result is the last word, and an empty line
 * after it separates this game from one written behind it.
 */
#include "AnnotatedPgn.h"

#include <array>
#include <vector>

namespace {

// "{" + text + "}" built by appending: the operator form trips a false warning of GCC 12.
std::string Around(const char* open, const std::string& text, const char* close) {
  std::string joined(open);
  joined += text;
  joined += close;
  return joined;
}

// Quotes and backslashes get a backslash in front, and line breaks are dropped so that a tag stays
// on one line: the value a"b is written as a\"b.
std::string TagLine(const std::string& name, const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    if (c != '\n' && c != '\r') escaped += c;
  }
  return Around("[", name, " \"") + Around("", escaped, "\"]\n");
}

std::string Number(int moveNumber, ChessPieceColor mover) {
  return std::to_string(moveNumber) + (mover == ChessPieceColor::White ? "." : "...");
}

// The words joined by spaces, no line longer than 79 characters unless one word is.
std::string Wrap(const std::vector<std::string>& words) {
  std::string text, line;
  for (const std::string& word : words) {
    // The 1 is the joining space: after a line of 70 characters a word of 8 makes 79 and stays,
    // while a word of 9 starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line + "\n";
}

}  // namespace

std::string AnnotatedPgn(const PgnGame& game, const GameJudgement& judgement) {
  static const std::array<std::pair<const char*, const char*>, 7> roster = {{{"Event", "?"},
                                                                             {"Site", "?"},
                                                                             {"Date", "????.??.??"},
                                                                             {"Round", "?"},
                                                                             {"White", "?"},
                                                                             {"Black", "?"},
                                                                             {"Result", "*"}}};
  std::string text;
  for (const auto& [name, fallback] : roster) {
    // Result is read from the game's own field, the one that also ends the move text, and not from
    // its tags.
    std::string value = std::string(name) == "Result" ? game.Result : game.Tag(name);
    text += TagLine(name, value.empty() ? fallback : value);
  }
  // Tags of the roster were written above and Annotator follows below, so the game's own copies
  // are skipped; otherwise they would appear twice.
  for (const PgnTag& tag : game.Tags) {
    bool standard = tag.Name == "Annotator";
    for (const auto& entry : roster) standard = standard || tag.Name == entry.first;
    if (!standard) text += TagLine(tag.Name, tag.Value);
  }
  text += TagLine("Annotator", "chess-analyse");
  text += "\n";

  std::vector<std::string> words;
  const std::string summary = SummaryText(judgement);
  // The summary is cut before "Black:" to give each side its own comment, so this search depends
  // on the wording of SummaryText. The + 1 below drops the space at the cut.
  const auto black = summary.find(" Black:");
  words.push_back(Around("{", summary.substr(0, black), "}"));
  words.push_back(Around("{", summary.substr(black + 1), "}"));
  for (const MoveJudgement& move : judgement.Moves) {
    // Every move follows a comment, so Black's moves carry their number too.
    words.push_back(Number(move.MoveNumber, move.Mover));
    words.push_back(move.San);
    // A class without a NAG has an empty text, which as a word would leave a double space.
    if (*MoveClassNag(move.Class) != '\0') words.push_back(MoveClassNag(move.Class));
    words.push_back(Around("{[%eval ", EvalText(move.After), "]}"));
    if (move.Better.empty()) continue;
    // The better line, its first move with the value it keeps.
    int number = move.MoveNumber;
    ChessPieceColor side = move.Mover;
    for (std::size_t i = 0; i < move.Better.size(); ++i) {
      // White's moves carry a number, and so do the first two of the line, because the reply
      // follows an evaluation comment. A line of White's from move 12 reads (12. Nf3 {[%eval
      // 0.35]} 12... d6 13. d4 Nf6).
      if (i < 2 || side == ChessPieceColor::White) words.push_back(Around(i == 0 ? "(" : "", Number(number, side), ""));
      words.push_back(move.Better[i]);
      if (i == 0) words.push_back(Around("{[%eval ", EvalText(move.BestBefore), "]}"));
      if (side == ChessPieceColor::Black) ++number;
      side = side == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
    }
    // The bracket joins the last word, which belongs to this variation because Better is not empty
    // here. A line of one move gets it after the evaluation comment.
    words.back() += ")";
  }
  words.push_back(game.Result);
  return text + Wrap(words) + "\n";
}
