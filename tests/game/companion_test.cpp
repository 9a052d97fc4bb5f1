// The companion: following the point behind the player, waiting, and her
// punched-out sequence.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GuestFixture.h"

using namespace guesttest;

namespace {

struct Approach {
  const char* name;
  double dx, dz;      // her start, from the rear point
  const char* first;  // her code after the first step
  const char* last;   // her standing code on arrival
};

}  // namespace

TEST(Companion, WalksToTheRearPointEasingAndStands) {
  // The player stands facing the viewer at (400, 400): his rear point is
  // (400, 350). Later rules replace earlier ones, so a diagonal start walks
  // diagonally until the depth is nearly made up, then sideways.
  const Approach cases[] = {
      {"from the left", -120, 0, "swr", "ssr"},    {"from the right", 120, 0, "swl", "ssl"},
      {"from above", 0, -90, "wf", "sf"},          {"from below", 0, 90, "wb", "sb"},
      {"down and right", -120, -60, "drf", "ssr"}, {"down and left", 120, -60, "dlf", "ssl"},
      {"up and right", -120, 60, "drb", "ssr"},    {"up and left", 120, 60, "dlb", "ssl"},
  };
  for (const Approach& c : cases) {
    SCOPED_TRACE(c.name);
    Guests w;
    ClientCharacter& p = w.makePlayer(400, 400, "sf");
    RunningMate& m = w.makeMate(400 + c.dx, 350 + c.dz);
    w.play();
    w.frame();  // the player sets his rear point, she aims at it
    ASSERT_EQ(m.pWaypoints_List.size(), 1u);
    EXPECT_EQ(m.pWaypoints_List[0].x, 400);
    EXPECT_EQ(m.pWaypoints_List[0].z, 350);
    EXPECT_EQ(m.pWorldX, 400 + c.dx);  // the target is first walked next frame
    w.frame();
    // A tenth of the way per nominal frame: 33 ms is 0.99 of one.
    EXPECT_NEAR(m.pWorldX, 400 + c.dx - c.dx / 10 * 0.99, 1e-9);
    EXPECT_NEAR(m.pWorldZ, 350 + c.dz - c.dz / 10 * 0.99, 1e-9);
    EXPECT_EQ(m.pAction, c.first);
    double lastStep = 1e9;
    for (int i = 0; i < 200 && !m.pWaypoints_List.empty(); ++i) {
      const double before = m.pWorldX + m.pWorldZ;
      w.frame();
      const double step = std::abs(m.pWorldX + m.pWorldZ - before);
      EXPECT_LE(step, lastStep + 1e-9);  // slowing down
      lastStep = step;
    }
    EXPECT_TRUE(m.pWaypoints_List.empty());
    EXPECT_LE(std::abs(m.pWorldX - 400), 1);
    EXPECT_LE(std::abs(m.pWorldZ - 350), 1);
    EXPECT_EQ(m.pAction, c.last);
    EXPECT_EQ(m.pX_Incre, 0);
    EXPECT_EQ(m.pZ_Incre, 0);
    EXPECT_EQ(p.pAction, "sf");
  }
}

TEST(Companion, SettlesAbout127BehindASidewaysWalker) {
  Guests w;
  ClientCharacter& p = w.makePlayer(100, 400, "ssr");
  RunningMate& m = w.makeMate(50, 400);
  w.play();
  w.g().arrowRight = true;  // 7 per nominal frame
  w.frames(150);
  // She walks to the rear point of the frame before, and covers a tenth of
  // the rest per nominal frame: 70 behind it when that tenth is his 6.93.
  // After his next move, before hers, that is 126.93 behind him.
  EXPECT_NEAR(p.pWorldX - m.pWorldX, 50 + 70, 0.5);
  EXPECT_NEAR(p.pWorldX + 6.93 - m.pWorldX, 126.93, 0.5);
  EXPECT_EQ(m.pAction, "swr");
  EXPECT_EQ(m.pWorldZ, 400);
}

