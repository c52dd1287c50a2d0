/*
 * Maps each platform value to a fixed display name, with a fallback after the switch for values
 * outside the enum.
 */
#include "host/Device.h"

namespace host {

std::string_view platformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Linux: return "Linux";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::MacOS: return "macOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "iPhone";
    case RuntimePlatform::Web: return "Web";
  }
  return "Unknown";
}

}  // namespace host
