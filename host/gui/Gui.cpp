/*
 * Turns control calls into draw commands, screen-reader entries and pointer or keyboard results.
 * beginFrame must come first in a pass: it keeps the input, moves this pass's counts and hover
 * flag into their last-pass copies and empties the draw list. Controls have no stored objects, so
 * a slider is known by its place among the calls and a button by its place among the focusable
 * buttons. The same controls therefore have to be called in the same order for a drag or the
 * keyboard focus to stay where it is.
 */
#include "host/gui/Gui.h"

#include <algorithm>
#include <cmath>

#include "host/gui/Design.h"

namespace host {

// The skin made here is provisional: standardPalette_ is still null, so the first beginFrame makes
// it again for the real screen.
Gui::Gui(FontLibrary& fonts)
    : fonts_(fonts), standard_(GuiSkin::standard(fonts, 720)), standardHeight_(720), skin_(&standard_) {}

void Gui::beginFrame(const Input& input, Vec2 screenSize, float pixelRatio) {
  input_ = &input;
  accessible_.clear();
  // Must precede walkButtons, which wraps the focus by the number of buttons the finished pass
  // counted.
  buttonsLastPass_ = buttonsThisPass_;
  buttonsThisPass_ = 0;
  walkButtons(input);
  screen_ = screenSize;
  // The text size follows the height, but no further than a 2:3 portrait
  // screen's: on a taller phone lines would break inside a narrow screen.
  float basis = std::min(screenSize.y, 1.5f * screenSize.x);
  float readable = design::type::kReadablePoints * std::max(pixelRatio, 1.0f);
  // The skin is made again only when its size, readable minimum or palette changes; the palette is
  // compared by address. A 720 by 1280 portrait screen has a basis of min(1280, 1080) = 1080.
  if (standardHeight_ != basis || readable_ != readable || standardPalette_ != &design::Current()) {
    readable_ = readable;
    standard_ = GuiSkin::standard(fonts_, basis, readable);
    standardHeight_ = basis;
    standardPalette_ = &design::Current();
  }
  overLastPass_ = overThisPass_;
  overThisPass_ = false;
  // A skin set with setSkin, or a false `enabled`, lasts until here at most, so a screen sets them
  // again in each pass.
  skin_ = &standard_;
  enabled = true;
  controlIndex_ = 0;
  // A new press starts a new drag; without a press or a release no slider is dragged.
  if (input.pointerPressedThisFrame() || (!input.pointerHeld() && !input.pointerReleasedThisFrame())) dragged_ = -1;
  drawList_.clear();
}

void Gui::walkButtons(const Input& input) {
  // The claim is used up by one pass, so a screen that wants the arrows calls claimKeys before
  // each one.
  bool claimed = keysClaimed_;
  keysClaimed_ = false;
  if (input.pointerPressedThisFrame()) {
    focused_ = -1;
    keyboardUsed_ = false;
  }
  int step = 0;
  // Tab walks even when the keys are claimed; a claim holds back the arrows alone.
  if (input.keyPressedThisFrame(Key::Tab)) {
    step = input.keyHeld(Key::Shift) ? -1 : 1;
  } else if (!claimed) {
    if (input.keyPressedThisFrame(Key::Down) || input.keyPressedThisFrame(Key::Right)) step = 1;
    if (input.keyPressedThisFrame(Key::Up) || input.keyPressedThisFrame(Key::Left)) step = -1;
  }
  int count = buttonsLastPass_;
  // Set even when there is no button to walk to, so that a dialog or screen opened later still
  // gives the keyboard its first button.
  if (step != 0) keyboardUsed_ = true;
  if (step != 0 && count > 0) {
    // From no button, forward starts at the first and backward at the last.
    focused_ = focused_ < 0 ? (step > 0 ? 0 : count - 1) : (focused_ + step + count) % count;
  }
  if (focused_ >= count) focused_ = -1;  // its panel closed
  if (dialogDeclared_ != dialogLastPass_) {
    // The screen has declared the dialog for the pass that starts now.
    if (dialogLastPass_ == nullptr) opener_ = focused_;
    // Moving straight from one dialog to another leaves opener_ alone, so closing the second
    // returns to the button from before the first. The range check above has to come earlier: the
    // count is still the dialog's, and an opener 7 would be dropped after a dialog of 2 buttons.
    bool closed = dialogDeclared_ == nullptr;
    focused_ = !keyboardUsed_ ? -1 : closed ? opener_ : 0;
    if (closed) opener_ = -1;
  }
  dialogLastPass_ = dialogDeclared_;
  dialogDeclared_ = nullptr;
  // Worked out last, so the key presses the button that has the focus after this pass's move.
  pressedByKey_ = focused_ >= 0 && (input.keyPressedThisFrame(Key::Return) || input.keyPressedThisFrame(Key::Space));
}

// With both handles null, the next walkButtons sees a change only if the new screen declares a
// dialog, and the focus set here stands otherwise.
void Gui::newScreen() {
  dialogDeclared_ = dialogLastPass_ = nullptr;
  opener_ = -1;
  focused_ = keyboardUsed_ ? 0 : -1;
}

Gui::Interaction Gui::interact(const Rect& rect) {
  Interaction result;
  // A disabled control reports nothing and does not count as under the pointer for
  // pointerOverControls.
  if (input_ == nullptr || !enabled) return result;
  result.hovered = rect.contains(input_->pointerPosition());
  overThisPass_ = overThisPass_ || result.hovered;
  // Judged by where the press began: a pointer that slides off stays held, but gives no click
  // unless it is released inside.
  bool pressedInside = rect.contains(input_->pressPosition());
  result.held = input_->pointerHeld() && pressedInside;
  result.clicked = input_->pointerReleasedThisFrame() && pressedInside && rect.contains(input_->releasePosition());
  return result;
}

void Gui::drawStyled(const Rect& rect, std::string_view text, const GuiStyle& style, const GuiStyleState& state,
                     std::string_view icon) {
  if (style.rounded) {
    drawList_.addRaised(rect, faded(state.background), style.name, cornerRadius(), scaled(style.elevation));
  } else {
    drawList_.addRect(rect, faded(state.background), style.name);
  }
  if (state.texture && state.texture->isValid()) {
    drawList_.addTexture(rect, *state.texture, faded(Color::white()), {0, 0, 1, 1}, style.name);
  }
  if (!text.empty()) {
    // Padding wider than the control leaves an empty inner rectangle, not one of negative size.
    Rect inner{rect.x + style.padding, rect.y + style.padding, std::max(0.0f, rect.width - 2 * style.padding),
               std::max(0.0f, rect.height - 2 * style.padding)};
    const Font& font = skin_->fontOf(style);
    // When the group does not fit, addIconAndText draws nothing and the words are drawn alone
    // below. A 24 pixel font may shrink to no less than 20.4, which with whole sizes means 21.
    bool withIcon =
        !icon.empty() && style.alignment == TextAnchor::MiddleCenter &&
        drawList_.addIconAndText(inner, icon, text, font, faded(state.textColor), style.name, 0.85f * font.size);
    if (!withIcon) {
      drawList_.addText(inner, text, fittedFont(font, text, style.wordWrap, inner.width), faded(state.textColor),
                        style.alignment, style.wordWrap, style.name);
    }
  }
}

// Fixed layouts made for a landscape screen give narrow controls on a portrait
// one: a line too wide for its control is drawn smaller rather than cut off,
// down to half its size.
Font Gui::fittedFont(Font font, std::string_view text, bool wordWrap, float width) {
  if (wordWrap || !font.isSet() || width <= 0) return font;
  layoutText(font, text, 0, layout_);
  // Never below the readable size (a text that is already smaller stays as it is).
  float smallest = std::min(font.size, std::max(font.size * 0.5f, readable_));
  // With size 24 and a readable minimum of 14, a text 300 wide in 200 gets size 16; one 600 wide
  // would need 8 and stops at 14.
  if (layout_.width > width) font.size = std::max(font.size * width / layout_.width, smallest);
  return font;
}

void Gui::box(const Rect& rect, std::string_view text) { box(rect, text, skin_->box); }
void Gui::box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  ++controlIndex_;
  accessible_.addText(rect, text);
  drawStyled(rect, text, style, style.normal);
}

