// When library sounds get their samples: on first use, ahead of use on a
// worker, or one a frame; the game hears the same samples whichever came first.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/Library.h"

namespace hc {
namespace {

// Three sounds whose samples say which sound they are; counts the makings.
struct Sounds {
  Sounds() {
    for (int i = 1; i <= 3; ++i)
      library.defineSound("Sound" + std::to_string(i) + "Snd", [this, i] {
        ++made;
        PcmBuffer pcm;
        pcm.sampleRate = 1000;
        pcm.samples.assign(static_cast<size_t>(10 * i), static_cast<int16_t>(i));
        return pcm;
      });
  }
  RecordingSoundOutput out;
  Library library{out};
  std::atomic<int> made = 0;
};

TEST(LibrarySounds, SamplesAreTheSameHoweverTheyWereMade) {
  enum class Ahead { Nothing, AllNow, OneAFrame, Worker };
  for (Ahead ahead : {Ahead::Nothing, Ahead::AllNow, Ahead::OneAFrame, Ahead::Worker}) {
    SCOPED_TRACE(static_cast<int>(ahead));
    Sounds s;
    // Sounds exist from the start; making their samples is what waits.
    auto second = s.library.createSound("Sound2Snd");
    EXPECT_EQ(s.made, 0);
    switch (ahead) {
      case Ahead::Nothing:
        break;
      case Ahead::AllNow:
        s.library.prepareAllSounds();
        EXPECT_EQ(s.made, 3);
        break;
      case Ahead::OneAFrame: {
        int frames = 0;
        while (s.library.prepareNextSound()) ++frames;
        EXPECT_EQ(frames, 3);
        break;
      }
      case Ahead::Worker:
        s.library.prepareSoundsInBackground();
        break;
    }
    // Played (or measured) before, during or after the worker's turn.
    EXPECT_EQ(second->lengthMs(), 20);
    EXPECT_EQ(second->pcm()->samples.front(), 2);
    EXPECT_EQ(s.library.createSound("Sound3Snd")->lengthMs(), 30);
    s.library.prepareAllSounds();
    EXPECT_EQ(s.made, 3) << "each sound is made once";
    EXPECT_FALSE(s.library.prepareNextSound());
  }
}

TEST(LibrarySounds, ALibraryGoingWhileItsWorkerRunsStopsIt) {
  RecordingSoundOutput out;
  std::atomic<int> made = 0;
  {
    Library library(out);
    for (int i = 0; i < 50; ++i)
      library.defineSound("Slow" + std::to_string(i) + "Snd", [&made] {
        ++made;
        PcmBuffer pcm;
        pcm.samples.assign(200000, 1);
        return pcm;
      });
    library.prepareSoundsInBackground();
  }
  int after = made;
  EXPECT_LE(after, 50);
  EXPECT_EQ(made, after) << "nothing runs once the library is gone";
}

}  // namespace
}  // namespace hc
