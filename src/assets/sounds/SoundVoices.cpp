// The chat voices: gibberish syllables from a buzzing source through three
// vowel formants, with noise for the consonants. One voice plays per paragraph
// of a chat line and is stopped when the paragraph is typed out, so each is a
// few seconds of steady babble that starts at once.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/sounds/SoundDefiners.h"
#include "assets/sounds/Synth.h"

namespace hc::assets {

namespace {

using namespace synth;

constexpr float kPi = 3.14159265359f;

struct Vowel {
  float f1, f2, f3;
};
// Adult male formants; the other voices scale them.
constexpr Vowel kVowels[] = {
    {730, 1090, 2440},  // a
    {530, 1840, 2480},  // e
    {300, 2200, 2950},  // i
    {570, 840, 2410},   // o
    {340, 900, 2240},   // u
    {660, 1700, 2400},  // ae
};

enum class Consonant { None, Plosive, Hiss, Hum };

struct VoiceDef {
  float pitchHz;     // speaking pitch at the start of a phrase
  float formants;    // formant scale: longer or shorter throat
  float syllableMs;  // mean syllable length
  float lengthS;     // the whole babble
  uint32_t seed;
  bool rises;  // the phrase ends going up, as a question
};

// Two-pole resonator whose centre can move; the gain keeps peaks level.
struct Resonator {
  float a1 = 0, a2 = 0, g = 0, y1 = 0, y2 = 0;
  void tune(float hz, float bandwidth) {
    const float r = std::exp(-kPi * bandwidth / kRate);
    a1 = 2 * r * std::cos(2 * kPi * hz / kRate);
    a2 = -r * r;
    g = 1 - r;
  }
  float run(float x) {
    const float y = g * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

PcmBuffer babble(const VoiceDef& v) {
  Noise rng(v.seed);
  Mix mix(static_cast<double>(v.lengthS));
  Resonator r1, r2, r3;
  Noise hiss(v.seed ^ 0x5bd1e995u);
  float phase = 0, hissLp = 0;
  float fromF1 = kVowels[0].f1, fromF2 = kVowels[0].f2, fromF3 = kVowels[0].f3;
  size_t at = static_cast<size_t>(0.01f * kRate);
  const size_t end = mix.size() - static_cast<size_t>(0.05f * kRate);

  while (at < end) {
    const int syllablesInWord = 1 + rng.below(3);
    for (int sIdx = 0; sIdx < syllablesInWord && at < end; ++sIdx) {
      const float progress = static_cast<float>(at) / static_cast<float>(end);
      size_t len = static_cast<size_t>(v.syllableMs * (0.7f + 0.6f * rng.unit()) * kRate / 1000);
      len = std::min(len, end - at);
      const Vowel& vowel = kVowels[rng.below(6)];
      const Consonant cons = static_cast<Consonant>(rng.below(4));
      const size_t consLen = cons == Consonant::None ? 0 : static_cast<size_t>(0.035f * kRate);
      // Pitch falls over the phrase (or rises at the end of a question), with
      // a lift on stressed syllables and a drop at the end of each word.
      float contour = 1.12f - 0.22f * progress;
      if (v.rises && progress > 0.8f) contour += 1.5f * (progress - 0.8f);
      if (sIdx == 0 && rng.below(2)) contour *= 1.08f;
      if (sIdx == syllablesInWord - 1) contour *= 0.94f;
      const float f0Start = v.pitchHz * contour * (0.95f + 0.1f * rng.unit());
      const float f0End = f0Start * (0.9f + 0.14f * rng.unit());
      const float toF1 = vowel.f1 * v.formants, toF2 = vowel.f2 * v.formants,
                  toF3 = vowel.f3 * v.formants;
      const size_t glide = static_cast<size_t>(0.04f * kRate);
      const size_t attack = static_cast<size_t>(0.012f * kRate);
      const size_t release = static_cast<size_t>(0.03f * kRate);

      for (size_t i = 0; i < len; ++i) {
        if (i % 32 == 0) {
          const float k = std::min(1.0f, static_cast<float>(i) / static_cast<float>(glide));
          r1.tune(fromF1 + (toF1 - fromF1) * k, 90);
          r2.tune(fromF2 + (toF2 - fromF2) * k, 120);
          r3.tune(fromF3 + (toF3 - fromF3) * k, 180);
        }
        const float t = static_cast<float>(i) / static_cast<float>(len);
        const float f0 = f0Start + (f0End - f0Start) * t;
        const float dt = f0 / kRate;
        phase += dt;
        if (phase >= 1) phase -= 1;
        // A falling saw is a fair stand-in for the glottal buzz.
        float source = 1 - 2 * phase;
        float noise = hiss.bipolar();
        hissLp += 0.5f * (noise - hissLp);
        float level = 1;
        if (i < consLen) {
          switch (cons) {
            case Consonant::Plosive:
              source *= 0.15f;
              source += 2.5f * (noise - hissLp) * (1 - static_cast<float>(i) / consLen);
              break;
            case Consonant::Hiss:
              source = 0.2f * source;
              break;
            case Consonant::Hum:
              source *= 0.35f;
              break;
            case Consonant::None:
              break;
          }
        }
        float voiced = r1.run(source) + 0.6f * r2.run(source) + 0.3f * r3.run(source);
        if (i < consLen && cons == Consonant::Hiss) voiced += 0.5f * (noise - hissLp);
        if (i < attack) level = static_cast<float>(i) / attack;
        if (i + release > len) level = std::min(level, static_cast<float>(len - i) / release);
        mix.s[at + i] += level * voiced;
      }
      fromF1 = toF1, fromF2 = toF2, fromF3 = toF3;
      at += len;
    }
    at += static_cast<size_t>((0.05f + 0.09f * rng.unit()) * kRate);  // between words
  }
  mix.lowpass(5000);
  return mix.toPcm(0.7f);
}

void defineVoice(const SoundDefiner& define, const char* name, VoiceDef def) {
  define(name, [def] { return babble(def); });
}

}  // namespace

void defineVoices(const SoundDefiner& define) {
  defineVoice(define, "NormalChatter1Snd", {150, 1.08f, 150, 3.5f, 101, false});
  defineVoice(define, "MaleChatter1Snd", {112, 1.0f, 160, 3.4f, 201, false});
  defineVoice(define, "MaleChatter1bSnd", {104, 1.0f, 170, 3.7f, 202, true});
  defineVoice(define, "MaleChatter1cSnd", {120, 0.97f, 150, 3.3f, 203, false});
  defineVoice(define, "MaleChatter1dSnd", {108, 1.02f, 165, 3.8f, 204, false});
  defineVoice(define, "FemaleChatter1Snd", {215, 1.18f, 145, 3.5f, 301, false});
  defineVoice(define, "FemaleChatter1bSnd", {228, 1.2f, 140, 3.3f, 302, true});
  defineVoice(define, "FemaleChatter1cSnd", {205, 1.16f, 155, 3.7f, 303, false});
  defineVoice(define, "FemaleChatter1dSnd", {222, 1.19f, 150, 3.6f, 304, false});
}

}  // namespace hc::assets
