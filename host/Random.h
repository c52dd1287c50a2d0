#pragma once

#include <cstdint>
#include <random>

namespace host {

// Uniform random integers for game code. Main thread only.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0);  // 0: seeded from the system
  void reseed(std::uint32_t seed);
  // Uniform in [low, high], both ends included; low > high is read as [high, low].
  int range(int low, int high);

 private:
  std::mt19937 generator_;
};

}  // namespace host
