/*
 * Keeps games as text entries in the settings store, and turns them into PGN and back. Whatever
 * comes in, from a file, a text or the stored game, is first played on an engine; FromEngine reads
 * the record off it, and Keep numbers, encodes and stores that record and drops the oldest past
 * Bound. On the way out, Decode rebuilds a record from its entry, and Replayed plays its moves on
 * a fresh engine, which then writes the PGN. The library holds no copy of its own, so its answers
 * follow the store as it stands.
 */
#include "GameLibrary.h"

#include <algorithm>
#include <charconv>

#include "FenValidation.h"
#include "FileIO.h"
#include "StoredGame.h"
#include "TextFields.h"

namespace {

// Key writes this prefix and IdOf looks for it; with another prefix, entries already stored would
// no longer be found.
constexpr std::string_view kPrefix = "Library.";

std::string Key(std::uint64_t id) { return std::string(kPrefix) + std::to_string(id); }

// The inverse of Key: "Library.12" gives 12, while "Library.", "Library.12x" and a number too
// large for 64 bits give nothing. This is how the library's entries are told from the other
// settings in the store.
std::optional<std::uint64_t> IdOf(std::string_view key) {
  if (key.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const std::string_view digits = key.substr(kPrefix.size());
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return id;
}

// One field a line, "name<TAB>value"; values hold no line ends.
std::string Encode(const KeptGame& game) {
  // A line end left in a value would start a line without a tab, or a false field, and Decode
  // could refuse the whole entry. A tab in a value does no harm, since Decode splits at the first
  // one.
  auto line = [](const char* name, const std::string& value) {
    std::string clean;
    for (char c : value)
      if (c != '\n' && c != '\r') clean += c;
    return std::string(name) + '\t' + clean + '\n';
  };
  return "kept 1\n" + line("date", game.Date) + line("white", game.White) + line("black", game.Black) +
         line("result", game.Result) + line("opponent", game.Opponent) + line("clock", game.Clock) +
         line("termination", game.Termination) + line("start", game.StartFen) + line("moves", game.Moves);
}

// Unknown names are passed over and missing fields keep their defaults, but a line without a tab
// refuses the entry. If a name comes twice, the later value stands.
std::optional<KeptGame> Decode(std::uint64_t id, const std::string& text) {
  if (text.rfind("kept 1\n", 0) != 0) return std::nullopt;
  KeptGame game;
  game.Id = id;
  // The length of "kept 1\n", which was matched just above.
  std::size_t at = 7;
  bool start = false;
  while (at < text.size()) {
    // Without a closing line end, find gives npos and min makes it the text's end; `at` then lies
    // past the end and the loop stops.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    const std::string name = line.substr(0, tab), value = line.substr(tab + 1);
    if (name == "date")
      game.Date = value;
    else if (name == "white")
      game.White = value;
    else if (name == "black")
      game.Black = value;
    else if (name == "result")
      game.Result = value;
    else if (name == "opponent")
      game.Opponent = value;
    else if (name == "clock")
      game.Clock = value;
    else if (name == "termination")
      game.Termination = value;
    else if (name == "start")
      start = true, game.StartFen = value;
    else if (name == "moves")
      game.Moves = value;
  }
  // Only the start is checked here. Moves that cannot be played show up later, when Replayed
  // returns null.
  if (!start || FenProblem(game.StartFen)) return std::nullopt;
  // The count is not stored but taken from the moves: "e2e4 e7e5" gives 2.
  game.Plies = static_cast<int>(SplitIntoWords(game.Moves).size());
  return game;
}

// The first tag of that name counts; a missing tag and an empty one both give "".
std::string TagValue(const std::vector<PgnTag>& tags, std::string_view name) {
  for (const PgnTag& tag : tags)
    if (tag.Name == name) return tag.Value;
  return "";
}

// An engine for one game's moves: no book, both sides played by people.
std::unique_ptr<Engine> GameEngine(const Board& start) {
  auto engine = std::make_unique<Engine>(start, std::make_shared<SearchContext>(), Engine::OpeningBookUse::None);
  engine->TrainingMode = true;
  return engine;
}

std::unique_ptr<Engine> InitialEngine() {
  return GameEngine(*ReadFen(Engine::StartFen, FenCounter::FullMoves).position);
}

}  // namespace

// White, Black and Result are listed even when empty, the other three only when they have a value.
// Opponent is the library's own label and gets no tag.
std::vector<PgnTag> KeptGame::Tags() const {
  std::vector<PgnTag> tags = {{"White", White}, {"Black", Black}, {"Result", Result}};
  if (!Date.empty()) tags.push_back({"Date", Date});
  if (!Clock.empty()) tags.push_back({"TimeControl", Clock});
  if (!Termination.empty()) tags.push_back({"Termination", Termination});
  return tags;
}

KeptGame KeptGame::FromEngine(const Engine& engine, const std::vector<PgnTag>& tags, const std::string& opponent) {
  KeptGame game;
  game.Date = TagValue(tags, "Date");
  game.White = TagValue(tags, "White");
  game.Black = TagValue(tags, "Black");
  game.Result = TagValue(tags, "Result");
  // A missing or unknown result is kept as an unfinished game.
  if (game.Result != "1-0" && game.Result != "0-1" && game.Result != "1/2-1/2") game.Result = "*";
  game.Clock = TagValue(tags, "TimeControl");
  game.Termination = TagValue(tags, "Termination");
  game.Opponent = opponent;
  game.StartFen = engine.GameStartFEN();
  game.Moves = engine.GameMoves();
  game.Plies = static_cast<int>(engine.GetMoveHistory().size());
  return game;
}

std::vector<KeptGame> GameLibrary::Games() const {
  std::vector<KeptGame> games;
  for (const auto& [key, value] : store_.values()) {
    const auto id = IdOf(key);
    const std::string* text = std::get_if<std::string>(&value);
    if (!id || text == nullptr) continue;
    if (auto game = Decode(*id, *text)) games.push_back(std::move(*game));
  }
  // Ids are compared as numbers; by key text, "Library.10" would sort before "Library.9".
  std::sort(games.begin(), games.end(), [](const KeptGame& a, const KeptGame& b) { return a.Id > b.Id; });
  return games;
}

std::optional<KeptGame> GameLibrary::Game(std::uint64_t id) const {
  if (!store_.hasKey(Key(id))) return std::nullopt;
  return Decode(id, store_.getString(Key(id)));
}

std::uint64_t GameLibrary::Keep(KeptGame game) {
  // Ids come from the keys alone, so an entry that Decode refuses still holds its number and
  // counts towards Bound.
  std::vector<std::uint64_t> ids;
  for (const auto& entry : store_.values())
    if (auto id = IdOf(entry.first)) ids.push_back(*id);
  std::sort(ids.begin(), ids.end());
  // An id the caller set is replaced. With 3 and 7 in the store the new game gets 8.
  game.Id = ids.empty() ? 1 : ids.back() + 1;
  store_.setString(Key(game.Id), Encode(game));
  ids.push_back(game.Id);
  // The ids ascend with the new one last, so the oldest go first: with 501 ids, only ids[0] is
  // deleted. Adding Bound to i avoids size() - Bound, which would wrap round in a smaller library.
  for (std::size_t i = 0; i + Bound < ids.size(); ++i) store_.deleteKey(Key(ids[i]));
  return game.Id;
}

// Both texts must match exactly, and each call decodes the library anew.
bool GameLibrary::Holds(const std::string& startFen, const std::string& moves) const {
  for (const KeptGame& game : Games())
    if (game.StartFen == startFen && game.Moves == moves) return true;
  return false;
}

// Null means either an unreadable start or moves the engine refused, so callers test the result
// before using it.
std::unique_ptr<Engine> GameLibrary::Replayed(const KeptGame& game) {
  const FenReading start = ReadFen(game.StartFen, FenCounter::FullMoves);
  if (!start.position) return nullptr;
  auto engine = GameEngine(*start.position);
  if (!engine->ReplayGame(game.StartFen, game.Moves)) return nullptr;
  return engine;
}

std::string GameLibrary::PgnText(const KeptGame& game) {
  auto engine = Replayed(game);
  return engine ? engine->GameText(game.Tags()) : "";
}

// Each game is played through again to get its text, so the work grows with the library.
std::string GameLibrary::PgnTextOfAll() const {
  std::string text;
  for (const KeptGame& game : Games()) {
    if (!text.empty()) text += '\n';
    text += PgnText(game);
  }
  return text;
}

bool GameLibrary::ExportGame(const KeptGame& game, const std::string& path, std::string& problem) {
  auto engine = Replayed(game);
  if (!engine) {
    problem = "the game cannot be played again from its start";
    return false;
  }
  return engine->SaveGame(path, game.Tags(), &problem);
}

bool GameLibrary::ExportAll(const std::string& path, std::string& problem) const {
  return FileIO::SaveGame(path, PgnTextOfAll(), problem);
}

// A missing name shows as "?" in the label only, as in "? - Black"; the White and Black fields
// stay empty. Holds is not asked, so importing the same game twice keeps it twice.
std::optional<std::uint64_t> GameLibrary::KeepLoaded(const Engine& engine, const std::vector<PgnTag>& tags) {
  const std::string white = TagValue(tags, "White"), black = TagValue(tags, "Black");
  std::string opponent = (white.empty() ? "?" : white) + " - " + (black.empty() ? "?" : black);
  return Keep(KeptGame::FromEngine(engine, tags, opponent));
}

std::optional<std::uint64_t> GameLibrary::ImportFile(const std::string& path, std::string& problem) {
  auto engine = InitialEngine();
  std::vector<PgnTag> tags;
  if (!engine->LoadGame(path, &problem, &tags)) return std::nullopt;
  return KeepLoaded(*engine, tags);
}

// Size, parsing and replay are each tested before KeepLoaded, so a failure returns with the store
// untouched.
std::optional<std::uint64_t> GameLibrary::ImportText(const std::string& text, std::string& problem) {
  if (text.size() > FileIO::MaxGameFileBytes) {
    problem = "the text is too large for a game";
    return std::nullopt;
  }
  const PgnGameReading reading = ReadFirstPgnGame(text);
  if (!reading.Game) {
    problem = reading.Problem;
    return std::nullopt;
  }
  auto engine = InitialEngine();
  if (!engine->LoadGame(*reading.Game, &problem)) return std::nullopt;
  return KeepLoaded(*engine, reading.Game->TagsWithResult());
}

void GameLibrary::KeepStoredGame() {
  if (!store_.hasKey(stored_game::kFen) || !store_.hasKey(stored_game::kStartFen) ||
      !store_.hasKey(stored_game::kMoves))
    return;
  const std::string start = store_.getString(stored_game::kStartFen), moves = store_.getString(stored_game::kMoves);
  // This record only carries the start and moves to Replayed; the one that is kept is read back
  // from the engine.
  KeptGame unfinished{0, "", "", "", "*", "Unfinished game", "", "", start, moves, 0};
  if (moves.empty() || Holds(start, moves)) return;
  if (auto replayed = Replayed(unfinished)) Keep(KeptGame::FromEngine(*replayed, {{"Result", "*"}}, "Unfinished game"));
}
