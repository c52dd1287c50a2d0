/*
 * Checks how menu screens come and go when a state name is entered, and how the shown screen takes
 * keys and taps. The manager passes the name to its subscribers in order; the screen so named
 * slides in, and one on show under another name slides out. The fixture holds two screens in a
 * headless host, and because a slide takes several frames, a test enters a state and then runs
 * frames before it reads the end position. Forty frames, about 0.67 s of the fake clock, are
 * enough for any slide here. The last two tests cover the choice of fonts by screen width and the
 * component that puts them into a skin.
 */
#include <gtest/gtest.h>

#include "ChangeGUISkin.h"
#include "FontEx.h"
#include "MenuStateManager.h"
#include "MenuTestSupport.h"

namespace {

using menus_test::ButtonScreen;

struct MenuStateTest : ::testing::Test {
  menus_test::MenuHost m;
  ButtonScreen* a = nullptr;
  ButtonScreen* b = nullptr;
  void SetUp() override {
    a = &m.screen<ButtonScreen>("A");
    b = &m.screen<ButtonScreen>("B");
    m.frames(1);
  }
  // Press and release both come before the frame, so one call is one keystroke and the key is not
  // left held for the next call.
  void pressKey(host::Key key) {
    m.h.platform.pressKey(key);
    m.h.platform.releaseKey(key);
    m.frames(1);
  }
};

TEST_F(MenuStateTest, TheStateIdIsTheObjectsName) {
  EXPECT_EQ(a->getStateID(), "A");
  EXPECT_EQ(MenuStateManager::getState("B"), b);
  EXPECT_EQ(MenuStateManager::getState("nothing"), nullptr);
  EXPECT_EQ(MenuStateManager::getState(static_cast<const host::GameObject*>(nullptr)), nullptr);
}

TEST_F(MenuStateTest, EnteringAStateSlidesItInOnRealTimeAndShowsIt) {
  m.host().setTimeScale(0);  // a paused game's menu still slides
  MenuStateManager::enterState("A");
  EXPECT_TRUE(a->m_on);
  EXPECT_FALSE(a->m_done);
  EXPECT_EQ(a->gameObject().localPosition, a->startPos);
  // At 1/60 s a frame this is 0.25 s, when the slide must still be under way; the 20 frames below
  // bring it to about 0.58 s, when it must be over.
  m.frames(15);
  EXPECT_GT(a->gameObject().localPosition.x, -1.0f);
  EXPECT_LT(a->gameObject().localPosition.x, 0.0f);
  m.frames(20);
  EXPECT_TRUE(a->m_done);
  EXPECT_TRUE(a->m_on);
  EXPECT_EQ(a->gameObject().localPosition, a->endPos);
  EXPECT_FALSE(b->m_on);
  EXPECT_NE(m.frame().findText("A button 0"), nullptr);
  EXPECT_EQ(m.h.platform.lastFrame().findText("B button 0"), nullptr);
}

TEST_F(MenuStateTest, EnteringTheShownStateChangesNothing) {
  MenuStateManager::enterState("A");
  m.frames(40);
  // A restarted slide would take a new start time, so an unchanged m_moveTime shows that the
  // second call began nothing.
  float began = a->m_moveTime;
  MenuStateManager::enterState("A");
  m.frames(1);
  EXPECT_TRUE(a->m_on);
  EXPECT_TRUE(a->m_done);
  EXPECT_EQ(a->m_moveTime, began);
  EXPECT_EQ(a->gameObject().localPosition, a->endPos);
}

TEST_F(MenuStateTest, AScreenStillSlidingInJumpsToItsEndAndSlidesOut) {
  MenuStateManager::enterState("A");
  m.frames(10);
  ASSERT_FALSE(a->m_done);
  MenuStateManager::enterState("B");
  // Read before any frame runs: the jump to endPos happens inside enterState, and the slide out
  // then starts from there.
  EXPECT_EQ(a->gameObject().localPosition, a->endPos);
  EXPECT_EQ(a->m_dir, -1);
  EXPECT_TRUE(b->m_on);
  m.frames(40);
  EXPECT_FALSE(a->m_on);
  EXPECT_TRUE(a->m_done);
  EXPECT_EQ(a->gameObject().localPosition, a->startPos);
  EXPECT_TRUE(b->m_on);
  EXPECT_EQ(b->gameObject().localPosition, b->endPos);
}

// A slide out runs to its end even when its own state is entered again: A stays at m_dir -1 and
// ends hidden, although it was the last state asked for.
TEST_F(MenuStateTest, AScreenSlidingOutIsNotRestartedAndEndsHidden) {
  MenuStateManager::enterState("A");
  m.frames(40);
  MenuStateManager::enterState("B");
  m.frames(10);
  ASSERT_TRUE(a->m_on);
  ASSERT_FALSE(a->m_done);
  MenuStateManager::enterState("A");
  EXPECT_EQ(a->m_dir, -1) << "still sliding out";
  m.frames(40);
  EXPECT_FALSE(a->m_on);
  EXPECT_EQ(a->gameObject().localPosition, a->startPos);
}

TEST_F(MenuStateTest, TheEmptyStateOrAMissingObjectHidesEveryScreen) {
  for (const char* name : {"", "no such object"}) {
    // A is shown again on each pass, so the second name is tried on a visible screen and not on
    // one the first pass already hid.
    MenuStateManager::enterState("A");
    m.frames(40);
    MenuStateManager::enterStateUsingName(name);
    m.frames(40);
    EXPECT_FALSE(a->m_on) << name;
    EXPECT_FALSE(b->m_on) << name;
  }
  MenuStateManager::enterStateUsingGameObject(&b->gameObject());
  EXPECT_TRUE(b->m_on);
  MenuStateManager::enterStateUsingGameObject(nullptr);
  m.frames(40);
  EXPECT_FALSE(b->m_on);
}

TEST_F(MenuStateTest, SubscribersAreCalledInSubscriptionOrder) {
  std::vector<std::string> calls;
  auto first = MenuStateManager::subscribe([&](const std::string& id) { calls.push_back("first " + id); });
  auto second = MenuStateManager::subscribe([&](const std::string& id) { calls.push_back("second " + id); });
  // No screen is called X or Y, so only the two subscribers here record anything.
  MenuStateManager::enterState("X");
  MenuStateManager::unsubscribe(first);
  MenuStateManager::enterState("Y");
  // The callback holds a reference to the local calls, so it must be gone before the test returns.
  MenuStateManager::unsubscribe(second);
  EXPECT_EQ(calls, (std::vector<std::string>{"first X", "second X", "second Y"}));
}

TEST_F(MenuStateTest, ADisabledScreenIgnoresStateChanges) {
  std::size_t before = MenuStateManager::subscriberCount();
  a->setEnabled(false);
  // The count drops as soon as the screen is disabled, without a frame in between.
  EXPECT_EQ(MenuStateManager::subscriberCount(), before - 1);
  MenuStateManager::enterState("A");
  EXPECT_FALSE(a->m_on);
  a->setEnabled(true);
  MenuStateManager::enterState("A");
  EXPECT_TRUE(a->m_on);
}

TEST_F(MenuStateTest, ScreensUnsubscribeWhenTheirSceneGoes) {
  // A lower bound is enough here, but after the scene change the count must be exactly zero, as a
  // subscription left behind would call a destroyed screen.
  EXPECT_GE(MenuStateManager::subscriberCount(), 2u);
  m.h.loadScene("Empty", [](host::Scene&) {});
  EXPECT_EQ(MenuStateManager::subscriberCount(), 0u);
  MenuStateManager::enterState("A");  // no screen left to call
}

// The key names run against the screen: nextCode moves the highlight up to a lower index and
// prevCode down to a higher one. Neither wraps. From 0, four presses of prevCode give 1, 2, 2, 2,
// and one of nextCode then gives 1.
TEST_F(MenuStateTest, TheKeyboardHighlightStaysWithinTheDrawnButtons) {
  MenuStateManager::enterState("A");
  m.frames(40);
  // Still 3 after forty frames of three buttons each, so the count starts afresh with each
  // drawing.
  EXPECT_EQ(a->m_buttonIndex, 3);
  pressKey(a->nextCode);
  EXPECT_EQ(a->m_selectedButton, 0) << "up from the first stays on the first";
  for (int i = 0; i < 4; ++i) pressKey(a->prevCode);
  EXPECT_EQ(a->m_selectedButton, 2) << "down four times over three buttons ends on the third";
  pressKey(a->nextCode);
  EXPECT_EQ(a->m_selectedButton, 1);
  const auto* highlighted = m.h.platform.lastFrame().findText("A button 1");
  ASSERT_NE(highlighted, nullptr);
  EXPECT_EQ(b->m_selectedButton, 0) << "a hidden screen reads no keys";
}

TEST_F(MenuStateTest, TheSpaceBarFiresTheHighlightedButtonOnce) {
  MenuStateManager::enterState("A");
  m.frames(40);
  pressKey(a->prevCode);
  pressKey(host::Key::Space);
  // The extra frames would show a second entry in pressed if the button went on firing after its
  // keystroke.
  m.frames(5);
  EXPECT_EQ(a->pressed, (std::vector<int>{1}));
}

TEST_F(MenuStateTest, ClickingAButtonPressesIt) {
  MenuStateManager::enterState("A");
  m.frames(40);
  // tapText looks up the text in the last frame drawn, so one is drawn with the screen at rest
  // before the tap is aimed.
  m.frame();
  ASSERT_TRUE(m.tapText("A button 2"));
  m.frames(2);
  EXPECT_EQ(a->pressed, (std::vector<int>{2}));
}

// No state is entered here: the messages go straight to B's object. "enable" shows the screen at
// once, while "disable" is checked after forty frames, as hiding takes a slide.
TEST_F(MenuStateTest, EnableAndDisableMessagesBypassTheManager) {
  EXPECT_EQ(b->gameObject().sendMessage("enable"), 1);
  EXPECT_TRUE(b->m_on);
  m.frames(40);
  EXPECT_EQ(b->gameObject().sendMessage("disable", -1), 1);
  m.frames(40);
  EXPECT_FALSE(b->m_on);
}

// An entry counts as reached when its width is at most the screen's. At 1024 by 768 the entries 0
// and 800 are reached and 1200 is not, so 800 is chosen; the height of 768 would not have reached
// it. With no entry reached, or none given, the result is null.
TEST_F(MenuStateTest, GetFontExPicksTheLastEntryTheScreenReaches) {
  m.h.platform.setScreenSize(1024, 768);
  host::Font small = m.host().fonts().font("DejaVuSans", 12);
  host::Font middle = m.host().fonts().font("DejaVuSans", 18);
  host::Font large = m.host().fonts().font("DejaVuSans", 24);
  std::vector<FontEx> fonts{
      {small, small, small, small, 0}, {middle, middle, middle, middle, 800}, {large, large, large, large, 1200}};
  const FontEx* chosen = FontEx::getFontEx(fonts);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->width, 800);
  EXPECT_EQ(FontEx::getFontEx({{large, large, large, large, 1200}}), nullptr);
  EXPECT_EQ(FontEx::getFontEx({}), nullptr);
}

