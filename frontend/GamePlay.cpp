#include "GamePlay.h"

#include <mutex>

#include "FenValidation.h"
#include "Ladder.h"
#include "StoredGame.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Renderers.h"
#include "host/widgets/ButtonWidget.h"

using namespace host;

namespace {

std::string stored(Host& h, std::string_view key) { return h.settings().hasKey(key) ? h.settings().getString(key) : ""; }
}  // namespace

void GamePlay::start() {
  Host& h = host();
  using namespace stored_game;
  std::string fen = stored(h, kFen), side = stored(h, kSide), twoD = stored(h, kTwoD), twoP = stored(h, kTwoPlayer),
              easy = stored(h, kEasy);
  if (h.settings().hasKey(kFen)) {
    if (auto problem = FenProblem(fen)) {
      // A damaged store starts a new game; the text stays until the next save.
      h.log().write("Stored game refused: " + *problem);
      SetupNewGame(side, twoD, twoP, easy);
      Message = "New Game";
      return;
    }
    ContinueGame(fen, side, twoD, twoP, easy);
    Message = "Game Loaded";
    CheckEndOfGame();  // a finished game comes back with its result
  } else {
    SetupNewGame(side, twoD, twoP, easy);
  }
}

void GamePlay::ContinueGame(const std::string& fen, const std::string& side, const std::string& twoD,
                            const std::string& twoP, const std::string& easy) {
  std::shared_ptr<Engine> game = ReplayStoredGame(fen, side, twoP);
  // A position read from its text alone has not had the mate test: a finished game must not be played on.
  game->CheckForMate();
  SetUpEngine(std::move(game), side, twoD, twoP, easy);
}

std::shared_ptr<Engine> GamePlay::ReplayStoredGame(const std::string& fen, const std::string& side,
                                                   const std::string& twoP) {
  auto replayed = std::make_shared<Engine>(fen);
  Host& h = host();
  // An older build stored the position alone.
  if (!h.settings().hasKey(stored_game::kStartFen) || !h.settings().hasKey(stored_game::kMoves)) return replayed;
  // Who played which move decides what Undo takes back: set before the replay.
  if (side == "Black") replayed->HumanPlayer = ChessPieceColor::Black;
  if (twoP == "True") replayed->TrainingMode = true;
  if (replayed->ReplayGame(stored(h, stored_game::kStartFen), stored(h, stored_game::kMoves)) &&
      replayed->FEN() == fen) {
    return replayed;
  }
  h.log().write("Stored moves do not lead to the stored position; continuing from the position alone");
  return std::make_shared<Engine>(fen);
}

void GamePlay::SetupNewGame(const std::string& side, const std::string& twoD, const std::string& twoP,
                            const std::string& easy) {
  host().settings().deleteKey(ladder::kPaidKey);  // a new game has paid nothing yet
  SetUpEngine(std::make_shared<Engine>(), side, twoD, twoP, easy);
}

void GamePlay::SetUpEngine(std::shared_ptr<Engine> fresh, const std::string& side, const std::string& twoD,
                           const std::string& twoP, const std::string& easy) {
  engine = std::move(fresh);
  SetEasy();
  if (side == "Black") engine->HumanPlayer = ChessPieceColor::Black;
  if (twoD == "True") TwoDMode = true;
  if (twoP == "True") engine->TrainingMode = true;
  if (easy == "False") SetHard();
  SetStoredOpponent();
  RunAndRefreshChessBoard();
  RefreshLabels();
}

void GamePlay::SetEasy() {
  engine->GameDifficulty(Engine::Difficulty::Easy);
  if (DifficultyText != nullptr) DifficultyText->text = "Easy Mode";
}

bool GamePlay::ReadsAsEasy() const { return engine->GameDifficulty() != Engine::Difficulty::Medium; }

