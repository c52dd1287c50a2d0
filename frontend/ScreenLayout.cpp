#include "ScreenLayout.h"

#include "host/Host.h"

bool IsWideScreen(float width, float height, float aspect) { return height > 0 && width >= aspect * height; }

void ScreenLayout::apply() {
  bool wide =
      IsWideScreen(static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight()), wideAspect);
  for (const Place& place : places) {
    if (place.widget != nullptr) place.widget->screenFraction = wide ? place.wide : place.tall;
  }
}