TEST(Companion, FirstTargetIsTheRearPointTheSameFrameSet) {
  // Her callback runs after the player's: in the very first frame she aims at
  // the point he has just set, not at the (0, 0) he started with.
  Guests w;
  w.makePlayer(400, 400, "sb");
  RunningMate& m = w.makeMate(300, 300);
  w.play();
  w.frame();
  ASSERT_EQ(m.pWaypoints_List.size(), 1u);
  EXPECT_EQ(m.pWaypoints_List[0].x, 400);
  EXPECT_EQ(m.pWaypoints_List[0].z, 450);
}

TEST(Companion, RearPointInAnObstacleKeepsTheOldTargetOrNone) {
  {
    SCOPED_TRACE("no target yet: she stays");
    Guests w;
    ClientCharacter& p = w.makePlayer(400, 400, "sf");
    p.centerMap();
    w.addWall(380, 330, 40, 40);  // over (400, 350)
    RunningMate& m = w.makeMate(250, 300);
    w.play();
    w.frames(30);
    EXPECT_TRUE(m.pWaypoints_List.empty());
    EXPECT_EQ(m.pWorldX, 250);
    EXPECT_EQ(m.pWorldZ, 300);
  }
  {
    SCOPED_TRACE("a target: she walks on to it");
    Guests w;
    ClientCharacter& p = w.makePlayer(400, 400, "sf");
    p.centerMap();
    w.addWall(580, 330, 40, 40);  // over (600, 350)
    RunningMate& m = w.makeMate(250, 300);
    w.play();
    w.frames(2);
    p.SetWorldPosition(600, 0, 400);  // his rear point moves into the wall
    w.frames(120);
    EXPECT_LE(std::abs(m.pWorldX - 400), 1);
    EXPECT_LE(std::abs(m.pWorldZ - 350), 1);
  }
}

TEST(Companion, WalksThroughWalls) {
  Guests w;
  ClientCharacter& p = w.makePlayer(400, 400, "sf");
  p.centerMap();
  w.addWall(300, 200, 20, 400);  // between her and his rear point
  RunningMate& m = w.makeMate(200, 350);
  w.play();
  w.frames(120);
  EXPECT_LE(std::abs(m.pWorldX - 400), 1);
}

TEST(Companion, WaitAndLockHoldHerFollowGoesOn) {
  struct Hold {
    const char* name;
    const char* mode;
    bool lock;
  };
  for (const Hold& h : {Hold{"Wait", "Wait", false}, Hold{"locked", "Follow", true}}) {
    SCOPED_TRACE(h.name);
    Guests w;
    w.makePlayer(400, 400, "sf");
    RunningMate& m = w.makeMate(200, 350);
    m.pMode = h.mode;
    m.pLock = h.lock;
    w.play();
    w.frames(30);
    EXPECT_EQ(m.pWorldX, 200);
    EXPECT_TRUE(m.pWaypoints_List.empty());
    m.pMode = "Follow";
    m.pLock = false;
    w.frames(120);
    EXPECT_LE(std::abs(m.pWorldX - 400), 1);
  }
}

TEST(Companion, OnlyInPlay) {
  Guests w;
  w.makePlayer(400, 400, "sf");
  RunningMate& m = w.makeMate(200, 350);
  for (const char* status : {"Frontend", "Pause"}) {
    w.g().gGame_Status = status;
    w.frames(10);
    EXPECT_EQ(m.pWorldX, 200) << status;
    EXPECT_TRUE(m.pWaypoints_List.empty()) << status;
  }
}

namespace {

struct MatePunch {
  const char* playerPose;
  const char* dir;
  double dx, dz;          // her place from the player
  const char* herPose;    // at the punch
  const char* punchPose;  // the player's
  const char* punched;    // hers at 500 ms
  const char* stand;      // the player's at 800 ms
};

}  // namespace

