#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "host/Input.h"
#include "host/Rect.h"
#include "host/Texture.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/Design.h"
#include "host/gui/GuiDrawList.h"
#include "host/gui/GuiSkin.h"
#include "host/gui/TextLayout.h"

namespace host {

// The immediate-mode GUI: controls are drawn by calling them on every GUI pass,
// in screen pixels (origin top left), with the current skin. A button reports
// a press when the pointer is released inside it after being pressed inside it.
// Main thread only, during the GUI pass.
class Gui {
 public:
  explicit Gui(FontLibrary& fonts);

  // Called by the host before the GUI pass: resets the skin to the standard one,
  // enables the GUI and clears the draw list.
  // `pixelRatio`: pixels to a CSS pixel (a point), for the readable minimum of text.
  void beginFrame(const Input& input, Vec2 screenSize, float pixelRatio = 1);

  // The skin used by the calls that follow; nullptr returns to the standard skin.
  // The skin must outlive the frame (a component's field is fine).
  void setSkin(const GuiSkin* skin) { skin_ = skin != nullptr ? skin : &standard_; }
  const GuiSkin& skin() const { return *skin_; }
  const GuiSkin& standardSkin() const { return standard_; }

  // When false, controls are drawn faded and do not react.
  bool enabled = true;

  void box(const Rect& rect, std::string_view text);
  void box(const Rect& rect, std::string_view text, const GuiStyle& style);
  void label(const Rect& rect, std::string_view text);
  void label(const Rect& rect, std::string_view text, const GuiStyle& style);
  bool button(const Rect& rect, std::string_view text);
  // `spoken`, when given, is what a screen reader gets instead of `text` ("+" means "Louder");
  // `icon` is drawn before the words while both fit (never spoken).
  bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view spoken = {},
              std::string_view icon = {});
  // Shows `text` wrapped in a panel and returns it; typed text is not taken in.
  // `wholeText`, when given, is what a screen reader gets: the whole of which
  // `text` shows a part (a scrolled panel).
  std::string textArea(const Rect& rect, const std::string& text, std::string_view wholeText = {});
  // Dragging or tapping the bar moves the value within [low, high].
  float horizontalSlider(const Rect& rect, float value, float low, float high);
  void drawTexture(const Rect& rect, const Texture* texture, Color tint = Color::white());

  // The pointer behaviour of a control at `rect`, for custom widgets.
  struct Interaction {
    bool hovered = false;
    bool held = false;     // pressed inside and still down
    bool clicked = false;  // released inside this frame after a press inside
  };
  Interaction interact(const Rect& rect);

  // Tab walks the buttons (immediate-mode and widgets, in drawing order) and
  // Shift+Tab walks back; the arrows do the same unless the screen takes them
  // (claimKeys). Enter or Space presses the button the keyboard is on, which is
  // drawn with a frame from the first key; the pointer's next press leaves it.
  // A button control calls this once per pass after drawing itself: true when
  // the keyboard pressed it this frame. `focusable` false (a button behind an
  // open dialog) leaves it out of the walk. `under` is the button's own colour:
  // on a button in the accent the frame is drawn in the colour of text on it.
  bool keyboardButton(const Rect& rect, bool usable, bool focusable = true, Color under = Color::clear());
  bool keyboardOnButton() const { return focused_ >= 0; }
  void leaveKeyboardButton() { focused_ = -1; }  // the keyboard went elsewhere (the board)
  // The arrows of this frame belong to the screen (the board's cursor, a menu's
  // own highlight), not to the walk; called before the GUI pass.
  void claimKeys() { keysClaimed_ = true; }

  // A dialog (an open panel) keeps the keyboard inside itself: the screen
  // declares it before each GUI pass, and only buttons within it are walked. It takes the keyboard on its first button;
  // when it closes the keyboard goes back to the button that was focused before it opened. The handle is only compared,
  // never used.
  void declareDialog(const void* panel) { dialogDeclared_ = panel; }
  const void* dialog() const { return dialogLastPass_; }  // the one this pass keeps to
  // A new screen: no dialog, and the keyboard (if it was in use) on its first button.
  void newScreen();

  // Whether the pointer was over a control that reacts to it (button, slider,
  // button widget) in the last finished GUI pass, so that scene code can leave
  // a tap on the GUI alone. The game decides whether to ask.
  bool pointerOverControls() const { return overLastPass_; }

  // The buttons and texts of this pass, for a screen reader (cleared by beginFrame).
  const AccessibleScreen& accessible() const { return accessible_; }
  AccessibleScreen& accessible() { return accessible_; }

  // The design's corner radius and a height above the screen (design::shape,
  // pixels at 720) on this screen, in pixels.
  float cornerRadius() const { return scaled(design::shape::kCornerRadius); }
  float scaled(float pixelsAt720) const { return design::shape::Scaled(pixelsAt720, std::min(screen_.x, screen_.y)); }

  const GuiDrawList& drawList() const { return drawList_; }
  GuiDrawList& drawList() { return drawList_; }
  Vec2 screenSize() const { return screen_; }

 private:
  void drawStyled(const Rect& rect, std::string_view text, const GuiStyle& style, const GuiStyleState& state,
                  std::string_view icon = {});
  void walkButtons(const Input& input);  // the keyboard's button for this pass
  Font fittedFont(Font font, std::string_view text, bool wordWrap, float width);
  Color faded(Color c) const { return enabled ? c : Color{c.r, c.g, c.b, c.a * 0.5f}; }

  FontLibrary& fonts_;
  GuiSkin standard_;
  float standardHeight_ = -1;
  float readable_ = design::type::kReadablePoints;  // the smallest text in pixels on this screen
  const void* standardPalette_ = nullptr;           // the theme the standard skin was made in
  const GuiSkin* skin_;
  const Input* input_ = nullptr;
  Vec2 screen_;
  GuiDrawList drawList_;
  AccessibleScreen accessible_;
  TextLayout layout_;     // scratch for measuring, keeping its memory
  int controlIndex_ = 0;  // counts controls in call order: the slider being dragged keeps its index
  int dragged_ = -1;
  int focused_ = -1;  // the keyboard's button, counted in drawing order; -1: none
  int opener_ = -1;   // the button focused when the dialog opened
  int buttonsThisPass_ = 0, buttonsLastPass_ = 0;
  const void* dialogDeclared_ = nullptr;
  const void* dialogLastPass_ = nullptr;
  bool keysClaimed_ = false;
  bool keyboardUsed_ = false;  // since the pointer's last press
  bool pressedByKey_ = false;
  bool overThisPass_ = false;
  bool overLastPass_ = false;
};

}  // namespace host
