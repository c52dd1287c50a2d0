#include <gtest/gtest.h>

#include <functional>

#include "HostTestSupport.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/ImageWidget.h"
#include "host/widgets/TextWidget.h"

namespace host {
namespace {

using testing::HeadlessHost;

// A controller with public operations reached by name, as the game's buttons call them.
class Controller : public ComponentOf<Controller> {
 public:
  static constexpr std::string_view kKind = "GamePlay";
  std::vector<std::string> calls;
  std::function<void()> onCall;
  bool receiveMessage(std::string_view name, const MessageArgument&) override {
    if (name != "NewGame" && name != "ToggleMenu") return false;
    calls.emplace_back(name);
    if (onCall) onCall();
    return true;
  }
};

struct WidgetTest : ::testing::Test {
  HeadlessHost h;
  Controller* controller = nullptr;
  GameObject* menu = nullptr;
  ButtonWidget* button = nullptr;
  TextWidget* status = nullptr;
  void SetUp() override {
    h.loadScene("MainScene", [this](Scene& scene) {
      controller = &scene.createObject("GamePlay").addComponent<Controller>();
      menu = &scene.createObject("Menu");
      menu->addComponent<ImageWidget>().screenFraction = {0.25f, 0.1f, 0.5f, 0.8f};
      GameObject& newGame = scene.createObject("NewGameButton", menu);
      button = &newGame.addComponent<ButtonWidget>();
      button->screenFraction = {0.3f, 0.2f, 0.4f, 0.1f};  // 384..896 x 144..216 on 1280 x 720
      button->bind("GamePlay", "NewGame");
      auto& label = scene.createObject("NewGameLabel", &newGame).addComponent<TextWidget>();
      label.text = "New Game";
      label.screenFraction = button->screenFraction;
      status = &scene.createObject("TurnText").addComponent<TextWidget>();
      status->text = "White's Turn";
      status->screenFraction = {0, 0.9f, 1, 0.1f};
    });
  }
};

TEST_F(WidgetTest, AClickRunsTheBoundOperationByName) {
  h.frames(1);  // shown before it is tapped
  h.platform.tap({640, 180});
  h.frames(1);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"NewGame"}));
  h.platform.tap({640, 300});  // outside the button
  h.frames(1);
  EXPECT_EQ(controller->calls.size(), 1u);
}

TEST_F(WidgetTest, AButtonTakesOnlyATapThatBeganWhileItShowed) {
  // A tap that opens a panel must not also press the panel's button under the finger.
  menu->setActive(false);
  h.frames(2);
  h.platform.pressPointer({640, 180});
  menu->setActive(true);  // opened by that press, before the GUI pass
  h.frames(1);
  h.platform.releasePointer({640, 180});
  h.frames(1);
  EXPECT_TRUE(controller->calls.empty());
  h.platform.tap({640, 180});  // the next tap is the button's
  h.frames(1);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"NewGame"}));
}

TEST_F(WidgetTest, TextsShowUntilChangedAndPanelsHideTheirChildren) {
  const DrawRecord& shown = h.frame();
  EXPECT_NE(shown.findText("New Game"), nullptr);
  ASSERT_NE(shown.findText("White's Turn"), nullptr);
  EXPECT_EQ(shown.findText("White's Turn")->rect, (Rect{0, 648, 1280, 72}));

  status->text = "Thinking 45%";
  menu->setActive(false);
  const DrawRecord& hidden = h.frame();
  EXPECT_EQ(hidden.findText("New Game"), nullptr);
  EXPECT_NE(hidden.findText("Thinking 45%"), nullptr);
  EXPECT_EQ(hidden.countRects("Image"), 0u);
  h.platform.tap({640, 180});
  h.frames(1);
  EXPECT_TRUE(controller->calls.empty());  // a hidden button cannot be pressed
}

TEST_F(WidgetTest, AButtonsImageCanBeSet) {
  auto pawn = std::make_shared<Sprite>(Sprite{"WhitePawn", Texture::solid("white-pawn", Color::white())});
  button->image = pawn;
  const DrawRecord::GuiRect* drawn = h.frame().findRect("Button");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->texture, "white-pawn");
}

