/*
 * Renders tones, noise bursts and other mixes into a fixed-length float buffer, then converts it
 * to 16-bit PCM. Every add sums into what is there and drops whatever runs past the end. Sums may
 * exceed 1, since toPcm rescales the result. The low-pass and the fade change only what has been
 * added so far, so call them after the layers they should shape.
 */
#include "assets/Synth.h"

#include <algorithm>
#include <cmath>

namespace hc::assets::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Removes the step's aliasing from a naive edge at phase 0 (PolyBLEP).
inline float blep(float t, float dt) {
  // Just after the edge the correction runs from -1 to 0, so a step up to +1 starts from 0 at
  // phase 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  // Just before the edge it rises from 0 towards 1, meeting the step halfway.
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Parabolic sine for phase in [0, 1): within 0.1% of sin and far cheaper.
inline float fastSine(float phase) {
  const float u = 1.0f - 2.0f * phase;  // sin(2 pi phase) = sin(pi u)
  float y = 4.0f * u * (1.0f - std::fabs(u));
  return 0.225f * (y * std::fabs(y) - y) + y;
}

inline float wave(Wave w, float phase, float dt) {
  switch (w) {
    case Wave::Pulse12:
    case Wave::Pulse25:
    case Wave::Square: {
      // At duty 0.25 the average is -0.5; with that removed, the pulse swings between 1.5 and
      // -0.5.
      const float duty = w == Wave::Pulse12 ? 0.125f : w == Wave::Pulse25 ? 0.25f : 0.5f;
      float v = phase < duty ? 1.0f : -1.0f;
      v += blep(phase, dt);
      // The falling edge sits at phase == duty. Shifting and wrapping the phase puts it at 0,
      // where blep expects an edge.
      float p2 = phase - duty;
      if (p2 < 0) p2 += 1.0f;
      v -= blep(p2, dt);
      // Narrow pulses carry a DC offset; take it out so mixes stay centred.
      return v - (2.0f * duty - 1.0f);
    }
    case Wave::Triangle:
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      // The saw drops at the wrap, so the correction is subtracted.
      return 2.0f * phase - 1.0f - blep(phase, dt);
    case Wave::Sine:
      return fastSine(phase);
  }
  return 0;
}

// Walks an envelope sample by sample without per-sample branching on time.
class EnvWalker {
 public:
  // Each stage lasts at least one sample, which keeps the divisions in at() away from zero.
  EnvWalker(const Envelope& e, size_t gateSamples)
      : e_(e), gate_(gateSamples),
        a_(std::max<size_t>(1, static_cast<size_t>(e.attack * kRate))),
        d_(std::max<size_t>(1, static_cast<size_t>(e.decay * kRate))),
        r_(std::max<size_t>(1, static_cast<size_t>(e.release * kRate))) {}

  size_t length() const { return gate_ + r_; }

  // Call with i rising from 0: the release falls from the last level stored during the gate. A
  // gate of 50 samples in a 100-sample attack releases from 0.49, and an empty gate stays silent.
  float at(size_t i) {
    float v;
    if (i < gate_) {
      if (i < a_)
        v = static_cast<float>(i) / static_cast<float>(a_);
      else if (i < a_ + d_)
        v = 1.0f - (1.0f - e_.sustain) * static_cast<float>(i - a_) / static_cast<float>(d_);
      else
        v = e_.sustain;
      held_ = v;
    } else {
      v = held_ * (1.0f - static_cast<float>(i - gate_) / static_cast<float>(r_));
    }
    return e_.squared ? v * v : v;
  }

 private:
  Envelope e_;
  size_t gate_, a_, d_, r_;
  float held_ = 0;
};

inline float onePoleCoeff(float hz) {
  // The cutoff is capped at 0.45 of the sample rate, so the coefficient stays below about 0.94.
  return 1.0f - std::exp(-kTwoPi * std::min(hz, 0.45f * kRate) / kRate);
}

}  // namespace

// Note 69 gives 440 Hz and 81, an octave up, 880.
float noteHz(double midi) { return static_cast<float>(440.0 * std::pow(2.0, (midi - 69.0) / 12.0)); }

