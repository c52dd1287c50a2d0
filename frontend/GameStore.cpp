/*
 * Moves a game between the settings store's text keys and a running Engine. Read gathers the
 * texts, Replay builds an engine from them and from a board the caller has already parsed, and
 * Save writes the same keys back. Flags travel as the words "True" and "False" and the side as
 * "Black" or "White", so Replay's comparisons and Save's spellings must change together.
 */
#include "GameStore.h"

#include "Ladder.h"
#include "Opponent.h"
#include "StoredGame.h"

namespace stored_game {

namespace {
std::string Text(const host::SettingsStore& store, std::string_view key) {
  return store.hasKey(key) ? store.getString(key) : "";
}
}  // namespace

StoredGame Read(const host::SettingsStore& store) {
  return {store.hasKey(kFen), Text(store, kFen),       Text(store, kSide),
          Text(store, kTwoD), Text(store, kTwoPlayer), Text(store, kEasy)};
}

std::shared_ptr<Engine> Replay(const host::SettingsStore& store, host::Log& log, const StoredGame& game,
                               const Board& position) {
  auto fromPosition = [&position] { return std::make_shared<Engine>(position, std::make_shared<SearchContext>()); };
  auto replayed = fromPosition();
  if (!store.hasKey(kStartFen) || !store.hasKey(kMoves)) return replayed;
  if (game.side == "Black") replayed->HumanPlayer = ChessPieceColor::Black;
  if (game.twoP == "True") replayed->TrainingMode = true;
  // A replay that succeeds must also end on exactly the stored FEN text, so moves that belong to
  // another position are not accepted. When either test fails this engine is dropped and a fresh
  // one is built, since the replay may have changed it.
  if (replayed->ReplayGame(store.getString(kStartFen), store.getString(kMoves)) && replayed->FEN() == game.fen) {
    return replayed;
  }
  log.write("Stored moves do not lead to the stored position; continuing from the position alone");
  return fromPosition();
}

void Save(host::SettingsStore& store, const Engine& engine, bool twoD, bool easy) {
  store.setString(kFen, Board::Fen(false, engine.GetBoard()));
  store.setString(kStartFen, engine.GameStartFEN());
  store.setString(kMoves, engine.GameMoves());
  store.setString(kSide, engine.HumanPlayer == ChessPieceColor::Black ? "Black" : "White");
  store.setString(kTwoPlayer, engine.TrainingMode ? "True" : "False");
  store.setString(kTwoD, twoD ? "True" : "False");
  store.setString(kEasy, easy ? "True" : "False");
  if (const OpponentLevel* opponent = engine.GetOpponentLevel()) {
    store.setString(ladder::kLevelKey, std::to_string(opponent->Number));
  } else {
    // Without this an earlier game's level would stay in the store, and ladder::StoredLevel would
    // report it for this game.
    store.deleteKey(ladder::kLevelKey);
  }
}

}  // namespace stored_game