TEST_F(WidgetTest, AClickThatChangesTheButtonsImageDrawsTheOldOneInThatFrame) {
  // The options screen's buttons show the choice they make: the click replaces
  // the image the frame has already listed for drawing.
  button->image = std::make_shared<Sprite>(Sprite{"WhitePawn", Texture::solid("white-pawn", Color::white())});
  controller->onCall = [this] {
    button->image = std::make_shared<Sprite>(Sprite{"BlackPawn", Texture::solid("black-pawn", Color::black())});
  };
  h.frames(1);
  h.platform.tap({640, 180});
  const DrawRecord::GuiRect* drawn = h.frame().findRect("Button");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->texture, "white-pawn");
  const DrawRecord::GuiRect* next = h.frame().findRect("Button");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->texture, "black-pawn");
}

TEST_F(WidgetTest, ABindingToNothingIsLoggedNotFatal) {
  button->bind("NoSuchObject", "NewGame");
  EXPECT_FALSE(button->click());
  button->bind("GamePlay", "NoSuchOperation");
  EXPECT_FALSE(button->click());
  EXPECT_TRUE(h.host->log().contains("NoSuchOperation"));
}

class Overlay : public ComponentOf<Overlay> {
 public:
  static constexpr std::string_view kKind = "Overlay";
  void onGUI() override { host().gui().label({0, 0, 100, 20}, "overlay"); }
};

TEST_F(WidgetTest, WidgetsDrawBeneathTheImmediateModeGui) {
  // Created first, yet drawn after every widget.
  h.host->scene().createObject("overlay").addComponent<Overlay>();
  const DrawRecord& record = h.frame();
  ASSERT_FALSE(record.texts.empty());
  EXPECT_EQ(record.texts.back().text, "overlay");
}

TEST(PictureWidgets, PicturesKeepTheirShapeCentredInTheirRectangle) {
  testing::HeadlessHost h;  // 1280 x 720
  auto square = std::make_shared<Sprite>();
  square->name = "King";
  square->texture = std::make_shared<Texture>("KingTexture", 256, 256);
  ButtonWidget* button = nullptr;
  h.loadScene("Options", [&](Scene& scene) {
    auto& picture = scene.createObject("TitleKing").addComponent<ImageWidget>();
    picture.sprite = square;
    picture.screenFraction = {0.25f, 0.25f, 0.5f, 0.5f};  // 640 x 360 pixels: wider than high
    button = &scene.createObject("SideButton").addComponent<ButtonWidget>();
    button->image = square;
    button->screenFraction = {0, 0, 0.1f, 0.5f};  // 128 x 360: higher than wide
  });
  const DrawRecord& drawn = h.frame();
  std::vector<Rect> pictures;
  for (const DrawRecord::GuiRect& rect : drawn.rects)
    if (rect.texture == "KingTexture") pictures.push_back(rect.rect);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0], (Rect{460, 180, 360, 360})) << "as high as the rectangle, centred across it";
  EXPECT_EQ(pictures[1], (Rect{0, 116, 128, 128})) << "as wide as the button, centred down it";
}

TEST(WidgetSizes, TextsScaleWithTheShorterSideOfTheScreen) {
  testing::HeadlessHost h;
  struct Case {
    int width, height;
    float scaled;
  };
  for (const Case& c : {Case{1280, 720, 28}, Case{720, 1280, 28}, Case{2560, 1440, 56}, Case{1440, 2560, 56}}) {
    h.platform.setScreenSize(c.width, c.height);
    h.frames(1);
    EXPECT_FLOAT_EQ(Widget::scaledToScreen(28), c.scaled) << c.width << " x " << c.height;
  }
}

class SoundPanel : public ComponentOf<SoundPanel> {
 public:
  static constexpr std::string_view kKind = "SoundPanel";
  void onGUI() override {
    host().gui().label({10, 10, 100, 20}, "Sound");
    host().gui().button({10, 40, 100, 30}, "Sound Off");
    host().gui().textArea({10, 80, 100, 30}, "1. e4", "[Event \"?\"]\n1. e4 e5 2. Nf3");
  }
};

