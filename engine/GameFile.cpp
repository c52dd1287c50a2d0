// The game to and from a PGN file.
#include "Engine.h"
#include "FileIO.h"
#include "PGN.h"

namespace {

void SetProblem(std::string* problem, const std::string& why) {
  if (problem != nullptr) *problem = why;
}

}  // namespace

std::string Engine::GameText(const std::vector<PgnTag>& tags) {
  auto value = [&tags](std::string_view name, const std::string& fallback) {
    for (const PgnTag& tag : tags)
      if (tag.Name == name) return tag.Value;
    return fallback;
  };
  PGN::Result result = PGN::Result::Ongoing;
  if (ChessBoard.BlackMate) result = PGN::Result::White;
  else if (ChessBoard.WhiteMate) result = PGN::Result::Black;
  else if (IsTie()) result = PGN::Result::Tie;
  const std::string resultTag = value("Result", "");
  if (resultTag == "1-0") result = PGN::Result::White;
  else if (resultTag == "0-1") result = PGN::Result::Black;
  else if (resultTag == "1/2-1/2") result = PGN::Result::Tie;
  else if (resultTag == "*") result = PGN::Result::Ongoing;

  std::string text = PGN::GeneratePGN(MoveHistory, 0, value("White", "?"), value("Black", "?"), result, GameStartFEN());
  // The other tags go after the writer's own, before the moves.
  std::string more;
  for (const PgnTag& tag : tags) {
    if (tag.Name == "White" || tag.Name == "Black" || tag.Name == "Result" || tag.Name == "Date" ||
        tag.Name == "SetUp" || tag.Name == "FEN")
      continue;
    std::string escaped;
    for (char c : tag.Value) {
      if (c == '"' || c == '\\') escaped += '\\';
      if (c != '\n' && c != '\r') escaped += c;
    }
    more += "[" + tag.Name + " \"" + escaped + "\"]\r\n";
  }
  const std::string date = value("Date", "");
  if (!date.empty()) {
    const auto end = text.find("\"]\r\n");
    text.replace(0, end, "[Date \"" + date);
  }
  std::size_t moves = 0;
  while (moves < text.size() && text[moves] == '[') moves = text.find('\n', moves) + 1;
  text.insert(moves, more);
  // The display text leaves an unfinished game's token out; a file ends every game with one.
  if (result == PGN::Result::Ongoing) text += " *";
  return text + "\r\n";
}

bool Engine::SaveGame(const std::string& filePath, const std::vector<PgnTag>& tags, std::string* problem) {
  std::string why;
  if (FileIO::SaveGame(filePath, GameText(tags), why)) return true;
  SetProblem(problem, why);
  return false;
}

bool Engine::LoadGame(const std::string& filePath, std::string* problem, std::vector<PgnTag>* tags) {
  const PgnGameReading reading = FileIO::LoadGame(filePath);
  if (!reading.Game) {
    SetProblem(problem, reading.Problem);
    return false;
  }
  if (!LoadGame(*reading.Game, problem)) return false;
  if (tags != nullptr) *tags = reading.Game->Tags;
  return true;
}

bool Engine::LoadGame(const PgnGame& game, std::string* problem) {
  std::string moves;
  for (const CoordinateMove& move : game.Moves) moves += ToCoordinate(move) + " ";
  const std::string keptStart = GameStartFEN(), keptMoves = GameMoves();
  if (ReplayGame(game.StartFen, moves)) return true;
  // The reader passed every move: a refusal here is the engine's, and the game before comes back whole.
  ReplayGame(keptStart, keptMoves);
  SetProblem(problem, "the game's moves could not be played from its start");
  return false;
}