TEST(Companion, PunchedOutByDirection) {
  const MatePunch cases[] = {
      {"sf", "Front", 0, 30, "sb", "pnchf", "pnchedf", "sf"},
      {"sb", "Back", 0, -30, "sf", "pnchb", "pnchedb", "sb"},
      {"ssl", "Right", -25, 10, "ssr", "pnchl", "pnchedl", "ssl"},
      {"ssr", "Left", 25, 10, "ssl", "pnchr", "pnchedr", "ssr"},
  };
  for (const MatePunch& c : cases) {
    SCOPED_TRACE(c.playerPose);
    Guests w;
    ClientCharacter& p = w.makePlayer(400, 400, c.playerPose);
    RunningMate& m = w.makeMate(300, 300);
    w.play();
    w.frame();
    w.headless.sound.clearCalls();
    m.Punched();
    EXPECT_EQ(m.pMode, "PunchedOut");
    EXPECT_FALSE(w.g().pLock_UserInput);  // her punch locks nothing
    w.frame();
    const int64_t start = w.now();
    EXPECT_EQ(m.pPunchedOutDir, c.dir);
    EXPECT_EQ(m.pWorldX, 400 + c.dx);
    EXPECT_EQ(m.pWorldZ, 400 + c.dz);
    EXPECT_EQ(m.pAction, c.herPose);
    EXPECT_EQ(p.pAction, c.punchPose);
    EXPECT_EQ(m.pShadow_MC->alpha, 0);

    w.framesUntil([&] { return m.pPunchedOutState == "3"; });
    EXPECT_GT(w.now() - start, 500);
    EXPECT_LE(w.now() - start, 533);
    EXPECT_EQ(m.pAction, c.punched);
    ASSERT_EQ(w.plays().size(), 1u);
    EXPECT_EQ(w.plays()[0], std::make_pair(std::string("PowPunchSnd"), 0.5));

    w.framesUntil([&] { return m.pPunchedOutState == "4"; });
    EXPECT_GT(w.now() - start, 800);
    EXPECT_LE(w.now() - start, 833);
    EXPECT_EQ(p.pAction, c.stand);
    if (c.dir == std::string("Front")) {
      EXPECT_LT(m.pWorldY, 0);  // dropping
      EXPECT_GT(m.pCharacter_MC->scaleX, 1);
      EXPECT_EQ(m.pCharacter_MC->scaleX, m.pCharacter_MC->scaleY);
    } else {
      EXPECT_GT(m.pWorldY, 0);  // flying up
      EXPECT_EQ(m.pCharacter_MC->scaleX, 1);
    }

    const int fade = w.framesUntil([&] { return m.pPunchedOutState == "5"; });
    EXPECT_EQ(fade, 5);  // 1 in steps of 0.198, the last under 0.1
    EXPECT_EQ(m.pCharacter_MC->alpha, 0);
    const double y = m.pWorldY;
    w.frames(30);  // "5" is final: no more motion, still registered
    EXPECT_EQ(m.pWorldY, y);
    EXPECT_EQ(m.pMode, "PunchedOut");
    EXPECT_EQ(w.g().pRunningMateClassRef, &m);
    EXPECT_EQ(w.g().pDisplay_Registry_List.size(), 2u);
  }
}

TEST(Companion, PunchSilentWithAudioOffAndUnplacedWithoutADirection) {
  Guests w;
  w.g().pAudioOn = false;
  ClientCharacter& p = w.makePlayer(400, 400, "wf");  // none of the four standing poses
  RunningMate& m = w.makeMate(300, 300);
  w.g().pLock_UserInput = true;  // the input would stand him up
  w.play();
  m.Punched();
  w.frames(40);
  EXPECT_EQ(m.pPunchedOutDir, "");
  EXPECT_EQ(m.pWorldX, 300);   // not placed
  EXPECT_EQ(p.pAction, "wf");  // no punch pose
  ASSERT_EQ(w.plays().size(), 1u);
  EXPECT_EQ(w.plays()[0].second, 0);
  EXPECT_EQ(m.pPunchedOutState, "5");  // faded out where she stands
  EXPECT_EQ(m.pCharacter_MC->alpha, 0);
}
