// The game to and from a PGN file.
#include "Engine.h"
#include "FileIO.h"
#include "PGN.h"

namespace {

void SetProblem(std::string* problem, const std::string& why) {
  if (problem != nullptr) *problem = why;
}

}  // namespace

// The result is read from the board first and the tags are laid over it, so a caller's Result
// wins. That is how a game lost on time or resigned gets its result, as the board shows neither.
std::string Engine::GameText(const std::vector<PgnTag>& tags) {
  PGN::Game game;
  game.moves = MoveHistory;
  game.startFen = GameStartFEN();
  game.white.assign(1, '?');
  game.black.assign(1, '?');
  // The flag names the side that was mated, so BlackMate is a win for White.
  if (ChessBoard.BlackMate)
    game.result = PGN::Result::White;
  else if (ChessBoard.WhiteMate)
    game.result = PGN::Result::Black;
  else if (IsTie())
    game.result = PGN::Result::Tie;
  // Set before the tags are read, so that a Termination tag can replace it.
  if (game.result != PGN::Result::Ongoing) game.termination = "normal";
  for (const PgnTag& tag : tags) {
    if (tag.Name == "White")
      game.white = tag.Value;
    else if (tag.Name == "Black")
      game.black = tag.Value;
    else if (tag.Name == "Date")
      game.date = tag.Value;
    else if (tag.Name == "TimeControl")
      game.timeControl = tag.Value;
    else if (tag.Name == "Termination")
      game.termination = tag.Value;
    else if (tag.Name == "Result") {
      // Any value but the three finished results, "*" among them, means the game is still going
      // on.
      if (tag.Value == "1-0")
        game.result = PGN::Result::White;
      else if (tag.Value == "0-1")
        game.result = PGN::Result::Black;
      else if (tag.Value == "1/2-1/2")
        game.result = PGN::Result::Tie;
      else
        game.result = PGN::Result::Ongoing;
    } else {
      game.tags.emplace_back(tag.Name, tag.Value);
    }
  }
  return PGN::ExportText(game);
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
  // Written after the game is in place: a failed load leaves the caller's tags as they were.
  if (tags != nullptr) *tags = reading.Game->TagsWithResult();
  return true;
}

bool Engine::LoadGame(const PgnGame& game, std::string* problem) {
  std::string moves;
  for (const CoordinateMove& move : game.Moves) moves += ToCoordinate(move) + " ";
  // Both are taken before the replay is tried, because afterwards they would describe what the
  // replay left and the old game could not be brought back.
  const std::string keptStart = GameStartFEN(), keptMoves = GameMoves();
  if (ReplayGame(game.StartFen, moves)) return true;
  // The reader passed every move: a refusal here is the engine's, and the game before comes back whole.
  ReplayGame(keptStart, keptMoves);
  SetProblem(problem, "the game's moves could not be played from its start");
  return false;
}
