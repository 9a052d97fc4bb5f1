// The main timeline and the screen clips, checked against the tables the game
// code relies on: names, parents, kinds, frame counts, order and placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "assets/LibrarySections.h"
#include "platform/Library.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/cairo/CairoPainter.h"

namespace {

// These tests build the Main clip from the registered library, without running the game, and hold
// its screens to what the game code expects of them. A test first moves Main to a labelled frame,
// since that decides which instances exist, then looks them up by path and measures them in Main's
// coordinates, used as a stage of 640 by 480. Tables list the instances of each screen; the later
// tests cover stacking, placement, collision boxes, animation ends and text sizes. Each test
// builds its own library and Main, so a clip moved in one does not affect another.
enum class Kind { Clip, Text };

struct Screens : ::testing::Test {
  Screens() : lib(output) {
    hc::assets::registerAll(lib);
    main = lib.createClip("Main");
  }
  // Call this before any lookup: find answers for the frame Main is on, and an instance of another
  // screen comes back as null.
  hc::MovieClip& at(const char* label) {
    main->gotoAndStop(label);
    return *main;
  }
  hc::DisplayObject* find(std::string_view path) { return main->findPath(path); }
  // Null has two meanings here: nothing at that path, or something there that is not a MovieClip,
  // such as a text field.
  hc::MovieClip* clip(std::string_view path) { return dynamic_cast<hc::MovieClip*>(find(path)); }
  // The result includes the position and scale of every parent up to Main. The path must exist on
  // the current frame, because the found object is used without a check.
  hc::Rect stageBox(std::string_view path) { return find(path)->getBounds(main.get()); }

