// Finding and keeping clips: the lookup policy, the one staleness rule, and
// the room's clips that the game points at without owning them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/housecrash/ClipRefs.h"
#include "game/WorldFixture.h"

namespace {

using com::housecrash::ClientCharacter;
using com::housecrash::ClipRef;
using com::housecrash::FindClip;
using com::housecrash::GameObjClass;
using com::housecrash::KeptClip;
using com::housecrash::Lookup;

std::shared_ptr<hc::MovieClip> Named(const std::string& name) {
  auto clip = std::make_shared<hc::MovieClip>();
  clip->name = name;
  return clip;
}

// Catches what a required lookup tells the assert handler.
struct Asserts {
  Asserts() {
    hc::setAssertHandler([this](const char*, int, const std::string& m) { messages.push_back(m); });
  }
  ~Asserts() {
    hc::setAssertHandler([](const char* file, int line, const std::string& message) {
      ADD_FAILURE_AT(file, line) << message;
    });
  }
  std::vector<std::string> messages;
};

TEST(ClipRefs, ARequiredLookupNamesWhatIsMissingAnOptionalOneIsQuiet) {
  auto root = Named("Main");
  auto panel = Named("panel");
  root->addChild(panel);
  panel->addChild(std::make_shared<hc::TextField>())->name = "label";

  Asserts asserts;
  EXPECT_EQ(FindClip(root.get(), "panel/label", Lookup::Required).get(),
            panel->getChildByName("label"));
  EXPECT_EQ(FindClip(root.get(), "panel/nothing", Lookup::Optional), nullptr);
  EXPECT_EQ(FindClip<hc::MovieClip>(root.get(), "panel/label", Lookup::Optional), nullptr);
  EXPECT_TRUE(asserts.messages.empty());

  EXPECT_EQ(FindClip(root.get(), "panel/nothing", Lookup::Required), nullptr);
  EXPECT_EQ(FindClip<hc::MovieClip>(root.get(), "panel/label", Lookup::Required), nullptr);
  ASSERT_EQ(asserts.messages.size(), 2u);
  EXPECT_NE(asserts.messages[0].find("panel/nothing"), std::string::npos) << asserts.messages[0];
  EXPECT_NE(asserts.messages[1].find("wrong type"), std::string::npos) << asserts.messages[1];
}

TEST(ClipRefs, AKeptClipIsUsedOnlyWhileItStandsWhereItWasFound) {
  auto root = Named("Main");
  auto first = Named("notice");
  root->addChild(first);
  std::weak_ptr<hc::MovieClip> slot;
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), first.get());

  // Renamed in place: still the kept one, no second lookup.
  first->name = "renamed";
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), first.get());

  // Moved elsewhere while something else holds it: looked up again.
  auto other = Named("other");
  other->addChild(first);
  auto second = Named("notice");
  root->addChild(second);
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), second.get());

  // Gone: looked up again, and null while there is none.
  root->removeChild(second.get());
  second.reset();
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), nullptr);
  EXPECT_EQ(KeptClip(slot, nullptr, "notice"), nullptr);
}

TEST(ClipRefs, AClipRefFollowsItsClipUntilTheClipIsDestroyed) {
  auto root = Named("Main");
  auto map = Named("gamemap");
  root->addChild(map);
  ClipRef<hc::MovieClip> ref = map.get();
  ClipRef<hc::DisplayObject> same = map.get();
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref, map.get());
  EXPECT_EQ(same, map.get());
  EXPECT_EQ(ref->name, "gamemap");

  // Off the timeline but still held elsewhere: still that clip, as a pointer would be.
  root->removeChild(map.get());
  EXPECT_EQ(ref.get(), map.get());

  map.reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(same, nullptr);
  EXPECT_EQ(ClipRef<hc::MovieClip>(), nullptr);
}

// The board frame's room map, collision clips and teleports go when the
// timeline leaves the frame. Play that goes on in that frame runs without
// them: no wall stops the player, no teleport hands over, nothing is moved or
// dumped through a freed clip (the sanitizer build would stop on it).
TEST(ClipRefs, TheRoomsClipsAreSkippedOnceTheTimelineDestroyedThem) {
  struct Case {
    bool leaveBoard;
    bool blocked;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaveBoard ? "board left" : "board kept");
    worldtest::World w;
    w.enterRoom("Room1");
    ClientCharacter& p = w.makePlayer(400, 400, "ssr");
    w.addWall(440, 380, 40, 60);                            // just right of him
    w.placeTeleport("room1_teleport02", 520, 380, 40, 60);  // beyond the wall
    GameObjClass& g = w.g();
    ASSERT_TRUE(g.gamemap && p.gamemap && g.pActiveCollisionMap);
    ASSERT_FALSE(g.pActiveTeleportList.empty());

    if (c.leaveBoard) {
      w.main().gotoAndStop("TitleScreen");
      EXPECT_FALSE(g.gamemap);
      EXPECT_FALSE(p.gamemap);
      EXPECT_FALSE(g.pActiveCollisionMap);
      for (const auto& teleport : g.pActiveTeleportList) EXPECT_FALSE(teleport);
    }
    w.play();
    g.arrowRight = true;
    w.frames(30);
    p.centerMap();
    EXPECT_EQ(p.pWorldX < 440, c.blocked) << p.pWorldX;
    EXPECT_EQ(g.pNextLevel, "");
    EXPECT_EQ(g.gGame_Status, "GameMap");
    EXPECT_EQ(w.headless.dump()["gamemap"].is_null(), c.leaveBoard);
  }
}

}  // namespace
