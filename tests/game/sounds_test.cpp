// The synthesized sound library: every sound the game plays by class name,
// its length, level and loop seam; the voices' pitch; the synthesizer's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets/LibrarySections.h"
#include "assets/sounds/SoundDefiners.h"
#include "assets/sounds/Synth.h"
#include "platform/Library.h"
#include "platform/Sound.h"

namespace {

using hc::Library;
using hc::PcmBuffer;
using hc::RecordingSoundOutput;

enum class Play { Looped, Once };

struct Expected {
  const char* name;
  Play play;
  double minMs, maxMs;
};

// Every sound the game creates by class name, how it is played and how long it
// must be: music loops of 20 s or more, the ending music as long as the
// credits' 50 s scroll, where it plays once; the chase long enough to run
// under the rest of the ending (some 32 s and two lines the player closes),
// and not so long that it runs far into the credits' own music; 3 to 4 s of
// babble per voice; cleaning sounds about as long as the pause after them
// (half a second after the trash, 2.5 s after the others); short notices.
const Expected kSounds[] = {
    {"TitleScreenMusicSnd", Play::Looped, 20000, 60000},
    {"RoomTheme1MusicSnd", Play::Looped, 20000, 60000},
    {"RoomTheme2MusicSnd", Play::Looped, 20000, 60000},
    {"RoomTheme3MusicSnd", Play::Looped, 20000, 60000},
    {"RoomTheme4MusicSnd", Play::Looped, 20000, 60000},
    {"EndingMusicSnd", Play::Looped, 49000, 60000},
    {"ChaseMusicSnd", Play::Once, 30000, 42000},
    {"DuvurevuvRetroTitleSnd", Play::Looped, 20000, 60000},
    {"DuvurevuvRetroMainSnd", Play::Looped, 20000, 60000},
    {"NormalChatter1Snd", Play::Once, 3000, 4000},
    {"MaleChatter1Snd", Play::Once, 3000, 4000},
    {"MaleChatter1bSnd", Play::Once, 3000, 4000},
    {"MaleChatter1cSnd", Play::Once, 3000, 4000},
    {"MaleChatter1dSnd", Play::Once, 3000, 4000},
    {"FemaleChatter1Snd", Play::Once, 3000, 4000},
    {"FemaleChatter1bSnd", Play::Once, 3000, 4000},
    {"FemaleChatter1cSnd", Play::Once, 3000, 4000},
    {"FemaleChatter1dSnd", Play::Once, 3000, 4000},
    {"PowPunchSnd", Play::Once, 150, 1000},
    {"ZoomawaySnd", Play::Once, 500, 2000},
    {"NatureSoundsSnd", Play::Once, 4000, 12000},
    {"CameraClickSnd", Play::Once, 150, 1000},
    {"NeedleScratchSnd", Play::Once, 400, 1500},
    {"FlameOnSnd", Play::Once, 500, 2500},
    {"FlameOffSnd", Play::Once, 300, 2000},
    {"EatingSnd", Play::Once, 1000, 3000},
    {"LockOpenSnd", Play::Once, 800, 2000},
    {"Fart1Snd", Play::Once, 500, 2500},
    {"Fart2Snd", Play::Once, 500, 2500},
    {"CleanTrashSnd", Play::Once, 400, 1000},
    {"CleanDishesSnd", Play::Once, 2000, 2600},
    {"CleanDustingSnd", Play::Once, 2000, 2600},
    {"CleanSpraySnd", Play::Once, 2000, 2600},
    {"NewItem1Snd", Play::Once, 200, 1500},
    {"NewItem2Snd", Play::Once, 200, 1500},
    {"NewAchievementSnd", Play::Once, 500, 2500},
    {"DuvurevuvRetroPowerUpSnd", Play::Once, 150, 1500},
    {"DuvurevuvRetroSteelHitSnd", Play::Once, 150, 1500},
    {"DuvurevuvRetroWoodBreakSnd", Play::Once, 150, 1500},
    {"DuvurevuvRetroWoodCrackSnd", Play::Once, 100, 1000},
};

// The whole library, made once for the file: synthesis is the slow part.
class SoundLibrary : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    output_ = new RecordingSoundOutput;
    library_ = new Library(*output_);
    hc::assets::defineSounds(*library_);
  }
  static void TearDownTestSuite() {
    delete library_;
    delete output_;
    library_ = nullptr;
    output_ = nullptr;
  }
  static const PcmBuffer& pcm(const char* name) { return *library_->createSound(name)->pcm(); }

  static RecordingSoundOutput* output_;
  static Library* library_;
};
RecordingSoundOutput* SoundLibrary::output_ = nullptr;
Library* SoundLibrary::library_ = nullptr;