void Gui::label(const Rect& rect, std::string_view text) { label(rect, text, skin_->label); }
void Gui::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  ++controlIndex_;
  accessible_.addText(rect, text);
  drawStyled(rect, text, style, style.normal);
}

bool Gui::button(const Rect& rect, std::string_view text) { return button(rect, text, skin_->button); }
bool Gui::button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view spoken,
                 std::string_view icon) {
  ++controlIndex_;
  accessible_.addButton(rect, spoken.empty() ? text : spoken, enabled, dialogLastPass_ != nullptr);
  Interaction i = interact(rect);
  // Held comes before hovered, since a pressed button is usually both.
  const GuiStyleState& state = i.held ? style.active : i.hovered ? style.hover : style.normal;
  drawStyled(rect, text, style, state, icon);
  // Immediate-mode buttons belong to no dialog.
  return keyboardButton(rect, true, dialogLastPass_ == nullptr, state.background) || i.clicked;
}

bool Gui::keyboardButton(const Rect& rect, bool usable, bool focusable, Color under) {
  // The test order matters: a button that is not focusable returns before the count goes up, so it
  // takes no number in the walk.
  if (!focusable || buttonsThisPass_++ != focused_) return false;
  // A ring inside the button's edge, following its corners; an accent ring on an
  // accent button (the main menu's first) would not show.
  const design::Palette& palette = design::Current();
  // Compares the summed channel differences, leaving out alpha: 0.04 in each channel makes 0.12,
  // which is near.
  auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f; };
  const float width = std::max(3.0f, scaled(3));
  if (near(under, palette.accent)) {
    // Inset by its width, so that an edge of the accent shows outside it.
    drawList_.addRect({rect.x + width, rect.y + width, rect.width - 2 * width, rect.height - 2 * width},
                      palette.onAccent, "focus", {std::max(0.0f, cornerRadius() - width), 0, width});
  } else {
    drawList_.addRect(rect, palette.accent, "focus", {cornerRadius(), 0, width});
  }
  return pressedByKey_ && usable && enabled;
}

