/*
 * Checks that a source can sound, then passes its clip to the host's audio back end.
 */
#include "host/AudioSource.h"

#include <algorithm>

#include "host/Host.h"

namespace host {

bool AudioSource::play() {
  if (!isActiveAndEnabled() || !clip || clip->samples().empty()) return false;
  // The two volumes multiply: 0.5 here and 0.5 on the host play at 0.25.
  host().audio().play(*clip, std::clamp(volume, 0.0f, 1.0f) * host().volume());
  return true;
}

}  // namespace host
