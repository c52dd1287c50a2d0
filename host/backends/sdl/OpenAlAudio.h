#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/Platform.h"

namespace host {

// Sound through OpenAL: one buffer per clip (made on first play) and a small
// pool of sources, so a few sounds can overlap. Without an audio device it
// stays silent and says so once in the log.
class OpenAlAudio : public AudioBackend {
 public:
  OpenAlAudio();
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play(const AudioClip& clip, float volume) override;  // non-blocking
  bool available() const { return context_ != nullptr; }

 private:
  void* device_ = nullptr;   // ALCdevice*, kept opaque so OpenAL's headers stay out of ours
  void* context_ = nullptr;  // ALCcontext*
  std::unordered_map<std::uint64_t, unsigned> buffers_;
  std::vector<unsigned> sources_;
  std::size_t next_ = 0;
};

}  // namespace host
