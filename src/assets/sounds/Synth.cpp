/*
 * Turns tone and noise descriptions into samples and adds them into one float buffer, which is
 * finally scaled to 16-bit PCM. Each tone or burst gets its own envelope walker, and the
 * envelope's length, clipped to the end of the buffer, decides how many samples are rendered. The
 * low-pass and the fade rewrite whatever the buffer holds when they are called, so sounds added
 * later escape them. Because the PCM step scales by the loudest sample, gains set the balance
 * between sounds, not the final volume.
 */
#include "assets/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace hc::assets::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Removes the step's aliasing from a naive edge at phase 0 (PolyBLEP).
inline float blep(float t, float dt) {
  // Just after the edge this runs from -1 up to 0, and just before it from 0 up to 1. Added to a
  // jump from -1 to 1, both sides meet at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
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
  // The parabola already hits 0 and ±1 where the sine does. This blend is zero at those points and
  // only bends the curve between them.
  return 0.225f * (y * std::fabs(y) - y) + y;
}

template <Wave W>
inline float wave(float phase, float dt) {
  switch (W) {
    case Wave::Pulse12:
    case Wave::Pulse25:
    case Wave::Square: {
      // At duty 0.125 the raw pulse averages -0.75, so with the offset removed it swings between
      // 1.75 and -0.25.
      const float duty = W == Wave::Pulse12 ? 0.125f : W == Wave::Pulse25 ? 0.25f : 0.5f;
      float v = phase < duty ? 1.0f : -1.0f;
      v += blep(phase, dt);
      // Shifts the phase so the falling edge lands at 0, where blep expects it; the correction is
      // subtracted because this step goes down.
      float p2 = phase - duty;
      if (p2 < 0) p2 += 1.0f;
      v -= blep(p2, dt);
      // Narrow pulses carry a DC offset; take it out so mixes stay centred.
      return v - (2.0f * duty - 1.0f);
    }
    case Wave::Triangle:
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      return 2.0f * phase - 1.0f - blep(phase, dt);
    case Wave::Sine:
      return fastSine(phase);
  }
  return 0;
}

// Walks an envelope one sample at a time; reciprocals keep divisions out of
// the per-sample path.
class EnvWalker {
 public:
  // Each segment lasts at least one sample, so the reciprocals never divide by zero.
  EnvWalker(const Envelope& e, size_t gateSamples)
      : sustain_(e.sustain),
        squared_(e.squared),
        gate_(gateSamples),
        a_(std::max<size_t>(1, static_cast<size_t>(e.attack * kRate))),
        d_(std::max<size_t>(1, static_cast<size_t>(e.decay * kRate))),
        r_(std::max<size_t>(1, static_cast<size_t>(e.release * kRate))),
        invA_(1.0f / static_cast<float>(a_)),
        invD_(1.0f / static_cast<float>(d_)),
        invR_(1.0f / static_cast<float>(r_)) {}

  size_t length() const { return gate_ + r_; }

  // Call with i rising from 0: the release starts from the level stored by the last gated call. A
  // gate shorter than the attack releases from a partial level, and a zero gate gives silence.
  float at(size_t i) {
    float v;
    if (i < gate_) {
      if (i < a_)
        v = static_cast<float>(i) * invA_;
      else if (i < a_ + d_)
        v = 1.0f - (1.0f - sustain_) * static_cast<float>(i - a_) * invD_;
      else
        v = sustain_;
      held_ = v;
    } else {
      v = held_ * (1.0f - static_cast<float>(i - gate_) * invR_);
    }
    return squared_ ? v * v : v;
  }

 private:
  float sustain_;
  bool squared_;
  size_t gate_, a_, d_, r_;
  // Must stay declared after the lengths, since members are initialized in declaration order and
  // these read a_, d_ and r_.
  float invA_, invD_, invR_;
  float held_ = 0;
};

inline float onePoleCoeff(float hz) {
  // The cap keeps the cutoff below half the sample rate. 5000 Hz gives about 0.76; higher cutoffs
  // move closer to 1 and follow the input faster.
  return 1.0f - std::exp(-kTwoPi * std::min(hz, 0.45f * kRate) / kRate);
}

}  // namespace