  // The order of these members matters: they are constructed from top to bottom and destroyed in
  // reverse. The library is built on the output, and Main is created from the library.
  hc::RecordingSoundOutput output;
  hc::Library lib;
  std::shared_ptr<hc::MovieClip> main;
};

struct Entry {
  const char* path;  // under Main
  Kind kind;
  int frames;          // clips: total frames (0: not checked)
  const char* symbol;  // library class, when the game relies on it
};

// A table names what must exist and says nothing against further instances, so art can be added to
// a screen without a new row. An instance the game looks up by name needs one.
const std::vector<Entry> kLoader = {{"loader_bar", Kind::Clip, 0, nullptr}};

const std::vector<Entry> kTitle = {
    {"title_bg", Kind::Clip, 0, nullptr},
    {"title_bg_blur", Kind::Clip, 0, nullptr},
    {"title_ruro", Kind::Clip, 0, nullptr},
    {"title_zevavavi", Kind::Clip, 0, nullptr},
    {"play_button", Kind::Clip, 0, nullptr},
    {"newgame_button", Kind::Clip, 0, nullptr},
    {"continue_button", Kind::Clip, 0, nullptr},
    {"achievement_button", Kind::Clip, 0, nullptr},
    {"clear_save_data", Kind::Clip, 0, nullptr},
    {"free_mmo_button_A", Kind::Clip, 0, nullptr},
    {"free_mmo_button", Kind::Clip, 0, nullptr},
    {"free_mmo_button_B", Kind::Clip, 0, nullptr},
    {"free_mmo_button_proxy", Kind::Clip, 0, nullptr},
    {"credit_text", Kind::Text, 0, nullptr},
    {"title_screen_loading", Kind::Clip, 0, nullptr},
    {"achievement_list", Kind::Clip, 0, nullptr},
    {"achievement_list/ladiesman", Kind::Text, 0, nullptr},
    {"achievement_list/achievement_back_button", Kind::Clip, 0, nullptr},
    {"achievement_list/clear_achievements", Kind::Clip, 0, nullptr},
    {"audio_icon", Kind::Clip, 2, "AudioIconMC"},
};

// A frame count other than 0 is exact, not a minimum: hint_button must have 3 frames, and a fourth
// would fail. The audio_icon row matches the one in the title table, as the same instance is
// expected to stay across both screens.
const std::vector<Entry> kBoard = {
    {"black_screen", Kind::Clip, 0, nullptr},
    {"dpad", Kind::Clip, 2, nullptr},
    {"dpad/dpadleft", Kind::Clip, 0, nullptr},
    {"dpad/dpadright", Kind::Clip, 0, nullptr},
    {"dpad/dpadup", Kind::Clip, 0, nullptr},
    {"dpad/dpaddown", Kind::Clip, 0, nullptr},
    {"hint_button", Kind::Clip, 3, nullptr},
    {"inventory", Kind::Clip, 0, nullptr},
    {"inventory/slot_1", Kind::Text, 0, nullptr},
    {"inventory/slot_2", Kind::Text, 0, nullptr},
    {"inventory/slot_3", Kind::Text, 0, nullptr},
    {"inventory/slot_4", Kind::Text, 0, nullptr},
    {"inventory/slot_5", Kind::Text, 0, nullptr},
    {"inventory/slot_6", Kind::Text, 0, nullptr},
    {"inventory/slot_7", Kind::Text, 0, nullptr},
    {"inventory/more", Kind::Text, 0, nullptr},
    {"inventory/close", Kind::Text, 0, nullptr},
    {"options_menu_bg", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_entity_name", Kind::Text, 0, nullptr},
    {"options_menu_bg/options_menu_key_lookat", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_search", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_use", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_useitem", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_punch", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_toss", Kind::Clip, 0, nullptr},
    {"options_menu_bg/options_menu_key_talk", Kind::Clip, 0, nullptr},
    {"ui_chat_bubble", Kind::Clip, 0, nullptr},
    {"ui_chat_bubble/ui_chat_bubble_text", Kind::Text, 0, nullptr},
    {"ui_chat_bubble/ui_chat_skip_text", Kind::Text, 0, nullptr},
    {"object_highlighter", Kind::Clip, 4, nullptr},
    {"message_status_box", Kind::Clip, 3, nullptr},
    {"message_status_box/text", Kind::Text, 0, nullptr},
    {"achievement_icon", Kind::Clip, 0, "AchievementIconMC"},
    {"achievement_icon/medal_icon", Kind::Clip, 3, nullptr},
    {"achievement_icon/text", Kind::Text, 0, nullptr},
    {"progress_saved", Kind::Clip, 0, nullptr},
    {"housecrash_header", Kind::Clip, 0, nullptr},
    {"housecrash_header/text", Kind::Text, 0, nullptr},
    {"apartment_header", Kind::Clip, 0, nullptr},
    {"apartment_header/text", Kind::Text, 0, nullptr},
    {"zevavavi_patience_header", Kind::Clip, 0, "ZevavaviPatienceMC"},
    {"zevavavi_heart1", Kind::Clip, 0, nullptr},
    {"zevavavi_heart2", Kind::Clip, 0, nullptr},
    {"zevavavi_heart3", Kind::Clip, 0, nullptr},
    {"zevavavi_heart4", Kind::Clip, 0, nullptr},
    {"zevavavi_heart5", Kind::Clip, 0, nullptr},
    {"zevavavi_heart6", Kind::Clip, 0, nullptr},
    {"chatterburg_logo", Kind::Clip, 0, nullptr},
    {"chatterburg_ending_logo", Kind::Clip, 0, nullptr},
    {"EndingCredits", Kind::Clip, 0, nullptr},
    {"EndingCredits/credits_text", Kind::Clip, 0, nullptr},
    {"quit_popup", Kind::Clip, 0, nullptr},
    {"quit_popup/pagebox", Kind::Clip, 0, nullptr},
    {"quit_popup/pagebox/quityes", Kind::Clip, 0, nullptr},
    {"quit_popup/pagebox/quitno", Kind::Clip, 0, nullptr},
    {"arcadezcr", Kind::Clip, 0, nullptr},
    {"arcadezcr/title_logo", Kind::Clip, 0, nullptr},
    {"arcadezcr/spacebar_text", Kind::Clip, 0, nullptr},
    {"arcadezcr/top_score_title_screen", Kind::Text, 0, nullptr},
    {"arcadezcr/title_notice", Kind::Clip, 0, nullptr},
    {"arcadezcr/title_zapcrate", Kind::Clip, 0, nullptr},
    {"arcadezcr/top_score", Kind::Text, 0, nullptr},
    {"arcadezcr/time", Kind::Text, 0, nullptr},
    {"arcadezcr/score", Kind::Text, 0, nullptr},
    {"arcadezcr/tutorial", Kind::Text, 0, nullptr},
    {"arcadezcr/timeup", Kind::Clip, 0, nullptr},
    {"arcadezcr/zapcrate", Kind::Clip, 4, nullptr},
    {"arcadezcr/zapcrate/head", Kind::Clip, 5, nullptr},
    {"audio_icon", Kind::Clip, 2, "AudioIconMC"},
};

// An ASSERT leaves just this function, so the first missing instance ends the checks of its screen
// while the caller goes on to the next one. The trace names the frame and path of the row that
// failed.
void checkEntries(hc::MovieClip& main, const std::vector<Entry>& entries, const char* frame) {
  for (const Entry& e : entries) {
    SCOPED_TRACE(std::string(frame) + ": " + e.path);
    hc::DisplayObject* o = main.findPath(e.path);
    ASSERT_NE(o, nullptr);
    std::string_view path = e.path;
    // For a path without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path
    // is the leaf. For "dpad/dpadleft" the slash is at 4 and the leaf starts at 5.
    std::string_view leaf = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(o->name, leaf);
    // The parent is the path's previous link (or Main itself).
    auto slash = path.rfind('/');
    const hc::DisplayObject* parent =
        slash == std::string_view::npos ? &main : main.findPath(path.substr(0, slash));
    // Compared as pointers, so the object must hang directly under the clip its path names and not
    // under one of the same name elsewhere.
    EXPECT_EQ(o->parent(), parent);
    if (e.kind == Kind::Text) {
      EXPECT_NE(dynamic_cast<hc::TextField*>(o), nullptr);
      // Text rows end here; a frame count or symbol entered for one would not be looked at.
      continue;
    }
    auto* c = dynamic_cast<hc::MovieClip*>(o);
    ASSERT_NE(c, nullptr);
    if (e.frames) EXPECT_EQ(c->totalFrames(), e.frames);
    if (e.symbol) EXPECT_EQ(c->className(), e.symbol);
  }
}

TEST_F(Screens, TimelineFramesAndTheirInstances) {
  EXPECT_EQ(main->frameOfLabel("loader"), 1);
  EXPECT_EQ(main->frameOfLabel("TitleScreen"), 3);
  EXPECT_EQ(main->frameOfLabel("gameboard"), 4);
  // The argument moves Main to the frame before the function body runs, so each table is checked
  // on its own screen.
  checkEntries(at("loader"), kLoader, "loader");
  checkEntries(at("TitleScreen"), kTitle, "TitleScreen");
  checkEntries(at("gameboard"), kBoard, "gameboard");

  // Nothing of one screen is left on another.
  at("gameboard");
  for (const char* gone : {"loader_bar", "title_bg", "play_button", "achievement_list"})
    EXPECT_EQ(find(gone), nullptr) << gone;
  at("TitleScreen");
  // Main goes backwards here, from gameboard to TitleScreen. Leaving a screen in that direction
  // must clear its instances just as going forward does.
  for (const char* gone : {"loader_bar", "black_screen", "dpad", "arcadezcr", "gamemap"})
    EXPECT_EQ(find(gone), nullptr) << gone;
}

TEST_F(Screens, LibrarySymbolsCreatedByClassName) {
  // The minimum covers the last frame the animations run to: 136 and 146 for the two crates, 90
  // for the box and 30 for the search icon are the end frames tested further down. More frames are
  // allowed.
  struct Sym {
    const char* name;
    int minFrames;
  } syms[] = {{"AudioIconMC", 2},
              {"AchievementIconMC", 1},
              {"ZevavaviPatienceMC", 1},
              {"ZevavaviHeartMC", 1},
              {"SearchGridBox", 90},
              {"SearchGridBoxExit", 1},
              {"SearchGridSearchIcon", 30},
              {"DuvurevuvRetroWoodCrateMC", 136},
              {"DuvurevuvRetroStealCrateMC", 146},
              {"DuvurevuvRetroHeadPowerup", 1}};
  for (const Sym& s : syms) {
    SCOPED_TRACE(s.name);
    auto c = lib.createClip(s.name);
    ASSERT_NE(c, nullptr);
    EXPECT_GE(c->totalFrames(), s.minFrames);
    // Measured in the clip's own coordinates, so a width of 0 means that its first frame is empty,
    // wherever it might be placed.
    EXPECT_FALSE(c->getBounds(c.get()).width == 0) << "no art";
  }
}

TEST_F(Screens, BoardZOrder) {
  at("gameboard");
  // Works for direct children of Main alone, which share one stacking order. A nested clip has its
  // place in its own parent and cannot be compared this way.
  auto idx = [&](const char* n) {
    int i = main->getChildIndex(find(n));
    EXPECT_GE(i, 0) << n;
    return i;
  };
  // Each pair: first below second.
  const std::pair<const char*, const char*> below[] = {
      {"housecrash_header", "ui_chat_bubble"},
      {"zevavavi_heart6", "ui_chat_bubble"},
      {"hint_button", "ui_chat_bubble"},
      {"chatterburg_logo", "options_menu_bg"},
      {"inventory", "options_menu_bg"},
      {"options_menu_bg", "ui_chat_bubble"},
      {"ui_chat_bubble", "arcadezcr"},
      {"object_highlighter", "arcadezcr"},
      {"message_status_box", "arcadezcr"},
      {"achievement_icon", "arcadezcr"},
      {"progress_saved", "arcadezcr"},
      {"arcadezcr", "dpad"},
      {"arcadezcr", "audio_icon"},
      {"dpad", "EndingCredits"},
      {"EndingCredits", "chatterburg_ending_logo"},
      {"chatterburg_ending_logo", "black_screen"},
      {"dpad", "black_screen"},
      {"black_screen", "quit_popup"},
      {"zevavavi_patience_header", "zevavavi_heart1"},
  };
  // A higher index is drawn on top. The pairs form chains: the menu lies under the chat bubble,
  // that under the arcade screen, then the dpad, the credits, the ending logo, the fade cover and
  // the quit popup. The cover therefore hides the board but leaves the quit question visible.
  // Clips without a pair may change places freely.
  for (auto [lo, hi] : below) EXPECT_LT(idx(lo), idx(hi)) << lo << " under " << hi;

  // The room map and the collision clips come from the flat when it is drawn.
  const char* maps[] = {
      "hallway_collis_map",      "room1_collis_map",         "hallwayroom1_collis_map",
      "hallwayroom2_collis_map", "guestroom1_collis_map",    "guestroom2_collis_map",
      "guestroom3_collis_map",   "masterbedroom_collis_map", "masterbath_collis_map",
      "gameroom_collis_map",     "halfbath_collis_map",      "kitchen_collis_map"};
  hc::DisplayObject* gamemap = find("gamemap");
  // Two yes-or-no answers are compared: the map must be on the board exactly when the library
  // holds its symbol. Without that art the test still passes, and the checks that need the map are
  // skipped.
  EXPECT_EQ(gamemap != nullptr, lib.hasClip(hc::assets::kGameMapSymbol));
  for (const char* m : maps) {
    hc::DisplayObject* c = find(m);
    EXPECT_EQ(c != nullptr, lib.hasClip(hc::assets::collisionMapSymbol(m))) << m;
    if (!c) continue;
    // Invisible through alpha, with presses turned off separately, because the two are
    // independent: a clip with alpha 0 could still take a press meant for something beneath it.
    EXPECT_EQ(c->alpha, 0) << m << " is never seen";
    EXPECT_FALSE(c->mouseEnabled) << m << " must not catch presses";
    if (gamemap) EXPECT_LT(main->getChildIndex(c), main->getChildIndex(gamemap)) << m;
  }
  if (gamemap) EXPECT_LT(idx("gamemap"), idx("housecrash_header"));
}

TEST_F(Screens, AchievementListChildPositions) {
  at("TitleScreen");
  auto* list = clip("achievement_list");
  ASSERT_NE(list, nullptr);
  // One child below the boxes, 22 boxes and three named children above them make 26.
  ASSERT_GE(list->numChildren(), 26);
  // Searching from position 0 finds "box" just at the start of the name, so npos means that child
  // 0 is not one of the boxes. It takes up index 0, which makes box number and child index the
  // same from 1 to 22.
  EXPECT_EQ(list->getChildAt(0)->name.rfind("box", 0), std::string::npos);
  for (int i = 1; i <= 22; ++i) {
    auto* box = dynamic_cast<hc::MovieClip*>(list->getChildAt(i));
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->name, "box" + std::to_string(i));
    // Both frames are needed, one for each look of a box; the count is exact.
    EXPECT_EQ(box->totalFrames(), 2) << box->name;
  }
  for (const char* n : {"ladiesman", "achievement_back_button", "clear_achievements"})
    EXPECT_GT(list->getChildIndex(list->getChildByName(n)), 22) << n;
}

// Instances the code changes before a frame change must survive it.
TEST_F(Screens, PersistentInstances) {
  at("TitleScreen");
  hc::DisplayObject* icon = find("audio_icon");
  ASSERT_NE(icon, nullptr);
  icon->alpha = 0.5;  // what the code did to it stays too
  at("gameboard");
  // The same object is required, not merely one of the same name: a new instance would have lost
  // the alpha set above.
  EXPECT_EQ(find("audio_icon"), icon);
  EXPECT_EQ(icon->alpha, 0.5);

  struct Case {
    const char* clipPath;
    std::vector<const char*> children;
  } cases[] = {
      {"dpad", {"dpadleft", "dpadright", "dpadup", "dpaddown"}},
      {"message_status_box", {"text"}},
      {"hint_button", {}},
      {"object_highlighter", {}},
      {"arcadezcr/zapcrate", {"head"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipPath);
    auto* m = clip(c.clipPath);
    ASSERT_NE(m, nullptr);
    std::vector<hc::DisplayObject*> first;
    // Remembered before any frame change, to be compared by address afterwards. A child rebuilt by
    // a frame change would have the right name but not what the code had done to it.
    for (const char* ch : c.children) first.push_back(m->getChildByName(ch));
    // The steps go forward, to the end, back to the start and across the whole clip again; for a
    // clip of 4 frames that is 2, 4, 1, 4. Each clip listed here must have at least 2 frames for
    // this.
    for (int f : std::vector<int>{2, m->totalFrames(), 1, m->totalFrames()}) {
      m->gotoAndStop(f);
      EXPECT_GT(m->getBounds(m).width, 0) << "frame " << f << " has no art";
      for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_NE(first[i], nullptr) << c.children[i];
        EXPECT_EQ(m->getChildByName(c.children[i]), first[i]) << c.children[i] << " frame " << f;
      }
    }
  }
}

TEST_F(Screens, TitleEditorValues) {
  at("TitleScreen");
  EXPECT_GT(find("title_bg")->scaleX, 0.8);
  EXPECT_LT(find("title_bg_blur")->alpha, 1);
  EXPECT_LT(find("title_ruro")->scaleX, 1);
  EXPECT_LT(find("title_zevavavi")->scaleX, 1);
  EXPECT_TRUE(find("play_button")->visible);
  EXPECT_TRUE(find("clear_save_data")->visible);
  // The menu entries are present from the start but hidden, so the code can find them by name
  // before it shows them.
  for (const char* hidden :
       {"newgame_button", "continue_button", "achievement_button", "achievement_list"})
    EXPECT_FALSE(find(hidden)->visible) << hidden;
  // Hidden by alpha and not by the visible flag, so raising alpha is enough to show it, as the hit
  // check below does.
  EXPECT_EQ(find("title_screen_loading")->alpha, 0);
  // The background covers the stage at every scale the animation uses.
  for (double s : {find("title_bg")->scaleX, 0.8}) {
    // Both scales were read before the loop began, so this change does not affect the second
    // round. With the position fixed, each edge moves in proportion to the scale; if the stage is
    // covered at both ends, it is covered at every scale between them.
    find("title_bg")->scaleX = find("title_bg")->scaleY = s;
    hc::Rect r = stageBox("title_bg");
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.right(), 640);
    EXPECT_GE(r.bottom(), 480);
  }

  // The loading notice, once shown, still lets presses reach the menu under it.
  hc::Stage stage;
  // The hit search starts at a stage, so Main has to be on one first.
  stage.root().addChild(main);
  find("title_screen_loading")->alpha = 1;
  find("newgame_button")->visible = true;
  hc::Point p = stageBox("title_screen_loading").centre();
  // The press lands in the middle of the notice. Something must be found there, and it must lie
  // outside the notice; a null result would mean that the press reaches nothing at all.
  auto hit = stage.hitTarget(p.x, p.y);
  ASSERT_NE(hit, nullptr);
  EXPECT_FALSE(clip("title_screen_loading")->contains(hit.get()));
}

TEST_F(Screens, LoaderBarStartsNarrowAndScales) {
  at("loader");
  hc::DisplayObject* bar = find("loader_bar");
  // The bar needs some width to start with, since a width of 0 cannot be scaled up to any other.
  EXPECT_GT(bar->width(), 0);
  EXPECT_LT(bar->width(), 360);
  bar->setWidth(360);
  // The small tolerance leaves room for rounding when the width is turned into a scale and back.
  EXPECT_NEAR(bar->width(), 360, 0.05);
  EXPECT_LE(stageBox("loader_bar").right(), 640);
}

TEST_F(Screens, BoardPlacements) {
  at("gameboard");
  // The fade cover: opaque at first, covering the stage at x -100 and off it at 800.
  auto* black = find("black_screen");
  EXPECT_EQ(black->alpha, 1);
  EXPECT_EQ(black->x, -100);
  hc::Rect r = stageBox("black_screen");
  EXPECT_LE(r.x, 0);
  EXPECT_GE(r.right(), 640);
  EXPECT_LE(r.y, 0);
  EXPECT_GE(r.bottom(), 480);
  // Moving from -100 to 800 shifts the cover by 900. To cover the stage in the first place and
  // clear 640 in the second, its left edge must begin between -260 and 0; art reaching further
  // left would stay in view.
  black->x = 800;
  EXPECT_GE(stageBox("black_screen").x, 640);

  // The action menu: nothing shows at 490, at most 69 px at 411, never over the
  // open inventory; the online-world logo stays clear of its keys.
  auto* menu = find("options_menu_bg");
  EXPECT_EQ(menu->y, 490);
  EXPECT_GE(stageBox("options_menu_bg").y, 480);
  // The menu stays open at 411 for the checks that follow; the panel, the meter and the keys are
  // all measured in this position.
  menu->y = 411;
  EXPECT_GE(stageBox("options_menu_bg").y, 411);
  EXPECT_FALSE(stageBox("options_menu_bg").intersects(stageBox("inventory")));
  EXPECT_FALSE(stageBox("chatterburg_logo").intersects(stageBox("inventory")));
  // Open, it covers the whole patience meter: nothing of it peeks out around the panel.
  hc::Rect panel = stageBox("options_menu_bg");
  // The first and the last heart stand for the row: the others lie between them at the same
  // height.
  for (std::string part : {"zevavavi_patience_header", "zevavavi_heart1", "zevavavi_heart6"}) {
    hc::Rect m = stageBox(part);
    EXPECT_GE(m.x, panel.x) << part;
    EXPECT_LE(m.right(), panel.right()) << part;
    EXPECT_GE(m.y, panel.y) << part;
  }
  for (const char* key : {"lookat", "search", "use", "useitem", "punch", "toss", "talk"}) {
    std::string path = std::string("options_menu_bg/options_menu_key_") + key;
    hc::Rect k = stageBox(path);
    EXPECT_LE(k.bottom(), 480) << path;
    EXPECT_FALSE(k.intersects(stageBox("chatterburg_logo"))) << path;
    // The keys have to rest on their first frame when the board is set up.
    EXPECT_EQ(clip(path)->currentFrame(), 1);
  }

  // The bubble grows about (400, 50): full size it stays on the stage and above the grid.
  auto* bubble = find("ui_chat_bubble");
  EXPECT_FALSE(bubble->visible);
  EXPECT_EQ(bubble->x, 400);
  EXPECT_EQ(bubble->y, 50);
  // With its origin at (400, 50), the bubble can reach at most 240 to the right before it leaves
  // the stage, 50 up, and 45 down before it passes 95.
  hc::Rect b = stageBox("ui_chat_bubble");
  EXPECT_GE(b.x, 0);
  EXPECT_LE(b.right(), 640);
  EXPECT_GE(b.y, 0);
  EXPECT_LE(b.bottom(), 95);
  EXPECT_FALSE(b.intersects(stageBox("audio_icon")));

  // The pop-up widens about its middle.
  hc::Rect a = find("achievement_icon")->getBounds(find("achievement_icon"));
  // The centre must be at the clip's own origin, within 1 pixel. Scaling happens about the origin,
  // so an off-centre drawing would slide sideways as it widens.
  EXPECT_NEAR(a.x + a.width / 2, 0, 1);

  // Hearts at the search grid's places, at most 50 px wide.
  for (int i = 1; i <= 6; ++i) {
    std::string n = "zevavavi_heart" + std::to_string(i);
    // The places run 140, 190, 240 and so on to 390 for the sixth. With hearts no wider than the
    // step of 50, neighbours do not run into each other.
    EXPECT_EQ(find(n)->x, 140 + 50 * (i - 1));
    EXPECT_EQ(find(n)->y, 440);
    EXPECT_LE(find(n)->width(), 50);
  }
  EXPECT_EQ(find("zevavavi_patience_header")->x, 240);
  EXPECT_EQ(find("zevavavi_patience_header")->y, 410);

  // The arcade screen takes a press anywhere; its hero is not seen before a game.
  for (auto [x, y] : {std::pair{1.0, 1.0}, {639.0, 479.0}, {320.0, 240.0}})
    EXPECT_TRUE(find("arcadezcr")->hitTestPoint(x, y, true)) << x << "," << y;
  auto* hero = find("arcadezcr/zapcrate");
  // Either way of keeping the hero out of sight is accepted: hidden, or parked far to the left.
  EXPECT_TRUE(!hero->visible || hero->x <= -290);
  EXPECT_FALSE(find("ui_chat_bubble")->visible);
  EXPECT_FALSE(find("object_highlighter")->visible);

  // Credits scroll in from below.
  EXPECT_GE(find("EndingCredits/credits_text")->y, 480);
  EXPECT_LE(stageBox("EndingCredits").x, 0);
  EXPECT_GE(stageBox("EndingCredits").right(), 640);
}

// Hit boxes of the mini-game: the hero's lanes are 115 apart.
TEST_F(Screens, ArcadeHitGeometry) {
  auto hero = lib.createClip("ZapcrateHeroMC");
  ASSERT_NE(hero, nullptr);
  auto* head = hero->getChild<hc::MovieClip>("head");
  ASSERT_NE(head, nullptr);
  for (int f = 1; f <= 4; ++f)
    for (int h = 1; h <= 5; ++h) {
      // All 20 combinations of body and head frame must give one box, 60 wide and 100 high, with
      // the origin at the middle of its lower edge. If a pose changed the box, the hero would be
      // hit or missed depending on the frame shown.
      hero->gotoAndStop(f);
      head->gotoAndStop(h);
      hc::Rect r = hero->getBounds(hero.get());
      EXPECT_NEAR(r.x, -30, 1e-9) << f << "/" << h;
      EXPECT_NEAR(r.width, 60, 1e-9) << f << "/" << h;
      EXPECT_NEAR(r.y, -100, 1e-9) << f << "/" << h;
      EXPECT_NEAR(r.height, 100, 1e-9) << f << "/" << h;
    }

  // Frames 1 to 5 of both crate clips are the five sizes, in this order. Each box is a square
  // centred on the crate's origin, which is what lets the sums below work with half a side in each
  // direction.
  const double sides[] = {48, 60, 72, 100, 128};
  for (const char* cls : {"DuvurevuvRetroWoodCrateMC", "DuvurevuvRetroStealCrateMC"}) {
    auto crate = lib.createClip(cls);
    for (int n = 1; n <= 5; ++n) {
      crate->gotoAndStop(n);
      hc::Rect r = crate->getBounds(crate.get());
      EXPECT_NEAR(r.width, sides[n - 1], 1e-9) << cls << " size " << n;
      EXPECT_NEAR(r.height, sides[n - 1], 1e-9) << cls << " size " << n;
      EXPECT_NEAR(r.x + r.width / 2, 0, 1e-9) << cls << " size " << n;
      EXPECT_NEAR(r.y + r.height / 2, 0, 1e-9) << cls << " size " << n;
    }
  }
  auto up = lib.createClip("DuvurevuvRetroHeadPowerup");
  EXPECT_NEAR(up->width(), 40, 1e-9);
  EXPECT_NEAR(up->height(), 40, 1e-9);

  // In its own lane every size meets the hero on its way down to y 420, and
  // sizes 1-3 never meet him in the next lane.
  auto meets = [&](double crateX, double crateY, double side, double heroX) {
    // The hero's box is heroX plus and minus 30, from 340 to 440, so he stands at y 440. Touching
    // edges count as a meeting: a crate of side 48 at y 316 ends exactly at 340 and already meets
    // him.
    return crateX - side / 2 <= heroX + 30 && heroX - 30 <= crateX + side / 2 &&
           crateY + side / 2 >= 340 && crateY - side / 2 <= 440;
  };
  for (int n = 1; n <= 5; ++n) {
    double side = sides[n - 1];
    bool hit = false;
    // The heights tried are 50, 90 and so on to 410, a step of 40. The smallest crate reaches the
    // hero from y 316, so 330 is its first hit.
    for (int y = 50; y <= 420; y += 40) hit = hit || meets(320, y, side, 320);
    EXPECT_TRUE(hit) << "size " << n;
    // From the first overlapping y down to the removal line at 420: longer
    // than the largest step, so no crate can jump over the hero.
    EXPECT_GE(420 - (340 - side / 2), 100) << "size " << n;
    // The crate is one lane to the right, at a height where the two overlap, so x alone decides.
    // Size 3 begins at 435 - 36 = 399, and the hero ends at 350.
    if (n <= 3) EXPECT_FALSE(meets(320 + 115, 400, side, 320)) << "size " << n;
  }
  // Size 4 on its own lanes meets exactly one hero lane; size 5 at 140 spans two.
  auto lanesMet = [&](double crateX, double side) {
    int count = 0;
    // Adds 1 for each of the five hero lanes the crate overlaps, all at y 400, where the heights
    // meet in any case.
    for (double lane : {90.0, 205.0, 320.0, 435.0, 550.0}) count += meets(crateX, 400, side, lane);
    return count;
  };
  // These crate lanes are 100 apart and the hero's 115, so they do not line up. At 120 a crate
  // covers 70 to 170: it meets the hero at 90, who ends at 120, but not the one at 205, who begins
  // at 175.
  for (double x : {120.0, 220.0, 320.0, 420.0, 520.0}) EXPECT_EQ(lanesMet(x, 100), 1) << x;
  // At 140 the largest crate covers 76 to 204 and meets the hero both at 90 and at 205. At 320 it
  // covers 256 to 384, short of the neighbours, who end at 235 and begin at 405.
  EXPECT_EQ(lanesMet(140, 128), 2);
  EXPECT_EQ(lanesMet(500, 128), 2);
  EXPECT_EQ(lanesMet(320, 128), 1);
}

TEST_F(Screens, AnimationsStopOnTheirEndFrames) {
  struct Case {
    const char* cls;
    int from, end;
  } cases[] = {
      {"DuvurevuvRetroWoodCrateMC", 50, 60},
      {"DuvurevuvRetroWoodCrateMC", 70, 80},
      {"DuvurevuvRetroWoodCrateMC", 100, 106},
      {"DuvurevuvRetroWoodCrateMC", 110, 116},
      {"DuvurevuvRetroWoodCrateMC", 120, 126},
      {"DuvurevuvRetroWoodCrateMC", 130, 136},
      {"DuvurevuvRetroStealCrateMC", 100, 106},
      {"DuvurevuvRetroStealCrateMC", 110, 116},
      {"DuvurevuvRetroStealCrateMC", 120, 126},
      {"DuvurevuvRetroStealCrateMC", 130, 136},
      {"DuvurevuvRetroStealCrateMC", 140, 146},
      {"SearchGridBox", 1, 30},
      {"SearchGridBox", 60, 90},
      {"SearchGridSearchIcon", 1, 30},
  };
  for (const Case& c : cases) {
    auto m = lib.createClip(c.cls);
    m->gotoAndPlay(c.from);
    // The longest animation takes 30 steps, so 60 leave plenty after its end. A section that
    // failed to stop, such as 50 to 60, would have run on towards the one starting at 70 and show
    // a different frame below.
    for (int i = 0; i < 60; ++i) {
      // Checked before every step, so an empty frame anywhere along the way is caught and not just
      // one at the end.
      EXPECT_GT(m->getBounds(m.get()).width, 0) << c.cls << " frame " << m->currentFrame();
      m->advance();
    }
    EXPECT_EQ(m->currentFrame(), c.end) << c.cls << " from " << c.from;
    EXPECT_FALSE(m->isPlaying());
  }
}

// The longest texts the game writes must fit their fields.
TEST_F(Screens, TextFieldsHoldTheLongestTexts) {
  // Nothing is drawn; the canvas supplies a painter that can measure text, so its size does not
  // matter.
  hc::CairoCanvas canvas(8, 8);
  auto& painter = canvas.painter();
  struct Case {
    const char* frame;
    const char* path;
    std::string text;
  } cases[] = {
      {"gameboard", "ui_chat_bubble/ui_chat_bubble_text",
       "Mister Bigshot Wanna: I am not leaving until somebody brings me a fresh drink and "
       "another bag of crisps, okay?"},
      {"gameboard", "ui_chat_bubble/ui_chat_skip_text", "Tap To Close"},
      {"gameboard", "options_menu_bg/options_entity_name", "Mister Bigshot Wanna"},
      {"gameboard", "inventory/slot_1", "Rubber Duck Deluxe X"},
      {"gameboard", "inventory/slot_7", "Empty Slot"},
      {"gameboard", "message_status_box/text", "Acquired Rubber Duck Deluxe X"},
      {"gameboard", "message_status_box/text", "Zevavavi's Patience Improved"},
      {"gameboard", "achievement_icon/text", "Small Waste Management"},
      {"gameboard", "housecrash_header/text", "49"},
      {"gameboard", "apartment_header/text", "102% Clean"},
      {"gameboard", "arcadezcr/top_score_title_screen", "Top Score   999999"},
      {"gameboard", "arcadezcr/top_score", "Top  Score  999999"},
      {"gameboard", "arcadezcr/time", "Time   -1"},
      {"gameboard", "arcadezcr/score", "Score  999999"},
      {"gameboard", "arcadezcr/tutorial", "Get   PowerUP   to   Destroy\nBigger     Boxes"},
      {"gameboard", "arcadezcr/tutorial", "you    beat    the   top    score"},
      {"TitleScreen", "achievement_list/ladiesman",
       "(Made it to Final Scene without Punching a Girl)"},
  };
  for (const Case& c : cases) {
    // The field exists on its own screen only, so Main is moved before each lookup.
    at(c.frame);
    auto* field = dynamic_cast<hc::TextField*>(find(c.path));
    ASSERT_NE(field, nullptr) << c.path;
    const auto& lines = painter.layoutText(c.text, field->style, field->box);
    double lineHeight = field->style.size + field->style.leading;
    // Leading stands between lines and not after the last, so one leading is added to the height
    // allowed. With size 20, leading 4 and a box 70 high, three lines count as 72 against 74 and
    // fit.
    EXPECT_LE(lines.size() * lineHeight, field->box.height + field->style.leading)
        << c.path << ": " << lines.size() << " lines of \"" << c.text << "\"";
    for (const auto& l : lines)
      EXPECT_LE(l.width, field->box.width) << c.path << ": \"" << c.text << "\"";
    // A field for one line must not need a second, even where its height would have room for it.
    if (!field->box.multiline) EXPECT_EQ(lines.size(), 1u) << c.path;
  }
}

}  // namespace

