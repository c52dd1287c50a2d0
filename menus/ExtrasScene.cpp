#include "ExtrasScene.h"

#include <algorithm>
#include <memory>

#include "AudioState.h"
#include "BoardArt.h"
#include "CreditState.h"
#include "ExtrasHub.h"
#include "GraphicsState.h"
#include "InputState.h"
#include "OptionState.h"
#include "PauseState.h"
#include "SceneLink.h"
#include "UpgradeShop.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using host::GameObject;
using host::Scene;

namespace {

std::shared_ptr<host::GuiSkin> MenuSkin(Scene& scene) {
  host::Host& h = scene.host();
  // The screens are laid out for landscape: on a portrait screen the text is
  // sized for its narrow buttons (a shop's price on a phone), not its height.
  float reference = std::min(static_cast<float>(h.screenHeight()), static_cast<float>(h.screenWidth()) * 1.4f);
  auto skin = std::make_shared<host::GuiSkin>(
      host::GuiSkin::standard(h.fonts(), reference, host::design::type::kReadablePoints * h.pixelRatio()));
  host::GuiStyle selected = skin->button;
  selected.name = "Selected";
  selected.normal.background = selected.hover.background = host::design::Current().controlChosen;
  skin->addStyle(selected);
  return skin;
}

template <class T>
T& Screen(Scene& scene, const char* name, const std::shared_ptr<host::GuiSkin>& skin) {
  GameObject& object = scene.createObject(name);
  T& state = object.addComponent<T>();
  state.guiSkin0 = skin;
  object.localPosition = state.startPos;
  return state;
}

}  // namespace

bool OpenExtras::receiveMessage(std::string_view name, const host::MessageArgument& argument) {
  (void)argument;
  if (name != "OpenExtras") return false;
  host().loadScene("Extras");
  return true;
}

void BuildExtrasScene(Scene& scene) {
  scene.createObject("ExtrasCamera").addComponent<host::Camera>().background = host::design::Current().background;
  auto skin = MenuSkin(scene);

  auto& hub = Screen<ExtrasHub>(scene, "ExtrasMenu", skin);
  // Every "Main Menu" leads to the game's main menu, not back to this hub.
  auto& mainMenu = Screen<SceneLink>(scene, "MainMenuLink", skin);
  mainMenu.sceneName = "MainMenu";
  auto& options = Screen<OptionState>(scene, "OptionMenu", skin);
  auto& audio = Screen<AudioState>(scene, "AudioMenu", skin);
  auto& graphics = Screen<GraphicsState>(scene, "GraphicsMenu", skin);
  auto& input = Screen<InputState>(scene, "InputMenu", skin);
  input.controls = {"Tap a piece, then its square, or drag it", "Arrows: choose a square or a menu button",
                    "Space: pick up, put down or press", "Escape in a game: close a panel or leave (the game is kept)",
                    "Escape here: pause"};
  options.graphicsGO = &graphics.gameObject();
  options.audioGO = &audio.gameObject();
  options.inputGO = &input.gameObject();
  options.mainMenuGO = &mainMenu.gameObject();

  auto& credits = Screen<CreditState>(scene, "CreditsMenu", skin);
  credits.mainMenuGO = &mainMenu.gameObject();

  // Looks, not help: undo and hints are free in every game. The gold packs
  // (GoldShop) are not offered: no payment exists to sell them with.
  auto& upgrades = Screen<UpgradeShop>(scene, "UpgradeShop", skin);
  upgrades.shopID = "Upgrade Shop";
  upgrades.items.push_back(BoardArt::shopItem());
  upgrades.note = "Each level: a board colour, chosen under New Game";

  auto& pause = Screen<PauseState>(scene, "PauseMenu", skin);
  pause.endPos = {0.5f, 0.45f, 0};  // its buttons are drawn around its position
  pause.startPos = {-0.5f, 0.45f, 0};
  pause.gameObject().localPosition = pause.startPos;
  pause.levelSceneIndex = 0;    // the game's main menu
  pause.offersRestart = false;  // the hub is no level to play again

  hub.optionsGO = &options.gameObject();
  hub.creditsGO = &credits.gameObject();
  hub.upgradesGO = &upgrades.gameObject();
  hub.pauseGO = &pause.gameObject();
}