double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

int peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

TEST_F(SoundLibrary, EverySoundHasItsLengthAndAHealthyLevel) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(library_->hasSound(e.name));
    const PcmBuffer& p = pcm(e.name);
    EXPECT_EQ(p.sampleRate, 22050);
    EXPECT_GE(p.durationMs(), e.minMs);
    EXPECT_LE(p.durationMs(), e.maxMs);
    ASSERT_FALSE(p.samples.empty());
    // Below full scale (no clipping, headroom for mixing), and well above silence.
    EXPECT_LT(peak(p.samples), 32767 * 9 / 10);
    EXPECT_GT(peak(p.samples), 32767 / 2);
    EXPECT_GT(rms(p.samples, 0, p.samples.size()), 32767 * 0.03);
  }
}

TEST_F(SoundLibrary, LoopsMeetThemselvesAtTheSeam) {
  for (const Expected& e : kSounds) {
    if (e.play != Play::Looped) continue;
    SCOPED_TRACE(e.name);
    const auto& s = pcm(e.name).samples;
    ASSERT_GT(s.size(), 2u);
    // Last sample back at the first: the loop restarts without a step.
    EXPECT_LE(std::abs(s.front()), 16);
    EXPECT_LE(std::abs(s.back()), 16);
    EXPECT_LE(std::abs(s.front() - s.back()), 16);
    // And no jump hides one sample in: the last and first milliseconds are
    // quiet against the tune as a whole, so no note is cut at the end.
    const size_t ms = 22;
    EXPECT_LT(rms(s, s.size() - ms, s.size()), rms(s, 0, s.size()) * 0.5);
  }
}

TEST_F(SoundLibrary, OneShotsBeginAndEndAtRest) {
  for (const Expected& e : kSounds) {
    if (e.play != Play::Once) continue;
    SCOPED_TRACE(e.name);
    const auto& s = pcm(e.name).samples;
    EXPECT_LE(std::abs(s.front()), 16);
    EXPECT_LE(std::abs(s.back()), 16);
  }
}

TEST_F(SoundLibrary, TheTableNamesEverySoundOfTheLibrary) {
  std::set<std::string> table;
  for (const Expected& e : kSounds) table.insert(e.name);
  for (const std::string& name : library_->soundNames())
    EXPECT_TRUE(table.count(name)) << name << " is in the library but not in this table";
}

TEST_F(SoundLibrary, AVoiceStartsTalkingAtOnce) {
  // A voice starts with its paragraph's first letter; a silent lead-in would
  // lag behind the typing.
  for (const char* name : {"NormalChatter1Snd", "MaleChatter1Snd", "MaleChatter1bSnd",
                           "MaleChatter1cSnd", "MaleChatter1dSnd", "FemaleChatter1Snd",
                           "FemaleChatter1bSnd", "FemaleChatter1cSnd", "FemaleChatter1dSnd"}) {
    SCOPED_TRACE(name);
    const auto& s = pcm(name).samples;
    EXPECT_GT(rms(s, 0, 22050 / 10), 32767 * 0.03);
  }
}

// Speaking pitch by autocorrelation over voiced 40 ms frames, as a median.
double medianPitchHz(const PcmBuffer& p) {
  const auto& s = p.samples;
  const size_t frame = 882, minLag = 22050 / 400, maxLag = 22050 / 60;
  std::vector<double> pitches;
  for (size_t at = 0; at + frame + maxLag < s.size(); at += frame) {
    if (rms(s, at, at + frame) < 32767 * 0.05) continue;
    double best = 0;
    size_t bestLag = 0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
      double sum = 0;
      for (size_t i = 0; i < frame; ++i) sum += static_cast<double>(s[at + i]) * s[at + i + lag];
      if (sum > best) best = sum, bestLag = lag;
    }
    if (bestLag) pitches.push_back(22050.0 / static_cast<double>(bestLag));
  }
  if (pitches.empty()) return 0;
  std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2),
                   pitches.end());
  return pitches[pitches.size() / 2];
}

TEST_F(SoundLibrary, MaleVoicesSpeakLowerThanTheNeutralAndTheFemaleHigher) {
  const double neutral = medianPitchHz(pcm("NormalChatter1Snd"));
  for (const char* male :
       {"MaleChatter1Snd", "MaleChatter1bSnd", "MaleChatter1cSnd", "MaleChatter1dSnd"}) {
    SCOPED_TRACE(male);
    const double hz = medianPitchHz(pcm(male));
    EXPECT_GT(hz, 70);
    EXPECT_LT(hz, neutral * 0.9);
  }
  for (const char* female :
       {"FemaleChatter1Snd", "FemaleChatter1bSnd", "FemaleChatter1cSnd", "FemaleChatter1dSnd"}) {
    SCOPED_TRACE(female);
    const double hz = medianPitchHz(pcm(female));
    EXPECT_GT(hz, neutral * 1.1);
    EXPECT_LT(hz, 350);
  }
}