// The bubble is tapped to skip and close: at full size, where the game shows
// it, its edge keeps a finger's width from the buttons and meters around it.
TEST_F(Screens, TheChatBubbleKeepsClearOfTheButtonsAndMetersBesideIt) {
  at("gameboard");
  hc::MovieClip* bubble = clip("ui_chat_bubble");
  ASSERT_NE(bubble, nullptr);
  // Position and scale are set here and not taken from the placed clip, so the check is about the
  // size at which the bubble is tapped, whatever scale it starts with.
  bubble->x = 400;
  bubble->y = 50;
  bubble->scaleX = bubble->scaleY = 1;
  const hc::Rect b = stageBox("ui_chat_bubble");
  constexpr double kClear = 16;
  for (const char* other :
       {"audio_icon", "chatterburg_logo", "housecrash_header", "apartment_header", "hint_button"}) {
    SCOPED_TRACE(other);
    const hc::Rect o = stageBox(other);
    // Positive when the boxes are apart on this axis, negative when they overlap. If the bubble
    // ended at 600 and the other began at 620, the first term would give 20 and the second a
    // negative number.
    const double gapX = std::max(o.x - (b.x + b.width), b.x - (o.x + o.width));
    const double gapY = std::max(o.y - (b.y + b.height), b.y - (o.y + o.height));
    // Distance on one axis is enough: a button straight above the bubble overlaps it in x, but is
    // clear if the vertical gap reaches 16.
    EXPECT_GE(std::max(gapX, gapY), kClear);
  }
}
