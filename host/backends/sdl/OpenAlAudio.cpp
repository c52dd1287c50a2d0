/*
 * Plays clips by uploading their 16-bit mono samples to OpenAL and handing them to sources in
 * turn. The constructor leaves device_ and context_ either both set or both null, and a null
 * context_ makes play() and the destructor return at once. play() looks up the clip's buffer by
 * id, then stops, refits and restarts the next source.
 */
#include "host/backends/sdl/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "host/AudioClip.h"
#include "host/Log.h"

namespace host {

namespace {
constexpr int kSources = 8;

// Without a sound card the sound library prints a dozen lines of its own on
// opening the device; the one line that matters is our log's. Its lines are
// dropped, anything else written meanwhile is passed on.
ALCdevice* OpenDeviceQuietly() {
  std::fflush(stderr);
  std::FILE* captured = std::tmpfile();
  int saved = captured != nullptr ? dup(STDERR_FILENO) : -1;
  if (saved < 0 || dup2(fileno(captured), STDERR_FILENO) < 0) {
    if (saved >= 0) close(saved);
    if (captured != nullptr) std::fclose(captured);
    return alcOpenDevice(nullptr);
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  // Pending output must reach the temporary file before the real stderr is put back, or it would
  // show up unfiltered.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  // The duplicated descriptor shares its file offset with captured, so the library's writes left
  // it at the end.
  std::rewind(captured);
  char line[1024];
  while (std::fgets(line, sizeof line, captured) != nullptr) {
    if (std::strncmp(line, "ALSA lib", 8) != 0 && std::strncmp(line, "AL lib", 6) != 0) std::fputs(line, stderr);
  }
  std::fclose(captured);
  return device;
}
}  // namespace

OpenAlAudio::OpenAlAudio() {
  ALCdevice* device = OpenDeviceQuietly();
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  device_ = device;
  context_ = context;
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
  // Sources go first, as OpenAL refuses to delete a buffer still attached to one; both deletions
  // need the context to be current.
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
  next_ = (next_ + 1) % sources_.size();
  // A source's buffer cannot be changed while it plays. With eight sources the ninth play() takes
  // the first one again and cuts off whatever it still plays.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second));
  alSourcef(source, AL_GAIN, volume);
  alSourcePlay(source);
}

}  // namespace host