TEST_F(SoundLibrary, TheFourVariantsOfAVoiceDiffer) {
  for (const char* base : {"MaleChatter1", "FemaleChatter1"}) {
    std::set<std::vector<int16_t>> distinct;
    for (const char* suffix : {"", "b", "c", "d"})
      distinct.insert(pcm((std::string(base) + suffix + "Snd").c_str()).samples);
    EXPECT_EQ(distinct.size(), 4u) << base;
  }
}

TEST(SoundSynthesis, TheSameSoundsOnEveryRun) {
  RecordingSoundOutput out;
  Library fresh(out), again(out), shared(out);
  hc::assets::defineSynthesizedSounds(fresh);
  hc::assets::defineSynthesizedSounds(again);
  hc::assets::defineSounds(shared);
  again.createSound("EatingSnd");  // made in another order: no shared generator state
  for (const std::string& name : fresh.soundNames()) {
    SCOPED_TRACE(name);
    const auto& samples = fresh.createSound(name)->pcm()->samples;
    EXPECT_EQ(samples, again.createSound(name)->pcm()->samples);
    EXPECT_EQ(samples, shared.createSound(name)->pcm()->samples);
  }
  EXPECT_EQ(fresh.soundNames(), shared.soundNames());
}

namespace synth = hc::assets::synth;

TEST(SoundSynthesis, EachWaveHasItsPitchAndNoOffset) {
  struct Case {
    synth::Wave wave;
    const char* name;
  };
  const Case cases[] = {{synth::Wave::Pulse12, "pulse 12%"}, {synth::Wave::Pulse25, "pulse 25%"},
                        {synth::Wave::Square, "square"},     {synth::Wave::Triangle, "triangle"},
                        {synth::Wave::Saw, "saw"},           {synth::Wave::Sine, "sine"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    synth::Mix mix(1.0);
    mix.add(synth::Tone{.start = 0,
                        .gate = 0.9,
                        .hz = 441,
                        .wave = c.wave,
                        .env = {.attack = 0.001f, .decay = 0.001f, .sustain = 1, .release = 0.05f},
                        .gain = 0.5f});
    // Over whole cycles inside the gate (396 of them) the mean is zero for
    // every wave, narrow pulses included.
    const size_t whole = static_cast<size_t>(396.0 * 22050 / 441);
    double mean = 0;
    int rises = 0;
    for (size_t i = 1; i <= whole; ++i) {
      mean += mix.s[i];
      // Count upward crossings of the wave's own centre: one per cycle.
      if (mix.s[i - 1] < 0 && mix.s[i] >= 0) ++rises;
    }
    mean /= static_cast<double>(whole);
    EXPECT_NEAR(rises, 396, 2);
    EXPECT_NEAR(mean, 0, 0.01);
  }
}

TEST(SoundSynthesis, EnvelopesEndAtZeroAndPcmIsScaledToItsPeak) {
  synth::Mix mix(0.5);
  mix.add(synth::Tone{.start = 0.1,
                      .gate = 0.1,
                      .hz = 300,
                      .wave = synth::Wave::Square,
                      .env = {.attack = 0.01f, .decay = 0.02f, .sustain = 0.5f, .release = 0.1f},
                      .gain = 3});  // far above full scale before scaling
  // Nothing before the start, nothing after gate and release.
  for (size_t i = 0; i < 2205; ++i) ASSERT_EQ(mix.s[i], 0.0f) << i;
  for (size_t i = 2205 * 3 + 10; i < mix.size(); ++i) ASSERT_EQ(mix.s[i], 0.0f) << i;
  const PcmBuffer pcm = mix.toPcm(0.5f);
  EXPECT_NEAR(peak(pcm.samples), 32767 / 2, 2);
  EXPECT_EQ(pcm.samples.size(), 11025u);

  synth::Mix silent(0.1);
  EXPECT_EQ(peak(silent.toPcm(0.8f).samples), 0);  // silence stays silence, no division by zero
}

TEST(SoundSynthesis, NoiseIsSeededAndCentred) {
  synth::Noise a(42), b(42), c(43);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 20000; ++i) {
    const float v = a.bipolar();
    EXPECT_EQ(v, b.bipolar());
    differs |= v != c.bipolar();
    ASSERT_GE(v, -1.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 20000, 0, 0.02);
}

}  // namespace
