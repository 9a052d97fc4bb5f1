// The flat's library: names, frame counts and registration that the game
// code relies on, and the rule that nothing in the room map but the rooms'
// own backgrounds and the characters ever draws.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/FlatFixture.h"
#include "platform/RecordingPainter.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/cairo/CairoPainter.h"

using flat_test::flatLibrary;
using hc::DisplayObject;
using hc::MovieClip;
using hc::Rect;

namespace {

const std::vector<std::string> kBackgrounds = {
    "hallway_bg",    "room1_bg",      "hallwayroom1_bg", "hallwayroom2_bg",
    "guestroom1_bg", "guestroom2_bg", "guestroom3_bg",   "masterbedroom_bg",
    "masterbath_bg", "gameroom_bg",   "halfbath_bg",     "kitchen_bg"};

const std::vector<std::string> kCollisionMaps = {
    "hallway_collis_map",      "room1_collis_map",         "hallwayroom1_collis_map",
    "hallwayroom2_collis_map", "guestroom1_collis_map",    "guestroom2_collis_map",
    "guestroom3_collis_map",   "masterbedroom_collis_map", "masterbath_collis_map",
    "gameroom_collis_map",     "halfbath_collis_map",      "kitchen_collis_map"};

const std::vector<std::string> kTeleports = {
    "hallway_teleport01",      "room1_teleport01",        "room1_teleport02",
    "room1_teleport03",        "room1_teleport04",        "hallwayroom1_teleport01",
    "hallwayroom1_teleport02", "hallwayroom1_teleport03", "hallwayroom1_teleport04",
    "hallwayroom2_teleport01", "hallwayroom2_teleport02", "hallwayroom2_teleport03",
    "hallwayroom2_teleport04", "guestroom1_teleport01",   "guestroom2_teleport01",
    "guestroom3_teleport01",   "masterbath_teleport01",   "gameroom_teleport01",
    "halfbath_teleport01",     "kitchen_teleport01",      "masterbedroom_teleport01",
    "masterbedroom_teleport02"};

const std::vector<std::string> kDoors = {
    "room1_kitchendoor",       "hallwayroom2_gameroomdoor",  "hallwayroom2_halfbath",
    "hallwayroom2_guestroom3", "hallway1_masterbedroomdoor", "masterbedroom_bathroomdoor"};

struct CharacterRow {
  std::string symbol;
  int minFrames;
  double groundY;  // where the soles should be, clip-local
};

std::vector<CharacterRow> characterRows() {
  std::vector<CharacterRow> rows = {{"MainCharacterMC", 105, 40}, {"ZevavaviMC", 105, 40}};
  for (int i = 1; i <= 4; ++i) rows.push_back({"NPCGeneric0" + std::to_string(i) + "MC", 98, 30});
  for (int i = 1; i <= 17; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "NPCPuzzle%02dMC", i);
    rows.push_back({name, 98, 30});
  }
  return rows;
}

// Frames each layout shows at some time (the unused gaps left out).
std::vector<int> playerFramesShown() {
  std::vector<int> f;
  for (int i = 1; i <= 104; ++i)
    if (i != 28 && i != 37 && i != 55 && i != 64) f.push_back(i);
  return f;
}
std::vector<int> guestFramesShown() {
  std::vector<int> f;
  for (int i = 1; i <= 98; ++i)
    if (i != 4 && i != 70 && i != 76) f.push_back(i);
  return f;
}

Rect boundsAt(MovieClip& clip, int frame) {
  clip.gotoAndStop(frame);
  return clip.getBounds(&clip);
}

// Counts fills and strokes that would put ink on the page.
size_t inkCalls(const DisplayObject& object) {
  hc::RecordingPainter painter;
  hc::renderObject(painter, object, 1.0);
  size_t n = 0;
  for (const auto& c : painter.calls())
    if ((c.op == hc::RecordingPainter::Op::Fill || c.op == hc::RecordingPainter::Op::Stroke) &&
        c.color.a > 0)
      ++n;
  return n;
}

}  // namespace

TEST(FlatLibrary, RoomMapHoldsEveryNamedInstance) {
  auto map = flatLibrary().gamemap();
  ASSERT_TRUE(map);
  std::vector<std::string> names = kBackgrounds;
  names.insert(names.end(), kTeleports.begin(), kTeleports.end());
  names.insert(names.end(), kDoors.begin(), kDoors.end());
  names.push_back("masterbath_glass1");
  for (const std::string& n : names) EXPECT_NE(map->getChildByName(n), nullptr) << n;
  // Instance names are unique among the map's direct children.
  std::set<std::string> seen;
  for (const auto& c : map->children())
    if (!c->name.empty()) EXPECT_TRUE(seen.insert(c->name).second) << c->name;
  // The backgrounds come first, so the room change can bring one to index 0.
  std::set<std::string> bottom;
  for (size_t i = 0; i < kBackgrounds.size(); ++i)
    bottom.insert(map->getChildAt(static_cast<int>(i))->name);
  EXPECT_EQ(bottom, std::set<std::string>(kBackgrounds.begin(), kBackgrounds.end()));
}