Mix::Mix(double seconds) : s(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

void Mix::add(const Tone& t) {
  const size_t start = static_cast<size_t>(std::lround(t.start * kRate));
  if (start >= s.size()) return;
  EnvWalker env(t.env, static_cast<size_t>(t.gate * kRate));
  // The buffer's end may cut the note, but the glide is timed over the full envelope, so a cut
  // note stops short of hzEnd.
  const size_t n = std::min(env.length(), s.size() - start);
  const float inc0 = t.hz / kRate;
  // The glide multiplies the increment by a constant ratio each sample.
  const float ratio =
      t.hzEnd > 0 ? std::pow(t.hzEnd / t.hz, 1.0f / static_cast<float>(env.length())) : 1.0f;
  const float vibInc = t.vibratoHz / kRate;
  // 100 cents gives a depth of about 0.059, a swing of 5.9% either way.
  const float vibDepth = t.vibratoCents > 0 ? std::pow(2.0f, t.vibratoCents / 1200.0f) - 1.0f : 0;
  float inc = inc0, phase = 0, vib = 0;
  float* out = s.data() + start;
  for (size_t i = 0; i < n; ++i) {
    float dt = inc;
    if (vibDepth != 0) {
      dt *= 1.0f + vibDepth * fastSine(vib);
      vib += vibInc;
      if (vib >= 1.0f) vib -= 1.0f;
    }
    out[i] += t.gain * env.at(i) * wave(t.wave, phase, dt);
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    inc *= ratio;
  }
}

void Mix::add(const NoiseBurst& b) {
  const size_t start = static_cast<size_t>(std::lround(b.start * kRate));
  if (start >= s.size()) return;
  EnvWalker env(b.env, static_cast<size_t>(b.gate * kRate));
  const size_t n = std::min(env.length(), s.size() - start);
  Noise noise(b.seed);
  const float lp0 = onePoleCoeff(b.lowpassHz);
  const float lp1 = b.lowpassEndHz > 0 ? onePoleCoeff(b.lowpassEndHz) : lp0;
  const float hp = b.highpassHz > 0 ? onePoleCoeff(b.highpassHz) : 0;
  const float holdInc = b.holdHz > 0 ? b.holdHz / kRate : 1.0f;
  float lpState = 0, hpState = 0, held = 0, hold = 1.0f;
  float* out = s.data() + start;
  const float span = static_cast<float>(std::max<size_t>(1, env.length()));
  for (size_t i = 0; i < n; ++i) {
    // hold starts at 1, so the first sample always draws a value. With holdInc 0.25 a new one then
    // comes every four samples.
    hold += holdInc;
    if (hold >= 1.0f) {
      hold -= 1.0f;
      held = noise.bipolar();
    }
    // The sweep is linear in the filter coefficient, not in Hz.
    const float k = lp0 + (lp1 - lp0) * (static_cast<float>(i) / span);
    lpState += k * (held - lpState);
    float v = lpState;
    if (hp > 0) {
      // The high-pass subtracts a low-passed copy of the signal.
      hpState += hp * (v - hpState);
      v -= hpState;
    }
    out[i] += b.gain * env.at(i) * v;
  }
}

void Mix::add(const Mix& other, size_t at, float gain) {
  if (at >= s.size()) return;
  const size_t n = std::min(other.s.size(), s.size() - at);
  for (size_t i = 0; i < n; ++i) s[at + i] += gain * other.s[i];
}

void Mix::lowpass(float hz) {
  const float k = onePoleCoeff(hz);
  float state = 0;
  for (float& v : s) {
    state += k * (v - state);
    v = state;
  }
}

void Mix::fadeOut(double seconds) {
  // With n = 4 the factors are 0.75, 0.5, 0.25 and 0, so the last sample is silent.
  const size_t n = std::min(s.size(), static_cast<size_t>(seconds * kRate));
  const size_t from = s.size() - n;
  for (size_t i = 0; i < n; ++i)
    s[from + i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
}

PcmBuffer Mix::toPcm(float peak) const {
  PcmBuffer pcm;
  pcm.sampleRate = kRate;
  pcm.samples.resize(s.size());
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  // Quiet mixes are raised as well as loud ones lowered, so gains matter only relative to each
  // other. A silent mix gets scale 0 instead of a division by zero.
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0;
  for (size_t i = 0; i < s.size(); ++i)
    pcm.samples[i] = static_cast<int16_t>(std::lround(s[i] * scale));
  return pcm;
}

}  // namespace hc::assets::synth
