// Screenshots of the screens in the states the game puts them in, through the
// headless player's renderer. Off unless HC_SCREENSHOT_DIR names a folder:
//   HC_SCREENSHOT_DIR=shots ./test_game --gtest_filter='ScreenShots.*'
// The front end is driven by hand here (frames, visibility, texts), so each
// shot shows exactly one screen state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/TextField.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using hc::headless::GameConfig;
using hc::headless::HeadlessGame;

// The fixture gives each test its own headless game and turns names into display objects through
// slash-separated paths. A test jumps the timeline, sets visibility, texts and positions through
// the helpers, then writes a picture with shot(). No play frame is stepped in between, so a state
// holds until the test changes it, and several shots in one test build on each other.
struct ScreenShots : ::testing::Test {
  ScreenShots() : game(GameConfig{.recordsDir = dir.path}) {}

  // An unset or empty variable skips the test: GTEST_SKIP returns from SetUp and gtest then leaves
  // the test body out. An already existing folder is fine.
  void SetUp() override {
    const char* out = std::getenv("HC_SCREENSHOT_DIR");
    if (!out || !*out) GTEST_SKIP() << "HC_SCREENSHOT_DIR is not set";
    folder = out;
    std::filesystem::create_directories(folder);
  }

  hc::DisplayObject& at(std::string_view path) {
    hc::DisplayObject* o = game.find(path);
    if (!o) {
      ADD_FAILURE() << "missing " << path;
      static hc::DisplayObject dummy;
      return dummy;
    }
    return *o;
  }
  hc::MovieClip& clip(std::string_view path) { return dynamic_cast<hc::MovieClip&>(at(path)); }
  void show(std::string_view path, bool on = true) { at(path).visible = on; }
  void setText(std::string_view path, std::string s) {
    dynamic_cast<hc::TextField&>(at(path)).text = std::move(s);
  }
  // EXPECT rather than ASSERT, so a picture that fails to save does not cost the test its later
  // ones.
  void shot(const char* file) { EXPECT_TRUE(game.screenshot(folder / file)) << file; }

  // The board as the first fade-in leaves it, in the Hallway.
  void board() {
    // The jump comes before the lookups, since the paths below name objects of this frame.
    game.main->gotoAndStop("gameboard");
    at("black_screen").x = 800;
    at("black_screen").alpha = 0;
    // The Hallway as board set-up leaves it, centred (when the flat is drawn).
    if (auto* map = dynamic_cast<hc::MovieClip*>(game.find("gamemap"))) {
      // Backgrounds other than the hallway are hidden; a child named just "_bg" is left alone by
      // the length check.
      for (const auto& child : map->children())
        if (child->name.size() > 3 && child->name.ends_with("_bg")) child->visible = false;
      if (hc::DisplayObject* hall = map->getChildByName("hallway_bg")) {
        hall->visible = true;
        hc::Point c = hall->getBounds(map).centre();
        // The bounds are in the map's own coordinates, so the map's present position does not
        // matter. With an unscaled map and a hallway centre of (500, 300), the map goes to (-180,
        // -60), which puts that centre at (320, 240).
        map->x = 320 - c.x;
        map->y = 240 - c.y;
      }
    }
    show("housecrash_header");
    setText("housecrash_header/text", "37");
    show("apartment_header");
    setText("apartment_header/text", "21% Clean");
    // Hearts 1 to 3 are shown and 4 to 6 hidden; with the third at half alpha the row reads two
    // and a half.
    for (int i = 1; i <= 6; ++i) show("zevavavi_heart" + std::to_string(i), i <= 3);
    at("zevavavi_heart3").alpha = 0.5;
    show("hint_button");
    clip("hint_button").gotoAndStop(2);
  }
  // The marker, moved into the room map as the game does, over a stage point.
  void marker(int frame, double stageX, double stageY) {
    // The path from the root works only until addChild below moves the clip under the map, so the
    // pointer is kept for every later use.
    if (!highlighter) highlighter = &clip("object_highlighter");
    auto& m = *highlighter;
    m.gotoAndStop(frame);
    m.visible = true;
    hc::DisplayObject* map = game.find("gamemap");
    if (auto* c = map ? map->asContainer() : nullptr) {
      // The map has been shifted by board(), so the stage point must be converted. With an
      // unscaled map at (-180, -60), stage point (330, 250) becomes (510, 310). Without a map the
      // stage coordinates are used as they are.
      hc::Point p = map->globalToLocal({stageX, stageY});
      c->addChild(m.shared_from_this());
      m.x = p.x;
      m.y = p.y;
    } else {
      m.x = stageX;
      m.y = stageY;
    }
  }
  void openMenu(bool guest) {
    auto& menu = at("options_menu_bg");
    menu.visible = true;
    menu.y = 411;
    at("chatterburg_logo").alpha = 0;
    setText("options_menu_bg/options_entity_name", guest ? "Mister Bigshot Wanna" : "Fridge");
    const char* objectKeys[] = {"lookat", "search", "use"};
    const char* guestKeys[] = {"punch", "toss", "talk"};
    // Both key sets are written on every call, so a test can switch from guest to object without
    // leftovers. A key dimmed by an earlier call keeps its alpha but is hidden with its set.
    for (const char* k : objectKeys)
      show(std::string("options_menu_bg/options_menu_key_") + k, !guest);
    for (const char* k : guestKeys)
      show(std::string("options_menu_bg/options_menu_key_") + k, guest);
    show("options_menu_bg/options_menu_key_useitem");
    at(guest ? "options_menu_bg/options_menu_key_talk" : "options_menu_bg/options_menu_key_use")
        .alpha = 0.25;
  }

