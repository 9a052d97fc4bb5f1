// The button router: one-shot flags and their gates, the pad arrows, the web
// links, the audio icon and the quit prompt.
#include <functional>

#include "game/FrontendFixture.h"

using namespace fronttest;
using hc::PointerEventType;

namespace {

// A game already started and taken past the title into play. The flags are emptied last, so a test
// that compares the whole map sees just what its own presses raised.
struct Board : Front {
  Board() {
    start();
    toPlay();
    // The opening event may hold the bubble and the lock; the cases set both.
    g().pMouseActions.clear();
  }
};

}  // namespace

// Rows go straight to the router, so hit testing plays no part and a clip that is hidden or
// covered on the board can still be tried. A row without a flag must change nothing: no flag, no
// lock, and the arrow still held.
TEST(Router, OneShotFlagsRaisedOnlyInTheStateThatTakesThem) {
  struct Case {
    const char* clip;
    // Runs after the loop's defaults, so a row states the one value its press depends on.
    std::function<void(GameObjClass&, hc::DisplayObject&)> setUp;
    const char* flag;  // nullptr: the press is dropped
    // Also decides whether the held arrow is let go, since the two are expected together. HINT and
    // INVENTORYSLOT raise a flag but do neither.
    bool locks;
  } cases[] = {
      {"options_menu_bg/options_menu_key_lookat", [](auto&, auto& k) { k.alpha = 1; }, "LOOKAT",
       true},
      {"options_menu_bg/options_menu_key_search", [](auto&, auto& k) { k.alpha = 1; }, "SEARCH",
       true},
      {"options_menu_bg/options_menu_key_use", [](auto&, auto& k) { k.alpha = 1; }, "USE", true},
      {"options_menu_bg/options_menu_key_useitem", [](auto&, auto& k) { k.alpha = 1; }, "USEITEM",
       true},
      {"options_menu_bg/options_menu_key_punch", [](auto&, auto& k) { k.alpha = 1; }, "PUNCH",
       true},
      {"options_menu_bg/options_menu_key_toss", [](auto&, auto& k) { k.alpha = 1; }, "TOSS", true},
      {"options_menu_bg/options_menu_key_talk", [](auto&, auto& k) { k.alpha = 1; }, "TALK", true},
      {"options_menu_bg/options_menu_key_talk", [](auto&, auto& k) { k.alpha = 0.25; }, nullptr,
       false},
      {"options_menu_bg/options_menu_key_punch", [](auto&, auto& k) { k.alpha = 0.99; }, nullptr,
       false},
      {"ui_chat_bubble", [](auto& g, auto&) { g.UIChatBubbleState = "2b"; }, "CHATBUBBLE", true},
      {"ui_chat_bubble/ui_chat_bubble_text", [](auto& g, auto&) { g.UIChatBubbleState = "3"; },
       "CHATBUBBLE", true},
      {"ui_chat_bubble/ui_chat_skip_text", [](auto& g, auto&) { g.UIChatBubbleState = "4"; },
       "CHATBUBBLE", true},
      {"ui_chat_bubble", [](auto& g, auto&) { g.UIChatBubbleState = "2"; }, nullptr, false},
      {"ui_chat_bubble", [](auto& g, auto&) { g.UIChatBubbleState = "5"; }, nullptr, false},
      {"ui_chat_bubble", [](auto& g, auto&) { g.UIChatBubbleState = "1"; }, nullptr, false},
      {"hint_button", [](auto& g, auto&) { g.pZevavavisHelpState = "1"; }, "HINT", false},
      {"hint_button", [](auto& g, auto&) { g.pZevavavisHelpState = "2"; }, nullptr, false},
      {"hint_button", [](auto& g, auto&) { g.pZevavavisHelpState = "2b"; }, nullptr, false},
      {"inventory/slot_1", [](auto& g, auto&) { g.pInventoryState = "3"; }, "INVENTORYSLOT", false},
      {"inventory/slot_7", [](auto& g, auto&) { g.pInventoryState = "3"; }, "INVENTORYSLOT", false},
      {"inventory/more", [](auto& g, auto&) { g.pInventoryState = "3"; }, "INVENTORYSLOT", false},
      {"inventory/close", [](auto& g, auto&) { g.pInventoryState = "3"; }, "INVENTORYSLOT", false},
      {"inventory/close", [](auto& g, auto&) { g.pInventoryState = "2"; }, nullptr, false},
      {"inventory/slot_3", [](auto& g, auto&) { g.pInventoryState = ""; }, nullptr, false},
  };
  // One board serves all rows, so whatever a press may change is set again on each pass. Key
  // alphas are not reset, which is why each options menu row sets its own: the talk key gets 1 in
  // one row and 0.25 in the next.
  Board game;
  GameObjClass& g = game.g();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.flag ? " raises " : " dropped"));
    hc::DisplayObject* clip = game.at(c.clip);
    ASSERT_NE(clip, nullptr);
    g.pMouseActions.clear();
    g.pLock_UserInput = false;
    // The arrow starts held, so that letting go of it can be told from never having had it. The
    // three states below are ones in which the bubble, the hint button and the inventory drop a
    // press.
    g.arrowLeft = true;
    g.UIChatBubbleState = "1";
    g.pZevavavisHelpState = "2";
    g.pInventoryState = "";
    c.setUp(g, *clip);
    auto* key = dynamic_cast<hc::MovieClip*>(clip);
    // A key with more than one frame is moved off frame 1 first. Otherwise the frame check at the
    // end would pass without the press having set the key back.
    if (c.flag && c.locks && key && key->totalFrames() > 1) key->gotoAndStop(2);
    game.route(clip);
    if (c.flag) {
      // Comparing the whole map also catches a second flag raised by the same press, or the right
      // flag stored as false.
      EXPECT_EQ(g.pMouseActions, (std::map<std::string, bool>{{c.flag, true}}));
    } else {
      EXPECT_TRUE(g.pMouseActions.empty());
    }
    EXPECT_EQ(g.pLock_UserInput, c.locks);
    EXPECT_EQ(g.arrowLeft, !c.locks);
    if (c.flag && c.locks && key) EXPECT_EQ(key->currentFrame(), 1);
  }
}

