#include "game/WalkthroughBot.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <sstream>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/world/TeleportRoutes.h"

namespace walkthrough {

using com::housecrash::GameObjClass;
using hc::headless::ScriptEvent;
using hc::headless::Verb;

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kSpace = 32;
constexpr int kTapFrames = 3;         // a press held about 100 ms, as a hand does
constexpr int64_t kLineReadMs = 450;  // a line is read this long before Space
constexpr int kSettledFrames = 15;    // free this long before the next step
// Walking steps at 33 ms: 7 px a frame sideways, 5.8 up and down.
constexpr double kStepX = 7, kStepZ = 6;

// The door a door teleport waits for: until its event the clip stands at -1000.
const std::map<std::string, std::string> kDoorOfTeleport = {
    {"room1_teleport04", "room1_kitchendoor"},
    {"hallwayroom2_teleport04", "hallwayroom2_gameroomdoor"},
    {"hallwayroom2_teleport03", "hallwayroom2_halfbath"},
    {"hallwayroom2_teleport02", "hallwayroom2_guestroom3"},
    {"hallwayroom1_teleport04", "hallway1_masterbedroomdoor"},
    {"masterbedroom_teleport02", "masterbedroom_bathroomdoor"}};

struct TimedTip {
  const char* flag;
  const char* after;
  int64_t waitMs;
};
constexpr TimedTip kTips[] = {{"Tutorial1", "Intro3", 30000},
                              {"Tutorial2", "Tutorial1", 60000},
                              {"Tutorial4", "Tutorial2", 120000}};

std::string number(double v) {
  std::ostringstream s;
  s << std::lround(v);
  return s.str();
}

}  // namespace

// The room's collision clip sampled at a few pixels, in map coordinates,
// with the probes the movement makes.
class Floor {
 public:
  Floor(GameObjClass& g) {
    const hc::DisplayObject* walls = g.pActiveCollisionMap.get();
    if (!walls || !g.gamemap) throw Stuck("no collision map in " + g.pActiveLevel);
    hc::Rect b = walls->getBounds(g.gamemap.get());
    x0_ = std::floor(b.x) - 40;
    z0_ = std::floor(b.y) - 40;
    nx_ = static_cast<int>((b.width + 80) / kCell) + 1;
    nz_ = static_cast<int>((b.height + 80) / kCell) + 1;
    solid_.resize(static_cast<size_t>(nx_) * nz_);
    for (int j = 0; j < nz_; ++j)
      for (int i = 0; i < nx_; ++i) {
        hc::Point p = g.gamemap->localToGlobal({x0_ + i * kCell, z0_ + j * kCell});
        solid_[static_cast<size_t>(j) * nx_ + i] = walls->hitTestPoint(p.x, p.y, true);
      }
  }
  hc::Rect area() const { return {x0_, z0_, nx_ * kCell, nz_ * kCell}; }
  bool solid(double x, double z) const {
    const double u = (x - x0_) / kCell + 0.5, v = (z - z0_) / kCell + 0.5;
    if (u < 0 || v < 0) return true;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    if (i < 0 || j < 0 || i >= nx_ || j >= nz_) return true;
    return solid_[static_cast<size_t>(j) * nx_ + i];
  }
  // Stands and can step every way from here (the movement's probes).
  bool stands(double x, double z) const {
    return !solid(x, z) && !solid(x + 36, z) && !solid(x - 22, z) && !solid(x - 5, z + 25) &&
           !solid(x, z + 25) && !solid(x + 5, z + 25) && !solid(x - 5, z - 11) &&
           !solid(x, z - 11) && !solid(x + 5, z - 11);
  }
  // The movement's own probe for one step from here.
  bool steps(double x, double z, int key) const {
    switch (key) {
      case kRight:
        return !solid(x + 25 + kStepX, z);
      case kLeft:
        return !solid(x - 25 + kStepX, z);
      case kDown:
        return !solid(x - 5, z + 25) && !solid(x, z + 25) && !solid(x + 5, z + 25);
      default:
        return !solid(x - 5, z - kStepZ) && !solid(x, z - kStepZ) && !solid(x + 5, z - kStepZ);
    }
  }
  // Stands with room to spare, so a walk a step longer or shorter still fits.
  bool safe(double x, double z, double margin) const {
    return stands(x, z) && stands(x - margin, z) && stands(x + margin, z) &&
           stands(x, z - margin) && stands(x, z + margin);
  }

