// The inventory: the list and its names, the pages of the screen, the
// selection with its key guard, and the hand-back to the action menu.
#include "game/MenuFixture.h"

using namespace menutest;

namespace {

// The screen on its own, opened as USE ITEM opens it, with `n` items
// 500, 501, ... carried.
struct Screen : Menu {
  // Item i gets ID 500 + i, so slot k of the first page stands for ID 499 + k. The menu state is
  // set by hand instead of pressing USE ITEM, and the two frames bring the screen to "3", the
  // state in which it takes input. The check is an EXPECT because gtest's ASSERT macros return
  // from the function and cannot be used in a constructor.
  explicit Screen(int n = 0) {
    for (int i = 0; i < n; ++i) g().AddToInventory(500 + i);
    g().pOptionsMenuState = "WaitforUsedItem";
    g().ShowInventory();
    step();  // "1": the panel shows
    step();  // "2": the first page
    EXPECT_EQ(g().pInventoryState, "3");
  }
  // One inventory frame `ms` later.
  void step(int64_t ms = 33) {
    // The clock moves first, so the frame measures its guard against the new time. The step calls
    // Inventory() and not OptionsMenu(), which leaves the state handed back to the menu in place
    // for a test to read.
    headless.clock.advance(ms);
    g().Inventory();
  }
  // Holds the key for one frame past the guard, then lets it go.
  void hold(bool GameObjClass::*key) {
    // The key is a pointer to a member, so one helper serves the arrows, Enter and the space bar.
    // 251 ms is one more than the guard of 250, enough even if the frame before restarted it.
    // Letting go afterwards keeps a later step from acting on the same key again.
    g().*key = true;
    step(251);
    g().*key = false;
  }
  hc::TextField& field(const char* name) {
    return *main().getChild<hc::MovieClip>("inventory")->getChild<hc::TextField>(name);
  }
  // Reads the texts the screen shows at this moment, slot_1 first, so the result has seven entries
  // however few items are carried.
  std::vector<std::string> slots() {
    std::vector<std::string> out;
    for (int i = 1; i <= 7; ++i) out.push_back(field(("slot_" + std::to_string(i)).c_str()).text);
    return out;
  }
  static bool red(const hc::TextField& f) {
    return f.style.color.r == 1 && f.style.color.g == 0 && f.style.color.b == 0;
  }
  static bool white(const hc::TextField& f) {
    return f.style.color.r == 1 && f.style.color.g == 1 && f.style.color.b == 1;
  }
};

// Fills up to the seven entries that slots() returns, so comparing the two also checks that the
// rest of the page is blank.
std::vector<std::string> Slots(std::initializer_list<const char*> named) {
  std::vector<std::string> out(named.begin(), named.end());
  while (out.size() < 7) out.emplace_back("Empty Slot");
  return out;
}

}  // namespace

TEST(Inventory, AddAlwaysAppendsWithTheEntitysNameAndRemoveTakesTheEarliest) {
  Menu m;
  GameObjClass& g = m.g();
  const std::string keys = g.GetEntityNameFromID(500);
  // An empty name here would let the name checks below pass without proving anything.
  ASSERT_FALSE(keys.empty());
  g.AddToInventory(500);
  g.AddToInventory(501);
  g.AddToInventory(500);
  g.AddToInventory(9999);  // no such entity: an entry without a name
  ASSERT_EQ(g.pInventoryList.size(), 4u);
  EXPECT_EQ(g.pInventoryList[0].Name, keys);
  EXPECT_EQ(g.pInventoryList[2].Name, keys);
  EXPECT_FALSE(g.pInventoryList[3].Name.has_value());
  // The lookup answers an unknown ID with an empty string, while the list entry made from the same
  // ID holds no name at all.
  EXPECT_EQ(g.GetEntityNameFromID(9999), "");
  // A name of any type of entity, not only items.
  EXPECT_EQ(g.GetEntityNameFromID(214), "Drink");

  // The list is 500, 501, 500, 9999 before the call. Removing 500 takes index 0 and leaves the
  // later 500, so the order becomes 501, 500, 9999.
  g.RemoveToInventory(500);
  ASSERT_EQ(g.pInventoryList.size(), 3u);
  EXPECT_EQ(g.pInventoryList[0].ID, 501);
  EXPECT_EQ(g.pInventoryList[1].ID, 500);
  EXPECT_EQ(g.pInventoryList[2].ID, 9999);
  g.RemoveToInventory(777);  // not held
  EXPECT_EQ(g.pInventoryList.size(), 3u);
}

