#include "ScreenLayout.h"

#include <algorithm>
#include <map>

#include "host/Host.h"

bool IsWideScreen(float width, float height, float aspect) { return height > 0 && width >= aspect * height; }

void ScreenLayout::apply() {
  bool wide =
      IsWideScreen(static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight()), wideAspect);
  // Each row's top as laid out, and whether anything in it shows.
  std::map<int, float> top;
  std::map<int, bool> shown;
  for (const Place& place : places) {
    if (place.row < 0 || place.widget == nullptr) continue;
    const host::Rect& r = wide ? place.wide : place.tall;
    auto [it, fresh] = top.try_emplace(place.row, r.y);
    if (!fresh) it->second = std::min(it->second, r.y);
    shown[place.row] = shown[place.row] || place.widget->gameObject().activeInHierarchy();
  }
  // The shown rows stack from the first row's top at the closest spacing of the rows as laid out.
  float pitch = 1;
  for (auto it = top.begin(); it != top.end() && std::next(it) != top.end(); ++it) {
    auto next = std::next(it);
    pitch = std::min(pitch, (next->second - it->second) / static_cast<float>(next->first - it->first));
  }
  std::map<int, float> shift;
  int slot = 0;
  for (const auto& [row, y] : top) {
    if (!shown[row]) continue;
    shift[row] = top.begin()->second + pitch * static_cast<float>(slot++) - y;
  }
  for (const Place& place : places) {
    if (place.widget == nullptr) continue;
    host::Rect r = wide ? place.wide : place.tall;
    if (place.row >= 0) r.y += shift[place.row];
    place.widget->screenFraction = r;
  }
}
