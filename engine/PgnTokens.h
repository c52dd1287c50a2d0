#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The words of a PGN text, one at a time: tag pairs, comments, variations'
// brackets, NAGs, move numbers, results and move texts. Never reads past the
// text, and every call moves on, so a reader of any bytes ends.
struct PgnToken {
  enum class Kind { End, Tag, Comment, Open, Close, Nag, MoveNumber, Result, Move, Bad };
  Kind Type = Kind::End;
  std::string Text;   // the move, the result, the NAG's number, the comment, the tag's name
  std::string Value;  // a tag's value, escapes undone
  int Line = 1;       // where the token starts
};

class PgnTokens {
 public:
  explicit PgnTokens(std::string_view text) : text_(text) {}
  PgnToken Next();

  // Longest tag value or move text read; a longer one is a broken token.
  static constexpr std::size_t MaxWord = 4096;

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void SkipSpace();
  void SkipLine();
  PgnToken ReadTag(PgnToken token);
  PgnToken ReadComment(PgnToken token);
  PgnToken ReadWord(PgnToken token);
};
