/*
 * Slides a menu screen in and out as state ids are announced, and lets the keyboard press the
 * buttons it draws. onEnterState starts a slide, lateUpdate advances it and reads the keys, and
 * onGUI draws while m_on or alwaysOn is set. Key presses only leave a highlight index and a
 * pending flag, which addButton acts on when it draws the highlighted button.
 */
#include "BaseMenuState.h"

#include <algorithm>

#include "GUIHelper.h"
#include "Globals.h"
#include "MenuIcons.h"
#include "MenuLayout.h"
#include "host/GameObject.h"
#include "host/Host.h"

// A copy is a new screen: it has no subscription of its own yet.
BaseMenuState::BaseMenuState(const BaseMenuState& other) : host::Component(other) {
  // Fields are copied by hand, so a new one must be added here or a clone gets its default.
  m_moveTime = other.m_moveTime;
  moveTime = other.moveTime;
  startPos = other.startPos;
  endPos = other.endPos;
  m_done = other.m_done;
  m_dir = other.m_dir;
  m_stateID = other.m_stateID;
  m_on = other.m_on;
  guiSkin0 = other.guiSkin0;
  alwaysOn = other.alwaysOn;
  m_buttonIndex = other.m_buttonIndex;
  m_buttonCount = other.m_buttonCount;
  m_selectedButton = other.m_selectedButton;
  m_useSelectedButton = other.m_useSelectedButton;
  nextCode = other.nextCode;
  prevCode = other.prevCode;
}

void BaseMenuState::awake() { m_stateID = gameObject().name(); }

void BaseMenuState::onEnable() {
  // A second enable must not subscribe twice: only one id is kept, so the first could no longer be
  // cancelled. The callback holds a bare this, which is why onDestroy unsubscribes too.
  if (m_subscription != 0) return;
  m_subscription = MenuStateManager::subscribe([this](const std::string& sid) { onEnterState(sid); });
}

void BaseMenuState::onDisable() {
  MenuStateManager::unsubscribe(m_subscription);
  m_subscription = 0;
}

// A scene change destroys screens without necessarily disabling them first.
void BaseMenuState::onDestroy() { onDisable(); }

void BaseMenuState::onEnterState(const std::string& sid) {
  if (sid == m_stateID) {
    if (!m_on) enable();
    m_on = true;
  } else if (m_on) {
    // m_on stays true here so that the screen is still drawn while it slides out; lateUpdate
    // clears it at the end.
    disable(0);
  }
}

void BaseMenuState::enable() {
  if (!m_done) return;  // a running slide is not interrupted
  m_done = false;
  m_on = true;
  m_dir = 1;
  m_moveTime = static_cast<float>(host().realtimeSinceStartup());
  gameObject().localPosition = startPos;
}

void BaseMenuState::disable(int cmd) {
  (void)cmd;
  // Unlike enable, this does not wait for a running slide: the way out starts at once, from
  // endPos.
  m_done = false;
  m_moveTime = static_cast<float>(host().realtimeSinceStartup());
  m_dir = -1;
  gameObject().localPosition = endPos;
}

bool BaseMenuState::receiveMessage(std::string_view name, const host::MessageArgument& argument) {
  if (name == "enable") {
    enable();
    return true;
  }
  if (name == "disable") {
    // Null when the argument holds no int; 0 is then passed.
    const int* cmd = std::get_if<int>(&argument);
    disable(cmd != nullptr ? *cmd : 0);
    return true;
  }
  return false;
}

void BaseMenuState::lateUpdate() {
  // Comes before the m_done return, so that a screen at rest still takes keys.
  if (m_on) handleInput();
  if (m_done) return;
  float now = static_cast<float>(host().realtimeSinceStartup());
  // A zero or negative duration finishes the slide at once instead of dividing by it.
  float t = moveTime > 0 ? (now - m_moveTime) / moveTime : 2;
  if (t > 1) {
    m_done = true;
    t = 1;
    if (m_dir == -1) m_on = false;
  }
  t = std::clamp(t, 0.0f, 1.0f);
  // With the default positions, a quarter of a second into the half-second slide t is 0.5 and x is
  // -0.5, in either direction.
  gameObject().localPosition = m_dir > 0 ? startPos + (endPos - startPos) * t : endPos + (startPos - endPos) * t;
}

void BaseMenuState::onGUI() {
  if (!m_on && !alwaysOn) return;
  // Buttons are numbered afresh on each pass in the order they are drawn, so that order is also
  // the keyboard's.
  m_buttonIndex = 0;
  drawMenu();
}

host::Vec3 BaseMenuState::beginDrawing() {
  host().gui().setSkin(guiSkin0.get());
  return gameObject().localPosition;
}

float BaseMenuState::beginMenu() { return beginDrawing().x; }

host::Rect BaseMenuState::beginShop(host::Rect startRect, const std::string& shopID) {
  const host::Vec3 p = beginDrawing();
  host::Rect r = startRect;
  float rowHeight = 0.09375f;
  const MenuLayout layout = MenuLayout::Current();
  if (layout.upright) {
    // Under the hub, the whole width: beside it there is no room on a screen held upright.
    const host::Rect below = layout.besidePanel(0, 0);
    // The height is cut so that the box ends at 0.97 of the screen at the lowest: from a top of
    // 0.6 at most 0.37 is left.
    r = {below.x, below.y, below.width, std::min(startRect.height, 0.97f - below.y)};
    rowHeight = layout.rowHeight;
  }
  // The slide's offset is added after the layout is chosen, so both layouts move with the screen.
  r.x += p.x;
  r.y += p.y;
  host().gui().box(GUIHelper::screenRect(r), shopID + "\nGold:" + std::to_string(Globals::getTotalScore(0)));
  r.y += 0.041666668f;
  r.height = rowHeight;
  return r;
}

bool BaseMenuState::addButton(const host::Rect& r, const std::string& str, std::string_view spoken) {
  host::Gui& gui = host().gui();
  bool pressed = false;
  if (m_buttonIndex == m_selectedButton) {
    // A skin without a "Selected" style highlights with its plain button style.
    const host::GuiSkin& skin = gui.skin();
    const host::GuiStyle& style = skin.hasStyle("Selected") ? skin.style("Selected") : skin.button;
    pressed = gui.button(r, str, style, spoken, MenuIconFor(str));
    if (m_useSelectedButton) {
      pressed = true;
      // Cleared on use, so one press of Space presses one button once.
      m_useSelectedButton = false;
    }
  } else {
    pressed = gui.button(r, str, gui.skin().button, spoken, MenuIconFor(str));
  }
  ++m_buttonIndex;
  return pressed;
}

void BaseMenuState::handleInput() {
  const host::Input& input = host().input();
  // The arrows move this screen's own highlight, not the GUI's keyboard frame.
  host().gui().claimKeys();
  if (input.keyPressedThisFrame(nextCode)) m_selectedButton = std::max(m_selectedButton - 1, 0);
  // m_buttonIndex still holds the number of buttons drawn in the last pass: after three, the
  // highlight stops at index 2.
  if (input.keyPressedThisFrame(prevCode)) m_selectedButton = std::min(m_buttonIndex - 1, m_selectedButton + 1);
  if (input.keyPressedThisFrame(host::Key::Space)) m_useSelectedButton = true;
}
