/*
 * Holds a colour as four floats and offers ready-made values, conversion from a hex number and
 * tinting by multiplication.
 */
#pragma once

#include <cstdint>

namespace host {

// Linear RGBA in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Reads 0xRRGGBB and ignores higher bits: 0x202830 gives 32/255, 40/255 and 48/255.
  static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

// Multiplies channel by channel, alpha included, so white changes nothing.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace host
