// A finished game goes to the library once, with who played it and how it ended.
#include <chrono>
#include <ctime>

#include "GameLibrary.h"
#include "GamePlay.h"
#include "host/Host.h"

namespace {

std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

}  // namespace

void GamePlay::KeepFinishedGame() {
  GameLibrary library(host().settings());
  std::string opponent;
  if (engine_->TrainingMode) {
    opponent = "Two players";
  } else if (const OpponentLevel* level = engine_->GetOpponentLevel()) {
    opponent = std::string(level->Name) + " (" + std::to_string(level->Rating) + ")";
  } else {
    opponent = ReadsAsEasy() ? "Computer (Easy)" : "Computer (Hard)";
  }
  const bool humanWhite = engine_->HumanPlayer == ChessPieceColor::White || engine_->TrainingMode;
  const bool humanBlack = engine_->HumanPlayer == ChessPieceColor::Black || engine_->TrainingMode;
  Locked([&](const Engine& e) {
    if (library.NewestIs(e.GameStartFEN(), e.GameMoves())) return;  // seen again after a restart
    const std::string result = e.GetBlackMate() ? "1-0" : e.GetWhiteMate() ? "0-1" : "1/2-1/2";
    library.Keep(KeptGame::FromEngine(e,
                                      {{"White", humanWhite ? "Player" : opponent},
                                       {"Black", humanBlack ? (engine_->TrainingMode ? "Player 2" : "Player") : opponent},
                                       {"Result", result},
                                       {"Date", Today()},
                                       {"Termination", "normal"}},
                                      opponent));
  });
}
