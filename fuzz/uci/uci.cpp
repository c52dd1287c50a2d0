// The UCI command loop on a sequence of lines. Searches and perft are capped at
// depth 2 so that every input stays fast; each line's search is waited for
// before the next, so that a failing input replays the same way. One session
// serves every input, because a new one clears the hash tables (milliseconds
// per input); each input starts from the start position, so only the tables'
// contents and the options set by earlier inputs carry over (turning the book
// on again for every input would reload it, as slow as a new session).
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "TextFields.h"
#include "UciSession.h"

namespace {

bool Deep(const std::string& word) {
  try {
    std::size_t used = 0;
    return std::stoi(word, &used) > 2 && used == word.size();
  } catch (const std::exception&) {
    return false;
  }
}

// "go perft N" and "go depth N" with N above 2 become depth 2, and every other
// "go" gets "depth 2" last, which overrides the session's default depth.
std::string Capped(const std::string& line) {
  std::vector<std::string> words = SplitIntoWords(line);
  if (words.empty() || words[0] != "go") return line;
  const bool perft = words.size() >= 2 && words[1] == "perft";
  for (std::size_t i = 1; i + 1 < words.size(); ++i)
    if ((words[i] == "perft" || words[i] == "depth") && Deep(words[i + 1])) words[i + 1] = "2";
  if (!perft) words.insert(words.end(), {"depth", "2"});
  std::string capped;
  for (const std::string& word : words) capped += word + " ";
  return capped;
}

// Output is only produced, never checked: thrown away.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Discard discard;
  static std::ostream out(&discard);
  static UciSession session(out);
  session.HandleLine("position startpos");
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string line(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const bool more = session.HandleLine(Capped(line));
    session.WaitForSearch();
    if (!more) break;
  }
  return 0;
}
