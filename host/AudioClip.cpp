/*
 * Synthesises sounds as 16-bit samples at 44100 Hz. Both factories follow one path: turn seconds
 * into a sample count, compute each sample as a double, pack it through sample(), then move the
 * vector into a new clip. A negative length gives an empty clip. Ids come from one atomic counter
 * shared by the process.
 */
#include "host/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <random>

namespace host {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
constexpr int kRate = 44100;

std::int16_t sample(double v) { return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32767); }
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), id_(nextClipId++), sampleRate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, float frequency, float seconds, float volume) {
  auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
  std::vector<std::int16_t> samples(count);
  const double fade = 0.005 * kRate;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    // The lowest of three ramps wins. fade is 220.5 samples, so sample 0 is silent and a clip
    // under 441 samples never reaches full level.
    double envelope = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - i) / fade});
    samples[i] = sample(volume * envelope * std::sin(2 * std::numbers::pi * frequency * t));
  }
  return std::make_shared<AudioClip>(std::move(name), kRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::knock(std::string name, float seconds) {
  auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
  std::vector<std::int16_t> samples(count);
  std::mt19937 noise(7);  // fixed: the same knock every run
  std::uniform_real_distribution<double> spread(-1, 1);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    double frequency = 180 + 420 * std::exp(-t * 60);
    // Summed step by step because the frequency falls from 600 towards 180 Hz; multiplying the
    // current frequency by t would distort the glide.
    phase += 2 * std::numbers::pi * frequency / kRate;
    double decay = std::exp(-t * 38);
    double attack = std::min(1.0, static_cast<double>(i) / (0.001 * kRate));
    samples[i] = sample(0.7 * attack * decay * (0.8 * std::sin(phase) + 0.25 * spread(noise) * std::exp(-t * 120)));
  }
  return std::make_shared<AudioClip>(std::move(name), kRate, std::move(samples));
}

}  // namespace host