float noteHz(double midi) {
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69.0) / 12.0));
}

Mix::Mix(double seconds) : s(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

namespace {

// The wave is a template argument so that the per-sample loop has no switch.
template <Wave W>
void renderTone(const Tone& t, EnvWalker& env, float* out, size_t n) {
  // The glide multiplies the increment by a constant ratio each sample.
  const float ratio =
      t.hzEnd > 0 ? std::pow(t.hzEnd / t.hz, 1.0f / static_cast<float>(env.length())) : 1.0f;
  const float vibInc = t.vibratoHz / kRate;
  // Depth is a fraction of the frequency: 50 cents gives about 0.029, a swing of 2.9% either way.
  const float vibDepth = t.vibratoCents > 0 ? std::pow(2.0f, t.vibratoCents / 1200.0f) - 1.0f : 0;
  float inc = t.hz / kRate, phase = 0, vib = 0;
  for (size_t i = 0; i < n; ++i) {
    // Vibrato bends this copy, so it never accumulates in the gliding increment.
    float dt = inc;
    if (vibDepth != 0) {
      dt *= 1.0f + vibDepth * fastSine(vib);
      vib += vibInc;
      if (vib >= 1.0f) vib -= 1.0f;
    }
    out[i] += t.gain * env.at(i) * wave<W>(phase, dt);
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    inc *= ratio;
  }
}

}  // namespace

void Mix::add(const Tone& t) {
  const size_t start = static_cast<size_t>(std::lround(t.start * kRate));
  // Also keeps the unsigned subtraction below from wrapping round to a huge count.
  if (start >= s.size()) return;
  EnvWalker env(t.env, static_cast<size_t>(t.gate * kRate));
  const size_t n = std::min(env.length(), s.size() - start);
  float* out = s.data() + start;
  switch (t.wave) {
    case Wave::Pulse12:
      return renderTone<Wave::Pulse12>(t, env, out, n);
    case Wave::Pulse25:
      return renderTone<Wave::Pulse25>(t, env, out, n);
    case Wave::Square:
      return renderTone<Wave::Square>(t, env, out, n);
    case Wave::Triangle:
      return renderTone<Wave::Triangle>(t, env, out, n);
    case Wave::Saw:
      return renderTone<Wave::Saw>(t, env, out, n);
    case Wave::Sine:
      return renderTone<Wave::Sine>(t, env, out, n);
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
  // Starting hold at 1 makes the first pass draw a value. With holdHz at 2205 the increment is
  // 0.1, so each value lasts about ten samples.
  float lpState = 0, hpState = 0, held = 0, hold = 1.0f;
  float* out = s.data() + start;
  // The sweep is linear in the coefficient and spans the full envelope, so clipping at the
  // buffer's end doesn't change its slope.
  const float sweep = (lp1 - lp0) / static_cast<float>(std::max<size_t>(1, env.length()));
  float k = lp0;
  for (size_t i = 0; i < n; ++i) {
    hold += holdInc;
    if (hold >= 1.0f) {
      hold -= 1.0f;
      held = noise.bipolar();
    }
    lpState += k * (held - lpState);
    k += sweep;
    float v = lpState;
    if (hp > 0) {
      // High-pass by subtraction: track the slow part of the signal, then remove it.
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
  const size_t n = std::min(s.size(), static_cast<size_t>(seconds * kRate));
  const size_t from = s.size() - n;
  // Counting from i + 1 makes the last sample exactly zero: four samples are scaled by 0.75, 0.5,
  // 0.25 and 0.
  for (size_t i = 0; i < n; ++i)
    s[from + i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
}

PcmBuffer Mix::toPcm(float peak) const {
  PcmBuffer pcm;
  pcm.sampleRate = kRate;
  pcm.samples.resize(s.size());
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float v = s[i] * scale;
    // The cast truncates toward zero, so half is added away from zero to round: -2.6 becomes -3.1,
    // then -3.
    pcm.samples[i] = static_cast<int16_t>(v >= 0 ? v + 0.5f : v - 0.5f);
  }
  return pcm;
}

}  // namespace hc::assets::synth
