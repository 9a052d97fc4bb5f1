// Agreement of the two story documents, the guest roster, and a greedy playthrough.
#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "StoryChecks.h"
#include "StoryModel.h"

namespace story_check {

namespace {

using Node = pugi::xml_node;
// pugixml returns an empty string for a missing node, so val(c.child("X")) needs no null check
// first.
std::string val(Node n) {
  return n.child_value();
}

// The fixed guests of a new game: id, x, z, room (the roster table the game holds).
struct RosterRow {
  // The id is a guest template and repeats from row to row; x and z are floor positions, measured
  // below against the Room1 arrival point.
  int id, x, z;
  const char* room;
};
const RosterRow kRoster[] = {
    {3, 500, 450, "Room1"},        {2, 600, 450, "Room1"},         {2, 750, 300, "Room1"},
    {3, 275, 250, "Room1"},        {2, 335, 250, "Room1"},         {2, 215, 530, "Room1"},
    {3, 430, 348, "HallwayRoom1"}, {2, 320, 440, "HallwayRoom1"},  {2, 600, 348, "HallwayRoom1"},
    {2, 230, 285, "HallwayRoom2"}, {2, 260, 285, "HallwayRoom2"},  {3, 290, 285, "HallwayRoom2"},
    {2, 630, 349, "HallwayRoom2"}, {2, 180, 580, "HallwayRoom2"},  {3, 220, 580, "HallwayRoom2"},
    {2, 680, 360, "HallwayRoom2"}, {2, 320, 560, "Kitchen"},       {3, 380, 560, "Kitchen"},
    {3, 260, 560, "Kitchen"},      {3, 270, 335, "Kitchen"},       {2, 750, 265, "Kitchen"},
    {3, 800, 280, "Kitchen"},      {2, 580, 420, "GuestRoom1"},    {2, 640, 420, "GuestRoom1"},
    {3, 640, 520, "GuestRoom2"},   {3, 510, 520, "GuestRoom2"},    {2, 530, 355, "GameRoom"},
    {2, 610, 450, "GameRoom"},     {2, 530, 260, "MasterBedroom"}, {2, 430, 250, "MasterBedroom"}};

// Guest id to the state in which it can be thrown out. X6 wants a started event to set it: guest
// 112, for example, must be put in state 9 by one.
const std::map<int, int> kOutState = {{100, 2}, {101, 2}, {102, 2}, {103, 2}, {104, 2},
                                      {105, 4}, {106, 3}, {107, 3}, {108, 3}, {109, 2},
                                      {110, 3}, {111, 4}, {112, 9}, {113, 5}};
// Pairs of entity and state that belong to a running event. X7 reports an event that ends with an
// entity still in one, and G3 leaves these states out of its distance test.
const std::set<std::pair<int, int>> kEventOnly = {
    {103, 3},  {113, 10}, {114, 4},  {114, 5},  {115, 2},  {116, 2}, {117, 2},
    {118, 2},  {118, 3},  {118, 4},  {118, 6},  {118, 7},  {118, 8}, {118, 9},
    {118, 10}, {118, 11}, {118, 12}, {118, 13}, {118, 14}, {118, 15}};

// Gathers the events the entities themselves can start, by talk, by use or by using an item.
// Events started by the program are not among them; checkCross adds those separately.
std::set<int> namedEvents(const Story& s) {
  std::set<int> out;
  for (const auto& e : s.entities)
    for (const auto& st : e.states) {
      if (st.talkEvent) out.insert(*st.talkEvent);
      if (st.useEvent) out.insert(*st.useEvent);
      for (const auto& u : st.useItems)
        if (u.event) out.insert(*u.event);
    }
  return out;
}

// Takes x and z from an "x,y,z" position: "500,0,450" gives 500 and 450. With fewer than three
// parts, z is 0.
std::pair<int, int> xz(const std::string& pos) {
  auto p = split(pos, ',');
  return {toInt(p[0]), p.size() > 2 ? toInt(p[2]) : 0};
}

}  // namespace

Report checkCross(std::string_view entText, std::string_view evText) {
  // Apart from a document that does not parse, a failed check does not stop the others, so one run
  // reports everything it finds. The walk over all events collects the sets that the totals and
  // fixed lists further down are compared with.
  Report r;
  auto story = readEntities(entText);
  auto ev = readEvents(evText);
  if (!story || !ev) {
    r.error("X0", "a document does not parse");
    return r;
  }
  // Kept apart from started, because X1 and the front-end rule below are about events named by
  // entities, while X2 also accepts those the program starts.
  const auto named = namedEvents(*story);
  std::set<int> started = named;
  started.insert(programStartedEvents().begin(), programStartedEvents().end());
  // X1/X2: every named event exists; the started set is all but the three spares.
  for (int id : named)
    if (!ev->byId.count(id)) r.error("X1", "event " + std::to_string(id) + " is named but missing");
  for (int id : ev->order)
    if (!started.count(id) && id != 1 && id != 2 && id != 100600)
      r.error("X2", "event " + std::to_string(id) + " is started by nothing");
  // started is a set, so an event that is both named by an entity and started by the program
  // counts once towards the 78.
  if (started.size() != 78)
    r.error("X2", std::to_string(started.size()) + " started events, not 78");
  for (int id : {200802, 200803})
    if (named.count(id))
      r.error("X2", std::to_string(id) + " must be started only by the front end");

  // changed and addAll take in every event, started or not; addStarted, addUses and reached count
  // started events only.
  std::set<int> changed, addAll, addStarted;
  int addUses = 0;
  std::map<int, std::set<int>> reached;  // entity -> states set by started events
  for (int id : ev->order) {
    const bool isStarted = started.count(id) > 0;
    Node e = ev->byId[id];
    // Stays empty until the event's first GotoNewRoom. While it is empty, a punch is checked only
    // for the guest having a valid state, not for the room.
    std::string room;  // where the event runs, as far as it is known
    // The state this event last gave each entity. It is filled in document order, so a punch sees
    // the changes before it but not those after it.
    std::map<int, int> lastState;
    std::set<int> punched;
    for (auto ph : e.children("Phase")) {
      for (auto c : ph.children()) {
        std::string nm = c.name();
        if (nm == "ChangeEntityState") {
          int eid = toInt(val(c.child("EntityID"))), sid = toInt(val(c.child("ChangeStateTo")));
          const Entity* ent = story->entity(eid);
          // Only static objects and guests numbered from 100 up may change state; a roster
          // template such as NPC 2 may not.
          if (!ent || (ent->type != "StaticObject" && !(ent->type == "NPC" && eid >= 100)))
            r.error("X3", "event " + std::to_string(id) + " changes entity " + std::to_string(eid));
          else if (!ent->state(sid))
            r.error("X3", "event " + std::to_string(id) + " sets " + std::to_string(eid) +
                              " to missing state " + std::to_string(sid));
          // Only a change that follows the punch is reported; placing the guest first and punching
          // it afterwards is the normal order.
          if (punched.count(eid))
            r.warn("G5", "event " + std::to_string(id) + " changes a guest it punched");
          changed.insert(eid);
          lastState[eid] = sid;
          if (isStarted) reached[eid].insert(sid);
        } else if (nm == "PunchNPC" || (nm == "Chat" && c.child("HighlightNPC"))) {
          // Punches and chat lines that highlight a guest share the check that the id is a known
          // guest from 100 to 118. A chat line must also carry that guest's name as its speaker.
          int gid = toInt(nm == "PunchNPC" ? val(c) : val(c.child("HighlightNPC")));
          const Entity* g = story->entity(gid);
          if (gid < 100 || gid > 118 || !g)
            r.error("X4", "event " + std::to_string(id) + " names guest " + std::to_string(gid));
          else if (nm == "Chat" && val(c.child("Name")) != g->name)
            r.warn("X9", "event " + std::to_string(id) + " line of " + g->name + " spoken as " +
                             val(c.child("Name")));
          if (nm == "PunchNPC" && g) {
            punched.insert(gid);
            // A guest the event has not moved is taken to be in state 1. If the event set it to
            // state 3 earlier, the room of state 3 is compared.
            int sid = lastState.count(gid) ? lastState[gid] : 1;
            const EntityState* st = g->state(sid);
            if (!st || (!room.empty() && st->room != room))
              r.error("X8", "event " + std::to_string(id) + " punches " + g->name +
                                " outside the player's room");
          }
        } else if (nm == "AddInventoryItem" || nm == "RemoveInventoryItem") {
          int item = toInt(val(c));
          const Entity* it = story->entity(item);
          if (!it || it->type != "PickupObject" || it->name.empty())
            r.error("X4", "event " + std::to_string(id) + " " + nm + " " + val(c));
          if (nm == "AddInventoryItem") {
            addAll.insert(item);
            if (isStarted) addStarted.insert(item), addUses++;
          }
        } else if (nm == "GotoNewRoom") {
          room = val(c.child("NextRoom"));
        }
      }
    }
    // The ending starts at the Drink in the master bath.
    (void)room;
    // X7: an event-only state must be left again before the event ends (or the game ends).
    bool endsGame = e.find_node(
        [](Node n) { return std::string(n.name()) == "CustomCode" && val(n) == "EndGame"; });
    // Only the final state counts: an event may put guest 113 in state 10 as long as it then sets
    // another, such as 5. A punched guest and an event that ends the game are let off.
    for (const auto& [eid, sid] : lastState)
      if (kEventOnly.count({eid, sid}) && !endsGame && !punched.count(eid))
        r.error("X7", "event " + std::to_string(id) + " leaves " + std::to_string(eid) +
                          " in event-only state " + std::to_string(sid));
  }
  // The punch check above needs the ending's starting room; redo it for 300000.
  if (ev->byId.count(300000)) {
    // The general walk cannot know where the ending begins, so its early punches go unchecked
    // there. Here the room is given from the start.
    std::string room = "MasterBath";
    std::map<int, int> last;
    // Within a phase all state changes are taken before the punch, and the move to a new room
    // after it, so a punch is compared with the room the phase began in.
    for (auto ph : ev->byId[300000].children("Phase")) {
      for (auto c : ph.children("ChangeEntityState"))
        last[toInt(val(c.child("EntityID")))] = toInt(val(c.child("ChangeStateTo")));
      if (auto p = ph.child("PunchNPC")) {
        int gid = toInt(val(p));
        const Entity* g = story->entity(gid);
        const EntityState* st = g ? g->state(last.count(gid) ? last[gid] : 1) : nullptr;
        if (!st || st->room != room)
          r.error("X8", "the ending punches " + val(p) + " outside " + room);
      }
      if (auto g = ph.child("GotoNewRoom")) room = val(g.child("NextRoom"));
    }
  }
  // Counts distinct entities, so one that is changed by several events adds one to the 40.
  if (changed.size() != 40)
    r.error("X3", std::to_string(changed.size()) + " entities changed, not 40");
  // Eleven distinct items in all against ten in started events means exactly one item is handed
  // out only by events nothing starts. Ten uses of ten distinct items means no item is handed out
  // twice by started events.
  if (addAll.size() != 11 || addUses != 10 || addStarted.size() != 10)
    r.error("X5", "items handed out: " + std::to_string(addAll.size()) + " distinct, " +
                      std::to_string(addUses) + " uses in started events (want 11 and 10)");
  for (const auto& [gid, sid] : kOutState)
    if (!reached[gid].count(sid))
      r.error("X6", "guest " + std::to_string(gid) + " never reaches its throw-out state");
  for (const auto& [eid, sid] : kEventOnly) {
    // With this line and the exceptions below, only 103 in state 3, 113 in state 10 and 118 in
    // states 2 to 4 can raise the warning.
    if (eid == 118 && sid >= 6) continue;
    bool entered = reached[eid].count(sid) > 0;
    if (!entered && !(eid == 114 || eid == 115 || eid == 116 || eid == 117))
      r.warn("X7", "event-only state never used");
  }
  // X10: the hint list and the solved puzzles.
  const Entity* zev = story->entity(400);
  if (!zev || zev->hints.size() != 12) r.error("X10", "Zevavavi needs twelve hint lists");
  // X11: each door event's door entity names it and stands at that clip.
  const std::map<int, std::string> doorClip = {
      {500001, "room1_kitchendoor"},          {500002, "hallwayroom2_gameroomdoor"},
      {500003, "hallwayroom2_halfbath"},      {500004, "hallwayroom2_guestroom3"},
      {500005, "hallway1_masterbedroomdoor"}, {500006, "masterbedroom_bathroomdoor"}};
  for (const auto& [evid, clip] : doorClip) {
    // The clip and the use item must belong to the same state of one entity numbered 300 to 305;
    // having them in two different states does not count.
    bool ok = false;
    for (const auto& e : story->entities)
      for (const auto& s : e.states)
        for (const auto& u : s.useItems)
          if (u.event == evid && s.clip == clip && e.id >= 300 && e.id <= 305) ok = true;
    if (!ok) r.error("X11", "no door with clip " + clip + " starts " + std::to_string(evid));
  }
  // X14: each clean-up is named, and one-offs leave a state that answers 400000 or nothing.
  for (int cid = 400001; cid <= 400017; ++cid) {
    if (!named.count(cid)) r.error("X14", std::to_string(cid) + " is named nowhere");
    // A clean-up that is named but missing was already reported by X1, so there is nothing more to
    // examine.
    if (!ev->byId.count(cid)) continue;
    // Becomes the second phase, where k is 1. With fewer than two phases it stays a null node,
    // both child lookups below find nothing, and the event is reported as cleaning nothing.
    Node ph1;
    int k = 0;
    for (auto ph : ev->byId[cid].children("Phase"))
      if (k++ == 1) ph1 = ph;
    if (auto c = ph1.child("ChangeEntityState")) {
      const Entity* o = story->entity(toInt(val(c.child("EntityID"))));
      const EntityState* st = o ? o->state(toInt(val(c.child("ChangeStateTo")))) : nullptr;
      // The state left behind must not start another event from 400001 to 400017, or the same
      // object could be cleaned over and over.
      if (st)
        for (const auto& u : st->useItems)
          if (u.event && *u.event >= 400001 && *u.event <= 400017)
            r.error("X14", std::to_string(cid) +
                               " leaves an object that can be cleaned again the same way");
    } else if (!ph1.child("RemoveInventoryItem")) {
      r.error("X14", std::to_string(cid) + " neither cleans an object nor takes the carried item");
    }
  }
  // R3 and the Room1 arrival: the first states of the puzzle guests and every guest of Room1.
  for (const auto& e : story->entities) {
    if (e.type != "NPC" || e.npcType != "Puzzle") continue;
    // The first state is where a guest stands in a new game. HallwayRoom5 counts as having no
    // place, just like an empty position.
    if (e.states.empty() || e.states[0].room == "HallwayRoom5" || e.states[0].pos.empty())
      r.error("R3", e.name + " has no place at a new game");
    // Every state set in Room1 is measured, not just the first, since the player can come back
    // when the guest is in a later one.
    for (const auto& s : e.states) {
      if (s.room != "Room1" || kEventOnly.count({e.id, s.sid})) continue;
      auto [x, z] = xz(s.pos);
      if (std::hypot(x - 521.0, z - 582.0) < 75)
        r.error("G3", e.name + " stands within reach of the Room1 arrival");
    }
  }
  // The first roster row, at (500, 450), is 21 and 132 away from the arrival point, about 134 in a
  // straight line, and so passes the limit of 75.
  for (const auto& row : kRoster)
    if (std::string(row.room) == "Room1" && std::hypot(row.x - 521.0, row.z - 582.0) < 75)
      r.error("G3", "a roster guest stands within reach of the Room1 arrival");
  // R2: the templates the roster refers to.
  for (int id : {2, 3})
    if (!story->entity(id) || story->entity(id)->npcType != "Generic")
      r.error("R2", "roster template " + std::to_string(id) + " missing");
  return r;
}

// ---------------------------------------------------------------- playthrough

Playthrough play(std::string_view entText, std::string_view evText) {
  // Plays by sweeping over the entities again and again, taking whatever is still useful in the
  // open rooms, until a sweep achieves nothing; only then is the ending tried. Faults met on the
  // way go into problems, and play goes on.
  Playthrough out;
  auto story = readEntities(entText);
  auto ev = readEvents(evText);
  if (!story || !ev) {
    out.problems.push_back("a document does not parse");
    return out;
  }
  std::map<int, int> state;  // current states; absent means 1
  // Tests with count first, because state[id] alone would add a missing entity with state 0
  // instead of 1.
  auto cur = [&](int id) { return state.count(id) ? state[id] : 1; };
  std::multiset<int> inventory;
  std::set<std::string> open = {"Hallway",      "Room1",      "HallwayRoom1",
                                "HallwayRoom2", "GuestRoom1", "GuestRoom2"};
  const std::map<int, std::string> doorOpens = {{500001, "Kitchen"},       {500002, "GameRoom"},
                                                {500003, "HalfBath"},      {500004, "GuestRoom3"},
                                                {500005, "MasterBedroom"}, {500006, "MasterBath"}};
  // Keyed by entity, not by state, so an object that changes state after its search is not
  // searched again.
  std::set<int> searched;  // entity ids whose grid was emptied (one grid per object)
  std::set<int> ranOnce;
  bool arcadeWon = false;

  auto run = [&](int id) {
    out.eventsRun.push_back(id);
    // Marked before the existence test, so a missing event is reported once: worth then turns it
    // down in later sweeps.
    ranOnce.insert(id);
    if (!ev->byId.count(id)) {
      out.problems.push_back("event " + std::to_string(id) + " does not exist");
      return;
    }
    for (auto ph : ev->byId[id].children("Phase"))
      for (auto c : ph.children()) {
        std::string nm = c.name();
        if (nm == "ChangeEntityState")
          state[toInt(val(c.child("EntityID")))] = toInt(val(c.child("ChangeStateTo")));
        else if (nm == "AddInventoryItem")
          inventory.insert(toInt(val(c)));
        else if (nm == "RemoveInventoryItem") {
          // Erasing through the iterator removes a single copy; erasing by value would drop every
          // copy of the item held.
          auto it = inventory.find(toInt(val(c)));
          if (it == inventory.end())
            out.problems.push_back("event " + std::to_string(id) + " removes " + val(c) +
                                   ", not held");
          else
            inventory.erase(it);
        } else if (nm == "SolvedPuzzle")
          out.solvedPuzzles.insert(toInt(val(c)));
        else if (nm == "CheckAchievement")
          out.achievements.insert(val(c));
        else if (nm == "AdjustApartmentMeter")
          out.cleanUps += toInt(val(c));
        else if (nm == "GotoNewRoom")
          out.roomsVisited.insert(val(c.child("NextRoom")));
        else if (nm == "CustomCode" && val(c) == "PlayDuvurevuvRetro" && !arcadeWon) {
          // Set before the winning event is applied, so a later game on the machine does not win
          // again. Only the state changes and achievements of 200803 are taken over here.
          arcadeWon = true;  // the player beats the score on the first try
          out.eventsRun.push_back(200803);
          for (auto p2 : ev->byId[200803].children("Phase"))
            for (auto c2 : p2.children()) {
              std::string n2 = c2.name();
              if (n2 == "ChangeEntityState")
                state[toInt(val(c2.child("EntityID")))] = toInt(val(c2.child("ChangeStateTo")));
              if (n2 == "CheckAchievement") out.achievements.insert(val(c2));
            }
        }
        if (nm == "CustomCode" && val(c) == "EndGame") out.reachedEnding = true;
      }
    // The room opens as soon as the door's event has run, so entities later in the same sweep can
    // already be reached in it.
    if (auto d = doorOpens.find(id); d != doorOpens.end()) open.insert(d->second);
  };
  // An event is worth running when it changes a state or the inventory, or when it never ran yet.
  auto worth = [&](int id) {
    // The ending is held back from the sweeps and run after them, when all other progress has been
    // made.
    if (id == 300000) return false;
    if (!ranOnce.count(id)) return true;
    if (!ev->byId.count(id)) return false;
    bool changes = false;
    for (auto ph : ev->byId[id].children("Phase"))
      for (auto c : ph.children()) {
        std::string nm = c.name();
        // An event that has run before counts again only if it would still alter something:
        // setting an entity to state 2 when it is already in 2 does not.
        if (nm == "ChangeEntityState" &&
            cur(toInt(val(c.child("EntityID")))) != toInt(val(c.child("ChangeStateTo"))))
          changes = true;
        if (nm == "AdjustApartmentMeter") changes = true;  // trash disposal repeats per copy
      }
    return changes;
  };
  std::set<int> gone;  // guests thrown out
  // The limit ends the play even if two events keep switching a state back and forth and so always
  // look worth running.
  for (int round = 0; round < 500; ++round) {
    bool progress = false;
    for (const auto& e : story->entities) {
      if (e.type != "StaticObject" && e.type != "NPC") continue;
      if (gone.count(e.id)) continue;
      // Read once for this visit. If the talk event below changes the entity's state, the new
      // state is acted on in the next sweep.
      const EntityState* s = e.state(cur(e.id));
      if (!s || !open.count(s->room)) continue;
      out.roomsVisited.insert(s->room);
      if (s->offers("SEARCH") && s->search && !searched.count(e.id)) {
        searched.insert(e.id);
        // The grid kept is the object's last SEARCH state's.
        const Grid* g = nullptr;
        for (const auto& st : e.states)
          if (st.search) g = &*st.search;
        // Every cell is counted as opened and every item taken: a grid of 3 by 4 adds 12.
        out.cellsOpened += g->rows * g->cols;
        for (int it : g->items) inventory.insert(it);
        progress = true;
      }
      if (s->offers("TALK") && s->talkEvent && worth(*s->talkEvent))
        run(*s->talkEvent), progress = true;
      if (s->offers("USE") && !s->useText && s->useEvent && worth(*s->useEvent))
        run(*s->useEvent), progress = true;
      if (s->offers("USE ITEM"))
        for (const auto& u : s->useItems)
          if (u.event && inventory.count(u.id) && worth(*u.event)) {
            run(*u.event);
            progress = true;
            // One item use per visit, because the event may have changed the inventory and the
            // state this list belongs to.
            break;
          }
      // Throw out guests that can go, once no longer needed (their keys are handed over by then).
      if (e.type == "NPC" && e.id >= 100 && e.id <= 113 &&
          s->tokens == std::vector<std::string>{"PUNCH", "TOSS", "TALK"}) {
        // The tokens must be exactly these three in this order. The test comes last in the visit,
        // so a talk event still worth running has run before the guest is gone.
        out.guestsOut.insert(e.id);
        gone.insert(e.id);
        progress = true;
      }
    }
    if (!progress) break;
  }
  // The ending: the Drink in state 3 with the Love Potion held.
  const Entity* drink = story->entity(214);
  // Uses the state the sweeps left the entity in. If its room is still closed, or the needed item
  // is not held, event 300000 does not run.
  const EntityState* ds = drink ? drink->state(cur(214)) : nullptr;
  if (ds && open.count(ds->room))
    for (const auto& u : ds->useItems)
      if (u.event == 300000 && inventory.count(u.id)) run(300000);
  return out;
}

}  // namespace story_check