TEST(FlatLibrary, GlassStandsTwiceAndTheBlockadeStartsAwayFromOrigin) {
  auto map = flatLibrary().gamemap();
  auto* bath = dynamic_cast<hc::DisplayObjectContainer*>(map->getChildByName("masterbath_bg"));
  ASSERT_TRUE(bath);
  auto* glassArt = bath->getChildByName("masterbath_glass1");
  auto* glassAnchor = map->getChildByName("masterbath_glass1");
  ASSERT_TRUE(glassArt && glassAnchor);
  EXPECT_NE(dynamic_cast<MovieClip*>(glassArt), nullptr);
  // Same place, so the menu's anchor is where the drawn glass is.
  EXPECT_NEAR(glassArt->x, glassAnchor->x, 1);
  EXPECT_NEAR(glassArt->y, glassAnchor->y, 1);

  auto kitchen = flatLibrary().collision("kitchen_collis_map");
  ASSERT_TRUE(kitchen);
  auto* blockade = kitchen->getChildByName("kitchen_blockade");
  ASSERT_TRUE(blockade);
  EXPECT_FALSE(blockade->x == 0 && blockade->y == 0);
}

TEST(FlatLibrary, CollisionClipsExistAndAreNeverDrawn) {
  for (const std::string& n : kCollisionMaps) {
    auto clip = flatLibrary().collision(n);
    ASSERT_TRUE(clip) << n;
    EXPECT_EQ(clip->className(), n + "MC");
    EXPECT_EQ(inkCalls(*clip), 0u) << n;
    // Not drawn, but the shapes answer hit tests.
    Rect b = clip->getBounds(nullptr);
    EXPECT_GT(b.width, 600) << n;
  }
}

// Everything in the room map except the backgrounds stays in every room and
// is drawn above the characters, so it must put no ink on the screen.
TEST(FlatLibrary, PropsOfTheRoomMapDrawNothing) {
  auto map = flatLibrary().gamemap();
  std::set<std::string> bgs(kBackgrounds.begin(), kBackgrounds.end());
  for (const auto& c : map->children()) {
    if (bgs.count(c->name)) continue;
    EXPECT_EQ(inkCalls(*c), 0u) << c->name;
    // Shown by a story step it must still draw nothing.
    c->visible = true;
    if (!c->name.empty() && c->name.find("teleport") == std::string::npos)
      EXPECT_EQ(inkCalls(*c), 0u) << c->name << " when shown";
  }
  // And every background draws something.
  for (const std::string& n : kBackgrounds) EXPECT_GT(inkCalls(*map->getChildByName(n)), 20u) << n;
}

TEST(FlatLibrary, CharacterClipsHaveTheirFramesAndStandOnTheirFeet) {
  for (const CharacterRow& row : characterRows()) {
    SCOPED_TRACE(row.symbol);
    auto clip = flatLibrary().library.createClip(row.symbol);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->totalFrames(), row.minFrames);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    const std::vector<int> shown = row.minFrames == 105 ? playerFramesShown() : guestFramesShown();
    // On their feet (walks, drinks, dances) the head is well above the origin;
    // knocked flying they may lie flat, but stay around the registration point.
    const int upright = row.minFrames == 105 ? 72 : 63;
    for (int f : shown) {
      Rect b = boundsAt(*clip, f);
      ASSERT_GT(b.height, 20) << "frame " << f << " draws (almost) nothing";
      if (f <= upright) EXPECT_LT(b.y, -30) << "frame " << f;
      EXPECT_LT(std::abs(b.x + b.width / 2), 60) << "frame " << f;
      EXPECT_GT(b.bottom(), 0) << "frame " << f;
    }
    // Standing poses: soles at the expected line.
    for (int f : row.minFrames == 105 ? std::vector<int>{1, 10, 19, 46}
                                      : std::vector<int>{1, 2, 3, 5, 6, 7}) {
      Rect b = boundsAt(*clip, f);
      EXPECT_NEAR(b.bottom(), row.groundY, 8) << "frame " << f;
      EXPECT_GT(b.height, 70) << "frame " << f;
    }
  }
}

