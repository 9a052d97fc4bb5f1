// Party guests: the room test, creation order, the punch-out and toss-out
// sequences with their timings, locks, sounds and effects, and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GuestFixture.h"

using namespace guesttest;

namespace {

// Compares addresses and does not read the guest, so it can be asked about one that has just left
// the list.
bool listed(const std::vector<NPC*>& list, const NPC* n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

TEST(Guests, CreatedHiddenCountedAndListedInOrder) {
  Guests w;
  w.makePlayer();
  w.makeMate();
  NPC& a = w.makeGuest(100, "Puzzle01", "Room1", 400, 390, "drnkf");
  NPC& b = w.makeGuest(2, "Generic01", "Kitchen");
  NPC& c = w.makeGuest(115, "Puzzle17a", "MasterBath");
  GameObjClass& g = w.g();
  EXPECT_EQ(g.pNPC_Registry_List, (std::vector<NPC*>{&a, &b, &c}));
  // The player, the companion and three guests make five, so the first guest is at index 2.
  ASSERT_EQ(g.pDisplay_Registry_List.size(), 5u);
  EXPECT_EQ(g.pDisplay_Registry_List[2], &a);
  EXPECT_EQ(g.pHousecrashCount, 3);
  EXPECT_EQ(a.pMode, "Idle");
  EXPECT_FALSE(a.pCharacter_MC->visible);
  EXPECT_EQ(a.pCharacter_MC->parent(), &w.map());
  EXPECT_EQ(a.pCharacter_MC->currentFrame(), 13);  // its pose's first frame at once
  EXPECT_EQ(a.pCharacter_MC->x, 400);
  // On the ground the clip's y is the guest's z less 25: 390 gives 365.
  EXPECT_EQ(a.pCharacter_MC->y, 390 - 25);
  EXPECT_EQ(a.pShadow_MC->parent(), a.pCharacter_MC.get());
  EXPECT_EQ(a.pShadow_MC->y, 30);
  EXPECT_EQ(a.pShadow_MC->name, "shadow");
  EXPECT_EQ(c.pCharacter_MC->className(), "NPCPuzzle17MC");
  EXPECT_EQ(b.pCharacter_MC->className(), "NPCGeneric01MC");
}

// The three forms of Puzzle17 share one clip, but the letter is required: plain Puzzle17 and the
// letter d have none. An unknown subtype gives an empty name, not a fallback clip.
TEST(Guests, ClipBySubtype) {
  const std::pair<const char*, const char*> cases[] = {
      {"Generic01", "NPCGeneric01MC"},
      {"Generic04", "NPCGeneric04MC"},
      {"Puzzle01", "NPCPuzzle01MC"},
      {"Puzzle16", "NPCPuzzle16MC"},
      {"Puzzle17a", "NPCPuzzle17MC"},
      {"Puzzle17c", "NPCPuzzle17MC"},
      {"Generic05", ""},
      {"Puzzle17", ""},
      {"Puzzle17d", ""},
      {"Puzzle00", ""},
      {"", ""},
  };
  for (const auto& [subtype, symbol] : cases)
    EXPECT_EQ(com::housecrash::GuestClipSymbol(subtype), symbol) << subtype;
}

TEST(Guests, RoomTestShowsAndHidesInTheFrameTheRoomChanges) {
  Guests w;
  w.makePlayer();
  GameObjClass& g = w.g();
  g.gGame_Status = "Frontend";
  // Stands for the front end's room change: it runs before the guests.
  std::string enter;
  // Has to be added before the guests are made to run ahead of their callbacks; they then see the
  // new room in the same frame. While enter is empty the room is left alone.
  hc::Stage::CallbackId frontEnd = w.headless.stage.addFrameCallback([&] {
    if (!enter.empty()) g.pActiveLevel = enter;
  });
  NPC& here = w.makeGuest(2, "Generic01", "Room1");
  NPC& there = w.makeGuest(3, "Generic03", "Kitchen");
  w.frame();
  EXPECT_EQ(here.pMode, "Active");
  EXPECT_TRUE(here.pActivate);
  EXPECT_TRUE(here.pCharacter_MC->visible);
  EXPECT_EQ(there.pMode, "Idle");
  EXPECT_FALSE(there.pCharacter_MC->visible);

  enter = "Kitchen";
  w.frame();
  EXPECT_EQ(here.pMode, "Idle");
  EXPECT_FALSE(here.pCharacter_MC->visible);
  EXPECT_EQ(there.pMode, "Active");
  EXPECT_TRUE(there.pCharacter_MC->visible);

  // A story event moves a guest into another room: hidden at once in play.
  g.gGame_Status = "GameMap";
  // Here the guest's room changes and the player's does not. The test compares the two on each
  // frame in play, so a change on either side is enough.
  there.pRoom = "GameRoom";
  w.frame();
  EXPECT_FALSE(there.pCharacter_MC->visible);
  EXPECT_EQ(there.pMode, "Idle");
  there.pRoom = "Kitchen";  // and back into the player's room: shown
  w.frame();
  EXPECT_TRUE(there.pCharacter_MC->visible);

  // A pause runs nothing.
  g.gGame_Status = "Pause";
  // The callback still sets the level to Room1 in this frame, but the paused guests do not look at
  // it. The Kitchen guest stays shown and the Room1 guest hidden.
  enter = "Room1";
  w.frame();
  EXPECT_TRUE(there.pCharacter_MC->visible);
  EXPECT_FALSE(here.pCharacter_MC->visible);
  // The callback refers to enter, which is destroyed before w, so it is taken off the stage while
  // both still exist.
  w.headless.stage.removeFrameCallback(frontEnd);
}

namespace {

// One player pose and what a punch from it must give. For the sideways poses dir tells on which
// side of the guest the player is: in ssl the guest goes to x 400 - 25 = 375, so the player is on
// his Right and he flies left.
struct GuestPunch {
  const char* playerPose;
  const char* dir;
  double dx, dz;          // the guest's place from the player
  const char* guestPose;  // at the punch
  const char* punchPose;  // the player's
  const char* punched;    // the guest's at 500 ms
  const char* stand;      // the player's at 800 ms
};

// Walking poses act like the standing ones and end in them: swl punches as ssl does and leaves the
// player in ssl. A pose that is neither back nor sideways counts as Front.
const GuestPunch kPunches[] = {
    {"sf", "Front", 0, 30, "sb", "pnchf", "pnchedf", "sf"},
    {"wf", "Front", 0, 30, "sb", "pnchf", "pnchedf", "sf"},
    {"drf", "Front", 0, 30, "sb", "pnchf", "pnchedf", "sf"},  // any other pose
    {"invis", "Front", 0, 30, "sb", "pnchf", "pnchedf", "sf"},
    {"sb", "Back", 0, -30, "sf", "pnchb", "pnchedb", "sb"},
    {"wb", "Back", 0, -30, "sf", "pnchb", "pnchedb", "sb"},
    {"ssl", "Right", -25, 10, "ssr", "pnchl", "pnchedl", "ssl"},
    {"swl", "Right", -25, 10, "ssr", "pnchl", "pnchedl", "ssl"},
    {"ssr", "Left", 25, 10, "ssl", "pnchr", "pnchedr", "ssr"},
    {"swr", "Left", 25, 10, "ssl", "pnchr", "pnchedr", "ssr"},
};

}  // namespace

TEST(Guests, PunchedOutSequence) {
  for (const GuestPunch& c : kPunches) {
    SCOPED_TRACE(c.playerPose);
    Guests w;
    ClientCharacter& p = w.makePlayer(400, 400, c.playerPose);
    // Neither the place nor the pose given here lasts: the punch sets both from the player, so the
    // guest need not start within reach.
    NPC& n = w.makeGuest(2, "Generic01", "Room1", 450, 380, "drnkf");
    GameObjClass& g = w.g();
    g.pLock_UserInput = true;  // as the menu's PUNCH leaves it
    g.pOptionsMenuLocked = true;
    g.pZevavavisPatience = 150;
    w.play();
    w.frame();
    ASSERT_EQ(n.pMode, "Active");
    // Drops the sounds made so far, so that plays() below lists those of the punch alone.
    w.headless.sound.clearCalls();
    ASSERT_TRUE(n.Punched());
    EXPECT_TRUE(g.pLock_UserInput);
    EXPECT_EQ(g.pEntity_RegistryList.count("eid2"), 0u);  // nothing to delete for a generic guest
    w.frame();
    // Taken after the first frame of the sequence, which places the guest and starts the clock.
    // The waits run from here and end on the first frame past their time, so the checks allow up
    // to 33 ms more.
    const int64_t start = w.now();
    EXPECT_EQ(n.pPunchedOutDir, c.dir);
    EXPECT_EQ(n.pWorldX, 400 + c.dx);
    EXPECT_EQ(n.pWorldZ, 400 + c.dz);
    EXPECT_EQ(n.pAction, c.guestPose);
    EXPECT_EQ(p.pAction, c.punchPose);
    EXPECT_EQ(n.pShadow_MC->alpha, 0);

    w.framesUntil([&] { return n.pPunchedOutState == "3"; });
    EXPECT_GT(w.now() - start, 500);
    EXPECT_LE(w.now() - start, 533);
    EXPECT_EQ(n.pAction, c.punched);
    EXPECT_EQ(w.plays(), (std::vector<std::pair<std::string, double>>{{"PowPunchSnd", 0.5}}));
    EXPECT_TRUE(g.pOptionsMenuLocked);

    w.framesUntil([&] { return n.pPunchedOutState == "4"; });
    EXPECT_GT(w.now() - start, 800);
    EXPECT_LE(w.now() - start, 833);
    // The two locks end at different points: the options menu opens at 800 ms, when the fade
    // begins, and the player's input only when the guest has faded out.
    EXPECT_FALSE(g.pOptionsMenuLocked);
    EXPECT_TRUE(g.pLock_UserInput);
    EXPECT_EQ(p.pAction, c.stand);
    // A Front punch sends him down the screen and larger, a Back punch straight up with x
    // unchanged, and a sideways one up and away from the player.
    if (c.dir == std::string("Front")) {
      EXPECT_LT(n.pWorldY, 0);
      EXPECT_GT(n.pCharacter_MC->scaleX, 1);
    } else if (c.dir == std::string("Back")) {
      EXPECT_GT(n.pWorldY, 0);
      EXPECT_EQ(n.pWorldX, 400);
    } else {
      EXPECT_GT(n.pWorldY, 0);
      // One comparison covers both sides: from Left he must be beyond his start at x 425, from
      // Right he must not be above his start at x 375.
      EXPECT_EQ(n.pWorldX > 400 + c.dx, c.dir == std::string("Left"));  // flies away from him
    }

    const int fade = w.framesUntil([&] { return n.pPunchedOutState == "5"; });
    EXPECT_EQ(fade, 5);
    const int64_t faded = w.now();
    EXPECT_EQ(n.pCharacter_MC->alpha, 0);
    EXPECT_FALSE(g.pLock_UserInput);
    // The punch gives 100 patience: 150 becomes 250. It comes with the end of the fade, well
    // before the guest leaves.
    EXPECT_EQ(g.pZevavavisPatience, 250);
    EXPECT_EQ(g.pHousecrashCount, 1);  // the meter shows the old count
    EXPECT_FALSE(g.pAchievementObjValues.contains("LastPunchOutNPCType"));

    w.framesUntil([&] { return n.pPunchedOutState == "6"; });
    EXPECT_GT(w.now() - faded, 1500);
    EXPECT_LE(w.now() - faded, 1533);
    // Leaving clears the guest's own pointer to the clip, so the test holds the clip and shadow
    // itself to check afterwards that both are off the map.
    std::shared_ptr<hc::MovieClip> clip = n.pCharacter_MC;
    std::shared_ptr<hc::MovieClip> shadow = n.pShadow_MC;
    EXPECT_EQ(g.pAchievementObjValues["LastPunchOutNPCType"], "Generic01");
    EXPECT_TRUE(listed(g.pNPC_Registry_List, &n));

    w.frame();  // "6": it leaves
    EXPECT_EQ(g.pHousecrashCount, 0);
    EXPECT_FALSE(listed(g.pNPC_Registry_List, &n));
    EXPECT_EQ(g.pDisplay_Registry_List.size(), 1u);
    EXPECT_EQ(n.pCharacter_MC, nullptr);
    EXPECT_FALSE(n.HasFrameCallback());
    EXPECT_EQ(w.map().getChildIndex(clip.get()), -1);
    EXPECT_EQ(shadow->parent(), nullptr);
    // The guest is out of the lists but still owned here, which is why n can be read above. The
    // next frame frees it, and n must not be used after that.
    EXPECT_EQ(g.pRemovedCharacters.size(), 1u);  // freed at the next release point
    w.frame();
    EXPECT_TRUE(g.pRemovedCharacters.empty());
  }
}

// A sum above 300 ends at 299, while a sum of exactly 300 stands: 250 + 100 gives 299, but 200 +
// 100 gives 300. A player already at 300 therefore loses one.
TEST(Guests, PunchOutPatienceStopsOneShortOfTheMaximum) {
  const std::pair<double, double> cases[] = {{300, 299}, {250, 299}, {200, 300}, {50, 150}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    Guests w;
    w.makePlayer(400, 400, "sf");
    NPC& n = w.makeGuest(2, "Generic02", "Room1");
    w.g().pZevavavisPatience = before;
    w.play();
    w.frame();
    n.Punched();
    w.framesUntil([&] { return n.pPunchedOutState == "5"; });
    EXPECT_EQ(w.g().pZevavavisPatience, after);
  }
}

TEST(Guests, TossedOutSequence) {
  Guests w;
  ClientCharacter& p = w.makePlayer(400, 400, "ssr");
  NPC& n = w.makeGuest(3, "Generic03", "Room1", 430, 390, "ssl");
  GameObjClass& g = w.g();
  g.pOptionsMenuLocked = true;
  g.pZevavavisPatience = 150;
  w.play();
  w.frame();
  w.headless.sound.clearCalls();
  ASSERT_TRUE(n.Tossed());
  EXPECT_TRUE(g.pLock_UserInput);
  EXPECT_EQ(n.pMode, "TossedOut");
  w.frame();
  const int64_t start = w.now();
  EXPECT_EQ(n.pAction, "toss");
  // The guest is drawn from (430, 390) to the player's x and to 10 more than his z, since the toss
  // frames show both figures at one place.
  EXPECT_EQ(n.pWorldX, 400);
  EXPECT_EQ(n.pWorldZ, 410);
  EXPECT_EQ(p.pAction, "invis");
  EXPECT_EQ(n.pShadow_MC->alpha, 0);

  w.framesUntil([&] { return n.pTossedOutState == "3"; });
  const int64_t thrown = w.now();
  EXPECT_GT(thrown - start, 1000);
  EXPECT_LE(thrown - start, 1033);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_TRUE(g.pLock_UserInput);
  // He comes back in sf although he stood in ssr before the toss; unlike a punch, a toss does not
  // restore the side he faced.
  EXPECT_EQ(p.pAction, "sf");
  EXPECT_EQ(n.pAction, "pnchedf");
  EXPECT_EQ(w.plays(), (std::vector<std::pair<std::string, double>>{{"ZoomawaySnd", 0.5}}));

  // Drops and grows; starts to fade once 350 ms have passed.
  double alpha = 1;
  int frames = 0;
  // The throw goes from "3" straight to "5", without the "4" a punch has. The limit of 100 frames
  // ends the loop if the state sticks, and the check after it then fails.
  while (n.pTossedOutState == "3" && frames++ < 100) {
    w.frame();
    if (w.now() - thrown <= 350) {
      EXPECT_EQ(n.pCharacter_MC->alpha, 1);
    }
    // Alpha may stay level or fall from frame to frame but not rise, whatever the size of the
    // steps.
    EXPECT_LE(n.pCharacter_MC->alpha, alpha);
    alpha = n.pCharacter_MC->alpha;
  }
  EXPECT_EQ(n.pTossedOutState, "5");
  EXPECT_LT(n.pWorldY, 0);
  EXPECT_GT(n.pCharacter_MC->scaleY, 2);
  EXPECT_EQ(n.pCharacter_MC->alpha, 0);
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_EQ(g.pZevavavisPatience, 150);  // a toss gives none
  const int64_t faded = w.now();

  w.framesUntil([&] { return n.pTossedOutState == "6"; });
  EXPECT_GT(w.now() - faded, 1500);
  EXPECT_EQ(g.pAchievementObjValues["LastTossOutNPCType"], "Generic03");
  w.frame();
  EXPECT_TRUE(g.pNPC_Registry_List.empty());
  EXPECT_EQ(g.pHousecrashCount, 0);
}

// With the audio off the sounds are still played, at volume 0, so both must appear in the log. 60
// frames reach past the punch's sound at 500 ms and the throw's at 1000 ms.
TEST(Guests, SoundsSilentWithTheAudioOff) {
  Guests w;
  w.g().pAudioOn = false;
  w.makePlayer(400, 400, "sf");
  NPC& a = w.makeGuest(2, "Generic01", "Room1");
  NPC& b = w.makeGuest(2, "Generic02", "Room1");
  w.play();
  w.frame();
  a.Punched();
  b.Tossed();
  w.frames(60);
  const auto plays = w.plays();
  ASSERT_EQ(plays.size(), 2u);
  for (const auto& [name, volume] : plays) EXPECT_EQ(volume, 0) << name;
}

// Outside an event the sequence gives back the menu and the input on its way. With pEventActive
// set it must leave both locked and only raise pEventSystemUnlockOptionsMenu, or the player could
// act in the middle of the event.
TEST(Guests, DuringAStoryEventTheEventKeepsBothLocks) {
  for (bool toss : {false, true}) {
    SCOPED_TRACE(toss ? "toss" : "punch");
    Guests w;
    w.makePlayer(400, 400, "sf");
    NPC& n = w.makeGuest(118, "Puzzle15", "Room1");
    GameObjClass& g = w.g();
    g.pEventActive = true;  // the ending punches guests itself
    g.pOptionsMenuLocked = true;
    w.play();
    w.frame();
    toss ? n.Tossed() : n.Punched();
    // Waits until the guest has left, so that the points where the locks would otherwise open have
    // passed.
    w.framesUntil([&] { return !listed(g.pNPC_Registry_List, &n); });
    EXPECT_TRUE(g.pLock_UserInput);
    EXPECT_TRUE(g.pOptionsMenuLocked);
    EXPECT_TRUE(g.pEventSystemUnlockOptionsMenu);  // unlocked when the event ends
  }
}

// No frame runs between the calls and the checks, so the entry is erased inside Punched() or
// Tossed() itself. Entries are keyed "eid" plus the guest's id; the generic guest is given one
// here to show that it is kept.
TEST(Guests, PuzzleGuestsLeaveTheRegistryAtThePunchGenericOnesNever) {
  Guests w;
  w.makePlayer(400, 400, "sf");
  GameObjClass& g = w.g();
  g.pEntity_RegistryList["eid100"] = {.CurrentState = "2", .Type = "NPC", .Index = 3};
  g.pEntity_RegistryList["eid101"] = {.CurrentState = "2", .Type = "NPC", .Index = 4};
  g.pEntity_RegistryList["eid2"] = {.CurrentState = "1", .Type = "NPC", .Index = 1};
  NPC& zack = w.makeGuest(100, "Puzzle01", "Room1");
  NPC& other = w.makeGuest(101, "Puzzle02", "Room1");
  NPC& generic = w.makeGuest(2, "Generic01", "Room1");
  zack.Punched();
  other.Tossed();
  generic.Punched();
  EXPECT_EQ(g.pEntity_RegistryList.count("eid100"), 0u);
  EXPECT_EQ(g.pEntity_RegistryList.count("eid101"), 0u);
  EXPECT_EQ(g.pEntity_RegistryList.count("eid2"), 1u);
}

TEST(Guests, SavePointSubtypesFillThePatienceWhenTheyLeave) {
  const std::pair<const char*, bool> cases[] = {
      {"Puzzle01", true},   {"Puzzle02", true},   {"Puzzle03", false},  {"Puzzle04", true},
      {"Puzzle05", true},   {"Puzzle06", true},   {"Puzzle07", false},  {"Puzzle08", true},
      {"Puzzle09", false},  {"Puzzle10", true},   {"Puzzle11", true},   {"Puzzle12", true},
      {"Puzzle13", true},   {"Puzzle14", true},   {"Puzzle15", false},  {"Puzzle16", false},
      {"Puzzle17a", false}, {"Puzzle17b", false}, {"Puzzle17c", false}, {"Generic01", false},
  };
  Guests w;
  GameObjClass& g = w.g();
  // Set to 400 so that a fill has to come from this field and not from a fixed 300.
  g.pZevavavisPatienceMax = 400;
  for (const auto& [subtype, save] : cases) {
    NPC& n = w.makeGuest(subtype[0] == 'G' ? 2 : 100, subtype, "Room1");
    EXPECT_EQ(n.IsSavePoint(), save) << subtype;
    // Set back for each guest, or the fill from the one before would hide a guest that gives none.
    // Destroy() is called directly, which shows that the fill belongs to leaving and not to the
    // punch or toss.
    g.pZevavavisPatience = 120;
    n.Destroy();
    EXPECT_EQ(g.pZevavavisPatience, save ? 400 : 120) << subtype;
  }
  EXPECT_EQ(g.pHousecrashCount, 0);
}

TEST(Guests, ASavePointSavesWhileTheGuestIsStillCountedAndListed) {
  // Seen in the save record: what the save copied, and in the counters the
  // achievement check keeps.
  struct Case {
    const char* subtype;
    bool toss;
    bool saves;
  };
  for (const Case& c :
       {Case{"Puzzle01", false, true}, Case{"Puzzle14", true, true}, Case{"Puzzle15", false, false},
        Case{"Puzzle17b", true, false}, Case{"Generic02", false, false}}) {
    SCOPED_TRACE(c.subtype);
    Guests w;
    w.makePlayer(400, 400, "sf");
    GameObjClass& g = w.g();
    const int id = c.subtype[0] == 'G' ? 2 : 110;
    const std::string key = "eid" + std::to_string(id);
    g.pEntity_RegistryList[key] = {.CurrentState = "2", .Type = "NPC"};
    NPC& n = w.makeGuest(id, c.subtype, "Room1");
    // A second guest stays behind, so the count tells the order: 2 in the save, 1 after the guest
    // has gone.
    w.makeGuest(3, "Generic03", "Room1");
    g.pZevavavisPatience = 10;
    w.play();
    w.frame();
    c.toss ? n.Tossed() : n.Punched();
    w.framesUntil([&] { return !listed(g.pNPC_Registry_List, &n); });

    // The achievement counter goes up for a punch or toss whether or not the guest is a save
    // point.
    EXPECT_EQ(g.pAchievementObjValues.value(c.toss ? "TossCount" : "FistofFuryCount", 0), 1);
    const nlohmann::json& saved = g.platform().records.getLocal("HousecrashSave").data;
    // An empty record means that nothing was saved, which is required of the guests that are no
    // save points.
    EXPECT_EQ(!saved.empty(), c.saves);
    if (c.saves) {
      EXPECT_EQ(saved.value("pHousecrashCount", -1), 2);  // counted down only after the save
      // A puzzle guest's entry went with the punch, before the save.
      EXPECT_FALSE(saved.at("pEntity_RegistryList").contains(key));
      EXPECT_EQ(g.pZevavavisPatience, g.pZevavavisPatienceMax);
    }
    EXPECT_EQ(g.pHousecrashCount, 1);
  }
}

TEST(Guests, AGuestThatHasLeftIgnoresPunchTossAndDestroy) {
  Guests w;
  w.makePlayer(400, 400, "sf");
  NPC& n = w.makeGuest(2, "Generic01", "Room1");
  GameObjClass& g = w.g();
  w.play();
  w.frame();
  n.Destroy();
  EXPECT_EQ(g.pHousecrashCount, 0);
  // Still alive until the release point: callers holding it get told.
  EXPECT_FALSE(n.Punched());
  EXPECT_FALSE(n.Tossed());
  EXPECT_FALSE(g.pLock_UserInput);
  // A refused call changes nothing: the mode stays as it was and the input is not locked.
  EXPECT_EQ(n.pMode, "Active");
  n.Destroy();
  EXPECT_EQ(g.pHousecrashCount, 0);  // counted down once

  // A weak pointer does not keep the guest alive, so it can show when the guest is freed. After
  // that n refers to nothing.
  std::weak_ptr<com::housecrash::CharacterClass> held = n.weak_from_this();
  ASSERT_FALSE(held.expired());
  w.frame();
  EXPECT_TRUE(held.expired());  // freed after the dispatcher of the next frame
}

TEST(Guests, LeavingInItsOwnCallbackKeepsTheOthersRunning) {
  // Three guests; the middle one leaves in its own callback. The one after it
  // still runs that frame, and nothing is freed while it runs.
  Guests w;
  w.makePlayer(400, 400, "sf");
  NPC& a = w.makeGuest(2, "Generic01", "Room1");
  NPC& b = w.makeGuest(2, "Generic02", "Room1");
  NPC& c = w.makeGuest(3, "Generic03", "Kitchen");
  w.play();
  w.frame();
  // Puts b directly into the last state of a punch-out, so that it leaves on the next frame
  // without the waits.
  b.pMode = "PunchedOut";
  b.pPunchedOutState = "6";
  std::weak_ptr<com::housecrash::CharacterClass> held = b.weak_from_this();
  // Changing the room in the same frame gives c something to do: it becomes visible only if its
  // callback still ran after b took itself off the list.
  w.g().pActiveLevel = "Kitchen";
  w.frame();
  EXPECT_FALSE(held.expired());
  EXPECT_EQ(w.g().pNPC_Registry_List, (std::vector<NPC*>{&a, &c}));
  EXPECT_TRUE(c.pCharacter_MC->visible);  // its room test ran after b left
  EXPECT_FALSE(a.pCharacter_MC->visible);
  w.frame();
  EXPECT_TRUE(held.expired());
}

TEST(Guests, ExitSequencesWaitThroughTheFrontEnd) {
  Guests w;
  w.makePlayer(400, 400, "sf");
  NPC& n = w.makeGuest(2, "Generic01", "Room1");
  w.play();
  w.frame();
  n.Punched();
  w.frame();
  ASSERT_EQ(n.pPunchedOutState, "2");
  w.g().gGame_Status = "Frontend";
  // These frames last longer than the 500 ms that state "2" waits for, yet it must not move on.
  // The room test does run in the front end; the exit sequences do not.
  w.frames(30);
  EXPECT_EQ(n.pPunchedOutState, "2");
  EXPECT_EQ(n.pMode, "PunchedOut");
  EXPECT_TRUE(n.pCharacter_MC->visible);
  w.play();
  // The wait is measured on the clock, not in frames run, so the time spent in the front end
  // counts towards it.
  w.frame();  // the waited-out 500 ms pass at once
  EXPECT_EQ(n.pPunchedOutState, "3");
}
