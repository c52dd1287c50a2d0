#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Mono 16-bit sound in memory. The game's sounds are synthesised at start-up,
// so no sound file is needed.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  std::uint64_t id() const { return id_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  double seconds() const { return sampleRate_ > 0 ? static_cast<double>(samples_.size()) / sampleRate_ : 0; }

  // A sine tone with a short fade in and out (no clicks).
  static std::shared_ptr<AudioClip> tone(std::string name, float frequency, float seconds, float volume = 0.5f);
  // A wooden knock: a falling low tone with a little noise, as a piece set down.
  static std::shared_ptr<AudioClip> knock(std::string name, float seconds = 0.12f);

 private:
  std::string name_;
  std::uint64_t id_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
};

}  // namespace host
