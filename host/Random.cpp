/*
 * Draws all numbers from one generator, so their sequence depends on the seed and earlier calls.
 */
#include "host/Random.h"

#include <utility>

namespace host {

Random::Random(std::uint32_t seed) { reseed(seed); }

void Random::reseed(std::uint32_t seed) {
  if (seed == 0) seed = std::random_device{}();
  generator_.seed(seed);
}

int Random::range(int low, int high) {
  // The distribution requires low <= high.
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(generator_);
}

}  // namespace host