  // Must stay declared before the game: members are built in this order, the game's config reads
  // this path, and the folder then outlives the game.
  hc::test::TempDir dir;
  HeadlessGame game;
  std::filesystem::path folder;
  hc::MovieClip* highlighter = nullptr;  // in the room map once placed
};

TEST_F(ScreenShots, LoaderAndTitle) {
  at("loader_bar").setWidth(150);
  shot("loader.png");

  game.main->gotoAndStop("TitleScreen");
  // Some seconds into the title animation.
  at("title_bg").scaleX = at("title_bg").scaleY = 0.9;
  at("title_bg_blur").alpha = 0.8;
  at("title_ruro").scaleX = at("title_ruro").scaleY = 1;
  at("title_zevavavi").scaleX = at("title_zevavavi").scaleY = 1;
  shot("title.png");

  // After Play, without a save.
  for (const char* n : {"play_button", "free_mmo_button", "credit_text", "free_mmo_button_A",
                        "free_mmo_button_B", "free_mmo_button_proxy"})
    show(n, false);
  for (const char* n : {"newgame_button", "continue_button", "achievement_button"}) show(n);
  at("continue_button").alpha = 0.4;
  shot("title_menu.png");

  for (const char* n :
       {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
    show(n, false);
  show("achievement_list");
  at("achievement_list").alpha = 1;
  // The listed boxes go to frame 2 and the others keep their frame, so the picture shows both
  // looks.
  for (int box : {1, 2, 4, 9, 14, 15, 16, 21, 22})
    clip("achievement_list/box" + std::to_string(box)).gotoAndStop(2);
  setText("achievement_list/ladiesman", "(Made it to Final Scene without Punching a Girl)");
  shot("achievements.png");
}

TEST_F(ScreenShots, Board) {
  board();
  openMenu(true);
  marker(2, 330, 250);
  shot("board_menu.png");

  // The marker is not touched here, so it stays on the board behind this second state.
  openMenu(false);
  show("inventory");
  const char* items[] = {"Rubber Duck Deluxe X", "Plunger",    "Fridge Magnet", "Empty Slot",
                         "Empty Slot",           "Empty Slot", "Empty Slot"};
  for (int i = 0; i < 7; ++i) setText("inventory/slot_" + std::to_string(i + 1), items[i]);
  // Slot names count from 1, so slot_2 holds items[1], the Plunger.
  dynamic_cast<hc::TextField&>(at("inventory/slot_2")).style.color = hc::Color::hex(0xff0000);
  show("inventory/more", false);
  shot("inventory.png");
}

TEST_F(ScreenShots, ChatBubbleAndNotices) {
  board();
  show("ui_chat_bubble");
  setText("ui_chat_bubble/ui_chat_bubble_text",
          "Zevavavi: Babe, there are party crashers everywhere. Get them out of our flat before "
          "they find the good snacks!");
  show("ui_chat_bubble/ui_chat_skip_text", false);
  marker(4, 300, 260);
  shot("chat_bubble.png");

  show("ui_chat_bubble", false);
  // Hidden through the pointer, because the marker now lives inside the room map.
  highlighter->visible = false;
  show("message_status_box");
  setText("message_status_box/text", "Acquired Rubber Duck Deluxe X");
  show("achievement_icon");
  clip("achievement_icon/medal_icon").gotoAndStop(3);
  setText("achievement_icon/text", "Small Waste Management");
  show("progress_saved");
  shot("notices.png");
}

TEST_F(ScreenShots, SearchGrid) {
  board();
  // The board's own hearts and header make way for the ones added below.
  for (int i = 1; i <= 6; ++i) show("zevavavi_heart" + std::to_string(i), false);
  show("zevavavi_patience_header", false);
  // The grid as the game builds it: 4 x 3 boxes, the exit, the icon, its hearts.
  auto group = std::make_shared<hc::MovieClip>();
  const int cols = 4, rows = 3;
  // Indexed by row, then column. The grid tests expect a closed box at frame 1, an opened empty
  // one at 30 and one with a found item at 90; 12 and 75 are stills from in between.
  const int frames[rows][cols] = {{1, 30, 90, 1}, {12, 1, 75, 1}, {1, 1, 30, 1}};
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto box = game.library.createClip("SearchGridBox");
      box->gotoAndStop(frames[r][c]);
      box->x = 65 * c;
      box->y = 65 * r;
      group->addChild(box);
    }
  // Measured while the group holds only boxes, so the exit and icon do not affect the centring. If
  // w were 260, the exit would sit at x 103 and the group at x 215.
  double w = group->width();
  auto exit = game.library.createClip("SearchGridBoxExit");
  exit->x = w / 2 - 27;
  exit->y = 65 * rows;
  group->addChild(exit);
  auto icon = game.library.createClip("SearchGridSearchIcon");
  // One step of 65 each way is column 1, row 1, a closed box. The icon is added last, so it draws
  // over the boxes and the exit.
  icon->x = 65;
  icon->y = 65;
  icon->gotoAndStop(8);
  group->addChild(icon);
  group->x = (640 - w) / 2 + 25;
  group->y = 120;
  game.main->addChild(group);
  auto header = game.library.createClip("ZevavaviPatienceMC");
  header->x = 240;
  header->y = 410;
  game.main->addChild(header);
  for (int i = 1; i <= 3; ++i) {
    auto h = game.library.createClip("ZevavaviHeartMC");
    // Gives x 140, 190 and 240, the last heart at half alpha.
    h->x = 140 + 50 * (i - 1);
    h->y = 440;
    if (i == 3) h->alpha = 0.5;
    game.main->addChild(h);
  }
  shot("search_grid.png");
}

TEST_F(ScreenShots, CreditsAndQuit) {
  board();
  show("quit_popup");
  shot("quit.png");
  show("quit_popup", false);

  show("hint_button", false);
  show("EndingCredits");
  at("EndingCredits/credits_text").y = -420;
  shot("credits.png");
  // The scroll is set by hand: a more negative y moves the text further up, here to where the logo
  // joins it.
  at("EndingCredits/credits_text").y = -1015;
  show("chatterburg_ending_logo");
  shot("credits_end.png");
}

TEST_F(ScreenShots, Arcade) {
  board();
  show("arcadezcr");
  // The title state hides the play readouts. All but timeup return for the play shot; timeup waits
  // for the last one.
  for (const char* n : {"timeup", "top_score", "time", "score", "tutorial"})
    show(std::string("arcadezcr/") + n, false);
  setText("arcadezcr/top_score_title_screen", "Top Score   12000");
  clip("dpad").gotoAndStop(1);
  shot("arcade_title.png");

  for (const char* n :
       {"title_logo", "spacebar_text", "top_score_title_screen", "title_notice", "title_zapcrate"})
    show(std::string("arcadezcr/") + n, false);
  for (const char* n : {"top_score", "time", "score", "tutorial"})
    show(std::string("arcadezcr/") + n);
  setText("arcadezcr/top_score", "Top  Score  12000");
  setText("arcadezcr/time", "Time   87");
  setText("arcadezcr/score", "Score  3400");
  setText("arcadezcr/tutorial", "Get   PowerUP   to   Destroy\nBigger     Boxes");
  auto& hero = clip("arcadezcr/zapcrate");
  hero.visible = true;
  hero.x = 320;
  hero.y = 440;
  clip("arcadezcr/zapcrate/head").gotoAndStop(3);
  auto& screen = clip("arcadezcr");
  struct Drop {
    const char* cls;
    int frame;
    double x, y;
  } drops[] = {
      {"DuvurevuvRetroWoodCrateMC", 1, 90, 130},   {"DuvurevuvRetroWoodCrateMC", 3, 205, 250},
      {"DuvurevuvRetroStealCrateMC", 2, 435, 170}, {"DuvurevuvRetroWoodCrateMC", 5, 500, 330},
      {"DuvurevuvRetroHeadPowerup", 1, 320, 90},   {"DuvurevuvRetroWoodCrateMC", 54, 320, 370}};
  // The pieces become children of the arcade clip, so their positions are in its coordinates and
  // they remain in the time-up picture.
  for (const Drop& d : drops) {
    auto c = game.library.createClip(d.cls);
    c->gotoAndStop(d.frame);
    c->x = d.x;
    c->y = d.y;
    screen.addChild(c);
  }
  shot("arcade_play.png");

  show("arcadezcr/timeup");
  // The falling pieces were added last and would cover the texts. Moving timeup to the last index
  // and then tutorial leaves tutorial on top with timeup just below it; swapping the two calls
  // would swap that order.
  screen.setChildIndex(&at("arcadezcr/timeup"), screen.numChildren() - 1);
  setText("arcadezcr/tutorial", "you    beat    the   top    score");
  screen.setChildIndex(&at("arcadezcr/tutorial"), screen.numChildren() - 1);
  shot("arcade_timeup.png");
}

}  // namespace