class CountingPanel : public ComponentOf<CountingPanel> {
 public:
  static constexpr std::string_view kKind = "CountingPanel";
  int presses = 0;
  void onGUI() override {
    if (host().gui().button({10, 40, 100, 30}, "Sound Off")) ++presses;
  }
};

// Tab walks the buttons in drawing order, widgets and immediate-mode alike,
// and comes round again; Enter or Space presses the one it is on; a tap of the
// pointer leaves it, so Enter then presses nothing.
TEST_F(WidgetTest, TabWalksTheButtonsAndEnterOrSpacePressesTheOneItIsOn) {
  auto& panel = h.host->scene().createObject("CountingPanel").addComponent<CountingPanel>();
  auto key = [this](Key k) {
    h.platform.pressKey(k);
    h.platform.releaseKey(k);
    h.frames(1);
  };
  h.frames(1);
  key(Key::Return);  // on no button yet
  EXPECT_TRUE(controller->calls.empty());
  key(Key::Tab);
  key(Key::Return);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"NewGame"}));
  key(Key::Tab);
  key(Key::Space);
  EXPECT_EQ(panel.presses, 1);
  EXPECT_EQ(controller->calls.size(), 1u);
  key(Key::Tab);
  key(Key::Space);
  EXPECT_EQ(controller->calls.size(), 2u);
  h.platform.tap({640, 400});  // on nothing
  h.frames(1);
  key(Key::Return);
  EXPECT_EQ(controller->calls.size(), 2u);
  EXPECT_EQ(panel.presses, 1);
}

// The screen a screen reader gets: each button with its label (the label is no
// text of its own), each text, and the immediate-mode GUI's controls, in
// drawing order and where they are drawn; a hidden panel's buttons are gone.
TEST_F(WidgetTest, TheAccessibleScreenListsWhatIsDrawnWithItsNamesAndPlaces) {
  h.host->scene().createObject("SoundPanel").addComponent<SoundPanel>();
  button->interactable = false;
  h.frames(1);
  using Kind = AccessibleControl::Kind;
  std::vector<AccessibleControl> expected = {
      {Kind::Button, "New Game", {384, 144, 512, 72}, false},
      {Kind::Text, "White's Turn", {0, 648, 1280, 72}, true},
      {Kind::Text, "Sound", {10, 10, 100, 20}, true},
      {Kind::Button, "Sound Off", {10, 40, 100, 30}, true},
      {Kind::Text, "[Event \"?\"]\n1. e4 e5 2. Nf3", {10, 80, 100, 30}, true},
  };
  EXPECT_EQ(h.platform.screen().controls(), expected);

  menu->setActive(false);
  button->accessibleName = "Start a new game";
  h.frames(1);
  ASSERT_EQ(h.platform.screen().controls().size(), 4u);
  EXPECT_EQ(h.platform.screen().controls()[0].name, "White's Turn");
  menu->setActive(true);
  h.frames(1);
  EXPECT_EQ(h.platform.screen().controls()[0].name, "Start a new game");
}

TEST(WidgetSizes, NoTextIsSmallerThanSixteenPointsOnAPhone) {
  testing::HeadlessHost h;
  struct Case {
    int width, height;
    float ratio, size, scaled;
  };
  // A 360x640 phone at 2 and at 3 pixels a point, and a desktop window.
  for (const Case& c : {Case{720, 1280, 2, 22, 32}, Case{1080, 1920, 3, 22, 48}, Case{720, 1280, 2, 40, 40},
                        Case{1280, 720, 1, 22, 22}}) {
    h.platform.setScreenSize(c.width, c.height);
    h.platform.setPixelRatio(c.ratio);
    h.frames(1);
    EXPECT_FLOAT_EQ(Widget::scaledToScreen(c.size), c.scaled) << c.width << " x " << c.height << " at " << c.ratio;
  }
}

}  // namespace
}  // namespace host