// The text lies inside the bubble and both are routed, so one tap can arrive from each of them.
// The second arrival must neither add another flag nor undo the lock set by the first.
TEST(Router, TheBubblesTextReachesTheRouterTwiceAndRaisesOneFlag) {
  Board game;
  GameObjClass& g = game.g();
  // The tap goes through the stage instead of directly to the router, so the bubble has to be
  // showing to receive it.
  game.at("ui_chat_bubble")->visible = true;
  g.UIChatBubbleState = "3";
  game.tap("ui_chat_bubble/ui_chat_bubble_text");
  EXPECT_EQ(g.pMouseActions, (std::map<std::string, bool>{{"CHATBUBBLE", true}}));
  EXPECT_TRUE(g.pLock_UserInput);
}

// Slots give their own number, while more gives 8 and close gives 9. This holds in states "2" and
// "3"; in "1", "4" and the empty state the pointer stays where it was.
TEST(Router, TheInventoryPointerFollowsThePointerWhileThePanelTakesIt) {
  struct Case {
    const char* clip;
    const char* state;
    int32_t pointer;
  } cases[] = {{"inventory/slot_1", "2", 1}, {"inventory/slot_7", "3", 7},
               {"inventory/more", "2", 8},   {"inventory/close", "3", 9},
               {"inventory/slot_4", "1", 5}, {"inventory/slot_4", "", 5},
               {"inventory/close", "4", 5}};
  Board game;
  GameObjClass& g = game.g();
  for (const Case& c : cases) {
    // No accepting row expects 5, so an unchanged pointer cannot pass for a followed one: slot_4
    // in state "1" must leave 5, not 4.
    g.pInventorySlotPointer = 5;
    g.pInventoryState = c.state;
    game.route(game.at(c.clip), PointerEventType::Over);
    EXPECT_EQ(g.pInventorySlotPointer, c.pointer) << c.clip << " in " << c.state;
    // The flags are not cleared between rows, so a flag raised by an earlier hover would still
    // show here.
    EXPECT_TRUE(g.pMouseActions.empty());
  }
}

