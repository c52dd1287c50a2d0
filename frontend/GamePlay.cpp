#include "GamePlay.h"

#include "FenValidation.h"
#include "Ladder.h"
#include "Opponent.h"
#include "StoredGame.h"
#include "host/AudioSource.h"
#include "host/Host.h"

using namespace host;

void GamePlay::start() {
  Host& h = host();
  const stored_game::StoredGame stored = stored_game::Read(h.settings());
  if (stored.hasPosition) {
    FenReading reading = ReadFen(stored.fen, FenCounter::FullMoves);
    if (!reading.position) {
      // A damaged store starts a new game; the text stays until the next save.
      h.log().write("Stored game refused: " + reading.problem);
      // Only the position is given up: the stored side, view, number of players and difficulty
      // still apply to the new game.
      SetupNewGame(stored);
      message_ = "New Game";
      return;
    }
    ContinueGame(stored, *reading.position);
    message_ = "Game Loaded";
    CheckEndOfGame();  // a finished game comes back with its result
  } else {
    SetupNewGame(stored);
  }
}

void GamePlay::SetupNewGame(const stored_game::StoredGame& stored) {
  ladder::ForgetGameResult(host().settings());  // a new game has paid nothing yet
  const bool fromPosition = host().settings().hasKey(stored_game::kStartFrom);
  SetUpEngine(NewGameEngine(), stored);
  StartClockFromChoice();
  if (fromPosition) SaveGame();  // the chosen position outlives a restart before the first move
}

std::shared_ptr<Engine> GamePlay::NewGameEngine() {
  SettingsStore& store = host().settings();
  if (!store.hasKey(stored_game::kStartFrom)) return std::make_shared<Engine>();
  const std::string fen = store.getString(stored_game::kStartFrom);
  store.deleteKey(stored_game::kStartFrom);
  FenReading reading = ReadFen(fen, FenCounter::FullMoves);
  if (!reading.position) {
    host().log().write("Start position refused: " + reading.problem);
    return std::make_shared<Engine>();
  }
  auto engine = std::make_shared<Engine>(*reading.position, std::make_shared<SearchContext>());
  engine->CheckForMate();
  return engine;
}

void GamePlay::ContinueGame(const stored_game::StoredGame& stored, const Board& position) {
  std::shared_ptr<Engine> game = stored_game::Replay(host().settings(), host().log(), stored, position);
  // A position read from its text alone has not had the mate test: a finished game must not be played on.
  game->CheckForMate();
  const std::size_t plies = game->GetMoveHistory().size();
  // Read before the engine is set up: a game that was resigned or lost on time is not played on.
  SettingsStore& store = host().settings();
  if (store.hasKey(stored_game::kEnded)) declared_ = DeclaredEnd::FromStored(store.getString(stored_game::kEnded));
  SetUpEngine(std::move(game), stored);
  // A clock that cannot be read (or does not fit the moves) leaves the game without one.
  StartClock(store.hasKey(stored_game::kClock) ? GameClock::FromStored(store.getString(stored_game::kClock), plies)
                                               : std::nullopt);
}

// Shared by new and continued games. The engine must be in place first, as the steps after it
// write to it. Easy is the starting point, and a stored text changes a setting only when it
// matches exactly, so a missing or odd value leaves the default.
void GamePlay::SetUpEngine(std::shared_ptr<Engine> fresh, const stored_game::StoredGame& stored) {
  engine_ = std::move(fresh);
  SetEasy();
  if (stored.side == "Black") engine_->HumanPlayer = ChessPieceColor::Black;
  if (stored.twoD == "True") twoDMode_ = true;
  if (stored.twoP == "True") engine_->TrainingMode = true;
  if (stored.easy == "False") SetHard();
  SetStoredOpponent();
  RunAndRefreshChessBoard();
  // Comes last, because SetEasy and SetHard have written a difficulty text that a ladder level
  // must replace.
  RefreshLabels();
}

void GamePlay::SetEasy() {
  engine_->GameDifficulty(Engine::Difficulty::Easy);
  if (scene_.DifficultyText != nullptr) scene_.DifficultyText->text = "Easy Mode";
  ShowOpponentName();
}

void GamePlay::SetHard() {
  engine_->GameDifficulty(Engine::Difficulty::Medium);
  if (scene_.DifficultyText != nullptr) scene_.DifficultyText->text = "Hard Mode";
  ShowOpponentName();
}

