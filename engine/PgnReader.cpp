/*
 * Turns the token stream of a PGN text into games of checked legal moves. Each call of
 * PgnReader::Next feeds one GameBuilder until a result, a tag after moves or the end of the text
 * closes the game. The builder collects tags first; the first token of the move text fixes the
 * start position from them, and each main-line move is then matched and played on its board. A
 * problem is recorded once, and the remaining tokens of that game are consumed without effect, so
 * the next call starts at the next game.
 */
#include "PgnReader.h"

#include "Board.h"
#include "FenValidation.h"
#include "PieceValidMoves.h"
#include "SanMove.h"

namespace {

constexpr const char* kInitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A game as its tokens arrive: its board follows the main line, and the first
// problem ends the reading of its moves (the rest of it is still consumed).
class GameBuilder {
 public:
  explicit GameBuilder(int number) { reading_.Number = number; }

  bool Failed() const { return !reading_.Problem.empty(); }
  // A text of comments alone leaves the builder empty, while a single bad token does not: it is
  // reported as a failed game.
  bool Empty() const { return !started_ && game_.Tags.empty() && !Failed(); }
  bool InMoves() const { return started_; }
  bool InVariation() const { return depth_ > 0; }

  void Fail(const std::string& why) {
    // The first problem is kept; later ones are often only its consequences.
    if (!Failed()) reading_.Problem = Name() + ": " + why;
  }
  void FailMove(const std::string& where, const std::string& why) {
    if (!Failed()) reading_.Problem = Name() + ", " + where + ": " + why;
  }

  void AddTag(PgnToken& token) {
    if (Failed()) return;
    if (game_.Tags.size() >= PgnReader::MaxTags)
      return Fail("more than " + std::to_string(PgnReader::MaxTags) + " tags");
    game_.Tags.push_back({std::move(token.Text), std::move(token.Value)});
  }

  void Open() {
    Start();
    ++depth_;
  }
  void Close() {
    Start();
    if (depth_ == 0) return Fail("a ')' on line " + std::to_string(line_) + " closes no variation");
    --depth_;
  }
  void At(int line) { line_ = line; }
  void Begin() { Start(); }

  void Move(const std::string& text) {
    Start();
    if (depth_ > 0 || Failed()) return;
    if (game_.Moves.size() >= PgnReader::MaxPlies)
      return Fail("more than " + std::to_string(PgnReader::MaxPlies) + " moves");
    // With MoveCount 4 and Black to move, "Nf6" is reported as "move 5... Nf6".
    const std::string where = "move " + std::to_string(board_->MoveCount + 1) +
                              (board_->WhoseMove == ChessPieceColor::White ? ". " : "... ") + text;
    const SanMatch match = MatchSan(*board_, text);
    if (!match.Move) return FailMove(where, match.Problem);
    auto after = PlayLegalMove(*board_, *match.Move);
    if (!after) return FailMove(where, "not a legal move");
    // Recorded only once it has been played, so Moves and board_ stay in step.
    game_.Moves.push_back(*match.Move);
    board_ = std::move(after);
  }

  PgnGameReading Finish(const std::string& result) {
    // A game of tags alone has not started yet; this gives it its StartFen and checks its Variant
    // and FEN tags.
    Start();
    if (depth_ > 0) Fail("a variation is not closed");
    if (!Failed()) {
      game_.Result = result;
      reading_.Game = std::move(game_);
    }
    return std::move(reading_);
  }

 private:
  PgnGameReading reading_;
  PgnGame game_;
  std::optional<Board> board_;
  bool started_ = false;
  int depth_ = 0;
  int line_ = 1;

  std::string Name() const {
    std::string name = "game " + std::to_string(reading_.Number);
    const std::string white = game_.Tag("White"), black = game_.Tag("Black");
    if (!white.empty() || !black.empty())
      name += " (" + (white.empty() ? "?" : white) + " - " + (black.empty() ? "?" : black) + ")";
    return name;
  }

  // The move text begins: the position it starts from comes from the tags.
  void Start() {
    // Runs once per game, at the first token of its move text; tags are complete by then, as a
    // later one belongs to the next game.
    if (started_) return;
    started_ = true;
    const std::string variant = game_.Tag("Variant");
    if (!variant.empty() && variant != "Standard" && variant != "standard" && variant != "chess")
      Fail("the variant " + variant + " is not played here");
    std::string fen = game_.Tag("FEN");
    if (fen.empty()) fen = kInitialFen;
    FenReading start = ReadFen(fen, FenCounter::HalfMoves);
    // The initial position stands in after a bad FEN, since board_ is dereferenced below; the game
    // has failed already, so no move is played on it.
    if (!start.position) {
      Fail("its FEN tag cannot be played from: " + start.problem);
      start = ReadFen(kInitialFen, FenCounter::HalfMoves);
    }
    board_ = std::move(start.position);
    PieceValidMoves::GenerateValidMoves(*board_);
    // Written back from the board, not copied from the tag, so it is in the engine's own form.
    game_.StartFen = Board::Fen(false, *board_);
  }
};

}  // namespace

// The first of several tags with the same name wins, and an empty value looks the same as a
// missing tag.
std::string PgnGame::Tag(std::string_view name) const {
  for (const PgnTag& tag : Tags)
    if (tag.Name == name) return tag.Value;
  return "";
}

std::vector<PgnTag> PgnGame::TagsWithResult() const {
  std::vector<PgnTag> tags;
  for (const PgnTag& tag : Tags)
    if (tag.Name != "Result") tags.push_back(tag);
  tags.push_back({"Result", Result});
  return tags;
}

PgnToken PgnReader::Take() {
  if (pending_) {
    PgnToken token = std::move(*pending_);
    // Moving the token out leaves the optional engaged, so without the reset the same tag would be
    // returned again.
    pending_.reset();
    return token;
  }
  return tokens_.Next();
}

std::optional<PgnGameReading> PgnReader::Next() {
  // games_ grows only when a game is returned, so failed games are numbered too.
  GameBuilder game(games_ + 1);
  for (;;) {
    PgnToken token = Take();
    game.At(token.Line);
    switch (token.Type) {
      case PgnToken::Kind::End:
        if (game.Empty()) return std::nullopt;
        ++games_;
        return game.Finish("*");
      case PgnToken::Kind::Tag:
        // Tags after moves begin the next game, whose result was left out.
        if (game.InMoves()) {
          pending_ = std::move(token);
          ++games_;
          return game.Finish("*");
        }
        game.AddTag(token);
        break;
      case PgnToken::Kind::Bad: game.Fail(token.Text); break;
      case PgnToken::Kind::Open: game.Open(); break;
      case PgnToken::Kind::Close: game.Close(); break;
      case PgnToken::Kind::Move: game.Move(token.Text); break;
      case PgnToken::Kind::Result:
        // Its result does not end the game either, so the main line goes on after the ')'.
        if (game.InVariation()) break;  // a variation may end in its own result
        ++games_;
        return game.Finish(token.Text);
      case PgnToken::Kind::Comment:
      case PgnToken::Kind::Nag:
      case PgnToken::Kind::MoveNumber:
        // A comment does not begin the move text, so tags that follow a leading comment still
        // belong to this game.
        if (token.Type != PgnToken::Kind::Comment) game.Begin();
        break;
    }
  }
}

PgnGameReading ReadFirstPgnGame(std::string_view text) {
  PgnReader reader(text);
  auto first = reader.Next();
  if (!first) return {1, std::nullopt, "the text holds no game"};
  return std::move(*first);
}
