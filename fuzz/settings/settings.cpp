// The settings-file reader: any bytes are either a whole file or rejected with
// a reason, and an accepted file encodes back to values that parse the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = host::settings_file::parse(text);
  if (!result.values) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  const auto again = host::settings_file::parse(host::settings_file::encode(*result.values));
  if (!again.values || *again.values != *result.values) std::abort();
  return 0;
}