TEST(Inventory, OpeningHidesTheBannerShowsThePanelAndLocksMovement) {
  Screen s;
  EXPECT_TRUE(s.main().getChildByName("inventory")->visible);
  EXPECT_EQ(s.g().pInventoryItemID, 0);
  EXPECT_EQ(s.g().pInventoryPage, 1);
  // The lock is cleared by hand so that the next frame has to set it again: the open screen renews
  // it and does not rely on the value from its opening.
  s.g().pLock_UserInput = false;
  s.step();
  EXPECT_TRUE(s.g().pLock_UserInput);
}

TEST(Inventory, PagesOfSevenWithMoreOnlyWhenThereAreMoreThanSeven) {
  // `selection` is where the pointer stands once the first page shows: 8, the "more" field, if
  // there is one, otherwise slot 1. `pages` is the item count divided by seven and rounded up, but
  // at least 1, so 14 items give 2 and 15 give 3.
  struct Case {
    int items;
    bool more;
    int32_t selection;
    int pages;
  } cases[] = {
      {0, false, 1, 1}, {7, false, 1, 1}, {8, true, 8, 2}, {14, true, 8, 2}, {15, true, 8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    Screen s(c.items);
    EXPECT_EQ(s.field("more").visible, c.more);
    EXPECT_EQ(s.g().pInventorySlotPointer, c.selection);
    if (!c.more) continue;
    // More turns the pages and comes back to the first, selected each time.
    for (int page = 2; page <= c.pages + 1; ++page) {
      s.hold(&GameObjClass::EnterKeydown);
      // Choosing "more" just sends the screen back to "2"; the texts, the page number and the
      // selection are checked after the further step that builds the page.
      EXPECT_EQ(s.g().pInventoryState, "2");
      s.step();
      // The loop runs one turn past the last page to see the wrap. With 15 items it shows pages 2,
      // 3 and then 1.
      const int shown = page > c.pages ? 1 : page;
      EXPECT_EQ(s.g().pInventoryPage, shown);
      EXPECT_EQ(s.g().pInventorySlotPointer, 8);
      // Index of the page's first item. With 15 items page 3 starts at 14, so its first slot has a
      // name and the other six, 15 to 20, are past the end and read "Empty Slot".
      const int first = 7 * (shown - 1);
      for (int slot = 0; slot < 7; ++slot) {
        const int n = first + slot;
        EXPECT_EQ(s.slots()[slot],
                  n < c.items ? s.g().pInventoryList[n].Name.value() : "Empty Slot")
            << "page " << shown << " slot " << slot + 1;
      }
    }
  }
}

TEST(Inventory, EightEntriesShowTheEighthAloneOnPageTwo) {
  Screen s(8);
  // The selection starts on 8 with eight items, so the space bar turns the page without any arrow,
  // just as Enter does.
  s.hold(&GameObjClass::SpaceBar_Down);
  s.step();
  EXPECT_EQ(s.slots(), Slots({s.g().pInventoryList[7].Name->c_str()}));
}

TEST(Inventory, TheSelectionStepsAndWrapsSkippingAHiddenMore) {
  // Positions 1 to 7 are the slots, 8 is "more" and 9 is "close". With seven items 8 is hidden, so
  // up from 9 lands on 7 and down from 7 on 9; with eight items both stop at 8. Empty slots are
  // not skipped: with no items, up from 4 still gives 3.
  struct Case {
    int items;
    int32_t from;
    bool up;
    int32_t to;
  } cases[] = {
      {7, 1, true, 9}, {7, 9, true, 7},  {7, 7, false, 9}, {7, 9, false, 1}, {8, 7, false, 8},
      {8, 9, true, 8}, {8, 8, false, 9}, {0, 4, true, 3},  {8, 1, true, 9},  {8, 9, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.from) +
                 (c.up ? " up" : " down"));
    Screen s(c.items);
    s.g().pInventorySlotPointer = c.from;
    s.hold(c.up ? &GameObjClass::arrowUp : &GameObjClass::arrowDown);
    EXPECT_EQ(s.g().pInventorySlotPointer, c.to);
  }
}

// From 1, up wraps to 9 and down returns to 1; taken the other way round it is 2 and then 1. A
// frame that obeyed one arrow alone would end on 9 or 2.
TEST(Inventory, BothArrowsHeldTakeBothSteps) {
  Screen s(3);
  s.g().pInventorySlotPointer = 1;
  s.g().arrowUp = s.g().arrowDown = true;
  s.step(251);
  EXPECT_EQ(s.g().pInventorySlotPointer, 1);
}

