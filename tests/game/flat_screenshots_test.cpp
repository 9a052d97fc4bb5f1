// Pictures of the flat for people to look at: every room with its guests
// standing where the new game puts them, Ruro and Zevavavi at an arrival
// point, and a sheet of every character's frames. Writes PNGs only when
// HC_SCREENSHOT_DIR names a folder:
//   HC_SCREENSHOT_DIR=/tmp/flat ./tests/test_game --gtest_filter='FlatScreenshots.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "assets/flat/FlatLayout.h"
#include "content/EmbeddedContent.h"
#include "game/FlatFixture.h"
#include "platform/Stage.h"
#include "platform/cairo/CairoPainter.h"

using flat_test::flatLibrary;

namespace {

// Draws rooms and characters straight from the flat's asset library, without running a game. The
// room test joins a fixed table of guests with the story guests read from the embedded XML, picks
// those whose room name matches, turns each action code into a frame number, and stacks the clips
// by depth on the one visible background. Each room yields two PNGs, one framed as a 640 by 480
// view and one of the full visible area. The character sheet uses the same clip builder but lays
// the frames out in a grid. Both tests skip when no output folder is set.
struct Placed {
  std::string symbol;
  double x, z;
  std::string action;
};

// Turns an action code into the frame the guest clip is stopped on. Different codes may share a
// frame, as "drnkf" and "lift" do at 16, and a code missing from the table falls back to frame 1
// instead of failing.
int guestFrameOf(const std::string& a) {
  static const std::map<std::string, int> first = {
      {"sf", 1},    {"ssl", 2},     {"sdl", 3},     {"sb", 5},    {"ssr", 6},    {"sdr", 7},
      {"stf", 8},   {"stdl", 9},    {"stsl", 10},   {"stsr", 11}, {"stdr", 12},  {"drnkf", 16},
      {"lift", 16}, {"drnkdl", 24}, {"drnkdr", 32}, {"dncf", 39}, {"dncdl", 48}, {"dncdr", 57}};
  auto it = first.find(a);
  return it == first.end() ? 1 : it->second;
}

// Player clips number their frames differently from guests: "ssr" is 10 here but 6 for a guest, so
// the two lookups can't be swapped. The four codes are the ones the arrival table uses.
int playerFrameOf(const std::string& a) {
  static const std::map<std::string, int> first = {{"sf", 1}, {"ssr", 10}, {"ssl", 19}, {"sb", 46}};
  auto it = first.find(a);
  return it == first.end() ? 1 : it->second;
}

// A list of pairs, not a map, because one room holds many guests and the same symbol may stand in
// it several times, as NPCGeneric02MC does in Room1.
std::vector<std::pair<std::string, Placed>> roster() {
  return {
      {"Room1", {"NPCGeneric04MC", 500, 450, "dncdr"}},
      {"Room1", {"NPCGeneric01MC", 600, 450, "dncdl"}},
      {"Room1", {"NPCGeneric02MC", 750, 300, "dncdr"}},
      {"Room1", {"NPCGeneric03MC", 275, 250, "drnkdr"}},
      {"Room1", {"NPCGeneric02MC", 335, 250, "drnkf"}},
      {"Room1", {"NPCGeneric02MC", 215, 530, "drnkdl"}},
      {"HallwayRoom1", {"NPCGeneric04MC", 430, 348, "stf"}},
      {"HallwayRoom1", {"NPCGeneric02MC", 320, 440, "ssr"}},
      {"HallwayRoom1", {"NPCGeneric01MC", 600, 348, "stf"}},
      {"HallwayRoom2", {"NPCGeneric01MC", 230, 285, "ssl"}},
      {"HallwayRoom2", {"NPCGeneric02MC", 260, 285, "ssl"}},
      {"HallwayRoom2", {"NPCGeneric03MC", 290, 285, "ssl"}},
      {"HallwayRoom2", {"NPCGeneric02MC", 630, 349, "drnkdr"}},
      {"HallwayRoom2", {"NPCGeneric01MC", 180, 580, "sf"}},
      {"HallwayRoom2", {"NPCGeneric04MC", 220, 580, "sdl"}},
      {"HallwayRoom2", {"NPCGeneric01MC", 680, 360, "sb"}},
      {"Kitchen", {"NPCGeneric02MC", 320, 560, "drnkf"}},
      {"Kitchen", {"NPCGeneric04MC", 380, 560, "drnkdl"}},
      {"Kitchen", {"NPCGeneric03MC", 260, 560, "drnkdr"}},
      {"Kitchen", {"NPCGeneric03MC", 270, 335, "ssr"}},
      {"Kitchen", {"NPCGeneric01MC", 750, 265, "dncdr"}},
      {"Kitchen", {"NPCGeneric04MC", 800, 280, "stsl"}},
      {"GuestRoom1", {"NPCGeneric01MC", 580, 420, "drnkdr"}},
      {"GuestRoom1", {"NPCGeneric02MC", 640, 420, "ssl"}},
      {"GuestRoom2", {"NPCGeneric04MC", 640, 520, "drnkdl"}},
      {"GuestRoom2", {"NPCGeneric03MC", 510, 520, "drnkdr"}},
      {"GameRoom", {"NPCGeneric01MC", 530, 355, "sf"}},
      {"GameRoom", {"NPCGeneric02MC", 610, 450, "ssl"}},
      {"MasterBedroom", {"NPCGeneric01MC", 530, 260, "sb"}},
      {"MasterBedroom", {"NPCGeneric02MC", 430, 250, "ssr"}},
  };
}

// The story's guests in their first states.
std::vector<std::pair<std::string, Placed>> puzzleGuests() {
  std::vector<std::pair<std::string, Placed>> out;
  pugi::xml_document doc;
  std::string_view text = hc::content::storyEntitiesText();
  // Text that does not parse gives an empty list, so the rooms are then drawn with the fixed
  // roster alone.
  if (!doc.load_buffer(text.data(), text.size())) return out;
  for (pugi::xml_node e : doc.child("StoryEntities").children("StoryEntity")) {
    if (std::string(e.child_value("NPCType")) != "Puzzle") continue;
    // child() returns the first State element, which is what makes this the guest's opening room,
    // position and pose.
    pugi::xml_node st = e.child("State");
    std::string sub = e.child_value("NPCSubType");
    // Eight characters keep "Puzzle" and its two digits and drop whatever follows, so a subtype
    // starting "Puzzle07" becomes NPCPuzzle07MC.
    std::string symbol = "NPC" + sub.substr(0, 8) + "MC";
    double x = 0, y = 0, z = 0;
    // The height is read only to get past it to z. Coordinates that can't be read stay at 0.
    std::sscanf(st.child_value("Position"), "%lf,%lf,%lf", &x, &y, &z);
    out.push_back({st.child_value("Room"), {symbol, x, z, st.child_value("NPCAnimation")}});
  }
  return out;
}

// Builds a stopped clip with its shadow as a child, so moving the clip later carries the shadow
// along. Depth z becomes the screen y less 25, and shadowY is measured from the clip's own origin:
// callers pass 40 for the two player characters and 30 for guests.
std::shared_ptr<hc::MovieClip> character(const std::string& symbol, int frame, double x, double z,
                                         double shadowY) {
  auto clip = flatLibrary().library.createClip(symbol);
  clip->gotoAndStop(frame);
  clip->x = x;
  clip->y = z - 25;
  auto shadow = flatLibrary().library.createClip("CharShadowSceneClip");
  shadow->y = shadowY;
  clip->addChild(shadow);
  return clip;
}

// Null when the variable is unset, so each test checks it before building a path from it.
const char* shotsDir() {
  return std::getenv("HC_SCREENSHOT_DIR");
}

struct Arrival {
  std::string room;
  double x, z;
  std::string code;
};

}  // namespace