TEST(FlatLibrary, PlayerInvisibleFrameIsEmptyAndLabelsAreUnused) {
  auto ruro = flatLibrary().library.createClip("MainCharacterMC");
  ruro->gotoAndStop(105);
  EXPECT_EQ(inkCalls(*ruro), 0u);
  EXPECT_TRUE(ruro->symbol()->labels.empty());
  // Every walk cycle moves: no two neighbouring frames are drawn the same.
  for (int first : {2, 11, 20, 29, 38, 47, 56, 65}) {
    for (int f = first; f < first + 7; ++f) {
      Rect a = boundsAt(*ruro, f), b = boundsAt(*ruro, f + 1);
      ruro->gotoAndStop(f);
      hc::RecordingPainter pa, pb;
      hc::renderObject(pa, *ruro, 1.0);
      ruro->gotoAndStop(f + 1);
      hc::renderObject(pb, *ruro, 1.0);
      bool same = pa.calls().size() == pb.calls().size() && a.x == b.x && a.y == b.y &&
                  a.width == b.width && a.height == b.height;
      if (same)
        for (size_t i = 0; i < pa.calls().size() && same; ++i)
          same = pa.calls()[i].rect.x == pb.calls()[i].rect.x &&
                 pa.calls()[i].rect.y == pb.calls()[i].rect.y;
      EXPECT_FALSE(same) << "frames " << f << " and " << f + 1;
    }
  }
}

// The shadow's box is the player's teleport sensor.
TEST(FlatLibrary, ShadowIsAFlatBoxCentredOnItsOrigin) {
  auto shadow = flatLibrary().library.createClip("CharShadowSceneClip");
  ASSERT_TRUE(shadow);
  shadow->gotoAndStop(1);
  Rect b = shadow->getBounds(shadow.get());
  EXPECT_NEAR(b.width, 50, 4);
  EXPECT_NEAR(b.height, 14, 4);
  EXPECT_NEAR(b.x + b.width / 2, 0, 1);
  EXPECT_NEAR(b.y + b.height / 2, 0, 1);
}

// Each guest clip looks different from every other (its standing frame).
TEST(FlatLibrary, GuestsAreToldApart) {
  std::vector<std::vector<uint32_t>> colours;
  std::vector<std::string> names;
  for (const CharacterRow& row : characterRows()) {
    auto clip = flatLibrary().library.createClip(row.symbol);
    hc::RecordingPainter p;
    hc::renderObject(p, *clip, 1.0);
    std::vector<uint32_t> c;
    for (const auto& call : p.calls())
      if (call.op == hc::RecordingPainter::Op::Fill)
        c.push_back(uint32_t(call.color.r * 255) << 16 | uint32_t(call.color.g * 255) << 8 |
                    uint32_t(call.color.b * 255));
    for (size_t i = 0; i < colours.size(); ++i)
      EXPECT_NE(colours[i], c) << names[i] << " looks like " << row.symbol;
    colours.push_back(c);
    names.push_back(row.symbol);
  }
}

// Wherever the camera may put the room map, the stage shows painted room.
TEST(FlatLibrary, CameraBoundsShowOnlyPaintedBackground) {
  struct Bounds {
    std::string bg;
    double xFrom, xTo, yFrom, yTo;
  } rows[] = {
      {"hallway_bg", -210, -6, -286, -110},       {"room1_bg", -360, -13, -270, -10},
      {"hallwayroom1_bg", -375, -5, -155, -60},   {"guestroom1_bg", -230, -155, -130, -80},
      {"guestroom2_bg", -230, -155, -130, -80},   {"guestroom3_bg", -230, -155, -130, -80},
      {"masterbedroom_bg", -375, -15, -215, -25}, {"masterbath_bg", -230, -155, -130, -80},
      {"hallwayroom2_bg", -370, -10, -218, -65},  {"gameroom_bg", -230, -155, -130, -80},
      {"halfbath_bg", -235, -195, -150, -112},    {"kitchen_bg", -360, -13, -270, -10},
  };
  auto map = flatLibrary().gamemap();
  for (const Bounds& r : rows) {
    for (const auto& c : map->children()) c->visible = c->name == r.bg;
    for (double mx : {r.xFrom, r.xTo})
      for (double my : {r.yFrom, r.yTo}) {
        map->x = mx;
        map->y = my;
        hc::CairoCanvas canvas;
        hc::renderObject(canvas.painter(), *map, 1.0);
        int holes = 0;
        for (int y = 0; y < canvas.height(); y += 3)
          for (int x = 0; x < canvas.width(); x += 3)
            if ((canvas.pixel(x, y) >> 24) != 0xff) ++holes;
        EXPECT_EQ(holes, 0) << r.bg << " with the map at " << mx << ", " << my;
      }
  }
}

// The room art is drawn every frame: keep each room to a bounded number of
// painter calls, and the character frames small.
TEST(FlatLibrary, DrawingStaysCheap) {
  auto map = flatLibrary().gamemap();
  for (const std::string& n : kBackgrounds) {
    hc::RecordingPainter p;
    hc::renderObject(p, *map->getChildByName(n), 1.0);
    EXPECT_LT(p.calls().size(), 500u) << n;
  }
  for (const CharacterRow& row : characterRows()) {
    auto clip = flatLibrary().library.createClip(row.symbol);
    for (int f : {1, 16, 40, 66, 92}) {
      if (f > clip->totalFrames()) continue;
      clip->gotoAndStop(f);
      hc::RecordingPainter p;
      hc::renderObject(p, *clip, 1.0);
      EXPECT_LT(p.calls().size(), 100u) << row.symbol << " frame " << f;
    }
  }
}