TEST(Inventory, AHeldKeyStepsOnceEachTimeMoreThan250msHavePassed) {
  Screen s(3);
  // Starts the guard at a known moment, so the sums of the steps below are exact.
  s.g().pInventoryDelay = s.now();
  s.g().arrowDown = true;
  struct Step {
    int64_t ms;
    int32_t selection;
  } steps[] = {{250, 1}, {1, 2}, {250, 2}, {1, 3}, {100, 3}, {151, 4}};
  for (const Step& st : steps) {
    s.step(st.ms);
    EXPECT_EQ(s.g().pInventorySlotPointer, st.selection) << "after " << st.ms;
  }
}

TEST(Inventory, APressWithinTheGuardWaitsAndActsOnTheSelectionOfThatMoment) {
  Screen s(3);
  s.g().pInventoryDelay = s.now();
  // The flag stays in pMouseActions until a frame past the guard uses it, so an early press is
  // delayed and not lost. The slot is read in that later frame: 2, hence item 501.
  s.g().pMouseActions["INVENTORYSLOT"] = true;
  s.step(100);
  EXPECT_EQ(s.g().pInventoryState, "3");
  s.g().pInventorySlotPointer = 2;  // pointed at after the press
  s.step(151);
  EXPECT_EQ(s.g().pInventoryState, "4");
  EXPECT_EQ(s.g().pInventoryItemID, 501);
  EXPECT_EQ(s.g().pOptionsMenuState, "UseItem");
  EXPECT_TRUE(s.g().pMouseActions.empty());
}

TEST(Inventory, ChoosingASlotHandsItsItemOrNoneBack) {
  // The item's index is 7 * (page - 1) + slot - 1. With nine items, page 2 slot 2 gives 8, which
  // is ID 508; slot 3 gives 9, past the end. An empty slot hands back ID 0 and still goes on to
  // "UseItem", where the menu answers it.
  struct Case {
    int items;
    int page;
    int32_t slot;
    int32_t id;
  } cases[] = {{0, 1, 1, 0}, {0, 1, 7, 0},   {3, 1, 3, 502},
               {3, 1, 4, 0}, {9, 2, 2, 508}, {9, 2, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, page " + std::to_string(c.page) + " slot " +
                 std::to_string(c.slot));
    Screen s(c.items);
    // Page and slot are set without drawing the page again: the choice follows these two numbers,
    // not the texts on screen.
    s.g().pInventoryPage = c.page;
    s.g().pInventorySlotPointer = c.slot;
    s.hold(&GameObjClass::EnterKeydown);
    EXPECT_EQ(s.g().pInventoryItemID, c.id);
    EXPECT_EQ(s.g().pOptionsMenuState, "UseItem");
    EXPECT_EQ(s.g().pInventoryState, "4");
  }
}

TEST(Inventory, TheSelectionIsRedAndEveryOtherFieldWhiteInEveryFrame) {
  // Eight items make "more" visible, so all nine positions can be selected.
  Screen s(8);
  const char* names[] = {"slot_1", "slot_2", "slot_3", "slot_4", "slot_5",
                         "slot_6", "slot_7", "more",   "close"};
  for (int32_t sel = 1; sel <= 9; ++sel) {
    s.g().pInventorySlotPointer = sel;
    s.g().pInventoryDelay = s.now();  // the guard holds: only the colours change
    s.step();
    for (int i = 0; i < 9; ++i) {
      const hc::TextField& f = s.field(names[i]);
      if (i + 1 == sel)
        EXPECT_TRUE(Screen::red(f)) << names[i];
      else
        EXPECT_TRUE(Screen::white(f)) << names[i] << " with " << sel;
    }
  }
}

TEST(Inventory, CloseHandsBackFiveAndTheBannerReturnsOnlyWithoutALine) {
  for (bool lineQueued : {false, true}) {
    SCOPED_TRACE(lineQueued ? "with a line" : "no line");
    // The log has to exist before the screen opens and closes, so that the closing is recorded in
    // it.
    storytest::TraceLog log("inventory");
    Screen s(2);
    s.g().pInventorySlotPointer = 9;
    s.hold(&GameObjClass::EnterKeydown);
    EXPECT_EQ(s.g().pOptionsMenuState, "5");
    EXPECT_EQ(s.g().pInventoryState, "4");
    // Choosing "close" moves to "4" with the panel still up. The frame after that hides it, frees
    // the player and clears the state.
    EXPECT_TRUE(s.main().getChildByName("inventory")->visible);
    // The line is queued between the choice and the closing frame, so that frame finds it waiting
    // and leaves the banner away.
    if (lineQueued)
      s.g().InitiateUIChatBubble("Ruro", "Hi.", std::nullopt, "None", false, true, true);
    s.step();
    EXPECT_EQ(s.g().pInventoryState, "");
    EXPECT_FALSE(s.main().getChildByName("inventory")->visible);
    EXPECT_FALSE(s.g().pLock_UserInput);
    EXPECT_EQ(log.with("banner back").size(), lineQueued ? 0u : 1u);
  }
}

