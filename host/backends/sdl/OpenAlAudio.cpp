/*
 * Plays mono 16-bit clips through a fixed pool of OpenAL sources. The context opened at
 * construction decides everything: if it is null, playing does nothing. Otherwise each clip is
 * uploaded once, cached by its id, and attached to the next source in turn.
 */
#include "host/backends/sdl/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "host/AudioClip.h"
#include "host/Log.h"

namespace host {

namespace {
constexpr int kSources = 8;
}

OpenAlAudio::OpenAlAudio() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  device_ = device;
  context_ = context;
  // A failure at any stage releases what was opened and leaves both handles null, which play and
  // the destructor test.
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    debugLog("No audio device: sounds are silent");
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
    context_ = nullptr;
    device_ = nullptr;
    return;
  }
  sources_.resize(kSources);
  alGenSources(kSources, sources_.data());
}

OpenAlAudio::~OpenAlAudio() {
  if (context_ == nullptr) return;
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlAudio::play(const AudioClip& clip, float volume) {
  if (context_ == nullptr || clip.samples().empty()) return;
  auto it = buffers_.find(clip.id());
  if (it == buffers_.end()) {
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.sampleRate());
    it = buffers_.emplace(clip.id(), buffer).first;
  }
  unsigned source = sources_[next_];
  // Round robin: with 8 sources, the ninth sound takes the first source again and cuts off
  // whatever it still plays.
  next_ = (next_ + 1) % sources_.size();
  // A source's buffer cannot be changed while it plays, so it must stop first.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second));
  alSourcef(source, AL_GAIN, volume);
  alSourcePlay(source);
}

}  // namespace host
