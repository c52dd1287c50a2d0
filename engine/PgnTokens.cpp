/*
 * Cuts PGN text into tokens with a single forward scan. Next skips white space and escape lines,
 * looks at one character and either finishes the token itself or hands over to ReadTag,
 * ReadComment or ReadWord, which continue from the shared position at_. The token is passed along
 * already holding its starting line. Malformed input becomes a Bad token with a message, and the
 * scan has then moved past it, so the caller can simply ask for the next one.
 */
#include "PgnTokens.h"

namespace {

// These tests are plain ASCII, whatever the locale; bytes from 0x80 up are neither space, digit
// nor letter.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The signs keep "O-O-O", "e8=Q+" and "1/2-1/2" in one piece; a '.' ends a word, so "1.e4" splits
// after the number.
bool IsWordChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' || c == '-' || c == '/';
}

std::string CharName(char c) {
  // As a signed char, a byte from 0x80 up would give a negative index below; 0xe9 gives 14 and 9,
  // so "byte 0xe9".
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
  static const char hex[] = "0123456789abcdef";
  return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 15];
}

}  // namespace

void PgnTokens::SkipSpace() {
  while (!AtEnd() && IsSpace(Peek())) {
    // Only '\n' counts, so a CR LF pair is one line. SkipLine stops in front of it and leaves the
    // counting to this loop.
    if (Peek() == '\n') ++line_;
    ++at_;
  }
}

void PgnTokens::SkipLine() {
  while (!AtEnd() && Peek() != '\n') ++at_;
}

PgnToken PgnTokens::Next() {
  for (;;) {
    SkipSpace();
    PgnToken token;
    token.Line = line_;
    // The token's default kind is End, and further calls at the end return it again.
    if (AtEnd()) return token;
    const char c = Peek();
    // An escape line: a '%' in the first column.
    if (c == '%' && (at_ == 0 || text_[at_ - 1] == '\n')) {
      SkipLine();
      continue;
    }
    if (c == ';') {
      ++at_;
      const std::size_t from = at_;
      SkipLine();
      token.Type = PgnToken::Kind::Comment;
      token.Text = std::string(text_.substr(from, at_ - from));
      return token;
    }
    if (c == '[') return ReadTag(token);
    if (c == '{') return ReadComment(token);
    ++at_;
    switch (c) {
      case '(': token.Type = PgnToken::Kind::Open; return token;
      case ')': token.Type = PgnToken::Kind::Close; return token;
      case '*':
        token.Type = PgnToken::Kind::Result;
        token.Text = "*";
        return token;
      case '.':  // the dots of "1 ... e5"
      case '!':  // annotation marks apart from their move
      case '?': continue;
      case '$': {
        token.Type = PgnToken::Kind::Nag;
        while (!AtEnd() && IsDigit(Peek()) && token.Text.size() < 4) token.Text += text_[at_++];
        if (token.Text.empty()) {
          token.Type = PgnToken::Kind::Bad;
          token.Text = "a '$' without a number";
        }
        return token;
      }
      default: break;
    }
    // ReadWord takes the word from its first character, so the step past it is undone.
    --at_;
    if (IsLetter(c) || IsDigit(c)) return ReadWord(token);
    ++at_;
    token.Type = PgnToken::Kind::Bad;
    token.Text = "unexpected " + CharName(c);
    return token;
  }
}

PgnToken PgnTokens::ReadTag(PgnToken token) {
  ++at_;  // '['
  // Drops the rest of the line, so that one broken tag gives one Bad token and not one for each
  // leftover word.
  auto broken = [&](const std::string& why) {
    SkipLine();
    token.Type = PgnToken::Kind::Bad;
    token.Text = "broken tag on line " + std::to_string(token.Line) + ": " + why;
    return token;
  };
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++at_;
  while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '_') && token.Text.size() < MaxWord)
    token.Text += text_[at_++];
  if (token.Text.empty()) return broken("no tag name");
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++at_;
  if (AtEnd() || Peek() != '"') return broken("the value of " + token.Text + " has no opening quote");
  ++at_;
  for (;;) {
    // A value has to close on its own line; otherwise one lost quote would swallow the tags below
    // it.
    if (AtEnd() || Peek() == '\n' || Peek() == '\r') return broken("the value of " + token.Text + " is not closed");
    if (token.Value.size() >= MaxWord) return broken("the value of " + token.Text + " is too long");
    const char c = text_[at_++];
    if (c == '"') break;
    if (c == '\\' && !AtEnd() && (Peek() == '"' || Peek() == '\\')) {
      token.Value += text_[at_++];
      continue;
    }
    token.Value += c;
  }
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++at_;
  if (AtEnd() || Peek() != ']') return broken("no ']' after the value of " + token.Text);
  ++at_;
  token.Type = PgnToken::Kind::Tag;
  return token;
}

PgnToken PgnTokens::ReadComment(PgnToken token) {
  ++at_;  // '{'
  const std::size_t from = at_;
  // The first '}' ends the comment, as braces do not nest. Line ends inside it never reach
  // SkipSpace, so they are counted here.
  while (!AtEnd() && Peek() != '}') {
    if (Peek() == '\n') ++line_;
    ++at_;
  }
  if (AtEnd()) {
    token.Type = PgnToken::Kind::Bad;
    token.Text = "the comment opened on line " + std::to_string(token.Line) + " is not closed";
    return token;
  }
  token.Type = PgnToken::Kind::Comment;
  token.Text = std::string(text_.substr(from, at_ - from));
  ++at_;  // '}'
  return token;
}

PgnToken PgnTokens::ReadWord(PgnToken token) {
  const std::size_t from = at_;
  while (!AtEnd() && IsWordChar(Peek())) ++at_;
  std::string_view word = text_.substr(from, at_ - from);
  // The whole word has been passed by now, so the next token starts after it; the message gives
  // its length, not its text.
  if (word.size() > MaxWord) {
    token.Type = PgnToken::Kind::Bad;
    token.Text = "a word of " + std::to_string(word.size()) + " characters on line " + std::to_string(token.Line);
    return token;
  }
  // Tested first, since the '-' in them would otherwise make them moves, as it does for "0-0".
  if (word == "1-0" || word == "0-1" || word == "1/2-1/2") {
    token.Type = PgnToken::Kind::Result;
    token.Text = std::string(word);
    return token;
  }
  bool digits = true;
  for (char c : word) digits = digits && IsDigit(c);
  // The dots go with the number: "12..." is the move number "12".
  if (digits) {
    while (!AtEnd() && Peek() == '.') ++at_;
    token.Type = PgnToken::Kind::MoveNumber;
    token.Text = std::string(word);
    return token;
  }
  // Annotation marks run on to the move ("Nf6?!"): part of no move.
  while (!AtEnd() && (Peek() == '!' || Peek() == '?')) ++at_;
  token.Type = PgnToken::Kind::Move;
  token.Text = std::string(word);
  return token;
}