TEST(Inventory, UseItemThroughTheScreenGivesTheDrinkItsItem) {
  Menu m;
  m.g().AddToInventory(500);
  m.g().AddToInventory(524);
  m.g().pActiveLevel = "MasterBath";
  m.objectClip("masterbath_glass1", 520, 500);
  m.entityState(214, "3");
  m.open();
  m.press("USEITEM");
  m.frame();  // the inventory runs later in the same frame
  ASSERT_EQ(m.g().pInventoryState, "2");
  m.frame();
  ASSERT_EQ(m.g().pInventoryState, "3");
  // Pointing at the second slot, then the press.
  hc::DisplayObject* slot2 = m.main().findPath("inventory/slot_2");
  // Over moves the selection to the slot and Down raises the press, so the order matters: Down
  // alone would act on whatever was selected before. Slot 2 is index 1 of the list, item 524.
  hc::PointerEvent over{hc::PointerEventType::Over, slot2->shared_from_this(), slot2};
  m.g().GeneralButtonBehavior(over);
  hc::PointerEvent down{hc::PointerEventType::Down, slot2->shared_from_this(), slot2};
  m.g().GeneralButtonBehavior(down);
  m.frame(300);  // the inventory hands back "UseItem"
  EXPECT_EQ(m.g().pInventoryItemID, 524);
  m.frame();  // the menu answers, then the screen closes
  ASSERT_NE(m.line(), nullptr);
  EXPECT_EQ(m.line()->Text, "He's had enough hot sauce for one lifetime.");
  EXPECT_EQ(m.g().pInventoryState, "");
  // The menu removes nothing: story events do.
  EXPECT_EQ(m.g().pInventoryList.size(), 2u);
}

TEST(Inventory, TheListAndTheScreenAreInTheDump) {
  Menu m;
  m.g().AddToInventory(500);
  m.g().AddToInventory(9999);
  nlohmann::json out;
  // A missing name is left out of the entry altogether; it is written neither as null nor as an
  // empty string.
  m.g().DumpState(out);
  ASSERT_EQ(out["pInventoryList"].size(), 2u);
  EXPECT_EQ(out["pInventoryList"][0]["ID"], 500);
  EXPECT_TRUE(out["pInventoryList"][0].contains("Name"));
  EXPECT_FALSE(out["pInventoryList"][1].contains("Name"));
  EXPECT_EQ(out["pOptionsMenuState"], "1");
  EXPECT_EQ(out["pInventoryState"], "");
}

TEST(Inventory, AnItemsEventKeepsThePlayerStillWhereALineLetsHimGo) {
  struct Case {
    const char* name;
    int item;
    bool event;
  } cases[] = {{"the pizza box starts the trash can's event", 504, true},
               {"an item the trash can refuses gives a line", 500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m;
    m.g().AddToInventory(c.item);
    m.objectClip("room1_trashcan", 520, 500);
    m.open();
    // Makes sure the menu has chosen the trash can, since both cases depend on what that entity
    // accepts.
    ASSERT_EQ(m.g().pOptionsEntityID, 219);
    m.press("USEITEM");
    m.frames(2);
    ASSERT_EQ(m.g().pInventoryState, "3");
    m.g().pInventorySlotPointer = 1;
    m.press("INVENTORYSLOT");
    m.frame(300);  // the inventory hands back "UseItem"
    m.frame();     // the menu answers, the interpreter runs its first phase, the screen closes
    ASSERT_EQ(m.g().pInventoryState, "");
    EXPECT_EQ(m.g().pEventActive, c.event);
    // The closing screen frees the player after a line, but must leave the lock alone once an
    // event has started in the same frame.
    EXPECT_EQ(m.g().pLock_UserInput, c.event);
    if (!c.event) continue;
    // Held for the whole event, and free at its end.
    bool freedEarly = false;
    for (int i = 0; i < 400 && m.g().pEventActive; ++i) {
      // Looked at before the frame runs, while the event is known to be active. The frame that
      // ends the event may therefore unlock the player without counting as too early. The limit of
      // 400 keeps a stuck event from hanging the test.
      freedEarly = freedEarly || !m.g().pLock_UserInput;
      m.press("CHATBUBBLE");
      m.frame(300);
    }
    ASSERT_FALSE(m.g().pEventActive);
    EXPECT_FALSE(freedEarly);
    EXPECT_FALSE(m.g().pLock_UserInput);
  }
}