void GamePlay::RefreshLabels() {
  if (DifficultyText != nullptr) DifficultyText->text = ReadsAsEasy() ? "Easy Mode" : "Hard Mode";
  if (const OpponentLevel* opponent = engine->GetOpponentLevel(); opponent != nullptr && DifficultyText != nullptr) {
    DifficultyText->text = "Level " + std::to_string(opponent->Number);
  }
  if (PlayerText != nullptr) PlayerText->text = engine->TrainingMode ? "2 Players" : "1 Player";
  if (CameraText != nullptr) CameraText->text = TwoDMode ? "3D Mode" : "2D Mode";
  auto* sound = gameObject().getComponent<AudioSource>();
  if (SoundText != nullptr) SoundText->text = sound == nullptr || sound->enabled() ? "Sound On" : "Sound Off";
}

void GamePlay::SetHard() {
  engine->GameDifficulty(Engine::Difficulty::Medium);
  if (DifficultyText != nullptr) DifficultyText->text = "Hard Mode";
}

void GamePlay::update() {
  Host& h = host();
  const Input& input = h.input();
  TakeBackKey(input);
  if (CancelPromotionOnTapOutside(input)) return;  // that tap only closes the chooser
  TakeHint();
  RefreshHelpButtons();
  if (engine->Thinking) {
    if (!HandleBoardKeys(input, false)) HandleBoardPointer(input, false);  // shown, no move is taken
    return;
  }
  if (!PlayedSound) {
    PlayedSound = true;
    if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
    if (myJob) {
      if (std::string error = myJob->TakeError(); !error.empty()) h.log().write(error);
    }
    SaveGame();
    if (PNGMenu != nullptr && PNGMenu->activeInHierarchy()) pngString = GetPGNString();
    CheckEndOfGame();
    if (startAfterJob_) {
      startAfterJob_ = false;
      StartComputerIfItsTurn();
    }
  }
  if (!HandleBoardKeys(input, true)) HandleBoardPointer(input, true);
}

bool GamePlay::TapsRefused() const {
  // Also while a start is pending or an older job (a replaced game's) still
  // runs: only one search or move may use the shared tables at a time.
  return !BoardTakesMoves() || engine->Thinking || enginePending_ || ThreadedJob::LastJobRunning();
}

bool GamePlay::PointerOnButton() const {
  // The scene's update runs before the GUI pass that clicks buttons: a tap on a
  // button lying over the board is the button's.
  Vec2 p = host().input().pointerPosition();
  for (const auto& object : host().scene().objects()) {
    if (!object->activeInHierarchy()) continue;
    auto* button = object->getComponent<ButtonWidget>();
    if (button == nullptr || !button->enabled()) continue;
    Rect r = button->pixelRect();
    if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) return true;
  }
  return false;
}

void GamePlay::SetSelection(std::uint8_t col, std::uint8_t row) {
  if (TapsRefused()) return;
  if (!CurrentSource.Selected) {
    if (engine->GetPieceTypeAt(col, row) != ChessPieceType::None &&
        engine->GetPieceColorAt(col, row) == engine->GetBoard().WhoseMove) {
      CurrentSource = {col, row, true};
    }
    return;
  }
  if (CurrentSource.Column == col && CurrentSource.Row == row) {
    CurrentSource.Selected = false;
    return;
  }
  CurrentDestination = {col, row, true};
  ChessPieceType type = engine->GetPieceTypeAt(CurrentSource.Column, CurrentSource.Row);
  ChessPieceColor color = engine->GetPieceColorAt(CurrentSource.Column, CurrentSource.Row);
  bool onSeventh = (color == ChessPieceColor::White && CurrentSource.Row == 1) ||
                   (color == ChessPieceColor::Black && CurrentSource.Row == 6);
  // Only a legal promotion waits for the choice; anything else is refused as any move is.
  if (type == ChessPieceType::Pawn && onSeventh && PromoteImage != nullptr && IsLegalTarget()) {
    PromoteImage->setActive(true);
    return;
  }
  MakeEngineMove();
}

void GamePlay::MakeEngineMove() {
  if (engine->IsValidMove(CurrentSource.Column, CurrentSource.Row, CurrentDestination.Column, CurrentDestination.Row)) {
    DrawBoard();
    auto src = static_cast<std::uint8_t>(CurrentSource.Column + CurrentSource.Row * 8);
    auto dst = static_cast<std::uint8_t>(CurrentDestination.Column + CurrentDestination.Row * 8);
    if (engine->MovePiece(src, dst)) {
      if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
      Message = "";
      SaveGame();  // a human move, in either mode, is kept at once
      CheckEndOfGame();
      StartRunEngine();
    }
  }
  CurrentSource.Selected = false;
}

