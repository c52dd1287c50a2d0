#pragma once

#include <string_view>

// The icon drawn before a menu button's words, by the words (the menus' buttons
// are drawn by their texts, which the scenes may change); empty: none. A
// price ("Cost: 100") is a purchase, a theme choice ("Theme: Dark") the theme.
std::string_view MenuIconFor(std::string_view words);
