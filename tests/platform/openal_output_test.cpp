// The OpenAL output against two devices that need no sound card: OpenAL Soft's
// null device (mixes in real time, so only long sounds are checked there) and a
// loopback device that mixes only when the test asks, which makes the loop
// counts, offsets and recycling exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/openal/OpenALSoundOutput.h"
#include "support/TraceLog.h"

namespace hc {
namespace {

constexpr int kRate = 22050;
constexpr uint32_t kEndless = std::numeric_limits<uint32_t>::max();

// OpenAL Soft reads its driver list once, at its first call.
void useNullDriver() {
  static const bool done = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();
  (void)done;
}

std::unique_ptr<OpenALSoundOutput> openNull(const OpenALSoundOutputDef& def = {}) {
  useNullDriver();
  auto out = OpenALSoundOutput::open("No Output", def);
  return out ? std::move(out) : OpenALSoundOutput::open(nullptr, def);
}

std::unique_ptr<OpenALSoundOutput> openLoopback(const OpenALSoundOutputDef& def = {}) {
  useNullDriver();
  OpenALSoundOutputDef d = def;
  d.loopbackRate = kRate;  // the same rate as the sounds: one source sample, one output frame
  return OpenALSoundOutput::openLoopback(d);
}

// A flat tone: every frame it plays is plainly above silence.
std::shared_ptr<const PcmBuffer> flat(int samples) {
  auto pcm = std::make_shared<PcmBuffer>();
  pcm->sampleRate = kRate;
  pcm->samples.assign(static_cast<size_t>(samples), 10000);
  return pcm;
}
constexpr int kShort = kRate / 50;  // 20 ms
std::shared_ptr<const PcmBuffer> longSound() {
  return flat(kRate * 5);
}

// Mixes the loopback device one 30 fps frame at a time, calling update() between
// frames as the game loop does, and counts the frames that were heard.
struct Heard {
  int frames = 0;
  int first = -1;
  int last = -1;
};
Heard listen(OpenALSoundOutput& out, uint32_t id, int chunk = 735, int maxFrames = kRate * 30) {
  Heard h;
  std::vector<float> mix(static_cast<size_t>(chunk) * 2);
  for (int t = 0; t < maxFrames && out.isPlaying(id); t += chunk) {
    EXPECT_TRUE(out.render(mix.data(), chunk));
    for (int i = 0; i < chunk; ++i) {
      if (std::fabs(mix[2 * static_cast<size_t>(i)]) > 0.05f) {
        ++h.frames;
        if (h.first < 0) h.first = t + i;
        h.last = t + i;
      }
    }
    out.update();
  }
  EXPECT_FALSE(out.isPlaying(id)) << "still playing after " << maxFrames << " frames";
  return h;
}

void mix(OpenALSoundOutput& out, int frames) {
  std::vector<float> buf(static_cast<size_t>(frames) * 2);
  ASSERT_TRUE(out.render(buf.data(), frames));
}

// --- Both devices ----------------------------------------------------------------

enum class Device { Null, Loopback };

class OpenALOutputTest : public testing::TestWithParam<Device> {
 protected:
  std::unique_ptr<OpenALSoundOutput> make(const OpenALSoundOutputDef& def = {}) {
    return GetParam() == Device::Null ? openNull(def) : openLoopback(def);
  }
  void SetUp() override {
    out_ = make();
    if (!out_) GTEST_SKIP() << "no OpenAL device could be opened here";
  }
  std::unique_ptr<OpenALSoundOutput> out_;
};

TEST_P(OpenALOutputTest, PlayGivesFreshIdsAndStopStopsOnlyThatChannel) {
  auto pcm = longSound();
  Sound sound("RoomTheme1MusicSnd", pcm, *out_);
  SoundChannel field = sound.play();
  SoundChannel old = field;
  field = sound.play();  // a new handle in the field leaves the old sound playing
  SoundChannel third = sound.play(0, 3);

  EXPECT_GT(old.id(), 0u);
  EXPECT_EQ((std::set<uint32_t>{old.id(), field.id(), third.id()}).size(), 3u);
  EXPECT_TRUE(old.isPlaying());
  EXPECT_TRUE(field.isPlaying());

  field.stop();
  EXPECT_FALSE(field.isPlaying());
  EXPECT_FALSE(out_->channelState(field.id()).known);
  EXPECT_TRUE(old.isPlaying());
  EXPECT_TRUE(third.isPlaying());

  field.stop();  // twice, 0 and never-given ids: ignored
  out_->stop(0);
  out_->stop(third.id() + 1000);
  out_->setVolume(third.id() + 1000, 0);
  EXPECT_TRUE(old.isPlaying());
  EXPECT_TRUE(third.isPlaying());
  EXPECT_EQ(out_->activeCount(), 2);
}

TEST_P(OpenALOutputTest, VolumeIsTheSourceGain) {
  struct Case {
    double volume;
    float gain;
  };
  const Case cases[] = {{0.5, 0.5f}, {0, 0},  {1, 1},           {0.125, 0.125f},
                        {1.5, 1},    {-1, 0}, {std::nan(""), 0}};
  auto pcm = longSound();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    uint32_t a = out_->play(pcm, "a", 0, 0, c.volume);
    uint32_t b = out_->play(pcm, "b", 0, 0, 1);
    EXPECT_FLOAT_EQ(out_->channelState(a).gain, c.gain);
    out_->setVolume(b, c.volume);
    EXPECT_FLOAT_EQ(out_->channelState(b).gain, c.gain);
    EXPECT_FLOAT_EQ(out_->channelState(a).gain, c.gain) << "setVolume touched another channel";
    out_->stop(a);
    out_->stop(b);
  }
}

TEST_P(OpenALOutputTest, LoopCountChoosesQueueOrNativeLooping) {
  struct Case {
    uint32_t loops;
    int samples;
    bool looping;
    int queued;
  };
  const Case cases[] = {
      {0, kShort, false, 1},       {1, kShort, false, 1},           {3, kShort, false, 3},
      {200, kShort, false, 13},    // 250 ms queued ahead, topped up by update()
      {200, kRate * 5, false, 2},  // long sounds: the one playing and the next
      {kEndless, kShort, true, 1}, {kEndless - 1, kShort, true, 1},  // over a day in all: endless
      {100000, kRate, true, 1},    {1000, kRate, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of " << c.samples << " samples");
    uint32_t id = out_->play(flat(c.samples), "loop", 0, c.loops, 1);
    OpenALChannelState s = out_->channelState(id);
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.looping, c.looping);
    EXPECT_EQ(s.queuedBuffers, c.queued);
    out_->stop(id);
  }
}

TEST_P(OpenALOutputTest, DozensOfOverlappingOneShots) {
  auto pcm = longSound();
  std::set<uint32_t> ids;
  for (int i = 0; i < 100; ++i) ids.insert(out_->play(pcm, "PowPunchSnd", 0, 0, 1));
  EXPECT_EQ(ids.size(), 100u);
  EXPECT_EQ(ids.count(0), 0u);
  out_->update();
  for (uint32_t id : ids) EXPECT_TRUE(out_->isPlaying(id)) << id;
  EXPECT_EQ(out_->sourceCount(), 100);
  EXPECT_EQ(out_->bufferCount(), 1);  // uploaded once
}

TEST_P(OpenALOutputTest, FullPoolDropsTheNewSoundWithATraceLine) {
  auto small = make({.maxSources = 2});
  ASSERT_TRUE(small);
  hc::test::TraceLog trace("sound");
  auto pcm = longSound();
  uint32_t a = small->play(pcm, "a", 0, 0, 1);
  uint32_t b = small->play(pcm, "b", 0, 0, 1);
  EXPECT_EQ(small->play(pcm, "NeedleScratchSnd", 0, 0, 1), 0u);
  EXPECT_TRUE(small->isPlaying(a));
  EXPECT_TRUE(small->isPlaying(b));
  ASSERT_FALSE(trace.lines.empty());
  EXPECT_NE(trace.lines.back().find("NeedleScratchSnd dropped"), std::string::npos);

  small->stop(a);  // a stopped sound frees its source at once
  uint32_t c = small->play(pcm, "c", 0, 0, 1);
  EXPECT_GT(c, b);
  EXPECT_TRUE(small->isPlaying(c));
  EXPECT_EQ(small->sourceCount(), 2);
}

TEST_P(OpenALOutputTest, NothingToPlayGivesZero) {
  auto empty = std::make_shared<PcmBuffer>();
  EXPECT_EQ(out_->play(nullptr, "none", 0, 0, 1), 0u);
  EXPECT_EQ(out_->play(empty, "empty", 0, 0, 1), 0u);
  EXPECT_EQ(out_->play(flat(kShort), "past", 60.0, 3, 1), 0u);  // offset beyond 3 x 20 ms
  EXPECT_FALSE(out_->isPlaying(0));
  EXPECT_EQ(out_->activeCount(), 0);
}

std::string deviceName(const testing::TestParamInfo<Device>& p) {
  return p.param == Device::Null ? "NullDevice" : "Loopback";
}
INSTANTIATE_TEST_SUITE_P(Devices, OpenALOutputTest, testing::Values(Device::Null, Device::Loopback),
                         deviceName);

// --- Loopback: what is actually heard ----------------------------------------------

class OpenALLoopbackTest : public testing::Test {
 protected:
  void SetUp() override {
    out_ = openLoopback();
    if (!out_) GTEST_SKIP() << "OpenAL has no loopback device here";
  }
  std::unique_ptr<OpenALSoundOutput> out_;
};

TEST_F(OpenALLoopbackTest, PlaysTheLoopCountTimesWithoutGapsFromTheOffset) {
  struct Case {
    uint32_t loops;
    double startMs;
    int heard;  // frames
  };
  const Case cases[] = {
      {0, 0, kShort},
      {1, 0, kShort},
      {3, 0, 3 * kShort},
      {200, 0, 200 * kShort},  // far beyond the queue: update() refills it
      {3, 10, 3 * kShort - kShort / 2},
      {3, 30, 3 * kShort - kShort - kShort / 2},  // the offset runs into the second play
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops from " << c.startMs << " ms");
    uint32_t id = out_->play(flat(kShort), "loop", c.startMs, c.loops, 1);
    ASSERT_GT(id, 0u);
    Heard h = listen(*out_, id);
    EXPECT_EQ(h.frames, c.heard);
    EXPECT_EQ(h.first, 0);
    EXPECT_EQ(h.last, c.heard - 1) << "a gap between plays";
    EXPECT_EQ(out_->activeCount(), 0);
  }
}

TEST_F(OpenALLoopbackTest, ALongFrameStarvesTheQueueButKeepsTheCount) {
  uint32_t id = out_->play(flat(kShort), "loop", 0, 200, 1);
  // One second between updates: far more than the queue holds.
  Heard h = listen(*out_, id, kRate);
  EXPECT_EQ(h.frames, 200 * kShort);
}

TEST_F(OpenALLoopbackTest, EndlessLoopKeepsPlaying) {
  uint32_t id = out_->play(flat(kShort), "RoomTheme1MusicSnd", 5, kEndless, 1);
  for (int i = 0; i < 30; ++i) {
    mix(*out_, 735);
    out_->update();
  }
  EXPECT_TRUE(out_->isPlaying(id));
  out_->stop(id);
  EXPECT_FALSE(out_->isPlaying(id));
}

TEST_F(OpenALLoopbackTest, StaleHandleNeverReachesANewerSound) {
  // With one source, every sound reuses it: through update() recycling it, or
  // through play() taking it from a sound that ended before update() ran.
  for (bool updateBetween : {true, false}) {
    SCOPED_TRACE(updateBetween ? "recycled by update" : "taken by play");
    auto one = openLoopback({.maxSources = 1});
    ASSERT_TRUE(one);
    uint32_t old = one->play(flat(kShort), "PowPunchSnd", 0, 0, 1);
    mix(*one, 2 * kShort);
    EXPECT_FALSE(one->isPlaying(old));
    if (updateBetween) one->update();
    uint32_t fresh = one->play(longSound(), "ZoomawaySnd", 0, 0, 0.5);
    ASSERT_GT(fresh, old);
    EXPECT_EQ(one->sourceCount(), 1);

    one->stop(old);
    one->setVolume(old, 1);
    EXPECT_TRUE(one->isPlaying(fresh));
    EXPECT_FLOAT_EQ(one->channelState(fresh).gain, 0.5f);
  }
}

TEST_F(OpenALLoopbackTest, FullPoolTakesTheOldestFinishedSource) {
  auto three = openLoopback({.maxSources = 3});
  ASSERT_TRUE(three);
  uint32_t a = three->play(flat(kShort), "a", 0, 0, 1);
  uint32_t b = three->play(flat(kShort), "b", 0, 0, 1);
  uint32_t c = three->play(longSound(), "c", 0, 0, 1);
  mix(*three, 2 * kShort);  // a and b end; nobody has called update()
  uint32_t d = three->play(longSound(), "d", 0, 0, 1);
  EXPECT_GT(d, 0u);
  EXPECT_FALSE(three->channelState(a).known);
  EXPECT_TRUE(three->channelState(b).known);  // ended, not yet recycled
  EXPECT_TRUE(three->isPlaying(c));
  EXPECT_TRUE(three->isPlaying(d));
  three->update();
  EXPECT_FALSE(three->channelState(b).known);
  EXPECT_EQ(three->activeCount(), 2);
}

TEST_F(OpenALLoopbackTest, BufferIsUploadedOnceAndFreedWhenNobodyHoldsIt) {
  auto pcm = flat(kShort);
  ASSERT_TRUE(out_->preload(pcm));
  uint32_t a = out_->play(pcm, "a", 0, 0, 1);
  uint32_t b = out_->play(pcm, "b", 0, 0, 1);
  EXPECT_EQ(out_->bufferCount(), 1);
  pcm.reset();
  out_->update();
  EXPECT_EQ(out_->bufferCount(), 1) << "freed while still playing";
  mix(*out_, 2 * kShort);
  out_->update();
  EXPECT_FALSE(out_->isPlaying(a));
  EXPECT_FALSE(out_->isPlaying(b));
  EXPECT_EQ(out_->bufferCount(), 0);
}

TEST(OpenALOutput, RenderIsForLoopbackOnly) {
  auto out = openNull();
  if (!out) GTEST_SKIP() << "no OpenAL device could be opened here";
  float buf[2];
  EXPECT_FALSE(out->render(buf, 1));
}

}  // namespace
}  // namespace hc
