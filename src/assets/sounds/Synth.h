#pragma once
// A small synthesizer for the library sounds: band-limited pulse and saw,
// triangle and sine oscillators, linear envelopes, seeded noise and one-pole
// filters, mixed in floats and scaled into 16-bit PCM.
#include <cstdint>
#include <vector>

#include "platform/Sound.h"

namespace hc::assets::synth {

inline constexpr int kRate = 22050;

// xorshift32: the same sound on every run and every machine, with no shared
// state, so sounds can be made in any order.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t bits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float bipolar() {
    return static_cast<float>(static_cast<int32_t>(bits())) * (1.0f / 2147483648.0f);
  }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(bits() >> 8) * (1.0f / 16777216.0f); }
  // Uniform integer in [0, n).
  int below(int n) { return static_cast<int>(unit() * static_cast<float>(n)); }

 private:
  uint32_t state_;
};

enum class Wave { Pulse12, Pulse25, Square, Triangle, Saw, Sine };

// Times in seconds, sustain 0..1. The release begins at the end of the gate,
// from whatever level the envelope has reached, and always ends at zero.
// `squared` bends every segment into a quicker, percussive fall.
struct Envelope {
  float attack = 0.004f;
  float decay = 0.06f;
  float sustain = 0.7f;
  float release = 0.03f;
  bool squared = false;
};

struct Tone {
  double start = 0;   // seconds into the mix
  double gate = 0.1;  // seconds held before the release
  float hz = 440;
  float hzEnd = 0;  // exponential glide to this over gate and release; 0: none
  Wave wave = Wave::Square;
  Envelope env;
  float gain = 0.3f;
  float vibratoHz = 0;
  float vibratoCents = 0;
};

struct NoiseBurst {
  double start = 0;
  double gate = 0.05;
  Envelope env;
  float gain = 0.3f;
  float lowpassHz = 9000;  // swept linearly to lowpassEndHz when that is set
  float lowpassEndHz = 0;
  float highpassHz = 0;  // 0: none
  uint32_t seed = 1;
  // Sample-and-hold rate for a grainier, lower noise; 0: a new value every sample.
  float holdHz = 0;
};

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float noteHz(double midi);

// A float buffer that sounds are added into. Anything that would reach past
// the end is cut off, so loops must end their notes inside.
class Mix {
 public:
  explicit Mix(double seconds);
  explicit Mix(size_t samples) : s(samples, 0.0f) {}

  size_t size() const { return s.size(); }
  double seconds() const { return static_cast<double>(s.size()) / kRate; }

  void add(const Tone& tone);
  void add(const NoiseBurst& burst);
  // Adds `other` scaled by `gain`, starting at sample `at`.
  void add(const Mix& other, size_t at, float gain = 1);

  // One-pole low-pass over the whole mix, in place.
  void lowpass(float hz);
  // Multiplies the last `seconds` by a linear fade to zero.
  void fadeOut(double seconds);

  // Scales so the loudest sample sits at `peak` of full scale (0..1). A silent
  // mix stays silent.
  PcmBuffer toPcm(float peak) const;

  std::vector<float> s;
};

}  // namespace hc::assets::synth
