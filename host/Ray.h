#pragma once

#include "host/Vector.h"

namespace host {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace host
