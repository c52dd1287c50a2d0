/*
 * Converts tactics to and from their one-line text form. ParseTactics cuts the text into lines and
 * passes each to Refusal, which fills the Tactic while checking it and returns the reason for
 * rejecting it. A line is kept only once its moves have all been played from its FEN, so later
 * code can replay it. FormatTactic writes the same fields back without checking them.
 */
#include "Tactic.h"

#include <charconv>

#include "strong/Position.h"

namespace {

// Empty pieces are dropped, so doubled or trailing separators add nothing.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// Why a line cannot be a tactic; empty when it can.
std::string Refusal(std::string_view line, Tactic& tactic) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // Running one step past the last character closes the final field. Empty fields are kept here,
  // unlike in Split, so "a;b;c;" still counts as four.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ';') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  if (fields.size() != 4) return "wants 4 fields (FEN;moves;themes;rating)";
  tactic.fen = std::string(fields[0]);
  tactic.line = Split(fields[1], ' ');
  tactic.themes = Split(fields[2], ',');
  const std::string_view rating = fields[3];
  // Parsing must also consume the whole field, so "1500x" is refused although it starts with a
  // number.
  const auto parsed = std::from_chars(rating.data(), rating.data() + rating.size(), tactic.rating);
  if (parsed.ec != std::errc() || parsed.ptr != rating.data() + rating.size() || tactic.rating < 100 ||
      tactic.rating > 4000)
    return "a rating is a number from 100 to 4000";
  // The player moves first, so an odd count ends on the player's move: three moves are player,
  // defence, player.
  if (tactic.line.empty() || tactic.line.size() % 2 == 0) return "the line must end on the player's move";
  strong::Position position;
  std::string problem;
  if (!position.SetFen(tactic.fen, &problem)) return "bad FEN: " + problem;
  // PlayText advances the position, so each move is judged after those before it.
  for (const std::string& move : tactic.line)
    if (!position.PlayText(move)) return "illegal move " + move;
  return {};
}

}  // namespace

std::string FormatTactic(const Tactic& tactic) {
  return tactic.fen + ';' + Join(tactic.line, ' ') + ';' + Join(tactic.themes, ',') + ';' +
         std::to_string(tactic.rating);
}

std::vector<Tactic> ParseTactics(std::string_view text, std::vector<std::string>* problems) {
  std::vector<Tactic> tactics;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so reported numbers match the text.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    Tactic tactic;
    const std::string why = Refusal(line, tactic);
    if (why.empty()) {
      tactics.push_back(std::move(tactic));
    } else if (problems != nullptr) {
      problems->push_back("line " + std::to_string(number) + ": " + why);
    }
  }
  return tactics;
}
