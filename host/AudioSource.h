#pragma once

#include <memory>

#include "host/AudioClip.h"
#include "host/Component.h"

namespace host {

// Plays its clip on request. A disabled source (or one on an inactive object)
// plays nothing; that is how the game's sound switch works.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  static constexpr std::string_view kKind = "AudioSource";

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1

  // Starts the clip and returns at once; false when nothing was played.
  bool play();
};

}  // namespace host