// Medium is the level that SetHard sets, so this one comparison tells the two modes apart for the
// label and for the saved game.
bool GamePlay::ReadsAsEasy() const { return engine_->GameDifficulty() != Engine::Difficulty::Medium; }

void GamePlay::RefreshLabels() {
  if (TextWidget* text = scene_.DifficultyText) {
    text->text = ReadsAsEasy() ? "Easy Mode" : "Hard Mode";
    if (const OpponentLevel* opponent = engine_->GetOpponentLevel())
      text->text = "Level " + std::to_string(opponent->Number);
  }
  // The level button changes only the two levels of the plain search: a ladder
  // opponent (or a deeper search) keeps its own, so the button is not there.
  const Engine::Difficulty difficulty = engine_->GameDifficulty();
  const bool changeable = engine_->GetOpponentLevel() == nullptr && difficulty != Engine::Difficulty::Hard &&
                          difficulty != Engine::Difficulty::VeryHard;
  if (GameObject* button = host().scene().find("DifficultyButton")) button->setActive(changeable);
  if (scene_.PlayerText != nullptr) scene_.PlayerText->text = engine_->TrainingMode ? "2 Players" : "1 Player";
  ShowOpponentName();
  if (scene_.CameraText != nullptr) scene_.CameraText->text = twoDMode_ ? "3D Mode" : "2D Mode";
  auto* sound = gameObject().getComponent<AudioSource>();
  if (scene_.SoundText != nullptr)
    scene_.SoundText->text = sound == nullptr || sound->enabled() ? "Sound On" : "Sound Off";
}

void GamePlay::update() {
  const Input& input = host().input();
  TakeBackKey(input);
  if (CancelPromotionOnTapOutside(input)) return;  // that tap only closes the chooser
  TakeHint();
  if (auto ended = computer_.TakeEndedMove(*engine_)) TakeComputerMove(*ended);
  TakeDrawAnswer();
  FollowClock();
  RunClock();
  FollowComputer(false);
  // Asked before the buttons read the searches: one that ends between the two still brings the
  // frame that shows the buttons usable again.
  if (WorkerInFlight()) host().wakeWithin(1.0 / 30);
  RefreshHelpButtons();
  // While the computer thinks the board is shown, and no move is taken.
  input_.Update(host(), *this, !computer_.Thinking());
}

void GamePlay::TakeComputerMove(const ComputerPlayer::EndedMove& ended) {
  if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
  if (!ended.error.empty()) host().log().write(ended.error);
  SaveGame();
  if (scene_.PNGMenu != nullptr && scene_.PNGMenu->activeInHierarchy()) pngString_ = GetPGNString();
  CheckEndOfGame();
}

void GamePlay::SaveGame() {
  FollowClock();  // the clock's plies are the game's
  SettingsStore& store = host().settings();
  stored_game::Save(store, *engine_, twoDMode_, ReadsAsEasy());
  if (clock_)
    store.setString(stored_game::kClock, clock_->Stored());
  else
    store.deleteKey(stored_game::kClock);
  if (declared_)
    store.setString(stored_game::kEnded, declared_->Stored());
  else
    store.deleteKey(stored_game::kEnded);
}

void GamePlay::onDestroy() {
  computer_.Leave();  // the game is saved as it stands, the computer to move again when it comes back
  if (engine_) SaveGame();
  host().announceStatus("");  // the other screens have no status line
}

void GamePlay::NewGame() { StartGameAs(engine_->HumanPlayer); }

void GamePlay::PlayOtherSide() {
  StartGameAs(engine_->HumanPlayer == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White);
}

void GamePlay::StartGameAs(ChessPieceColor human) {
  // A job of the game before finishes on its own engine, unseen.
  computer_.Cancel(gameObject());
  std::shared_ptr<Engine> previous = engine_;
  engine_ = std::make_shared<Engine>();
  engine_->HumanPlayer = human;
  engine_->TrainingMode = previous->TrainingMode.load();
  engine_->PlyDepthSearched = previous->PlyDepthSearched.load();
  engine_->GameTimeSettings = previous->GameTimeSettings.load();
  if (const OpponentLevel* opponent = previous->GetOpponentLevel()) SetOpponent(opponent->Number);
  ladder::ForgetGameResult(host().settings());
  isEndGamePopup_ = 0;
  declared_.reset();
  confirming_ = Confirming::Nothing;
  StartClockFromChoice();
  for (GameObject* panel : {scene_.EndPanel, scene_.PromoteImage, scene_.PNGMenu, scene_.ConfirmPanel}) {
    if (panel != nullptr) panel->setActive(false);
  }
  SetCamera();
  RebuildChessBoard();
  if (host().systemMemorySize() < 1024) SetEasy();
  RefreshLabels();
  StartComputerIfItsTurn();
  message_ = "New Game";
  SaveGame();
}