// In state "2" a press acts at once: it moves the selection and raises a flag. In "3" and
// "ItemFound2" it raises nothing and leaves the selection alone, and a box or the exit goes into
// the queue instead.
TEST(Router, SearchGridPressesSelectConfirmOrQueue) {
  Board game;
  GameObjClass& g = game.g();
  // A grid as the search grid builds it: boxes named alike, found by place.
  auto group = std::make_shared<hc::MovieClip>();
  // The clips are never put on the stage, so they can be reached by direct routing alone. The
  // group gives them a parent, and x and y are their places within it.
  auto makeBox = [&](const char* name, double x, double y) {
    auto b = std::make_shared<hc::MovieClip>();
    b->name = name;
    b->x = x;
    b->y = y;
    group->addChild(b);
    return b;
  };
  auto box = makeBox("SearchGridBox", 65, 130);
  auto exit = makeBox("SearchGridExit", 38, 195);
  auto icon = makeBox("search_icon", 0, 0);
  // The key is the clip's name followed by its x and y, so the box at 65, 130 is found as
  // SearchGridBox65130 and stands for cell 1, 2. The exit gets no entry.
  g.pSearchMCObjList["SearchGridBox65130"] = {1, 2};
  // An empty position stands for the exit, both as the selection and in the queue.
  const std::optional<hc::Point> none;
  const hc::Point cell{1, 2}, other{3, 0};

  struct Case {
    const char* name;
    hc::MovieClip* clip;
    const char* state;
    std::optional<hc::Point> pos;  // before
    const char* flag;
    std::optional<hc::Point> posAfter, queueAfter;
  } cases[] = {
      {"box while choosing", box.get(), "2", other, "SEARCHGRIDBOX", cell, other},
      {"box during a reveal", box.get(), "3", other, nullptr, other, cell},
      {"box after a find", box.get(), "ItemFound2", other, nullptr, other, cell},
      {"exit while choosing", exit.get(), "2", other, "SEARCHGRIDEXIT", none, other},
      {"exit during a reveal", exit.get(), "3", other, nullptr, other, none},
      // The icon marks the selection: a press on it confirms that.
      {"icon on a cell", icon.get(), "2", other, "SEARCHGRIDBOX", other, other},
      {"icon on the exit", icon.get(), "2", none, "SEARCHGRIDEXIT", none, other},
      {"icon during a reveal", icon.get(), "3", other, nullptr, other, other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.pMouseActions.clear();
    g.pSearchGridState = c.state;
    g.pSearchIconPos = c.pos;
    // Selection and queue are set afresh for each row. The queue starts on a cell that no press
    // here chooses, so a box press that queues 1, 2 differs from one that leaves 3, 0.
    g.pSearchIconPosQueue = other;
    game.route(c.clip);
    if (c.flag)
      EXPECT_EQ(g.pMouseActions, (std::map<std::string, bool>{{c.flag, true}}));
    else
      EXPECT_TRUE(g.pMouseActions.empty());
    // Two empty positions count as equal. Checking has_value first means b is read only when both
    // hold a point.
    auto same = [](const std::optional<hc::Point>& a, const std::optional<hc::Point>& b) {
      return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
    };
    EXPECT_TRUE(same(g.pSearchIconPos, c.posAfter));
    EXPECT_TRUE(same(g.pSearchIconPosQueue, c.queueAfter));
  }
}

// Each arrow is tried twice: with a real press and release at its centre through the stage, then
// with routed events, where the pointer leaves instead of being released.
TEST(Router, PadArrowsHoldWhilePressedAndLetGoOnReleaseOrOut) {
  Board game;
  GameObjClass& g = game.g();
  struct Arrow {
    const char* clip;
    bool GameObjClass::*flag;
  } arrows[] = {{"dpad/dpadleft", &GameObjClass::arrowLeft},
                {"dpad/dpadright", &GameObjClass::arrowRight},
                {"dpad/dpadup", &GameObjClass::arrowUp},
                {"dpad/dpaddown", &GameObjClass::arrowDown}};
  for (const Arrow& a : arrows) {
    hc::Point p;
    ASSERT_TRUE(game.game->centreOf(a.clip, p));
    game.game->stage.pointerDown(p.x, p.y);
    EXPECT_TRUE(g.*a.flag) << a.clip;
    game.game->stage.pointerUp(p.x, p.y);
    EXPECT_FALSE(g.*a.flag) << a.clip;
    // The release above cleared the flag, so it is pressed again; without this the check after Out
    // would pass with nothing to let go of.
    game.route(game.at(a.clip));
    EXPECT_TRUE(g.*a.flag) << a.clip;
    game.route(game.at(a.clip), PointerEventType::Out);
    EXPECT_FALSE(g.*a.flag) << a.clip;
  }
}

// These presses clear the pad's arrow flags but leave the keyboard's W_KeyDown alone, and input
// stays unlocked.
TEST(Router, LinksAudioAndQuitLetGoOfTheArrowsButLockNothing) {
  Board game;
  GameObjClass& g = game.g();
  auto& urls = game.game->services.openedUrls;
  // Called before each press, because the previous one has already cleared the arrows.
  auto arrowsHeld = [&] {
    g.arrowUp = g.arrowRight = true;
    g.W_KeyDown = true;
    g.pLock_UserInput = false;
  };
  auto arrowsLetGo = [&](const char* what) {
    EXPECT_FALSE(g.arrowUp || g.arrowRight) << what;
    EXPECT_TRUE(g.W_KeyDown) << what;
    EXPECT_FALSE(g.pLock_UserInput) << what;
  };

  arrowsHeld();
  game.route(game.at("chatterburg_logo"));
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls.back(), GameObjClass::SiteLink());
  EXPECT_TRUE(urls.back().starts_with("https://"));
  EXPECT_TRUE(urls.back().ends_with("/?ref=hcrmobile"));
  arrowsLetGo("logo");

  // The online-world logo takes presses whatever its alpha.
  game.at("chatterburg_logo")->alpha = 0;
  // A tap through the stage this time, since a direct route would not show whether an invisible
  // logo can still be hit.
  game.tap("chatterburg_logo");
  EXPECT_EQ(urls.size(), 2u);

  arrowsHeld();
  game.route(game.at("chatterburg_ending_logo"));
  EXPECT_EQ(urls.back(), GameObjClass::SiteLink());
  arrowsLetGo("ending logo");

  // The icon is a toggle. Sound is on at this point, so the first press turns it off and the
  // second turns it on again.
  arrowsHeld();
  game.route(game.at("audio_icon"));
  EXPECT_FALSE(g.pAudioOn);
  arrowsLetGo("audio off");
  game.route(game.at("audio_icon"));
  EXPECT_TRUE(g.pAudioOn);

  // No is pressed before Yes, while exitRequested is still false; after Yes it could not show that
  // No leaves it alone. The popup is shown by hand, as nothing in this test opens it.
  game.at("quit_popup")->visible = true;
  game.route(game.at("quit_popup/pagebox/quitno"));
  EXPECT_FALSE(game.at("quit_popup")->visible);
  EXPECT_FALSE(game.game->services.exitRequested);
  game.route(game.at("quit_popup/pagebox/quityes"));
  EXPECT_TRUE(game.game->services.exitRequested);
}

// This starts from the title, where the link's button is, rather than from Board. A code made by
// the game holds letters and digits alone, so encoding leaves it unchanged and it can be compared
// as it stands.
TEST(Router, TheWalkthroughLinkCarriesTheCodeEncoded) {
  Front game;
  game.start();
  game.toTitle();
  GameObjClass& g = game.g();
  game.tap("free_mmo_button_A");
  auto& urls = game.game->services.openedUrls;
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_TRUE(urls[0].starts_with("https://"));
  EXPECT_TRUE(urls[0].ends_with("/housecrash_walkthrough.html?c=" + g.pChatterburgPromoCode))
      << urls[0];
  // The code is checked when it is read; the link encodes whatever it holds.
  g.pChatterburgPromoCode = "a b&c=d/\xC3\xA9#";
  // Bytes are encoded one by one with capital hex digits: the space gives %20, and the two UTF-8
  // bytes of the accented letter give %C3%A9. Left plain, & would begin another parameter and #
  // would cut the query short.
  EXPECT_TRUE(g.WalkthroughLink().ends_with("?c=a%20b%26c%3Dd%2F%C3%A9%23")) << g.WalkthroughLink();
}
