// The HUD's short-lived displays: guest-count and clean meters, the message
// box, the achievement pop-up and the progress-saved text.
#include <gtest/gtest.h>

#include <functional>

#include "ProgressFixture.h"

namespace {

using progresstest::GameObjClass;
using progresstest::Progress;

// The fade is 0.05 per nominal frame at 30 frames a second. A 33 ms frame is 0.99 of one, which
// gives 0.0495.
constexpr double kFade = 0.05 * 30 / 1000 * 33;  // alpha per 33 ms frame

// One script for four displays: shown at full alpha, unchanged up to and including the hold time,
// then fading until hidden and inactive. The rows differ in hold time, in whether an inner text is
// checked, and in the calls that start and query them.
TEST(Notices, HoldStrictlyThenFadeAndHide) {
  struct Case {
    const char* clip;
    int64_t hold;
    bool hasText;
    std::function<void(GameObjClass&)> show;
    std::function<bool(GameObjClass&)> active;
  };
  const Case cases[] = {
      {"housecrash_header", 3000, true,
       [](GameObjClass& g) {
         // The meter must be switched on first, as its show call does nothing while it is off.
         g.pHCMMeterOn = true;
         g.ShowHousecrashMeter();
       },
       [](GameObjClass& g) { return g.pShowHCMActive; }},
      {"apartment_header", 3000, true,
       [](GameObjClass& g) {
         g.pACMMeterOn = true;
         g.ShowApartmentMeter();
       },
       [](GameObjClass& g) { return g.pShowACMActive; }},
      {"message_status_box", 3000, true,
       [](GameObjClass& g) { g.InitalizeMessageStatusBox("Acquired Lighter", 1); },
       [](GameObjClass& g) { return g.pMessageStatusBoxActive; }},
      {"progress_saved", 4000, false, [](GameObjClass& g) { g.ShowProgressSavedText(); },
       [](GameObjClass& g) { return g.pProgressSavedTextActive; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Progress p(50);
    p.step();
    auto* clip = p.at(c.clip);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->visible);
    // Showing must put alpha back to 1 and not go on from what an earlier fade left.
    clip->alpha = 0.3;  // a fade cut short earlier
    const int64_t shown = p.now();
    c.show(p.g());
    EXPECT_TRUE(clip->visible);
    EXPECT_EQ(clip->alpha, 1);
    if (c.hasText) EXPECT_TRUE(p.textOf(c.clip)->visible);

    // The step is the time still missing, so the clock stands at exactly the hold. The fade starts
    // only beyond it, with the next frame.
    p.step(shown + c.hold - p.now());  // exactly the hold: still held
    EXPECT_EQ(clip->alpha, 1);
    if (c.hasText) EXPECT_TRUE(p.textOf(c.clip)->visible);
    p.step(33);
    EXPECT_NEAR(clip->alpha, 1 - kFade, 1e-9);
    // The text is hidden at once on the first fading frame, while the clip itself fades gradually.
    if (c.hasText) EXPECT_FALSE(p.textOf(c.clip)->visible);
    EXPECT_TRUE(c.active(p.g()));
    // 20 nominal frames: 21 frames of 33 ms.
    p.steps(19, 33);
    // Twenty fading frames take off 0.99, leaving 0.01 and a visible clip. The 21st would go below
    // zero, so alpha is held at 0 and the clip is hidden.
    EXPECT_TRUE(clip->visible);
    p.step(33);
    EXPECT_FALSE(clip->visible);
    EXPECT_EQ(clip->alpha, 0);
    EXPECT_FALSE(c.active(p.g()));
  }
}

// Counting and showing are separate: the number and its text follow each adjustment with the meter
// off, but the show call is then ignored.
TEST(Meters, GuestCountChangesWithTheMeterOffButShowsOnlyWhenOn) {
  Progress p;
  auto& g = p.g();
  g.AdjustHousecrashMeter(1);
  g.AdjustHousecrashMeter(1);
  g.AdjustHousecrashMeter(-1);
  EXPECT_EQ(g.pHousecrashCount, 1);
  EXPECT_EQ(p.textOf("housecrash_header")->text, "1");
  g.ShowHousecrashMeter();
  EXPECT_FALSE(g.pShowHCMActive);
  p.step();
  EXPECT_FALSE(p.at("housecrash_header")->visible);

  // Switching the meter off hides a header on screen at once.
  g.pHCMMeterOn = true;
  g.ShowHousecrashMeter();
  p.step();
  EXPECT_TRUE(p.at("housecrash_header")->visible);
  g.pHCMMeterOn = false;
  p.step();
  EXPECT_FALSE(p.at("housecrash_header")->visible);
  // Switched on again, it waits for its next show call.
  g.pHCMMeterOn = true;
  // Ends the display that was cut short, so that switching the meter on has nothing left to
  // resume.
  g.pShowHCMActive = false;
  p.step();
  EXPECT_FALSE(p.at("housecrash_header")->visible);
}

// The full count is 47: 10 of 47 is 21.28% and reads 21, and 48 reads 102 because nothing caps it.
// The fractions in these rows are all below a half, so they do not tell rounding from truncation.
TEST(Meters, CleanPercentageHasNoUpperClamp) {
  struct Case {
    int32_t count;
    const char* text;
  };
  Progress p;
  auto& g = p.g();
  int32_t done = 0;
  for (const Case& c : {Case{1, "2% Clean"}, Case{10, "21% Clean"}, Case{24, "51% Clean"},
                        Case{47, "100% Clean"}, Case{48, "102% Clean"}}) {
    SCOPED_TRACE(c.count);
    // The meter takes an increment, so each row passes the difference from the last count: 1, 9,
    // 14, 23 and 1.
    g.AdjustApartmentMeter(c.count - done);
    done = c.count;
    EXPECT_EQ(g.pApartmentCleanCount, c.count);
    EXPECT_EQ(p.textOf("apartment_header")->text, c.text);
  }
  EXPECT_FALSE(p.at("apartment_header")->visible);  // adjusting never shows it
}

// A clean-up adds 100 patience, up to the maximum. Reaching a count of 2, 15 or 35 raises that
// maximum by 100.
TEST(Meters, CleanUpsFeedPatienceAndRaiseItsMaximumAtTwoFifteenAndThirtyFive) {
  Progress p;
  auto& g = p.g();
  g.pZevavavisPatience = 150;
  g.AdjustApartmentMeter(1);
  EXPECT_EQ(g.pZevavavisPatience, 250);
  g.AdjustApartmentMeter(1);  // count 2
  EXPECT_EQ(g.pZevavavisPatienceMax, 400);
  // The raise also fills patience up: 250 plus the usual 100 would be only 350.
  EXPECT_EQ(g.pZevavavisPatience, 400);
  EXPECT_TRUE(g.pMessageStatusBoxActive);
  EXPECT_EQ(p.textOf("message_status_box")->text, "Zevavavi's Patience Improved");
  EXPECT_EQ(p.at("message_status_box")->currentFrame(), 3);
  // The last child index is drawn on top, so the message is not covered by the rest of the stage.
  EXPECT_EQ(p.main().getChildIndex(p.at("message_status_box")), p.main().numChildren() - 1);

  g.pZevavavisPatience = 350;
  // 350 + 100 would be 450; the maximum of 400 holds it.
  g.AdjustApartmentMeter(1);  // clamped to the maximum
  EXPECT_EQ(g.pZevavavisPatience, 400);

  struct Step {
    int32_t increment;
    int32_t count;
    int32_t max;
  };
  // The steps stop one short of each raising count and then land on it: 14 then 15, 34 then 35.
  // The last runs on to 47 without another raise.
  for (const Step& s : {Step{11, 14, 400}, Step{1, 15, 500}, Step{19, 34, 500}, Step{1, 35, 600},
                        Step{12, 47, 600}}) {
    SCOPED_TRACE(s.count);
    g.AdjustApartmentMeter(s.increment);
    EXPECT_EQ(g.pApartmentCleanCount, s.count);
    EXPECT_EQ(g.pZevavavisPatienceMax, s.max);
  }
  EXPECT_EQ(g.pZevavavisPatience, 600);

  // A jump over a raising count raises nothing.
  Progress q;
  // Going from 0 to 3 in one call never lands on 2, so the maximum stays at its starting 300 and
  // no message appears.
  q.g().AdjustApartmentMeter(3);
  EXPECT_EQ(q.g().pZevavavisPatienceMax, 300);
  EXPECT_FALSE(q.g().pMessageStatusBoxActive);
}

TEST(Meters, TheCleanMeterEndingItsFadeLeavesTheGuestCountHeaderAlone) {
  Progress p;
  auto& g = p.g();
  g.pHCMMeterOn = g.pACMMeterOn = true;
  g.ShowApartmentMeter();
  // The two displays overlap by design: the clean meter is gone about 3.7 seconds after it was
  // shown, when the guest count is still inside its own 3-second hold and must be at full alpha.
  p.step(2000);
  g.ShowHousecrashMeter();
  ASSERT_TRUE(p.stepUntil([&] { return !g.pShowACMActive; }));
  EXPECT_FALSE(p.at("apartment_header")->visible);
  EXPECT_TRUE(p.at("housecrash_header")->visible);
  EXPECT_EQ(p.at("housecrash_header")->alpha, 1);
  EXPECT_TRUE(g.pShowHCMActive);
}

TEST(Messages, ASecondMessageReplacesTheFirstAndHoldsInFull) {
  Progress p;
  auto& g = p.g();
  g.InitalizeMessageStatusBox("Acquired Lighter", 1);
  EXPECT_EQ(p.played(), std::vector<std::string>{"NewItem1Snd"});
  p.step(2500);
  g.InitalizeMessageStatusBox("Acquired Burger Receipt", 2);
  const int64_t second = p.now();
  EXPECT_EQ(p.played(), std::vector<std::string>{"NewItem2Snd"});
  EXPECT_EQ(p.textOf("message_status_box")->text, "Acquired Burger Receipt");
  EXPECT_EQ(p.at("message_status_box")->currentFrame(), 2);
  // This is 5.5 seconds after the first message, whose own hold would have run out long before.
  // Full alpha here shows that the second one restarted the time.
  p.step(second + 3000 - p.now());
  EXPECT_EQ(p.at("message_status_box")->alpha, 1);
  p.step();
  EXPECT_LT(p.at("message_status_box")->alpha, 1);
}

TEST(Messages, SoundByTypeAndSilentWithTheAudioOff) {
  struct Case {
    int32_t type;
    bool audio;
    std::vector<std::string> sounds;
    double volume;
  };
  // Types 1 and 3 share a sound and type 4 has none. With the audio off the sound is still
  // started, but at volume 0, so the log holds it either way.
  for (const Case& c : {Case{1, true, {"NewItem1Snd"}, 0.5}, Case{2, true, {"NewItem2Snd"}, 0.5},
                        Case{3, true, {"NewItem1Snd"}, 0.5}, Case{4, true, {}, 0},
                        Case{1, false, {"NewItem1Snd"}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.type << " audio " << c.audio);
    Progress p;
    p.g().pAudioOn = c.audio;
    p.g().InitalizeMessageStatusBox("x", c.type);
    EXPECT_EQ(p.played(), c.sounds);
    // back() needs at least one logged call, so the row without sounds is left out.
    if (!c.sounds.empty()) EXPECT_EQ(p.headless->sound.calls().back().volume, c.volume);
  }
}

TEST(AchievementPopUp, WidensHoldsThenNarrowsAndFades) {
  Progress p;
  auto& g = p.g();
  auto* icon = p.at("achievement_icon");
  // An odd height shows that only the width is animated: it must still be 0.7 after the pop-up
  // starts.
  icon->scaleY = 0.7;
  g.ShowAchievement("Top Gun", 1);
  const int64_t shown = p.now();
  EXPECT_EQ(p.played(), std::vector<std::string>{"NewAchievementSnd"});
  EXPECT_EQ(icon->scaleX, 0.1);
  EXPECT_EQ(icon->scaleY, 0.7);
  EXPECT_EQ(icon->getChild<hc::MovieClip>("medal_icon")->currentFrame(), 1);
  EXPECT_EQ(p.textOf("achievement_icon")->text, "Top Gun");

  // 0.1 per nominal frame: 0.099 a 33 ms frame, so ten frames to full width.
  p.steps(9);
  EXPECT_LT(icon->scaleX, 1);
  p.step();
  EXPECT_EQ(icon->scaleX, 1);
  p.step(shown + 4000 - p.now());
  EXPECT_EQ(icon->scaleX, 1);
  EXPECT_EQ(icon->alpha, 1);
  p.step();
  EXPECT_NEAR(icon->scaleX, 1 - 0.099, 1e-9);
  EXPECT_FALSE(p.textOf("achievement_icon")->visible);
  // The width falls from 0.901 and stops at 0.01 instead of going to zero or below. The clip stays
  // visible there until its fade ends.
  p.steps(10);
  EXPECT_EQ(icon->scaleX, 0.01);
  EXPECT_TRUE(icon->visible);
  ASSERT_TRUE(p.stepUntil([&] { return !g.pAchievementActive; }, 12));
  EXPECT_FALSE(icon->visible);
  EXPECT_EQ(icon->alpha, 0);
}

TEST(AchievementPopUp, ShownOutsidePlayKeepsItsLookAndCountsItsHoldFromTheStart) {
  Progress p;
  auto& g = p.g();
  auto* icon = p.at("achievement_icon");
  // Frames of the front end's fade: the clock runs on, the play components stand.
  auto frontEndFrames = [&](int n) {
    // Advances the clock and runs only the main loop, so time passes for the hold while the width
    // stands still.
    for (int i = 0; i < n; ++i) {
      p.headless->clock.advance(33);
      p.main().gameLoop();
    }
  };
  g.ShowAchievement("Arcade Grand Master", 3);
  frontEndFrames(60);
  EXPECT_EQ(icon->scaleX, 0.1);
  p.step();
  // After 60 such frames the first frame in play adds a single 0.099: the missed growth is not
  // made up.
  EXPECT_NEAR(icon->scaleX, 0.199, 1e-9);

  g.ShowAchievement("Arcade Grand Master", 3);
  // 150 frames are 4950 ms, past the 4000 ms hold. The next frame narrows from 0.1, which would
  // leave 0.001, so the width ends at its floor of 0.01.
  frontEndFrames(150);
  p.step();
  EXPECT_EQ(icon->scaleX, 0.01);  // past its hold at once: it narrows
  EXPECT_FALSE(p.textOf("achievement_icon")->visible);
}

}  // namespace

namespace {

// A single clean-up touches several dumped values at once: the count, patience held at its
// starting maximum of 300, and the MamaICanClean unlock with its pop-up. The meter is switched on
// first, or pShowACMActive would stay false.
TEST(ProgressDump, TellsPatienceNoticesAndAchievements) {
  Progress p;
  auto& g = p.g();
  g.pACMMeterOn = true;
  g.AdjustApartmentMeter(1);
  g.ShowApartmentMeter();
  nlohmann::json d = p.headless->dump();
  EXPECT_EQ(d["pApartmentCleanCount"], 1);
  EXPECT_EQ(d["pShowACMActive"], true);
  EXPECT_EQ(d["pZevavavisPatience"], 300);
  EXPECT_EQ(d["pAchievementObjList"]["MamaICanClean"], true);
  EXPECT_EQ(d["pAchievementActive"], true);
  EXPECT_EQ(d["pZevavavisHelpPuzzleList"].size(), 12u);
}

}  // namespace