void GamePlay::Promote(ChessPieceType type) {
  if (PromoteImage == nullptr || !PromoteImage->activeInHierarchy()) return;  // no move waits for a choice
  PromoteImage->setActive(false);
  engine->PromoteToPieceType = type;
  MakeEngineMove();
}

host::StepFunction GamePlay::RunEngine() {
  return [this](int step) {
    if (step == 0) {
      if (engine->TrainingMode) {
        enginePending_ = false;
        return Wait::done();
      }
      return Wait::forSeconds(0.1);
    }
    if (ThreadedJob::LastJobRunning()) return Wait::nextFrame();  // held back: one search at a time
    PlayedSound = false;
    auto job = std::make_shared<EngineThread>();
    job->engine = engine;
    if (jobMove) job->move = jobMove;
    myJob = job;
    engine->Thinking = true;
    enginePending_ = false;
    job->Start();
    return Wait::done();
  };
}

void GamePlay::StartRunEngine() {
  if (enginePending_ || GameIsOver()) return;  // after the result nobody moves
  enginePending_ = true;
  pendingRoutine_ = gameObject().startRoutine(RunEngine());
}

void GamePlay::CancelPendingEngine() {
  if (enginePending_) host().scene().stopRoutine(pendingRoutine_);
  enginePending_ = false;
  startAfterJob_ = false;
}

void GamePlay::StartComputerIfItsTurn() {
  ChessPieceColor toMove;
  {
    std::lock_guard lock(engine->BoardMutex);
    toMove = engine->GetBoard().WhoseMove;
  }
  if (toMove == engine->HumanPlayer) return;
  if (engine->Thinking) {
    startAfterJob_ = true;  // runs when this job has ended, if it is then the computer's turn
    return;
  }
  StartRunEngine();
}

void GamePlay::SaveGame() {
  Host& h = host();
  std::string fen, start, moves;
  {
    std::lock_guard lock(engine->BoardMutex);
    fen = Board::Fen(false, engine->GetBoard());
    start = engine->GameStartFEN();
    moves = engine->GameMoves();
  }
  // All in one frame: the host writes them to the file together, atomically.
  h.settings().setString(stored_game::kFen, fen);
  h.settings().setString(stored_game::kStartFen, start);
  h.settings().setString(stored_game::kMoves, moves);
  h.settings().setString(stored_game::kSide, engine->HumanPlayer == ChessPieceColor::Black ? "Black" : "White");
  h.settings().setString(stored_game::kTwoPlayer, engine->TrainingMode ? "True" : "False");
  h.settings().setString(stored_game::kTwoD, TwoDMode ? "True" : "False");
  h.settings().setString(stored_game::kEasy, ReadsAsEasy() ? "True" : "False");
  if (const OpponentLevel* opponent = engine->GetOpponentLevel()) {
    h.settings().setString(ladder::kLevelKey, std::to_string(opponent->Number));
  } else {
    h.settings().deleteKey(ladder::kLevelKey);
  }
}

void GamePlay::onDestroy() {
  if (engine) SaveGame();
  host().announceStatus("");  // the other screens have no status line
}

void GamePlay::NewGame() { StartGameAs(engine->HumanPlayer); }

void GamePlay::PlayOtherSide() {
  StartGameAs(engine->HumanPlayer == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White);
}