std::string Gui::textArea(const Rect& rect, const std::string& text, std::string_view wholeText) {
  ++controlIndex_;
  accessible_.addText(rect, wholeText.empty() ? std::string_view(text) : wholeText);
  drawStyled(rect, text, skin_->textArea, skin_->textArea.normal);
  return text;
}

float Gui::horizontalSlider(const Rect& rect, float value, float low, float high) {
  int index = controlIndex_++;
  const GuiStyle& bar = skin_->horizontalSlider;
  const GuiStyle& thumbStyle = skin_->horizontalSliderThumb;
  float thumbWidth = std::min(rect.width, std::max(rect.height * 0.6f, 8.0f));
  // How far the thumb's left edge can travel. A bar at x 100, 200 wide and 20 high, has a thumb of
  // 12 and a track of 188; a pointer at x 200 gives (200 - 100 - 6) / 188 = 0.5, the middle of the
  // range.
  float track = rect.width - thumbWidth;
  auto valueAt = [&](float x) {
    float t = track > 0 ? std::clamp((x - rect.x - thumbWidth / 2) / track, 0.0f, 1.0f) : 0.0f;
    return low + (high - low) * t;
  };
  Interaction i = interact(rect);
  if (enabled && input_ != nullptr) {
    if (input_->pointerPressedThisFrame() && rect.contains(input_->pressPosition())) dragged_ = index;
    // Once begun inside, the drag goes on outside the bar, and the release frame still counts so
    // that the last position is taken.
    if (dragged_ == index && (input_->pointerHeld() || input_->pointerReleasedThisFrame())) {
      value = valueAt(input_->pointerPosition().x);
    }
  }
  // low may exceed high: from 10 to 0, a value of 7 is held to 0..10 and its thumb sits at (7 -
  // 10) / (0 - 10) = 0.3. A NaN value is returned as it is, with the thumb at the low end.
  float lo = std::min(low, high), hi = std::max(low, high);
  if (!std::isnan(value)) value = std::clamp(value, lo, hi);
  float t = high != low ? (value - low) / (high - low) : 0;
  if (std::isnan(t)) t = 0;
  Rect bed{rect.x, rect.y + rect.height * 0.35f, rect.width, rect.height * 0.3f};
  drawList_.addRect(bed, faded(bar.normal.background), bar.name, {bed.height / 2, 0, 0});
  Rect thumb{rect.x + track * t, rect.y, thumbWidth, rect.height};
  const GuiStyleState& state = dragged_ == index ? thumbStyle.active : i.hovered ? thumbStyle.hover : thumbStyle.normal;
  drawList_.addRaised(thumb, faded(state.background), thumbStyle.name, cornerRadius(),
                      scaled(design::shape::kButtonElevation));
  return value;
}

void Gui::drawTexture(const Rect& rect, const Texture* texture, Color tint) {
  // Counted before the early return, so a texture that is not ready yet does not shift the index
  // of a slider after it.
  ++controlIndex_;
  if (texture == nullptr || !texture->isValid()) return;
  drawList_.addTexture(rect, *texture, faded(tint), {0, 0, 1, 1}, "texture");
}

}  // namespace host