void GamePlay::ChangeDifficulty() {
  const Engine::Difficulty difficulty = engine_->GameDifficulty();
  // A ladder opponent keeps its level; the stage select chooses another.
  bool deeper = difficulty == Engine::Difficulty::Hard || difficulty == Engine::Difficulty::VeryHard;
  if (!deeper && engine_->GetOpponentLevel() == nullptr) {
    // Switches between Easy and Medium only. With a deeper level or a ladder opponent nothing
    // changes and no message is set, but the menu is still toggled.
    if (difficulty == Engine::Difficulty::Easy) {
      SetHard();
      message_ = "Hard Mode";
    } else {
      SetEasy();
      message_ = "Easy Mode";
    }
  }
  ToggleMenu();
}

void GamePlay::TogglePlayer() {
  engine_->TrainingMode = !engine_->TrainingMode;
  message_ = engine_->TrainingMode ? "2 Players" : "1 Player";
  if (scene_.PlayerText != nullptr) scene_.PlayerText->text = message_;
  ShowOpponentName();
  ToggleMenu();
  StartComputerIfItsTurn();  // back to one player on the computer's turn: it moves
}

// Swaps sides within the running game, position and history kept; PlayOtherSide starts a new game
// instead.
void GamePlay::ChangeSides() {
  if (engine_->HumanPlayer == ChessPieceColor::Black) {
    SetSideWhite();
  } else {
    SetSideBlack();
  }
}

void GamePlay::SetSideBlack() {
  // Must come before the computer is asked, because its turn is judged against HumanPlayer: with
  // White to move, a human who takes Black here makes the computer reply at once for White.
  engine_->HumanPlayer = ChessPieceColor::Black;
  SetCamera();
  RebuildChessBoard();
  StartComputerIfItsTurn();
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
}

void GamePlay::SetSideWhite() {
  engine_->HumanPlayer = ChessPieceColor::White;
  SetCamera();
  RebuildChessBoard();
  message_ = "Sides Changed";
  StartComputerIfItsTurn();
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
}

bool GamePlay::receiveMessage(std::string_view name, const MessageArgument& argument) {
  (void)argument;
  struct Operation {
    std::string_view name;
    void (GamePlay::*call)();
  };
  static constexpr Operation kOperations[] = {
      {"NewGame", &GamePlay::NewGame},
      {"ChangeSides", &GamePlay::ChangeSides},
      {"ChangeDifficulty", &GamePlay::ChangeDifficulty},
      {"TogglePlayer", &GamePlay::TogglePlayer},
      {"PromoQueen", &GamePlay::PromoQueen},
      {"PromoRook", &GamePlay::PromoRook},
      {"PromoBishop", &GamePlay::PromoBishop},
      {"PromoKnight", &GamePlay::PromoKnight},
      {"ToggleMenu", &GamePlay::ToggleMenu},
      {"ShowPNG", &GamePlay::ShowPNG},
      {"ClosePNG", &GamePlay::ClosePNG},
      {"ToggleSound", &GamePlay::ToggleSound},
      {"ChangeCamera", &GamePlay::ChangeCamera},
      {"Hide3DGameObjects", &GamePlay::Hide3DGameObjects},
      {"Show3DGameObjects", &GamePlay::Show3DGameObjects},
      {"PlayOtherSide", &GamePlay::PlayOtherSide},
      {"ShowBoard", &GamePlay::ShowBoard},
      {"ReviewGame", &GamePlay::ReviewGame},
      {"GoToMainMenu", &GamePlay::GoToMainMenu},
      {"PromoCancel", &GamePlay::PromoCancel},
      {"CopyPNG", &GamePlay::CopyPNG},
      {"SharePNG", &GamePlay::SharePNG},
      {"Undo", &GamePlay::Undo},
      {"Hint", &GamePlay::Hint},
      {"Resign", &GamePlay::Resign},
      {"OfferDraw", &GamePlay::OfferDraw},
      {"ConfirmYes", &GamePlay::ConfirmYes},
      {"ConfirmNo", &GamePlay::ConfirmNo},
      {"PlayOffered", &GamePlay::PlayOffered},
  };
  for (const Operation& operation : kOperations) {
    if (operation.name == name) {
      (this->*operation.call)();
      return true;
    }
  }
  return false;
}