void GamePlay::StartGameAs(ChessPieceColor human) {
  CancelPendingEngine();
  std::shared_ptr<Engine> previous = engine;
  engine = std::make_shared<Engine>();
  engine->HumanPlayer = human;
  engine->TrainingMode = previous->TrainingMode.load();
  engine->PlyDepthSearched = previous->PlyDepthSearched.load();
  engine->GameTimeSettings = previous->GameTimeSettings.load();
  if (const OpponentLevel* opponent = previous->GetOpponentLevel()) SetOpponent(opponent->Number);
  host().settings().deleteKey(ladder::kPaidKey);
  isEndGamePopup = 0;
  for (GameObject* panel : {EndPanel, PromoteImage, PNGMenu}) {
    if (panel != nullptr) panel->setActive(false);
  }
  SetCamera();
  RebuildChessBoard();
  if (host().systemMemorySize() < 1024) SetEasy();
  RefreshLabels();
  StartComputerIfItsTurn();
  Message = "New Game";
  SaveGame();
}

void GamePlay::ChangeDifficulty() {
  const Engine::Difficulty difficulty = engine->GameDifficulty();
  // A ladder opponent keeps its level; the stage select chooses another.
  bool deeper = difficulty == Engine::Difficulty::Hard || difficulty == Engine::Difficulty::VeryHard;
  if (!deeper && engine->GetOpponentLevel() == nullptr) {
    if (difficulty == Engine::Difficulty::Easy) {
      SetHard();
      Message = "Hard Mode";
    } else {
      SetEasy();
      Message = "Easy Mode";
    }
  }
  ToggleMenu();
}

void GamePlay::TogglePlayer() {
  engine->TrainingMode = !engine->TrainingMode;
  Message = engine->TrainingMode ? "2 Players" : "1 Player";
  if (PlayerText != nullptr) PlayerText->text = Message;
  ToggleMenu();
  StartComputerIfItsTurn();  // back to one player on the computer's turn: it moves
}

void GamePlay::ChangeSides() {
  if (engine->HumanPlayer == ChessPieceColor::Black) {
    SetSideWhite();
  } else {
    SetSideBlack();
  }
}

void GamePlay::SetSideBlack() {
  engine->HumanPlayer = ChessPieceColor::Black;
  SetCamera();
  RebuildChessBoard();
  StartComputerIfItsTurn();
  if (Menu != nullptr) Menu->setActive(false);
}

void GamePlay::SetSideWhite() {
  engine->HumanPlayer = ChessPieceColor::White;
  SetCamera();
  RebuildChessBoard();
  Message = "Sides Changed";
  StartComputerIfItsTurn();
  if (Menu != nullptr) Menu->setActive(false);
}

bool GamePlay::receiveMessage(std::string_view name, const MessageArgument& argument) {
  (void)argument;
  struct Operation {
    std::string_view name;
    void (GamePlay::*call)();
  };
  static constexpr Operation kOperations[] = {
      {"NewGame", &GamePlay::NewGame},         {"ChangeSides", &GamePlay::ChangeSides},
      {"ChangeDifficulty", &GamePlay::ChangeDifficulty}, {"TogglePlayer", &GamePlay::TogglePlayer},
      {"PromoQueen", &GamePlay::PromoQueen},   {"PromoRook", &GamePlay::PromoRook},
      {"PromoBishop", &GamePlay::PromoBishop}, {"PromoKnight", &GamePlay::PromoKnight},
      {"ToggleMenu", &GamePlay::ToggleMenu},   {"ShowPNG", &GamePlay::ShowPNG},
      {"ClosePNG", &GamePlay::ClosePNG},       {"ToggleSound", &GamePlay::ToggleSound},
      {"ChangeCamera", &GamePlay::ChangeCamera}, {"Hide3DGameObjects", &GamePlay::Hide3DGameObjects},
      {"Show3DGameObjects", &GamePlay::Show3DGameObjects}, {"PlayOtherSide", &GamePlay::PlayOtherSide},
      {"ShowBoard", &GamePlay::ShowBoard},     {"GoToMainMenu", &GamePlay::GoToMainMenu},
      {"PromoCancel", &GamePlay::PromoCancel}, {"CopyPNG", &GamePlay::CopyPNG},
      {"SharePNG", &GamePlay::SharePNG},       {"Undo", &GamePlay::Undo},
      {"Hint", &GamePlay::Hint},
  };
  for (const Operation& operation : kOperations) {
    if (operation.name == name) {
      (this->*operation.call)();
      return true;
    }
  }
  return false;
}