TEST_F(MenuStateTest, ChangeGuiSkinSetsTheFontsOnceAndGoes) {
  m.h.platform.setScreenSize(1024, 768);
  host::Font middle = m.host().fonts().font("DejaVuSans", 18);
  // Box gets a size of its own so that a mix-up between the four fonts of an entry would show.
  host::Font box = m.host().fonts().font("DejaVuSans", 20);
  auto skin = std::make_shared<host::GuiSkin>();
  auto& changer = m.scene().createObject("SkinChanger").addComponent<ChangeGUISkin>();
  changer.guiSkin0 = skin;
  changer.fonts = {{middle, box, middle, middle, 800}};
  m.frames(2);
  EXPECT_EQ(skin->font, middle);
  EXPECT_EQ(skin->box.font, box);
  EXPECT_EQ(skin->label.font, middle);
  EXPECT_EQ(skin->button.font, middle);
  EXPECT_EQ(m.scene().find("SkinChanger"), nullptr);

  auto untouched = std::make_shared<host::GuiSkin>();
  // Used without a game object, by calling changeGUISkins directly. Its one entry needs 1200 and
  // the screen has 1024, so the skin keeps its unset font; a null skin must simply be accepted.
  ChangeGUISkin tooWide;
  tooWide.fonts = {{middle, box, middle, middle, 1200}};
  tooWide.changeGUISkins(untouched.get());
  EXPECT_FALSE(untouched->font.isSet());
  tooWide.changeGUISkins(nullptr);
}

}  // namespace
