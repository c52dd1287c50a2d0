// A finished game goes to the library once, with who played it and how it ended.
#include <chrono>
#include <ctime>

#include "GameLibrary.h"
#include "GamePlay.h"
#include "host/Host.h"

namespace {

// The local calendar date as year.month.day with zero padding, the form a PGN Date tag takes; a
// four-digit year gives ten characters, well within the buffer.
std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

}  // namespace

// CheckEndOfGame calls this once the end is known, before the ladder result is paid.
void GamePlay::KeepFinishedGame() {
  GameLibrary library(host().settings());
  const PGN::Game record = GameRecord();
  const ChessPieceColor computer =
      engine_->HumanPlayer == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
  // The computer's name stands on the side the human does not play; with two players neither side
  // is the computer's, so a fixed label serves.
  const std::string opponent = engine_->TrainingMode                ? "Two players"
                               : computer == ChessPieceColor::White ? record.white
                                                                    : record.black;
  std::vector<PgnTag> tags = {{"White", record.white},
                              {"Black", record.black},
                              {"Result", PGN::ResultToken(record.result)},
                              {"Date", Today()},
                              {"Termination", record.termination}};
  if (!record.timeControl.empty()) tags.push_back({"TimeControl", record.timeControl});
  Reading([&](const Engine& e) {
    // Start position and moves alone decide a repeat, not date or result; the return leaves just
    // the lambda.
    if (library.Holds(e.GameStartFEN(), e.GameMoves())) return;  // seen again after a restart, or played on
    library.Keep(KeptGame::FromEngine(e, tags, opponent));
  });
}
