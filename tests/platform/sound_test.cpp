/*
 * Checks the sound output that keeps a list of calls, which other tests can read instead of
 * listening. Sound::play() returns a SoundChannel, a small handle whose stop() and setVolume()
 * reach the output under the channel's id. Given a clock, the output works out from length, offset
 * and loop count when a sound has ended; without one, a sound plays until it is stopped.
 */
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/Clock.h"

namespace hc {
namespace {

using Kind = RecordingSoundOutput::Kind;

// At 1000 Hz a sample is a millisecond.
std::shared_ptr<const PcmBuffer> pcmOfMs(int ms) {
  // The samples are silent because only their number counts here: 100 ms gives 100 samples.
  auto pcm = std::make_shared<PcmBuffer>();
  pcm->sampleRate = 1000;
  pcm->samples.assign(static_cast<size_t>(ms), 0);
  return pcm;
}

TEST(RecordingSoundOutput, RecordsPlayVolumeAndStopWithNames) {
  RecordingSoundOutput out;
  Sound punch("PowPunchSnd", pcmOfMs(100), out);
  Sound music("RoomTheme1MusicSnd", pcmOfMs(100), out);

  SoundChannel p = punch.play(0, 0, 0.8);
  SoundChannel m = music.play(0, 9999, 0.5);
  m.setVolume(0.25);
  p.stop();

  const auto& calls = out.calls();
  // ASSERT ends the test here if the count is wrong, since the indexing below would run past a
  // shorter list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::Play);
  EXPECT_EQ(calls[0].channel, p.id());
  EXPECT_EQ(calls[0].name, "PowPunchSnd");
  EXPECT_EQ(calls[0].loops, 0u);
  EXPECT_DOUBLE_EQ(calls[0].volume, 0.8);
  EXPECT_EQ(calls[1].kind, Kind::Play);
  EXPECT_EQ(calls[1].name, "RoomTheme1MusicSnd");
  EXPECT_EQ(calls[1].loops, 9999u);
  EXPECT_DOUBLE_EQ(calls[1].volume, 0.5);
  EXPECT_EQ(calls[2].kind, Kind::Volume);
  EXPECT_EQ(calls[2].channel, m.id());
  // The volume and stop calls pass only an id, so the output has to remember the name given at
  // play.
  EXPECT_EQ(calls[2].name, "RoomTheme1MusicSnd");
  EXPECT_DOUBLE_EQ(calls[2].volume, 0.25);
  EXPECT_EQ(calls[3].kind, Kind::Stop);
  EXPECT_EQ(calls[3].channel, p.id());
  EXPECT_EQ(calls[3].name, "PowPunchSnd");

  EXPECT_DOUBLE_EQ(out.volumeOf(m.id()), 0.25);
  EXPECT_DOUBLE_EQ(m.volume(), 0.25);
  EXPECT_EQ(out.nameOf(p.id()), "PowPunchSnd");
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(m.isPlaying());  // without a clock a sound plays until stopped
}

TEST(RecordingSoundOutput, UnknownChannelsAndUnsetHandlesAreIgnored) {
  RecordingSoundOutput out;
  out.stop(0);
  out.stop(7);
  out.setVolume(7, 0.5);
  EXPECT_TRUE(out.calls().empty());
  EXPECT_FALSE(out.isPlaying(7));
  // -1 lies outside the volume range, which keeps an unknown channel apart from a muted one at 0.
  EXPECT_EQ(out.volumeOf(7), -1);
  EXPECT_EQ(out.nameOf(7), "");

  SoundChannel unset;
  EXPECT_FALSE(unset);
  unset.stop();
  unset.setVolume(0.3);
  EXPECT_FALSE(unset.isPlaying());
}

TEST(RecordingSoundOutput, WithAClockASoundEndsAfterItsLengthTimesItsLoops) {
  struct Case {
    int lengthMs;
    double startMs;
    uint32_t loops;
    int64_t endsAt;
  };
  const Case cases[] = {
      {100, 0, 0, 100}, {100, 0, 1, 100},
      {100, 0, 3, 300}, {100, 50, 3, 250},  // the offset comes off the first play only
      {100, 400, 3, 0},                     // past the end: never plays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lengthMs << " ms x " << c.loops << " from " << c.startMs);
    ManualClock clock;
    // Starting at 1000 rather than 0 shows that the end is counted from the moment of play, not
    // from the clock's zero.
    clock.set(1000);
    RecordingSoundOutput out(&clock);
    // The Sound is a temporary, gone after this statement, so the channel must work without it.
    SoundChannel ch = Sound("NatureSoundsSnd", pcmOfMs(c.lengthMs), out).play(c.startMs, c.loops);
    if (c.endsAt > 0) {
      // One millisecond before the end the sound still plays. For 100 ms, offset 50 and 3 loops
      // that is 1249, and at 1250 (3 x 100 - 50 later) it has ended.
      clock.set(1000 + c.endsAt - 1);
      EXPECT_TRUE(ch.isPlaying());
    }
    clock.set(1000 + c.endsAt);
    EXPECT_FALSE(ch.isPlaying());
  }
}

TEST(RecordingSoundOutput, TheLargestLoopCountOutlastsAnyRun) {
  ManualClock clock;
  RecordingSoundOutput out(&clock);
  SoundChannel ch =
      Sound("TitleScreenMusicSnd", pcmOfMs(20), out).play(0, std::numeric_limits<uint32_t>::max());
  // Thirty days are 2592000000 ms, more than a 32-bit int holds, hence the int64_t. The sound
  // itself lasts 4294967295 x 20 ms, about 994 days.
  clock.advance(int64_t{30} * 24 * 3600 * 1000);
  EXPECT_TRUE(ch.isPlaying());
  EXPECT_EQ(out.calls().back().loops, std::numeric_limits<uint32_t>::max());
}

TEST(RecordingSoundOutput, ANewChannelLeavesTheOldOnePlaying) {
  RecordingSoundOutput out;
  Sound voice("MaleChatter1Snd", pcmOfMs(3000), out);

  SoundChannel field = voice.play();
  SoundChannel old = field;
  field = voice.play();  // what the game does with a channel it keeps in a field
  EXPECT_NE(field.id(), old.id());
  EXPECT_TRUE(old.isPlaying());
  EXPECT_TRUE(field.isPlaying());
  for (const auto& call : out.calls()) EXPECT_NE(call.kind, Kind::Stop);

  SoundChannel copy = field;  // a copy is the same sound
  copy.stop();
  EXPECT_FALSE(field.isPlaying());
  EXPECT_TRUE(old.isPlaying());
}

}  // namespace
}  // namespace hc
