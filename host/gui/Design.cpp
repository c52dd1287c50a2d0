/*
 * Holds the two fixed palettes and a pointer to the one in use, and converts theme choices to and
 * from names. Resolve() only picks a palette; what Current() returns changes only when a palette
 * is passed to Use(). ContrastRatio() is independent of the theme and measures any two colours.
 */
#include "host/gui/Design.h"

#include <array>
#include <cctype>
#include <cmath>

namespace host::design {

namespace {

const Palette kDark{
    .dark = true,
    .background = Color::rgb(0x151a21),
    .surface = Color::rgb(0x1f2630),
    .control = Color::rgb(0x2c3644),
    .controlHover = Color::rgb(0x374354),
    .controlPressed = Color::rgb(0x222a35),
    .controlChosen = Color::rgb(0x46597a),
    .text = Color::rgb(0xe9edf2),
    .textMuted = Color::rgb(0xa3afbf),
    .accent = Color::rgb(0xe0a84a),
    .accentPressed = Color::rgb(0xc8913a),
    .onAccent = Color::rgb(0x1b1406),
    .danger = Color::rgb(0xff8a80),
    .dangerControl = Color::rgb(0x7a2e2e),
    .scrim = Color::rgb(0x10141a),
    .shadow = Color::rgb(0x000000, 0.5f),
    .tableTop = Color::rgb(0x323a45),
    .moveMark = Color::rgb(0x6b5b26),
};

const Palette kLight{
    .dark = false,
    .background = Color::rgb(0xf2f0eb),
    .surface = Color::rgb(0xffffff),
    .control = Color::rgb(0xe3e1db),
    .controlHover = Color::rgb(0xd7d4cd),
    .controlPressed = Color::rgb(0xcac6be),
    .controlChosen = Color::rgb(0xc4d3e8),
    .text = Color::rgb(0x1b2129),
    .textMuted = Color::rgb(0x4a535e),
    .accent = Color::rgb(0x8c4f00),
    .accentPressed = Color::rgb(0x6f3f00),
    .onAccent = Color::rgb(0xffffff),
    .danger = Color::rgb(0xb3261e),
    .dangerControl = Color::rgb(0xf3d6d3),
    .scrim = Color::rgb(0xe9e6df),
    .shadow = Color::rgb(0x2a2118, 0.22f),
    .tableTop = Color::rgb(0xcdc8be),
    .moveMark = Color::rgb(0xead79b),
};

// Dark until the first Use().
const Palette* current = &kDark;

// Indexed by ThemeChoice's numeric value, so the order must match the enum; ThemeFromName() and
// NextTheme() rely on it too.
constexpr std::array<std::string_view, 3> kNames{"System", "Light", "Dark"};

// Undoes the sRGB curve, giving linear light; the weights in Luminance() are only valid for linear
// channels.
float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

}  // namespace

const Palette& Dark() { return kDark; }
const Palette& Light() { return kLight; }
const Palette& Current() { return *current; }
// Keeps the address, not a copy, so the palette must outlive its use; a temporary would leave
// Current() dangling.
void Use(const Palette& palette) { current = &palette; }

std::string_view ThemeName(ThemeChoice choice) { return kNames[static_cast<std::size_t>(choice)]; }

std::optional<ThemeChoice> ThemeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    std::string_view known = kNames[i];
    // Equal lengths are required first, which keeps known[k] in range below.
    bool same = known.size() == name.size();
    for (std::size_t k = 0; same && k < name.size(); ++k) {
      // tolower() is undefined for negative values other than EOF, which a plain char can hold for
      // non-ASCII bytes, hence the casts.
      same = std::tolower(static_cast<unsigned char>(name[k])) == std::tolower(static_cast<unsigned char>(known[k]));
    }
    if (same) return static_cast<ThemeChoice>(i);
  }
  return std::nullopt;
}

ThemeChoice NextTheme(ThemeChoice choice) {
  // Dark is 2, so (2 + 1) % 3 gives 0, System.
  return static_cast<ThemeChoice>((static_cast<std::size_t>(choice) + 1) % kNames.size());
}

const Palette& Resolve(ThemeChoice choice, bool systemPrefersDark) {
  switch (choice) {
    case ThemeChoice::Light: return kLight;
    case ThemeChoice::Dark: return kDark;
    case ThemeChoice::System: break;
  }
  return systemPrefersDark ? kDark : kLight;
}

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the argument order does not matter and the ratio is at
  // least 1.
  if (la < lb) std::swap(la, lb);
  // White on black gives (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps black from
  // dividing by zero.
  return (la + 0.05f) / (lb + 0.05f);
}

}  // namespace host::design