 private:
  static constexpr double kCell = 3;
  double x0_, z0_;
  int nx_, nz_;
  std::vector<bool> solid_;
};

namespace {

hc::Rect shadowAt(double x, double z) {
  return {x - 25, z + 8, 50, 14};
}

hc::Rect grown(hc::Rect r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

struct Segment {
  int key;
  double to;  // X for left and right, Z for up and down
};

}  // namespace

Bot::Bot(hc::headless::HeadlessGame& game, std::ostream& script) : game_(game), script_(script) {}

GameObjClass& Bot::g() const {
  return game_.main->game();
}

void Bot::comment(const std::string& text) {
  script_ << "# " << text << "\n";
}

void Bot::schedule(int frame, ScriptEvent e, std::string text) {
  e.frame = frame;
  planned_.push_back({frame, std::move(e), std::move(text)});
}

void Bot::keyAt(int frame, int code, bool down) {
  ScriptEvent e;
  e.verb = down ? Verb::KeyDown : Verb::KeyUp;
  e.keyCode = code;
  schedule(frame, e, std::string(down ? "key-down " : "key-up ") + std::to_string(code));
}

void Bot::step() {
  const int f = frame() + 1;
  std::stable_sort(planned_.begin(), planned_.end(),
                   [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
  size_t n = 0;
  for (; n < planned_.size() && planned_[n].frame <= f; ++n) {
    std::string error;
    if (!hc::headless::deliver(game_, planned_[n].event, "walkthrough", error)) throw Stuck(error);
    script_ << f << " " << planned_[n].text << "\n";
  }
  planned_.erase(planned_.begin(), planned_.begin() + static_cast<ptrdiff_t>(n));
  game_.runFrame();
}

void Bot::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    closeLines();
    step();
  }
}

void Bot::waitUntil(const std::function<bool()>& done, const std::string& what, int64_t limitMs) {
  const int64_t until = game_.clock.nowMs() + limitMs;
  while (!done()) {
    if (game_.clock.nowMs() > until)
      throw Stuck("frame " + std::to_string(frame()) + ": waited in vain for " + what + " (room " +
                  g().pActiveLevel + ", event " + std::to_string(g().pEventID) + ")");
    closeLines();
    step();
  }
}

void Bot::tapKey(int code) {
  lateMs_ = 0;  // what the game does next starts from this press
  keyAt(frame() + 1, code, true);
  keyAt(frame() + 1 + kTapFrames, code, false);
}

void Bot::pressPath(const std::string& path) {
  lateMs_ = 0;
  if (!game_.find(path)) throw Stuck("no clip " + path + " to press");
  ScriptEvent e;
  e.path = path;
  e.verb = Verb::Over;
  schedule(frame() + 1, e, "over " + path);
  e.verb = Verb::Press;
  schedule(frame() + 1, e, "press " + path);
  // Released where it was pressed: the clip may be gone by then.
  hc::Point at;
  game_.centreOf(path, at);
  ScriptEvent up;
  up.verb = Verb::PointerUp;
  up.x = std::round(at.x);
  up.y = std::round(at.y);
  schedule(frame() + 1 + kTapFrames, up, "pointer-up " + number(at.x) + " " + number(at.y));
}

void Bot::pressPoint(double x, double y) {
  lateMs_ = 0;
  ScriptEvent e;
  e.x = std::round(x);
  e.y = std::round(y);
  const std::string at = number(x) + " " + number(y);
  e.verb = Verb::PointerDown;
  schedule(frame() + 1, e, "pointer-down " + at);
  e.verb = Verb::PointerUp;
  schedule(frame() + 1 + kTapFrames, e, "pointer-up " + at);
}

// Space for a line once it has been on screen a moment: it skips the typing,
// then closes the line. Typing goes a letter a frame at most, so a line typed
// out by itself is read on long enough for slower frames to finish it too;
// lines that close by themselves only have their typing skipped. Over the
// open inventory, and over a grid waiting for a box, Space would confirm.
void Bot::closeLines() {
  GameObjClass& g = this->g();
  const int64_t now = game_.clock.nowMs();
  if (g.UIChatBubbleState != chatState_) {
    if (g.UIChatBubbleState == "3") typingSince_ = now;
    if (g.UIChatBubbleState == "4") typedBySpace_ = now - lastSpace_ < 100;
    if (g.UIChatBubbleState == "4") typedIn_ = now - typingSince_;
    // A line that types out and closes by itself ends later on slower
    // frames: what follows waits that much longer.
    if (g.UIChatBubbleState == "4" && !typedBySpace_ && !g.UIChatBubbleList.empty() &&
        g.UIChatBubbleList.front().AutoClose)
      lateMs_ += typedIn_ * 6 / 10 + 50;
    chatState_ = g.UIChatBubbleState;
    chatSince_ = now;
  }
  // Each phase of an event takes a frame or two to hand over to the next:
  // longer on slower frames.
  if (g.pEventActive && (g.pEventID != phaseEvent_ || g.pEventPhasePointer != phase_)) {
    phaseEvent_ = g.pEventID;
    phase_ = g.pEventPhasePointer;
    lateMs_ += 40;
  }
  if (g.UIChatBubbleList.empty()) return;
  if (g.pInventoryState == "3" || g.pSearchGridState == "2") return;
  if (now - chatSince_ < kLineReadMs + lateMs_ || now - lastSpace_ < kLineReadMs) return;
  for (const Planned& p : planned_)
    if (p.event.keyCode == kSpace) return;
  const bool autoClose = g.UIChatBubbleList.front().AutoClose;
  if (chatState_ == "4") {
    if (autoClose) return;
    if (!typedBySpace_ && now - chatSince_ < typedIn_ * 7 / 10 + 300) return;
  } else if (chatState_ != "3") {
    return;
  }
  tapKey(kSpace);
  lastSpace_ = now;
}

int Bot::lateFrames() const {
  return static_cast<int>(lateMs_ / 33);
}

bool Bot::idle() const {
  GameObjClass& g = this->g();
  const std::string& menu = g.pOptionsMenuState;
  return g.gGame_Status == "GameMap" && g.pFrontend_Status == "GameMap" && !g.pEventActive &&
         g.UIChatBubbleList.empty() && g.UIChatBubbleState == "1" && !g.pLock_UserInput &&
         !g.pOptionsMenuLocked && g.pSearchGridState.empty() && g.pInventoryState.empty() &&
         g.pZevavavisHelpState == "1" && (menu == "1" || menu == "4" || menu.empty());
}

bool Bot::endingReached() const {
  const std::string& s = g().pFrontend_Status;
  return s == "FadeOutToCredits" || s == "InitCredits" || s == "FadeInCredits" || s == "Credits";
}

bool Bot::tipDue(int64_t withinMs) const {
  const nlohmann::json& steps = g().pTutorialValueList;
  if (!steps.is_object() || !steps.contains("Delay")) return false;
  const int64_t stamp = steps["Delay"].get<int64_t>();
  for (const TimedTip& tip : kTips)
    if (!steps.contains(tip.flag) && steps.contains(tip.after))
      return game_.clock.nowMs() + withinMs > stamp + tip.waitMs;
  return false;
}

void Bot::settle() {
  if (endingReached()) {
    waitUntil([this] { return g().pFrontend_Status == "Credits"; }, "the credits", 120000);
    wait(60);
    return;
  }
  int calm = 0;
  const int64_t until = game_.clock.nowMs() + 600000;
  while (calm < kSettledFrames) {
    if (game_.clock.nowMs() > until)
      throw Stuck("frame " + std::to_string(frame()) + ": the game never came to rest (event " +
                  std::to_string(g().pEventID) + ")");
    closeLines();
    step();
    if (endingReached()) return settle();
    calm = idle() && planned_.empty() ? calm + 1 : 0;
    if (calm == kSettledFrames) calm -= lateFrames(), lateMs_ = 0;
  }
  // A tip about to come is taken here, standing, rather than over the next step.
  if (tipDue(3000)) {
    waitUntil([this] { return g().pEventActive; }, "a timed tip", 6000);
    settle();
  }
}

// ----- Walking -------------------------------------------------------------------------------

// Sampled again only when the room's collision pieces moved (the kitchen cart).
const Floor& Bot::floorOf(GameObjClass& g) {
  std::string key = g.pActiveLevel;
  if (const auto* walls = g.pActiveCollisionMap ? g.pActiveCollisionMap->asContainer() : nullptr)
    for (const auto& piece : walls->children())
      key += " " + number(piece->x) + "," + number(piece->y);
  auto& kept = floors_[g.pActiveLevel];
  if (!kept.second || kept.first != key) kept = {key, std::make_shared<Floor>(g)};
  return *kept.second;
}

void Bot::walkToRoom(const std::string& room) {
  GameObjClass& g = this->g();
  for (int hops = 0; g.pActiveLevel != room; ++hops) {
    if (hops > 12) throw Stuck("no way into " + room);
    // Fewest rooms first, through open doors only.
    std::map<std::string, const com::housecrash::world::TeleportRoute*> via;
    std::deque<std::string> queue{g.pActiveLevel};
    via[g.pActiveLevel] = nullptr;
    while (!queue.empty() && !via.count(room)) {
      std::string at = queue.front();
      queue.pop_front();
      for (const auto& r : com::housecrash::world::TeleportRoutes()) {
        if (r.room != at || via.count(std::string(r.nextRoom))) continue;
        if (auto door = kDoorOfTeleport.find(std::string(r.clip)); door != kDoorOfTeleport.end()) {
          hc::DisplayObject* clip = g.gamemap->getChildByName(door->second);
          if (clip && clip->x > -500) continue;
        }
        via[std::string(r.nextRoom)] = &r;
        queue.emplace_back(r.nextRoom);
      }
    }
    if (!via.count(room)) throw Stuck("no open way from " + g.pActiveLevel + " to " + room);
    const com::housecrash::world::TeleportRoute* first = via[room];
    while (std::string(first->room) != g.pActiveLevel) first = via[std::string(first->room)];
    const std::string clip(first->clip);
    hc::DisplayObject* teleport = g.gamemap->getChildByName(clip);
    if (!teleport) throw Stuck("no teleport " + clip);
    const hc::Rect area = teleport->getBounds(g.gamemap.get());
    const std::string next(first->nextRoom);
    passBy_.clear();
    const bool through = walkPath(
        g.pActiveLevel,
        [area](double x, double z) {
          // Well into it, not along its edge.
          hc::Rect inner = grown(area, -12);
          return shadowAt(x, z).intersects(inner.width > 0 && inner.height > 0 ? inner : area)
                     ? 0.0
                     : -1.0;
        },
        clip, "the way to " + next);
    if (!through) continue;  // stopped on the way: plan again from here
    waitUntil([&] { return g.pActiveLevel == next && g.gGame_Status == "GameMap"; },
              "entering " + next, 10000);
    settle();
  }
}

namespace {

struct Target {
  std::string room;
  hc::Point at;  // the clip the menu measures from, in the map
  bool guest = false;
};

Target findTarget(GameObjClass& g, int entity) {
  for (com::housecrash::NPC* guest : g.pNPC_Registry_List)
    if (guest->pEntityID == entity && guest->pCharacter_MC)
      return {guest->pRoom, {guest->pCharacter_MC->x, guest->pCharacter_MC->y}, true};
  for (const auto& [room, objects] : g.pRoomObject_RegistryList)
    for (const auto& [key, entry] : objects)
      if (entry.EntityID == entity && !entry.SceneClipName.empty())
        if (hc::DisplayObject* clip = g.gamemap->getChildByName(entry.SceneClipName))
          return {room, {clip->x, clip->y}, false};
  throw Stuck("no entity " + std::to_string(entity) + " to walk to");
}

}  // namespace

void Bot::walkTo(int entity) {
  GameObjClass& g = this->g();
  for (int tries = 0;; ++tries) {
    if (tries > 4) throw Stuck("cannot reach entity " + std::to_string(entity));
    Target t = findTarget(g, entity);
    walkToRoom(t.room);
    t = findTarget(g, entity);
    // Already open on it, and well inside its reach (a slower frame may have
    // left him a step further away): no walk.
    const double comfortable = t.guest ? 55 : 38;
    const auto* clip = g.pActiveCharacterClassRef->pCharacter_MC.get();
    if (g.pOptionsMenuState == "4" && g.pOptionsEntityID == entity && clip &&
        std::hypot(clip->x - t.at.x, clip->y - t.at.y) < comfortable) {
      waitForMenu(entity);
      return;
    }
    // The others in the room and the reach in which the menu offers them.
    std::vector<std::pair<hc::Point, double>> others;
    for (com::housecrash::NPC* guest : g.pNPC_Registry_List)
      if (guest->pEntityID != entity && guest->pRoom == g.pActiveLevel &&
          guest->pMode == "Active" && guest->pCharacter_MC)
        others.push_back({{guest->pCharacter_MC->x, guest->pCharacter_MC->y}, 75});
    if (auto room = g.pRoomObject_RegistryList.find(g.pActiveLevel);
        room != g.pRoomObject_RegistryList.end())
      for (const auto& [key, entry] : room->second)
        if (entry.EntityID != entity && !entry.SceneClipName.empty())
          if (hc::DisplayObject* clip = g.gamemap->getChildByName(entry.SceneClipName))
            others.push_back({{clip->x, clip->y}, 50});
    // A menu open on something else near the spot stays open until he is
    // 75 px from it: first a few steps away.
    if (g.pOptionsEntityID != entity && !g.pOptionsMenuState.empty() &&
        g.pOptionsMenuState != "1" &&
        std::hypot(g.pOptionsNPCPoint.x - t.at.x, g.pOptionsNPCPoint.y - t.at.y) < 150) {
      const hc::Point open = g.pOptionsNPCPoint;
      walkPath(
          g.pActiveLevel,
          [open](double x, double z) {
            return std::hypot(x - open.x, z - 25 - open.y) > 95 ? 0 : -1.0;
          },
          "", "away from " + std::to_string(g.pOptionsEntityID));
      waitUntil([&] { return g.pOptionsMenuState == "1" || g.pOptionsEntityID == entity; },
                "the menu to close", 5000);
    }
    const hc::Point at = t.at;
    passBy_.clear();
    for (const auto& [p, r] : others) passBy_.push_back({p, r});
    // Best out of the 75 px in which any menu opened on the way stays open,
    // with room to spare; where the floor does not allow it, as far out as
    // it does, and never in or near the reach in which the menu offers
    // another: other frame times end a walk a step or two off.
    auto goal = [&](double x, double z) {
      const double cy = z - 25;  // the clip stands 25 px above the feet
      const double d = std::hypot(x - at.x, cy - at.y);
      if (d >= comfortable) return -1.0;
      double bad = t.guest ? std::max(0.0, d - 30) : d;
      for (const auto& [p, offer] : others) {
        const double from = std::hypot(x - p.x, cy - p.y);
        if (from < offer + 12) return -1.0;
        bad += 3 * std::max(0.0, 90 - from);
      }
      return bad;
    };
    if (!walkPath(g.pActiveLevel, goal, "", "entity " + std::to_string(entity))) continue;
    waitForMenu(entity);
    return;
  }
}

void Bot::waitForMenu(int entity) {
  GameObjClass& g = this->g();
  // Open a moment before a key is pressed: a slower frame opens it later.
  int open = 0;
  waitUntil(
      [&] {
        const bool ready = idle() && g.pOptionsMenuState == "4" && g.pOptionsEntityID == entity &&
                           planned_.empty();
        open = ready ? open + 1 : 0;
        return open > 12 + lateFrames();
      },
      "the menu of " + std::to_string(entity), 20000);
}

// Plans on the room's floor and walks it, one held arrow per straight piece.
// With a teleport named, the last piece is held on until the room changes.
// False when something (an event) stopped the walk: the caller plans again.
bool Bot::walkPath(const std::string& room, const std::function<double(double, double)>& goal,
                   const std::string& teleport, const std::string& what) {
  GameObjClass& g = this->g();
  const Floor& floor = floorOf(g);
  auto* player = g.pActiveCharacterClassRef;
  const double x0 = player->pWorldX, z0 = player->pWorldZ;
  std::vector<std::pair<const hc::DisplayObject*, hc::Rect>> teleports;
  for (const auto& ref : g.pActiveTeleportList)
    if (const hc::DisplayObject* t = ref.get(); t && t->name != teleport)
      teleports.push_back({t, t->getBounds(g.gamemap.get())});

  // Dijkstra over grid points and headings: a turn costs as much as many
  // steps. Each held key ends on a frame of its own at other frame times, so
  // fewer, longer pieces drift less from the planned spot.
  // Grid points over the room's floor, counted from where he stands.
  const hc::Rect area = floor.area();
  const int iMin = static_cast<int>(std::floor((area.x - x0) / kStepX));
  const int jMin = static_cast<int>(std::floor((area.y - z0) / kStepZ));
  const int iMax = static_cast<int>(std::ceil((area.right() - x0) / kStepX));
  const int jMax = static_cast<int>(std::ceil((area.bottom() - z0) / kStepZ));
  const int kW = iMax - iMin + 1, kH = jMax - jMin + 1;
  auto index = [&](int i, int j, int d) { return ((j - jMin) * kW + (i - iMin)) * 4 + d; };
  const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  const int keys[4] = {kRight, kLeft, kUp, kDown};
  std::vector<int> found;
  // Wide of walls and of the teleports not taken; narrower where that finds no way.
  for (double margin : {10.0, 6.0, 2.0}) {
    const double wide = 8 + 2 * margin;
    std::vector<float> cost(static_cast<size_t>(kW) * kH * 4, 1e30f);
    std::vector<int> from(cost.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (int d = 0; d < 4; ++d) {
      cost[index(0, 0, d)] = 0;
      open.push({0.f, index(0, 0, d)});
    }
    auto awayFromTeleports = [&](double x, double z) {
      for (const auto& [t, r] : teleports)
        if (shadowAt(x, z).intersects(grown(r, wide))) return false;
      return true;
    };
    // The last spot may be nearer a wall than the way there.
    auto enterable = [&](double x, double z, bool isGoal) {
      return (isGoal ? floor.stands(x, z) : floor.safe(x, z, margin)) && awayFromTeleports(x, z);
    };
    // Each grid point is rated once a plan.
    const size_t cells = static_cast<size_t>(kW) * kH;
    std::vector<float> goalAt(cells, std::nanf("")), passAt(cells, -1);
    std::vector<int8_t> enterAt(cells, -1);
    auto cellOf = [&](int i, int j) { return static_cast<size_t>(j - jMin) * kW + (i - iMin); };
    auto rate = [&](int i, int j) {
      const size_t c = cellOf(i, j);
      if (std::isnan(goalAt[c])) {
        const double x = x0 + i * kStepX, z = z0 + j * kStepZ;
        goalAt[c] = static_cast<float>(goal(x, z));
        enterAt[c] = enterable(x, z, goalAt[c] >= 0);
        // Passing by others opens their menus on the way; grazing the edge
        // of their reach opens one or not with a step's difference, so that
        // costs most.
        float by = 0;
        for (const auto& [p, r] : passBy_) {
          const double from = std::hypot(x - p.x, z - 25 - p.y);
          if (std::abs(from - r) < 16)
            by = std::max(by, 20.f);
          else if (from < r)
            by = std::max(by, 3.f);
        }
        passAt[c] = by;
      }
      return c;
    };
    // The best spot, the cheapest way there among equals.
    int reached = -1;
    double best = 1e30;
    while (!open.empty()) {
      auto [c, s] = open.top();
      open.pop();
      if (c > cost[s]) continue;
      const int d = s % 4, cell = s / 4;
      const int i = cell % kW + iMin, j = cell / kW + jMin;
      const double x = x0 + i * kStepX, z = z0 + j * kStepZ;
      if (const double bad = goalAt[rate(i, j)]; bad >= 0 && bad < best - 0.5) {
        best = bad;
        reached = s;
        if (bad < 3) break;
      }
      for (int nd = 0; nd < 4; ++nd) {
        const int ni = i + dirs[nd][0], nj = j + dirs[nd][1];
        if (ni < iMin || ni > iMax || nj < jMin || nj > jMax) continue;
        const double nx = x0 + ni * kStepX, nz = z0 + nj * kStepZ;
        const size_t at = rate(ni, nj);
        // Out of a tight spot (by a wall, after an event placed him) the
        // movement's own probes are enough.
        const bool leaving = std::hypot(ni * kStepX, nj * kStepZ) < 45 &&
                             floor.steps(x, z, keys[nd]) && awayFromTeleports(nx, nz);
        if (!leaving && !enterAt[at]) continue;
        const float nc = c + 1 + passAt[at] + (nd != d ? 20.f : 0.f);
        const int ns = index(ni, nj, nd);
        if (nc < cost[ns]) {
          cost[ns] = nc;
          from[ns] = s;
          open.push({nc, ns});
        }
      }
    }
    if (reached < 0) continue;
    for (int s = reached; s >= 0; s = from[s]) found.push_back(s);
    std::reverse(found.begin(), found.end());
    break;
  }
  if (found.empty()) throw Stuck("no path in " + room + " to " + what);

  // Straight pieces: a new piece where the heading changes.
  std::vector<Segment> pieces;
  for (size_t n = 1; n < found.size(); ++n) {
    const int d = found[n] % 4, cell = found[n] / 4;
    const double to = d < 2 ? x0 + (cell % kW + iMin) * kStepX : z0 + (cell / kW + jMin) * kStepZ;
    if (!pieces.empty() && pieces.back().key == keys[d])
      pieces.back().to = to;
    else
      pieces.push_back({keys[d], to});
  }

  for (size_t n = 0; n < pieces.size(); ++n) {
    const Segment& piece = pieces[n];
    const bool last = n + 1 == pieces.size();
    const bool sideways = piece.key == kLeft || piece.key == kRight;
    const double sign = piece.key == kRight || piece.key == kDown ? 1 : -1;
    wait(lateFrames());
    lateMs_ = 0;
    keyAt(frame() + 1, piece.key, true);
    const int64_t until = game_.clock.nowMs() + 20000;
    double lastPos = std::nan("");
    int stillFor = -1;  // the first frame delivers the key
    for (;;) {
      step();
      if (g.gGame_Status != "GameMap") {
        if (teleport.empty()) throw Stuck("left " + room + " on the way to " + what);
        // Held a little past the teleport, so a slower frame still gets
        // there; the fade-out moves nobody.
        keyAt(frame() + 10, piece.key, false);
        wait(11);
        return true;
      }
      if (g.pLock_UserInput || g.pActiveLevel != room) {
        // Stopped by what he walked into (the tutorial at the door): held on
        // a little, so a walk a frame shorter still gets there.
        keyAt(frame() + 4, piece.key, false);
        wait(4);
        settle();
        return false;
      }
      const double pos = sideways ? player->pWorldX : player->pWorldZ;
      // Walked into something the plan did not see (a guest's cart on the
      // move): stop and plan again.
      stillFor = pos == lastPos ? stillFor + 1 : 0;
      lastPos = pos;
      if (stillFor >= 3) {
        keyAt(frame() + 1, piece.key, false);
        wait(2);
        if (++blocked_ > 20) throw Stuck("walking into walls on the way to " + what);
        return false;
      }
      const double left = (piece.to - pos) * sign;
      const double stepLength = sideways ? kStepX : kStepZ * 0.83;
      if (!(last && !teleport.empty()) && left < stepLength / 2) break;
      if (game_.clock.nowMs() > until) throw Stuck("walk to " + what + " took too long");
    }
    keyAt(frame() + 1, piece.key, false);
  }
  step();
  return true;
}

// ----- The menu and its panels ---------------------------------------------------------------

void Bot::menu(const std::string& token) {
  pressMenuKey(token);
  if (token == "USE" || token == "TALK" || token == "LOOK AT") settle();
}

void Bot::pressMenuKey(const std::string& token) {
  static const std::map<std::string, std::string> kClip = {
      {"LOOK AT", "options_menu_key_lookat"}, {"SEARCH", "options_menu_key_search"},
      {"USE", "options_menu_key_use"},        {"USE ITEM", "options_menu_key_useitem"},
      {"PUNCH", "options_menu_key_punch"},    {"TOSS", "options_menu_key_toss"},
      {"TALK", "options_menu_key_talk"}};
  GameObjClass& g = this->g();
  const int entity = g.pOptionsEntityID;
  if (tipDue(3000)) {
    waitUntil([&g] { return g.pEventActive; }, "a timed tip", 6000);
    settle();
    walkTo(entity);
  }
  const std::string path = "options_menu_bg/" + kClip.at(token);
  hc::DisplayObject* key = game_.find(path);
  if (!key || !key->visible || key->alpha != 1)
    throw Stuck(token + " is not offered for entity " + std::to_string(entity));
  pressPath(path);
  wait(kTapFrames + 1);
}

std::string Bot::nameOf(int entity) const {
  return g().GetEntityNameFromID(entity);
}

void Bot::use(int entity) {
  comment("USE " + nameOf(entity));
  walkTo(entity);
  menu("USE");
}

void Bot::talk(int entity) {
  comment("TALK to " + nameOf(entity));
  walkTo(entity);
  menu("TALK");
}

void Bot::give(int item, int entity) {
  GameObjClass& g = this->g();
  comment("USE ITEM " + nameOf(item) + " on " + nameOf(entity));
  walkTo(entity);
  menu("USE ITEM");
  waitUntil([&] { return g.pInventoryState == "3"; }, "the inventory");
  wait(12);
  auto it = std::find_if(g.pInventoryList.begin(), g.pInventoryList.end(),
                         [item](const auto& e) { return e.ID == item; });
  if (it == g.pInventoryList.end()) throw Stuck("item " + std::to_string(item) + " not held");
  const int n = static_cast<int>(it - g.pInventoryList.begin());
  for (int page = 1; page < n / 7 + 1; ++page) {
    pressPath("inventory/more");
    wait(12);
  }
  pressPath("inventory/slot_" + std::to_string(n % 7 + 1));
  wait(kTapFrames + 1);
  if (g.pInventoryItemID != item)
    throw Stuck("chose item " + std::to_string(g.pInventoryItemID) + " for " +
                std::to_string(item));
  settle();
}

void Bot::search(int entity, const std::vector<int>& items) {
  GameObjClass& g = this->g();
  std::string finds;
  for (int item : items) finds += (finds.empty() ? " for " : ", ") + nameOf(item);
  comment("SEARCH " + nameOf(entity) + finds);
  walkTo(entity);
  waitUntil([&] { return g.pZevavavisPatience >= 100; }, "patience for a search", 120000);
  menu("SEARCH");
  waitUntil([&] { return g.pSearchGridState == "2"; }, "the search grid");
  std::vector<int> wanted = items;
  while (!wanted.empty()) {
    // A notice over the top row would take the press.
    waitUntil(
        [&] {
          return g.pSearchGridState == "2" && !g.pMessageStatusBoxActive && !g.pAchievementActive &&
                 game_.clock.nowMs() - g.pSearchIconDelay > 400;
        },
        "the grid to take a press");
    wait(6 + lateFrames());
    const hc::MovieClip* box = nullptr;
    for (auto& row : *g.pSearchGridArray)
      for (auto& cell : row)
        if (!box && cell.Status == "Unknown" && cell.Item && *cell.Item == wanted.front())
          box = cell.MC.lock().get();
    if (!box) throw Stuck("no box with item " + std::to_string(wanted.front()));
    const hc::Point c = box->getBounds(&game_.stage.root()).centre();
    const size_t held = g.pInventoryList.size();
    pressPoint(c.x, c.y);
    waitUntil([&] { return g.pInventoryList.size() > held; }, "the find");
    wanted.erase(wanted.begin());
  }
  waitUntil(
      [&] {
        return g.pSearchGridState == "2" && g.UIChatBubbleList.empty() &&
               game_.clock.nowMs() - g.pSearchIconDelay > 400;
      },
      "the grid after the finds");
  wait(6 + lateFrames());
  pressPath("SearchGridGroup/SearchGridExit");
  settle();
}

void Bot::punch(int guest) {
  GameObjClass& g = this->g();
  comment("PUNCH " + nameOf(guest));
  walkTo(guest);
  menu("PUNCH");
  waitUntil(
      [&] {
        return std::none_of(g.pNPC_Registry_List.begin(), g.pNPC_Registry_List.end(),
                            [guest](auto* n) { return n->pEntityID == guest; });
      },
      "guest " + std::to_string(guest) + " to leave", 20000);
  settle();
}

void Bot::hint() {
  GameObjClass& g = this->g();
  comment("the hint button");
  waitUntil([&] { return g.pZevavavisPatience >= 100; }, "patience for a hint", 120000);
  pressPath("hint_button");
  waitUntil([&] { return g.pZevavavisHelpState != "1"; }, "the hint");
  settle();
}

void Bot::playArcade(int cabinet) {
  GameObjClass& g = this->g();
  comment("USE " + nameOf(cabinet) + ", Space to start, left and right until the time is up");
  walkTo(cabinet);
  pressMenuKey("USE");
  waitUntil(
      [&] {
        return g.pFrontend_Status == "MiniGame" && g.pMiniGameObj &&
               g.pMiniGameObj->GameLogicState == "Title";
      },
      "the arcade's title", 120000);
  wait(30);
  tapKey(kSpace);
  waitUntil([&] { return g.pMiniGameObj->GameLogicState != "Title"; }, "the arcade to start");
  // Left and right under the falling things until the time is up.
  for (int turn = 0; g.pMiniGameObj && g.pMiniGameObj->GameLogicState == "Gameplay"; ++turn) {
    const int key = turn % 2 ? kLeft : kRight;
    keyAt(frame() + 1, key, true);
    wait(25);
    keyAt(frame() + 1, key, false);
    wait(1);
  }
  waitUntil([&] { return idle() && g.pEventActive == false && g.pActiveLevel == "GameRoom"; },
            "the way back from the arcade", 30000);
  settle();
}

void Bot::startFromTitle(bool continueGame) {
  GameObjClass& g = this->g();
  waitUntil([&] { return g.pFrontend_Status == "preTitleScreen-1-4"; }, "the title", 20000);
  wait(8);
  pressPath("play_button");
  wait(8);
  pressPath(continueGame ? "continue_button" : "newgame_button");
  waitUntil([&] { return g.gGame_Status == "GameMap"; }, "the board", 30000);
  settle();
}

}  // namespace walkthrough
