#pragma once

#include <optional>
#include <string_view>

#include "host/Color.h"

// The one visual design every screen and widget draws with: the theme's
// colours, the type scale, spacing, corner radius and motion. Sizes are pixels
// on a 720-pixel-high screen (scaled like every widget's). Main thread only.
namespace host::design {

// The colours of one theme. Text colours keep 4.5:1 against every surface
// they are drawn on (background, surface, control); onAccent against accent.
struct Palette {
  bool dark = true;
  Color background;  // behind everything (the camera's clear colour)
  Color surface;     // panels and cards
  Color control;     // a button at rest
  Color controlHover;
  Color controlPressed;
  Color controlChosen;  // the chosen row of a list
  Color text;           // body text and labels
  Color textMuted;      // captions, move numbers, the side not to move
  Color accent;         // the one accent: the main action, the keyboard's button, marks
  Color accentPressed;
  Color onAccent;       // text on the accent
  Color danger;         // a warning text (low clock, check, a damaged file)
  Color dangerControl;  // a button that discards something
  Color scrim;          // over everything while a screen loads
  Color shadow;         // under raised panels, cards and buttons (translucent)
  Color tableTop;       // the 3D table under the board (the game's column lies on it in 3D)
  Color moveMark;       // behind the move list's latest move
};

const Palette& Dark();
const Palette& Light();
const Palette& Current();  // the theme in use
void Use(const Palette& palette);

// The player's choice, stored under kThemeKey.
enum class ThemeChoice { System, Light, Dark };
inline constexpr std::string_view kThemeKey = "Theme";
std::string_view ThemeName(ThemeChoice choice);                   // "System", "Light", "Dark"
std::optional<ThemeChoice> ThemeFromName(std::string_view name);  // any case; nullopt when unknown
ThemeChoice NextTheme(ThemeChoice choice);                        // System, Light, Dark, System...
// The theme a choice stands for, given whether the system prefers dark colours.
const Palette& Resolve(ThemeChoice choice, bool systemPrefersDark);

// WCAG's contrast ratio of two opaque colours (1 to 21).
float ContrastRatio(Color a, Color b);

// The type scale: one family (DejaVu Sans), four sizes.
namespace type {
inline constexpr float kTitle = 60;
inline constexpr float kHeading = 36;
inline constexpr float kBody = 26;
inline constexpr float kCaption = 21;  // the smallest: 14 CSS px on a phone held upright
inline constexpr const char* kFamily = "DejaVuSans";
inline constexpr float kReadablePoints = 14;  // no text below this many points (CSS pixels) on a phone
}  // namespace type

// Spacing, in fractions of the screen's height.
namespace space {
inline constexpr float kSmall = 0.01f;
inline constexpr float kMedium = 0.02f;
inline constexpr float kLarge = 0.04f;
}  // namespace space

// Shape, in pixels on a 720-pixel screen (scaled by the screen's shorter side):
// the corners' radius and how far a panel or a button stands above what is
// under it (its shadow's offset and softness).
namespace shape {
inline constexpr float kCornerRadius = 10;
inline constexpr float kButtonElevation = 2;
inline constexpr float kPanelElevation = 10;
// Those sizes on a screen whose shorter side is `shorterSide` pixels.
inline float Scaled(float pixelsAt720, float shorterSide) { return pixelsAt720 * shorterSide / 720; }
}  // namespace shape

// Motion, in seconds: a panel or screen comes in; nothing runs while idle.
namespace motion {
inline constexpr float kPanelIn = 0.2f;
inline constexpr float kScreenIn = 0.2f;  // a new screen fades and rises into place
inline constexpr float kScreenRise = 24;  // pixels on a 720-pixel screen it rises
inline constexpr float kPress = 0;        // a button answers a press in the same frame
}  // namespace motion

}  // namespace host::design
