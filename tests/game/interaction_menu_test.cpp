// The action menu: who is in reach, the panel it builds, its slides, the
// actions of its keys and the hand-back from the inventory.
#include <set>

#include "game/MenuFixture.h"

using namespace menutest;

TEST(ActionMenu, ReachIsStrictlyLessThan75ForGuestsAnd50ForObjects) {
  // The player stands at 500,500 and the offsets are added to that. The slanted pairs land exactly
  // on the limit, 45,60 at 75 and 30,40 at 50, so they show that the straight distance counts and
  // that the limit itself is out of reach.
  struct Case {
    const char* what;
    double dx, dy;
    bool opens;
  } cases[] = {
      {"guest", 74, 0, true},     {"guest", 75, 0, false},   {"guest", 0, -74.9, true},
      {"guest", 45, 60, false},   {"object", 49, 0, true},   {"object", 50, 0, false},
      {"object", 0, 49.99, true}, {"object", 30, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    Menu m;
    if (std::string(c.what) == "guest")
      m.makeGuest(100, 500 + c.dx, 500 + c.dy, "2");
    else
      m.objectClip("room1_couch2", 500 + c.dx, 500 + c.dy);
    // One frame is enough to choose: the state goes from "1" to "2" if something is in reach and
    // otherwise stays.
    m.frame();
    EXPECT_EQ(m.g().pOptionsMenuState, c.opens ? "2" : "1");
  }
}

TEST(ActionMenu, OnlyActiveGuestsOfTheRoomAndOnlyWhileUnlocked) {
  struct Case {
    const char* name;
    std::function<void(Menu&, NPC&)> setUp;
  } cases[] = {
      {"another room", [](Menu&, NPC& n) { n.pRoom = "Kitchen"; }},
      {"idle", [](Menu&, NPC& n) { n.pMode = "Idle"; }},
      {"punched out", [](Menu&, NPC& n) { n.pMode = "PunchedOut"; }},
      {"menu locked", [](Menu& m, NPC&) { m.g().pOptionsMenuLocked = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m;
    // Ten units away the guest is well within reach, so just the one condition changed by setUp
    // can keep the menu shut.
    NPC& guest = m.makeGuest(100, 510, 500, "2");
    c.setUp(m, guest);
    m.frames(3);
    EXPECT_EQ(m.g().pOptionsMenuState, "1");
  }
}

TEST(ActionMenu, GuestsComeBeforeObjectsAndEarlierGuestsFirst) {
  Menu m;
  m.objectClip("room1_couch2", 500, 500);  // right under the player
  // Distance 60 is within a guest's 75 but farther than both rivals, the couch at 0 and the other
  // guest at 10. Neither being nearest nor being an object under the player wins over the order of
  // creation.
  NPC& first = m.makeGuest(2, 560, 500);
  m.makeGuest(100, 510, 500, "2");  // nearer, but created later
  m.frame();
  ASSERT_EQ(m.g().pOptionsMenuState, "2");
  EXPECT_EQ(m.g().pOptionsEntityID, 2);
  EXPECT_EQ(m.g().pOptionsNPCPoint.x, 560);
  // The menu holds the guest through a weak pointer, so having one chosen does not keep it alive.
  EXPECT_EQ(m.g().pOptionsNPCObj.lock().get(), &first);
}

TEST(ActionMenu, ObjectsWithoutAClipOfTheirOwnAreNeverOffered) {
  Menu m;
  // Entity 1 has no clip name: an unnamed piece of art under the player must
  // not stand for it.
  m.objectClip("", 500, 500);
  // A clip of the right name deeper in the tree is not one of the room map's.
  auto holder = std::make_shared<hc::MovieClip>();
  auto deep = std::make_shared<hc::MovieClip>();
  deep->name = "room1_couch2";
  holder->addChild(deep);
  // The holder lies right under the player, and the couch inside it with it, so distance cannot be
  // what keeps the couch from being offered.
  holder->x = 500;
  holder->y = 500;
  m.g().gamemap->addChild(holder);
  m.frames(3);
  EXPECT_EQ(m.g().pOptionsMenuState, "1");
}

TEST(ActionMenu, BuildsTheKeysOfTheTypeAndEnablesTheStatesTokens) {
  // An enabled key is visible at full alpha and its token is in the actions list; a dimmed one is
  // visible at 0.25 and has no token; a hidden one does not belong to the type. `frame` is the
  // marker's frame: 1 for a puzzle guest, 2 for a generic one, 3 for an object.
  struct Case {
    const char* name;
    std::function<void(Menu&)> setUp;
    const char* title;
    int frame;
    std::vector<const char*> enabled, dimmed, hidden;
    std::vector<std::string> tokens;
  } cases[] = {
      {"puzzle guest",
       [](Menu& m) { m.makeGuest(100, 510, 500, "2"); },
       "Zack",
       1,
       {"options_menu_key_punch", "options_menu_key_toss", "options_menu_key_talk"},
       {"options_menu_key_useitem"},
       {"options_menu_key_lookat", "options_menu_key_search", "options_menu_key_use"},
       {"PUNCH", "TOSS", "TALK"}},
      {"generic guest",
       [](Menu& m) { m.makeGuest(2, 510, 500); },
       "Party Dude",
       2,
       {"options_menu_key_punch", "options_menu_key_toss", "options_menu_key_talk"},
       {"options_menu_key_useitem"},
       {"options_menu_key_lookat", "options_menu_key_search", "options_menu_key_use"},
       {"PUNCH", "TOSS", "TALK"}},
      {"object",
       [](Menu& m) {
         m.g().pActiveLevel = "MasterBath";
         m.objectClip("masterbath_glass1", 520, 500);
         m.entityState(214, "3");
       },
       "Drink",
       3,
       {"options_menu_key_lookat", "options_menu_key_useitem"},
       {"options_menu_key_search", "options_menu_key_use"},
       {"options_menu_key_punch", "options_menu_key_toss", "options_menu_key_talk"},
       {"LOOK AT", "USE ITEM"}},
      // No state 7: the keys of its type, all dimmed, and nothing to choose.
      {"object in a state it lacks",
       [](Menu& m) {
         m.g().pActiveLevel = "MasterBath";
         m.objectClip("masterbath_glass1", 520, 500);
         m.entityState(214, "7");
       },
       "Drink",
       3,
       {},
       {"options_menu_key_lookat", "options_menu_key_search", "options_menu_key_use",
        "options_menu_key_useitem"},
       {"options_menu_key_punch", "options_menu_key_toss", "options_menu_key_talk"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m;
    c.setUp(m);
    // The first frame chooses the entity and goes to "2", the second builds the panel and goes to
    // "3".
    m.frames(2);
    ASSERT_EQ(m.g().pOptionsMenuState, "3");
    auto* title = m.panel().getChild<hc::TextField>("options_entity_name");
    EXPECT_EQ(title->text, c.title);
    for (const char* k : c.enabled) {
      EXPECT_TRUE(m.key(k).visible) << k;
      EXPECT_EQ(m.key(k).alpha, 1) << k;
    }
    for (const char* k : c.dimmed) {
      EXPECT_TRUE(m.key(k).visible) << k;
      EXPECT_EQ(m.key(k).alpha, 0.25) << k;
    }
    for (const char* k : c.hidden) EXPECT_FALSE(m.key(k).visible) << k;
    // The tokens are compared in order, as the keys' flags are later acted on in that order. They
    // keep the space of "LOOK AT" and "USE ITEM", while the flags are written LOOKAT and USEITEM.
    EXPECT_EQ(m.g().pOptionsMenuActionsList, c.tokens);
    hc::MovieClip& marker = m.marker();
    EXPECT_TRUE(marker.visible);
    EXPECT_EQ(marker.currentFrame(), c.frame);
    EXPECT_EQ(marker.parent(), m.g().gamemap);
    // The marker has to be the last child of the map to be drawn above everything else there.
    EXPECT_EQ(m.g().gamemap->getChildIndex(&marker), m.g().gamemap->numChildren() - 1);
    EXPECT_EQ(marker.x, m.g().pOptionsNPCPoint.x);
    EXPECT_EQ(marker.y, m.g().pOptionsNPCPoint.y);
  }
}

TEST(ActionMenu, SlidesInAndOutWithTheLogoAtAnyFrameRate) {
  // The panel rests at y 490 when closed and at 411 when open. A frame of 2000 ms would carry it
  // far past either end, so both the slide and the logo's fade have to be cut off at their limits.
  for (int dt : {16, 33, 100, 2000}) {
    SCOPED_TRACE(dt);
    Menu m(dt);
    hc::DisplayObject& logo = m.logo();
    logo.alpha = 1;
    NPC& guest = m.makeGuest(100, 510, 500, "2");
    // Three rounds show that nothing builds up: a fade that did not stop at 0 or 1 would drift
    // from one opening to the next.
    for (int round = 0; round < 3; ++round) {
      int frames = 0;
      while (m.g().pOptionsMenuState != "4" && frames++ < 500) {
        m.frame(dt);
        EXPECT_GE(logo.alpha, 0);
        EXPECT_LE(logo.alpha, 1);
        EXPECT_GE(m.panel().y, 411);
      }
      ASSERT_EQ(m.g().pOptionsMenuState, "4");
      EXPECT_EQ(m.panel().y, 411);
      EXPECT_TRUE(m.panel().visible);
      // Kept to compare with the logo after the panel has closed again, which must be brighter
      // than this.
      const double faded = logo.alpha;
      EXPECT_LT(faded, 0.5);
      // Walking off closes it; walking back opens it again.
      Menu::at(m.player(), 700, 500);
      frames = 0;
      while (m.g().pOptionsMenuState != "1" && frames++ < 500) {
        m.frame(dt);
        EXPECT_GE(logo.alpha, 0);
        EXPECT_LE(logo.alpha, 1);
        EXPECT_LE(m.panel().y, 490);
      }
      ASSERT_EQ(m.g().pOptionsMenuState, "1");
      EXPECT_EQ(m.panel().y, 490);
      EXPECT_FALSE(m.panel().visible);
      EXPECT_GT(logo.alpha, faded);
      EXPECT_FALSE(m.marker().visible);
      Menu::at(m.player(), 500, 500);
    }
    (void)guest;
  }
}

TEST(ActionMenu, StaysOpenUpTo75FromTheChosenPointEvenForAnObject) {
  // Opening asks for less than 75, or less than 50 for an object, but closing asks for more than
  // 75 for both. The object opens at 49 and then stays open at exactly 75, so a player at the edge
  // does not make the panel flicker.
  struct Case {
    bool object;
    double dx;
    bool closes;
  } cases[] = {{false, 75, false}, {false, 75.01, true}, {true, 75, false}, {true, 75.01, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object ? "object " : "guest ") + std::to_string(c.dx));
    Menu m;
    if (c.object)
      m.objectClip("room1_couch2", 549, 500);
    else
      m.makeGuest(100, 574, 500, "2");
    m.open();
    // Measured from the point the menu has stored, not from where the clip or the guest was
    // placed.
    Menu::at(m.player(), m.g().pOptionsNPCPoint.x - c.dx, 500);
    m.frame();
    EXPECT_EQ(m.g().pOptionsMenuState, c.closes ? "5" : "4");
  }
}

TEST(ActionMenu, TheEndOfTheSlideOutUnlocksMovementUnlessAGridOrAnEventHasIt) {
  struct Case {
    const char* grid;
    const char* phase;
    bool unlocked;
  } cases[] = {{"", "", true}, {"2", "", false}, {"", "Wait", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("grid '") + c.grid + "' phase '" + c.phase + "'");
    Menu m;
    m.makeGuest(100, 510, 500, "2");
    m.open();
    // The flag is off while the menu is open and comes back on at the end of the slide-out, even
    // where movement stays locked.
    EXPECT_FALSE(m.g().pZevavavisPatienceIncrease);
    m.g().pLock_UserInput = true;
    m.g().pSearchGridState = c.grid;
    m.g().pEventPhaseAction = c.phase;
    m.g().pOptionsMenuState = "5";
    // The clock, the main clip and OptionsMenu() are driven by hand instead of through m.frame(),
    // so the grid state and the event phase set above are still there when the slide ends.
    for (int i = 0; i < 100 && m.g().pOptionsMenuState == "5"; ++i) {
      m.headless.clock.advance(33);
      m.main().gameLoop();
      m.g().OptionsMenu();
    }
    EXPECT_EQ(m.g().pOptionsMenuState, "1");
    EXPECT_TRUE(m.g().pZevavavisPatienceIncrease);
    EXPECT_EQ(m.g().pLock_UserInput, !c.unlocked);
  }
}

TEST(ActionMenu, LinesOfTheKeys) {
  // `point` is a function because the expected place is known only after setUp has run: the
  // player's position when Ruro speaks, the mate's when Zevavavi does.
  struct Case {
    const char* name;
    std::function<void(Menu&)> setUp;
    const char* flag;
    const char* speaker;
    std::string text;
    const char* voice;
    std::function<std::optional<hc::Point>(Menu&)> point;
  } cases[] = {
      {"look at: Ruro says the info",
       [](Menu& m) {
         m.g().pActiveLevel = "MasterBath";
         m.objectClip("masterbath_glass1", 520, 500);
       },
       "LOOKAT", "Ruro", "Hugo's drink.^It's the size of a fish bowl.", "None",
       [](Menu& m) {
         return hc::Point{m.player().x, m.player().y};
       }},
      {"use with a text: Ruro says it aloud",
       [](Menu& m) {
         m.g().pActiveLevel = "MasterBath";
         m.objectClip("masterbath_glass1", 520, 500);
         m.entityState(214, "2");
       },
       "USE", "Ruro", "Drinking it myself would be a mistake.^Spiking it, though...", "Male1",
       [](Menu& m) {
         return hc::Point{m.player().x, m.player().y};
       }},
      {"search with 99.95 patience: Zevavavi refuses",
       [](Menu& m) {
         m.makeMate(430, 520);
         // Just below the 100 that a search needs, so a value rounded to 100 would wrongly open
         // the grid.
         m.g().pZevavavisPatience = 99.95;
         m.objectClip("room1_couch2", 520, 500);
       },
       "SEARCH", "Zevavavi", "I told you already! Come back to this later!", "None",
       [](Menu&) {
         return hc::Point{430, 520};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m;
    c.setUp(m);
    m.open();
    // A flag acts only if its token is in the list, so SEARCH is put there whatever the couch's
    // state offers.
    if (std::string(c.flag) == "SEARCH") m.g().pOptionsMenuActionsList = {"SEARCH"};
    m.press(c.flag);
    m.frame();
    ASSERT_NE(m.line(), nullptr);
    EXPECT_EQ(m.line()->EntityName, c.speaker);
    EXPECT_EQ(m.line()->Text, c.text);
    EXPECT_EQ(m.line()->VoiceType, c.voice);
    EXPECT_FALSE(m.line()->AutoClose);
    // Each of these lines closes by a tap and not by itself, and carries the request to unlock the
    // menu and the touch map. The lock checked below therefore lasts until the line is gone.
    EXPECT_TRUE(m.line()->UnlockOptionsMenu);
    EXPECT_TRUE(m.line()->UnlockTouchMap);
    auto want = c.point(m);
    ASSERT_TRUE(m.line()->HighlightPoint.has_value());
    EXPECT_EQ(m.line()->HighlightPoint->x, want->x);
    EXPECT_EQ(m.line()->HighlightPoint->y, want->y);
    EXPECT_TRUE(m.g().pOptionsMenuLocked);
    EXPECT_EQ(m.g().pOptionsMenuState, "5");
    EXPECT_TRUE(m.g().pMouseActions.empty());
  }
}

TEST(ActionMenu, SearchOpensTheObjectsOwnGridFrom100Patience) {
  Menu m;
  const auto& room = m.g().pRoomObject_RegistryList["Room1"];
  // Filled from the loaded registry rather than with a fixed name. The loop does not stop at a
  // match, so the last entry with both a search array and a clip name is the one used.
  const com::housecrash::RoomObjectEntry* searchable = nullptr;
  for (const auto& [key, entry] : room)
    if (entry.SearchArray && !entry.SceneClipName.empty()) searchable = &entry;
  ASSERT_NE(searchable, nullptr);
  m.objectClip(searchable->SceneClipName, 520, 500);
  // Exactly the amount needed; 99.95 is still refused with a line.
  m.g().pZevavavisPatience = 100;
  m.open();
  m.g().pOptionsMenuActionsList = {"SEARCH"};
  m.press("SEARCH");
  m.frame();
  EXPECT_EQ(m.line(), nullptr);
  EXPECT_EQ(m.g().pSearchGridState, "1");
  // The grid must be given the array of this very entry, not that of another object in the room.
  EXPECT_EQ(m.g().pSearchGridArray, searchable->SearchArray);
  EXPECT_TRUE(m.g().pOptionsMenuLocked);
  EXPECT_EQ(m.g().pOptionsMenuState, "5");
}

TEST(ActionMenu, TalkToAGenericGuestSaysAnyOfItsFiveLines) {
  Menu m;
  m.makeGuest(2, 510, 500);
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    // The line of the round before has locked the menu and still stands in the list, so lock, list
    // and bubble state are put back before the menu can open again.
    m.g().pOptionsMenuLocked = false;
    m.g().UIChatBubbleList.clear();
    m.g().UIChatBubbleState = "1";
    m.open();
    // Copying the generator gives the number the menu is about to draw without using it up. The
    // copy is taken after open(), so numbers drawn during the opening do not matter.
    hc::SeededRandom next = m.headless.random;  // what the menu will draw
    const double r = next.next();
    m.press("TALK");
    // Called directly instead of through a whole frame, so nothing else can draw a number between
    // the copy and the choice of the line.
    m.g().OptionsMenu();
    ASSERT_NE(m.line(), nullptr);
    EXPECT_EQ(m.line()->EntityName, "Party Dude");
    EXPECT_EQ(m.line()->VoiceType, "None");
    EXPECT_EQ(m.line()->HighlightPoint->x, 510);
    pugi::xml_node talk = m.g().pOptionsStateXML.child("Actions").child("TALK");
    EXPECT_EQ(m.line()->Text, com::housecrash::StoryEntitiesXML::RandomLine(talk, "TEXT", r));
    heard.insert(m.line()->Text);
    // Skips the slide-out: from "1" the next open() chooses the guest afresh.
    m.g().pOptionsMenuState = "1";
  }
  // Sixty rounds for five lines, so each has many chances to be drawn; a line the choice could not
  // reach would leave the set at four.
  EXPECT_EQ(heard.size(), 5u);
}

TEST(ActionMenu, PunchAndTossHandTheGuestItsSequence) {
  struct Case {
    const char* flag;
    const char* mode;
  } cases[] = {{"PUNCH", "PunchedOut"}, {"TOSS", "TossedOut"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Menu m;
    NPC& guest = m.makeGuest(100, 510, 500, "2");
    m.open();
    // Cleared so that the lock seen after the frame can only come from the punch or the toss.
    m.g().pLock_UserInput = false;
    m.press(c.flag);
    m.frame();
    EXPECT_EQ(guest.pMode, c.mode);
    EXPECT_TRUE(m.g().pLock_UserInput);
    EXPECT_TRUE(m.g().pOptionsMenuLocked);
    EXPECT_FALSE(m.marker().visible);
    EXPECT_EQ(m.g().pOptionsMenuState, "5");
    EXPECT_EQ(m.line(), nullptr);
  }
}

TEST(ActionMenu, APunchForAGuestThatHasLeftLocksNothing) {
  Menu m;
  NPC& guest = m.makeGuest(100, 510, 500, "2");
  m.open();
  // As the end of an exit sequence does it.
  std::erase(m.g().pNPC_Registry_List, &guest);
  // The menu is still open on the guest and still offers PUNCH, but its weak pointer no longer
  // leads anywhere. The test does not touch `guest` after this either.
  m.g().RemoveCharacter(&guest);
  m.g().ReleaseRemovedCharacters();
  m.press("PUNCH");
  m.frame();
  EXPECT_FALSE(m.g().pOptionsMenuLocked);
  EXPECT_EQ(m.g().pOptionsMenuState, "5");
  // With no sequence to wait for, a lock set here would have nothing to release it. The menu
  // slides out as usual and the player is free.
  ASSERT_TRUE(m.frameUntil("1"));
  EXPECT_FALSE(m.g().pLock_UserInput);
}

TEST(ActionMenu, EventsOfTalkAndUse) {
  Menu m;
  // Doors start event 500000 through USE/EventID.
  const auto& room = m.g().pRoomObject_RegistryList["Room1"];
  // The registry's keys are "eid" followed by the entity's ID, so this is entity 300.
  auto door = room.find("eid300");
  ASSERT_NE(door, room.end());
  m.objectClip(door->second.SceneClipName, 520, 500);
  m.open();
  m.press("USE");
  // Runs the menu alone, so the event is seen as the menu started it, before the rest of a frame
  // can work on it.
  m.g().OptionsMenu();
  EXPECT_EQ(m.g().pEventID, 500000);
  EXPECT_TRUE(m.g().pEventActive);
  EXPECT_EQ(m.line(), nullptr);
  EXPECT_TRUE(m.g().pOptionsMenuLocked);
  EXPECT_EQ(m.g().pOptionsMenuState, "5");
}

TEST(ActionMenu, FlagsActOnlyInTheOpenStateForTokensItOffers) {
  Menu m;
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.entityState(214, "3");  // LOOK AT and USE ITEM only
  m.frame();                // chosen
  m.press("LOOKAT");        // pressed while the panel is being built
  m.press("PUNCH");         // a key this state does not offer
  m.frame();
  ASSERT_EQ(m.g().pOptionsMenuState, "3");
  EXPECT_EQ(m.line(), nullptr);
  m.open();
  // Acted on in the first frame of "4"; the other flag waits.
  ASSERT_NE(m.line(), nullptr);
  EXPECT_EQ(m.line()->EntityName, "Ruro");
  // A flag without a matching token is left in the map, while LOOKAT was removed when it was acted
  // on.
  EXPECT_EQ(m.g().pMouseActions, (std::map<std::string, bool>{{"PUNCH", true}}));
}

TEST(ActionMenu, TwoFlagsOfOneFrameBothAct) {
  Menu m;
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.entityState(214, "2");
  m.open();
  m.press("USE");
  // Raised after USE on purpose, to show that the order of the presses has no influence.
  m.press("LOOKAT");
  m.g().OptionsMenu();
  ASSERT_EQ(m.g().UIChatBubbleList.size(), 2u);
  // In the order of the state's tokens: LOOK AT comes first.
  EXPECT_EQ(m.line(0)->Text, "Hugo left his drink all alone on the edge of the tub.");
  EXPECT_EQ(m.line(1)->VoiceType, "Male1");
}

TEST(ActionMenu, UseItemWaitsForTheInventoryWhereverThePlayerGoes) {
  Menu m;
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.open();
  m.press("USEITEM");
  m.g().OptionsMenu();
  EXPECT_EQ(m.g().pOptionsMenuState, "WaitforUsedItem");
  EXPECT_EQ(m.g().pInventoryState, "1");
  EXPECT_FALSE(m.g().pOptionsMenuLocked);
  // 380 units from the glass, far beyond the 75 at which an open menu closes; while waiting for
  // the item the distance is not looked at.
  Menu::at(m.player(), 900, 500);
  // The inventory does not run here, so nothing hands a state back and the menu has to stay where
  // it is.
  for (int i = 0; i < 5; ++i) m.g().OptionsMenu();
  EXPECT_EQ(m.g().pOptionsMenuState, "WaitforUsedItem");
}

TEST(ActionMenu, TheItemChosenForTheDrink) {
  // The same item means different things in different states: 524 is answered with a line in state
  // 3 and starts event 201301 in state 2, and 523 does the opposite, an event in 3 and a refusal
  // in 2. Item 0, an empty slot, is refused like any item that does not fit.
  struct Case {
    const char* state;
    int32_t item;
    int32_t event;  // 0: a line
    const char* text;
    const char* voice;
  } cases[] = {
      {"3", 523, 300000, nullptr, nullptr},
      {"3", 524, 0, "He's had enough hot sauce for one lifetime.", "Male1"},
      {"3", 500, 0, "Nope, that's not gonna work.", "None"},
      {"3", 0, 0, "Nope, that's not gonna work.", "None"},
      {"2", 524, 201301, nullptr, nullptr},
      {"2", 523, 0, "Nope, that's not gonna work.", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("state ") + c.state + " item " + std::to_string(c.item));
    Menu m;
    m.g().pActiveLevel = "MasterBath";
    m.objectClip("masterbath_glass1", 520, 500);
    m.entityState(214, c.state);
    m.open();
    // Cleared so that a 0 after the call shows that no event was started.
    m.g().pEventID = 0;
    // Puts the menu where the inventory leaves it after a choice: the state "UseItem" with the
    // chosen ID beside it.
    m.g().pOptionsMenuState = "UseItem";
    m.g().pInventoryItemID = c.item;
    m.g().OptionsMenu();
    EXPECT_EQ(m.g().pEventID, c.event);
    if (c.text) {
      ASSERT_NE(m.line(), nullptr);
      EXPECT_EQ(m.line()->EntityName, "Ruro");
      EXPECT_EQ(m.line()->Text, c.text);
      EXPECT_EQ(m.line()->VoiceType, c.voice);
      EXPECT_EQ(m.line()->HighlightPoint->x, m.player().x);
    } else {
      EXPECT_EQ(m.line(), nullptr);
    }
    // Lines and events both leave the menu locked and sliding out, so it cannot open again over
    // what the item has started.
    EXPECT_TRUE(m.g().pOptionsMenuLocked);
    EXPECT_EQ(m.g().pOptionsMenuState, "5");
  }
}

TEST(ActionMenu, AnAcceptedItemWithNeitherLineNorEventIsPassedOver) {
  Menu m;
  // Both entries accept item 501, but the first has neither text nor event. The search must go on
  // to the second instead of stopping at the first matching ID or falling back to the refusal.
  m.entities(R"(<StoryEntities>
    <StoryEntity><ID>250</ID><Name>Box</Name><Type>StaticObject</Type>
      <State><StateID>1</StateID><Room>Room1</Room><SceneClipName>room1_box</SceneClipName>
        <AvailableActions>USE ITEM</AvailableActions>
        <Actions><USEITEM>
          <Entity><ID>501</ID></Entity>
          <Entity><ID>501</ID><Text>Second one.</Text></Entity>
        </USEITEM></Actions></State></StoryEntity></StoryEntities>)");
  // The menu finds the box through the registries, so it needs an entry in both: this one ties the
  // clip's name to ID 250, the next one gives the current state "1", which has to match the
  // StateID above.
  m.g().pRoomObject_RegistryList["Room1"]["eid250"] = {.SceneClipName = "room1_box",
                                                       .EntityID = 250};
  m.g().pEntity_RegistryList["eid250"] = {.CurrentState = "1", .Type = "StaticObject"};
  m.objectClip("room1_box", 520, 500);
  m.open();
  m.g().pOptionsMenuState = "UseItem";
  m.g().pInventoryItemID = 501;
  m.g().OptionsMenu();
  ASSERT_NE(m.line(), nullptr);
  EXPECT_EQ(m.line()->Text, "Second one.");
}

TEST(ActionMenu, ClosingTheInventoryLeavesTheMenuUnlockedAndItReopensInReach) {
  Menu m;
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.open();
  m.press("USEITEM");
  m.frames(2);
  ASSERT_EQ(m.g().pInventoryState, "3");
  // Position 9 is "close", so the menu gets "5" back instead of "UseItem" and no item is tried.
  m.g().pInventorySlotPointer = 9;
  m.press("INVENTORYSLOT");
  m.headless.clock.advance(300);
  m.frame();  // the inventory hands back "5"
  EXPECT_EQ(m.g().pOptionsMenuState, "5");
  ASSERT_TRUE(m.frameUntil("1"));
  EXPECT_EQ(m.line(), nullptr);
  EXPECT_FALSE(m.g().pOptionsMenuLocked);
  EXPECT_FALSE(m.g().pLock_UserInput);
  // The player has not moved from the glass and nothing holds the lock, so the first frame in "1"
  // chooses it again.
  m.frame();
  EXPECT_EQ(m.g().pOptionsMenuState, "2");
}

TEST(ActionMenu, ALineTappedAwayUnlocksTheMenuWhichReopens) {
  Menu m;
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.open();
  m.press("LOOKAT");
  m.frame();
  ASSERT_TRUE(m.frameUntil("1"));
  // The glass is still in reach during these frames, so only the lock keeps the menu shut.
  for (int i = 0; i < 3; ++i) m.frame();
  EXPECT_EQ(m.g().pOptionsMenuState, "1");  // locked while the line shows
  // A press may finish the text or move on to its next part, so it is repeated until the list is
  // empty, with 300 ms between presses and a limit against a line that does not go away.
  for (int i = 0; i < 400 && !m.g().UIChatBubbleList.empty(); ++i) {
    m.press("CHATBUBBLE");
    m.frame(300);
  }
  ASSERT_TRUE(m.g().UIChatBubbleList.empty());
  EXPECT_FALSE(m.g().pOptionsMenuLocked);
  EXPECT_TRUE(m.frameUntil("4"));
}

TEST(ActionMenu, ATipOrAHintThatTakesTheOpenMenuLetsNoKeyStartAnything) {
  struct Case {
    const char* name;
    void (*arrive)(Menu&);
  } cases[] = {
      {"timed tip",
       [](Menu& m) {
         m.g().pTutorialValueList["Intro2"] = true;
         m.g().pTutorialValueList["Intro3"] = true;
         // Far enough in the past for the tip to be due in the next frame.
         m.g().pTutorialValueList["Delay"] = m.now() - 30001;
       }},
      {"hint", [](Menu& m) { m.press("HINT"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m;
    com::housecrash::RunningMate& mate = m.makeMate(460, 500);
    m.g().pZevavavisPatience = 300;
    m.objectClip("room1_router", 520, 500);
    m.open();
    // The checks on event 200100 below mean something only if the router is the entity the menu is
    // open on.
    ASSERT_EQ(m.g().pOptionsEntityID, 209);
    m.g().pLock_UserInput = false;
    c.arrive(m);
    m.playFrame();
    ASSERT_TRUE(m.g().pOptionsMenuLocked);
    // USE on the router, as the key's press raises it.
    m.press("USE");
    m.g().stopTouchMovement();
    m.playFrame();
    EXPECT_EQ(m.g().pOptionsMenuState, "5");
    EXPECT_FALSE(m.marker().visible);
    // The flag is dropped as the menu closes. Left in the map, it would start the router as soon
    // as the menu opened again.
    EXPECT_EQ(m.g().pMouseActions.count("USE"), 0u);
    EXPECT_NE(m.g().pEventID, 200100);

    // Past the slide-out the player still waits for the line.
    m.frames(12);
    EXPECT_EQ(m.g().pOptionsMenuState, "1");
    EXPECT_TRUE(m.g().pLock_UserInput);
    bool routerStarted = false;
    // Quiet means that no line is left, no event runs and the help state is back at "1". All three
    // are needed, as one can end while another still goes on.
    auto busy = [&] {
      return !m.g().UIChatBubbleList.empty() || m.g().pEventActive ||
             m.g().pZevavavisHelpState != "1";
    };
    for (int i = 0; i < 200 && busy(); ++i) {
      m.press("CHATBUBBLE");
      m.playFrame(300);
      // Noted after each frame, because a later event could overwrite the ID before the loop ends.
      routerStarted = routerStarted || m.g().pEventID == 200100;
    }
    ASSERT_FALSE(busy());
    EXPECT_FALSE(routerStarted);
    EXPECT_FALSE(m.g().pLock_UserInput);
    EXPECT_FALSE(m.g().pOptionsMenuLocked);
    EXPECT_EQ(mate.pMode, "Follow");
    EXPECT_TRUE(m.frameUntil("4"));
  }
}

TEST(ActionMenu, ThePunchedOrTossedGuestFreesThePlayerOnlyOnceItHasFaded) {
  for (const char* flag : {"PUNCH", "TOSS"}) {
    SCOPED_TRACE(flag);
    Menu m;
    NPC& guest = m.makeGuest(100, 510, 500, "2");
    m.open();
    m.g().pLock_UserInput = false;
    m.press(flag);
    // One test serves both flags: a punched guest ends at "5" in the first state, a tossed one in
    // the second.
    auto faded = [&] { return guest.pPunchedOutState == "5" || guest.pTossedOutState == "5"; };
    bool freedEarly = false;
    for (int i = 0; i < 200 && !faded(); ++i) {
      m.frame();
      guest.CheckModes();  // the guest's own frame
      // faded() is asked again after the guest's own frame, so the frame that reaches "5" may free
      // the player without counting as early.
      freedEarly = freedEarly || (!faded() && !m.g().pLock_UserInput);
    }
    ASSERT_TRUE(faded());
    // The slide-out has ended by now, and its end normally unlocks movement. That the player was
    // not freed early shows that it leaves the lock to the guest's sequence.
    EXPECT_EQ(m.g().pOptionsMenuState, "1");  // slid out long before
    EXPECT_FALSE(freedEarly);
    EXPECT_FALSE(m.g().pLock_UserInput);
  }
}
