#pragma once

#include <array>
#include <string_view>

namespace host {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, Web };

std::string_view platformName(RuntimePlatform platform);

// The screen's sleep timeout: a number of seconds, or one of these.
namespace sleep_timeout {
constexpr int kNeverSleep = -1;
constexpr int kSystemSetting = -2;
}  // namespace sleep_timeout

// What a graphics quality level changes: the 3D scene's resolution and its
// multisampling. The GUI is always drawn at full resolution, so text stays sharp.
struct QualitySettings {
  float resolutionScale = 1;
  int msaaSamples = 0;
};

struct QualityLevel {
  std::string_view name;
  QualitySettings settings;
};

inline constexpr std::array<QualityLevel, 4> kQualityLevels{{
    {"Low", {0.5f, 0}},
    {"Medium", {0.75f, 0}},
    {"High", {1.0f, 0}},
    {"Best", {1.0f, 4}},
}};
inline constexpr int kDefaultQualityLevel = 2;

}  // namespace host