TEST(FlatScreenshots, EveryRoomWithItsGuests) {
  if (!shotsDir()) GTEST_SKIP() << "set HC_SCREENSHOT_DIR to a folder to get the pictures";
  std::filesystem::create_directories(shotsDir());
  const std::vector<Arrival> where = {
      {"Hallway", 280, 375, "sf"},        {"Room1", 521, 582, "sb"},
      {"HallwayRoom1", 262, 384, "ssr"},  {"GuestRoom1", 626, 493, "sb"},
      {"GuestRoom2", 383, 493, "sb"},     {"GuestRoom3", 521, 493, "sb"},
      {"MasterBedroom", 310, 543, "ssr"}, {"MasterBath", 358, 383, "ssr"},
      {"HallwayRoom2", 848, 408, "ssl"},  {"GameRoom", 665, 325, "ssl"},
      {"HalfBath", 620, 460, "ssl"},      {"Kitchen", 521, 587, "sb"}};
  auto guests = roster();
  auto story = puzzleGuests();
  guests.insert(guests.end(), story.begin(), story.end());
  for (const Arrival& a : where) {
    const auto* room = hc::assets::flat::room(a.room);
    ASSERT_TRUE(room);
    auto map = flatLibrary().gamemap();
    // The map holds the backgrounds of other rooms too. Only this room's stays visible, and it
    // moves to index 0 so that everyone added from index 1 upward is drawn over it.
    for (const auto& c : map->children()) c->visible = c->name == room->bg;
    map->setChildIndex(map->getChildByName(room->bg), 0);
    std::vector<std::pair<double, std::shared_ptr<hc::MovieClip>>> people;
    for (const auto& [r, g] : guests)
      if (r == a.room)
        people.push_back({g.z, character(g.symbol, guestFrameOf(g.action), g.x, g.z, 30)});
    int pf = playerFrameOf(a.code);
    double rx = a.x, rz = a.z;
    // Zevavavi stands 50 units behind the player, opposite to the way the player faces. Arriving
    // in Room1 at 521, 582 with "sb" puts her at 521, 632; arriving with "ssr" puts her 50 to the
    // left at the same depth.
    double zx = a.x, zz = a.z;
    if (a.code == "sf") zz -= 50;
    if (a.code == "sb") zz += 50;
    if (a.code == "ssr") zx -= 50;
    if (a.code == "ssl") zx += 50;
    people.push_back({rz, character("MainCharacterMC", pf, rx, rz, 40)});
    people.push_back({zz, character("ZevavaviMC", pf, zx, zz, 40)});
    // Smaller z is drawn first, so nearer people cover those behind. The sort must be stable for
    // sideways arrivals, where both players share one z: the player was pushed first and so stays
    // beneath Zevavavi.
    std::stable_sort(people.begin(), people.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    int at = 1;
    for (auto& [z, clip] : people) map->addChildAt(clip, at++);
    // The camera as the game sets it, and the whole room beside it.
    hc::Rect v = room->visible;
    // Centres the player in the view, then stops at the edges of the visible area. For Room1, x
    // starts as 320 - 521 = -201 and y as 240 - (582 - 25) = -317 before clamping. std::clamp
    // needs its low bound no greater than its high one, so a visible area must be at least 640 by
    // 480.
    map->x = std::clamp(320 - rx, -(v.right() - 640), -v.x);
    map->y = std::clamp(240 - (rz - 25), -(v.bottom() - 480), -v.y);
    hc::CairoCanvas canvas;
    hc::renderObject(canvas.painter(), *map, 1.0);
    EXPECT_TRUE(canvas.writePng(std::string(shotsDir()) + "/room_" + std::string(a.room) + ".png"));
    // Shifts the area's top left corner to the canvas origin; the canvas has the area's own size,
    // so no clamping is needed.
    map->x = -v.x;
    map->y = -v.y;
    hc::CairoCanvas whole(int(v.width), int(v.height));
    hc::renderObject(whole.painter(), *map, 1.0);
    EXPECT_TRUE(whole.writePng(std::string(shotsDir()) + "/whole_" + std::string(a.room) + ".png"));
  }
}

TEST(FlatScreenshots, CharacterSheet) {
  if (!shotsDir()) GTEST_SKIP() << "set HC_SCREENSHOT_DIR to a folder to get the pictures";
  std::filesystem::create_directories(shotsDir());
  // One row per character, a column per frame shown.
  const std::vector<int> playerFrames = {1,  3,  5,  10, 12, 14, 19, 30, 40,
                                         46, 49, 58, 67, 75, 77, 84, 92, 100};
  // Twenty entries, the longest row, which the canvas width of 20 cells relies on. A longer list
  // would run off the right edge.
  const std::vector<int> guestFrames = {1,  2,  3,  5,  6,  7,  8,  10, 16, 24,
                                        32, 39, 48, 66, 73, 79, 84, 88, 92, 96};
  std::vector<std::string> symbols = {"MainCharacterMC", "ZevavaviMC"};
  for (int i = 1; i <= 4; ++i) symbols.push_back("NPCGeneric0" + std::to_string(i) + "MC");
  for (int i = 1; i <= 17; ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "NPCPuzzle%02dMC", i);
    symbols.push_back(n);
  }
  // The 23 symbols fill five sheets. The first four hold five rows and are 770 pixels high; the
  // last holds three and is 470.
  const int cell = 70, rowH = 150, rowsPerSheet = 5;
  for (size_t first = 0; first < symbols.size(); first += rowsPerSheet) {
    size_t last = std::min(symbols.size(), first + rowsPerSheet);
    hc::CairoCanvas canvas(cell * 20 + 20, rowH * int(last - first) + 20);
    canvas.painter().clear(hc::Color::hex(0xd8cfc0));
    for (size_t r = first; r < last; ++r) {
      // Relies on the two player characters being the first entries in symbols.
      bool player = r < 2;
      const auto& frames = player ? playerFrames : guestFrames;
      for (size_t c = 0; c < frames.size(); ++c) {
        auto clip = character(symbols[r], frames[c], 45.0 + cell * c, 0, player ? 40 : 30);
        // Replaces the height character() worked out from z, since rows here are spaced by
        // position on the sheet: 100, 250, 400 and so on, starting again on each sheet.
        clip->y = 100.0 + rowH * (r - first);
        hc::renderObject(canvas.painter(), *clip, 1.0);
      }
    }
    EXPECT_TRUE(canvas.writePng(std::string(shotsDir()) + "/characters" +
                                std::to_string(first / rowsPerSheet + 1) + ".png"));
  }
}
