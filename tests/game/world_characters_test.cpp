// Depth sort, and the ownership and deferred release of characters.
#include <gtest/gtest.h>

#include <functional>

#include "game/WorldFixture.h"

using namespace worldtest;
using com::housecrash::CharacterClass;

namespace {

// A character with a callback of its own, as guests have: `onFrame` runs in it.
class Extra : public CharacterClass {
 public:
  Extra(GameObjClass& game, double z, int* destroyed = nullptr)
      : CharacterClass(game), destroyed_(destroyed) {
    game.pDisplay_Registry_List.push_back(this);
    pCharacter_MC = game.platform().library.createClip("MainCharacterMC");
    AddClipToMap();
    initShadowSceneClipAttributes();
    SetWorldPosition(0, 0, z);
    StartFrameCallback([this] {
      ++calls;
      if (onFrame) onFrame(*this);
      // Still usable after removing itself: nothing has been freed yet.
      lastAction = pAction;
    });
  }
  ~Extra() override {
    if (destroyed_) ++*destroyed_;
  }
  // What a leaving guest does at the end of its exit sequence.
  void Leave() {
    DetachClips();
    gGameObj->RemoveCharacter(this);
  }
  int calls = 0;
  std::string lastAction;
  std::function<void(Extra&)> onFrame;

 private:
  int* destroyed_;
};

int indexOf(World& w, CharacterClass& c) {
  return w.map().getChildIndex(c.pCharacter_MC.get());
}

}  // namespace

TEST(DepthSort, CharactersTakeIndicesOneToNByDepth) {
  World w;
  w.enterRoom("Room1");
  hc::DisplayObject* background = w.map().getChildByName("room1_bg");
  w.map().setChildIndex(background, 0);
  ClientCharacter& p = w.makePlayer(300, 400);
  Extra* a = w.g().CreateCharacter<Extra>(w.g(), 500);
  Extra* b = w.g().CreateCharacter<Extra>(w.g(), 100);
  Extra* c = w.g().CreateCharacter<Extra>(w.g(), 400);  // same depth as the player
  w.g().sortDisplayList();
  EXPECT_EQ(w.map().getChildIndex(background), 0);
  EXPECT_EQ(indexOf(w, *b), 1);
  EXPECT_EQ(indexOf(w, p), 2);  // equal depths keep registry order
  EXPECT_EQ(indexOf(w, *c), 3);
  EXPECT_EQ(indexOf(w, *a), 4);
  // Everything else of the map stays above the characters.
  EXPECT_GT(w.map().getChildIndex(w.teleport("room1_teleport01")), 4);

  // Depths change: the next sort follows.
  b->SetWorldPosition(0, 0, 900);
  p.SetWorldPosition(300, 0, 50);
  w.g().sortDisplayList();
  EXPECT_EQ(indexOf(w, p), 1);
  EXPECT_EQ(indexOf(w, *c), 2);
  EXPECT_EQ(indexOf(w, *a), 3);
  EXPECT_EQ(indexOf(w, *b), 4);
  EXPECT_EQ(w.map().getChildIndex(background), 0);
}

TEST(DepthSort, RunsInEveryPlayFrameAfterTheInput) {
  World w;
  w.enterRoom("Room1");
  ClientCharacter& p = w.makePlayer(300, 400);
  Extra* e = w.g().CreateCharacter<Extra>(w.g(), 402);
  w.g().sortDisplayList();
  ASSERT_LT(indexOf(w, p), indexOf(w, *e));
  w.play();
  w.g().arrowDown = true;  // the input moves him past the extra before the sort
  w.frame();
  EXPECT_GT(indexOf(w, p), indexOf(w, *e));
}

TEST(CharacterRelease, RemovingItselfInItsOwnCallbackFreesNothingYet) {
  World w;
  w.enterRoom("Room1");
  w.makePlayer();
  int destroyed = 0;
  Extra* guest = w.g().CreateCharacter<Extra>(w.g(), 200, &destroyed);
  guest->onFrame = [](Extra& self) {
    self.pAction = "gone";
    self.Leave();
  };
  std::weak_ptr<CharacterClass> kept = guest->weak_from_this();
  w.play();
  w.frame();
  EXPECT_EQ(destroyed, 0);  // alive to the end of its own callback
  EXPECT_FALSE(kept.expired());
  EXPECT_EQ(guest->calls, 1);
  EXPECT_EQ(guest->lastAction, "gone");
  EXPECT_FALSE(guest->HasFrameCallback());
  EXPECT_EQ(guest->pCharacter_MC, nullptr);
  ASSERT_EQ(w.g().pDisplay_Registry_List.size(), 1u);  // only the player
  EXPECT_EQ(w.g().pRemovedCharacters.size(), 1u);

  w.frame();  // released after the dispatcher of the next frame
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(kept.expired());
  EXPECT_TRUE(w.g().pRemovedCharacters.empty());
  EXPECT_EQ(w.g().pCharacterObjects.size(), 1u);
}

TEST(CharacterRelease, OneRemovingTheNextKeepsTheRestRunning) {
  World w;
  w.makePlayer();
  int destroyed = 0;
  Extra* first = w.g().CreateCharacter<Extra>(w.g(), 10, &destroyed);
  Extra* second = w.g().CreateCharacter<Extra>(w.g(), 20, &destroyed);
  Extra* third = w.g().CreateCharacter<Extra>(w.g(), 30, &destroyed);
  first->onFrame = [second](Extra&) { second->Leave(); };
  w.frame();
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);  // removed before its turn: not called
  EXPECT_EQ(third->calls, 1);
  EXPECT_EQ(destroyed, 0);
  first->onFrame = nullptr;
  second->Leave();  // twice is harmless
  w.frame();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(first->calls, 2);
  EXPECT_EQ(third->calls, 2);
  EXPECT_EQ(w.g().pDisplay_Registry_List.size(), 3u);
}

TEST(CharacterRelease, ReleasedBeforeTheCharactersOfTheSameFrame) {
  // Removed by a component of the dispatcher: released in that same frame,
  // after the dispatcher returned and before any character callback runs.
  World w;
  w.makePlayer();
  int destroyed = 0;
  Extra* watcher = w.g().CreateCharacter<Extra>(w.g(), 10);
  Extra* doomed = w.g().CreateCharacter<Extra>(w.g(), 20, &destroyed);
  int seenByWatcher = -1;
  watcher->onFrame = [&](Extra&) { seenByWatcher = destroyed; };
  doomed->Leave();  // as a dispatcher component would, between frames here
  w.frame();
  EXPECT_EQ(seenByWatcher, 1);
}

TEST(CharacterRelease, TheGameObjectFreesItsCharactersAndTheirClips) {
  int destroyed = 0;
  std::weak_ptr<hc::MovieClip> clip;
  {
    World w;
    w.makePlayer();
    Extra* e = w.g().CreateCharacter<Extra>(w.g(), 10, &destroyed);
    clip = e->pCharacter_MC;
    w.frames(2);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(clip.expired());
}
