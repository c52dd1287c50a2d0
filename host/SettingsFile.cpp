/*
 * Turns settings into a checksummed text and back. The text is a header, one line per setting and
 * an end line with the entry count and a checksum of all bytes before that line. Keys and texts
 * carry their length in front, so they may hold spaces and new lines without escaping. parse()
 * walks the same layout strictly from the front with a Reader and yields either all the values or
 * just an error, so encode() and parse() must change together.
 */
#include "host/SettingsFile.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace host::settings_file {

namespace {

constexpr std::string_view kHeader = "pocket-chess-settings 1\n";

// For example, volume becomes 6:volume and an empty text becomes 0: with nothing after it.
void appendSized(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += ':';
  out += bytes;
}

// A cursor over the file text; every read checks the bounds, so no input can
// read past the end.
class Reader {
 public:
  // The views handed out point into this text, so it must outlive them.
  explicit Reader(std::string_view text) : text_(text) {}
  bool atEnd() const { return pos_ >= text_.size(); }
  std::size_t position() const { return pos_; }

  bool literal(std::string_view expected) {
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }
  std::optional<std::string_view> token() {  // up to the next space or new line
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ' ' && text_[end] != '\n') ++end;
    if (end == pos_) return std::nullopt;
    std::string_view result = text_.substr(pos_, end - pos_);
    // The space or new line stays unread, for the caller to demand with literal().
    pos_ = end;
    return result;
  }
  std::optional<std::string_view> sized() {  // <length>:<bytes>
    std::size_t colon = text_.find(':', pos_);
    if (colon == std::string_view::npos) return std::nullopt;
    std::size_t length = 0;
    auto [ptr, ec] = std::from_chars(text_.data() + pos_, text_.data() + colon, length);
    // The digits must reach right up to the colon: in 6x:volume they stop early. A length too
    // large for size_t fails too.
    if (ec != std::errc() || ptr != text_.data() + colon || colon == pos_) return std::nullopt;
    // Compared by subtraction, since adding a huge length to the position could wrap around and
    // pass.
    if (length > text_.size() - colon - 1) return std::nullopt;
    std::string_view result = text_.substr(colon + 1, length);
    pos_ = colon + 1 + length;
    return result;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<float> floatNumber(std::string_view text) {
  // strtof needs a terminated string; the token has no spaces, so nothing is skipped.
  std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  float value = std::strtof(copy.c_str(), &end);
  // The whole token must be a number: 1.5x is refused, while the inf and nan that encode() writes
  // for such values are accepted.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;  // overflow reads as infinity, underflow as the nearest tiny value
}

template <class Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters (12a) and values out of the type's range are both refused.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

ParseResult failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // Unsigned, so a byte of 0x80 or more hashes alike whether or not char is signed on the
  // platform. The product wraps modulo 2^64.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// An int of 80 under volume gives the line i 6:volume 80. A new value type needs a branch here and
// in parse().
std::string encode(const SettingValues& values) {
  std::string out(kHeader);
  for (const auto& [key, value] : values) {
    char buffer[64];
    if (const int* i = std::get_if<int>(&value)) {
      out += "i ";
      appendSized(out, key);
      auto end = std::to_chars(buffer, buffer + sizeof buffer, *i).ptr;
      out += ' ';
      out.append(buffer, end);
    } else if (const float* f = std::get_if<float>(&value)) {
      out += "f ";
      appendSized(out, key);
      // Nine significant digits read back as the same float. (printf rather than
      // to_chars: the browser toolchain's library has no float to_chars.)
      int length = std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*f));
      out += ' ';
      out.append(buffer, static_cast<std::size_t>(length));
    } else {
      out += "s ";
      appendSized(out, key);
      out += ' ';
      appendSized(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  char trailer[64];
  // The checksum is taken before the end line is appended, so it does not cover itself.
  std::snprintf(trailer, sizeof trailer, "end %zu %016llx\n", values.size(),
                static_cast<unsigned long long>(checksum(out)));
  out += trailer;
  return out;
}

ParseResult parse(std::string_view text) {
  Reader reader(text);
  if (!reader.literal(kHeader)) return failure("unknown header");
  SettingValues values;
  while (true) {
    std::size_t lineStart = reader.position();
    auto kind = reader.token();
    // Text that stops after a full entry, with no end line, is refused here, and so is a blank
    // line.
    if (!kind) return failure("entry without a kind");
    if (*kind == "end") {
      if (!reader.literal(" ")) return failure("bad end line");
      auto count = reader.token();
      if (!reader.literal(" ")) return failure("bad end line");
      auto sum = reader.token();
      if (!count || !sum || !reader.literal("\n") || !reader.atEnd()) return failure("bad end line");
      auto expectedCount = number<std::size_t>(*count);
      std::uint64_t expectedSum = 0;
      auto [ptr, ec] = std::from_chars(sum->data(), sum->data() + sum->size(), expectedSum, 16);
      if (!expectedCount || ec != std::errc() || ptr != sum->data() + sum->size()) return failure("bad end line");
      // Each key counts once: two lines for the same key leave one value, so an end line saying 2
      // is refused.
      if (*expectedCount != values.size()) return failure("entry count differs");
      if (expectedSum != checksum(text.substr(0, lineStart))) return failure("checksum differs");
      return {std::move(values), {}};
    }
    if (!reader.literal(" ")) return failure("bad entry");
    auto key = reader.sized();
    if (!key || !reader.literal(" ")) return failure("bad key");
    SettingValue value;
    if (*kind == "i") {
      auto token = reader.token();
      auto parsed = token ? number<int>(*token) : std::nullopt;
      if (!parsed) return failure("bad integer");
      value = *parsed;
    } else if (*kind == "f") {
      auto token = reader.token();
      auto parsed = token ? floatNumber(*token) : std::nullopt;
      if (!parsed) return failure("bad float");
      value = *parsed;
    } else if (*kind == "s") {
      auto bytes = reader.sized();
      if (!bytes) return failure("bad text");
      value = std::string(*bytes);
    } else {
      return failure("unknown entry kind");
    }
    // A value must fill the rest of its line; i 6:volume 80 90 is refused at the space after 80.
    if (!reader.literal("\n")) return failure("entry not ended");
    values.insert_or_assign(std::string(*key), std::move(value));
  }
}

}  // namespace host::settings_file
