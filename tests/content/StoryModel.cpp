/*
 * Turns the two XML story documents into data that can be looked up by id. readEntities copies
 * what it needs out of a local pugixml tree into plain records, so the tree can go when it
 * returns. readEvents keeps its tree alive inside the returned EventsDoc and indexes the Event
 * nodes in it. Both answer a parse failure with an empty result and, if the caller passed a
 * string, the parser's description.
 */
#include "StoryModel.h"

#include <cstdlib>

namespace story_check {

namespace {

// A null node gives "", so callers can chain child() without testing whether the element exists.
std::string text(pugi::xml_node n) {
  return n.child_value();
}

std::vector<std::string> texts(pugi::xml_node parent, const char* name) {
  std::vector<std::string> out;
  for (auto c : parent.children(name)) out.push_back(text(c));
  return out;
}

}  // namespace

// The comparison is exact: a token read as " SEARCH" does not match "SEARCH".
bool EntityState::offers(const std::string& token) const {
  for (const auto& t : tokens)
    if (t == token) return true;
  return false;
}

const EntityState* Entity::state(int sid) const {
  for (const auto& s : states)
    if (s.sid == sid) return &s;
  return nullptr;
}

// The pointer leads into the entities vector, so it holds only while that vector is neither
// changed nor destroyed.
const Entity* Story::entity(int id) const {
  for (const auto& e : entities)
    if (e.id == id) return &e;
  return nullptr;
}

// "12.9" gives 12 and "1e3" gives 1000; empty or non-numeric text gives 0, the same as a real 0.
int toInt(const std::string& s) {
  return static_cast<int>(std::strtod(s.c_str(), nullptr));
}

bool isCanonicalId(const std::string& s) {
  if (s.empty() || s[0] < '1' || s[0] > '9') return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // Nine digits reach at most 999999999, which fits a 32-bit int; ten could overflow it.
  return s.size() <= 9;
}

// Keeps empty pieces: "A,,B" gives three, and "" gives one empty piece rather than none.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::optional<Story> readEntities(std::string_view src, std::string* error) {
  pugi::xml_document doc;
  auto res = doc.load_buffer(src.data(), src.size());
  if (!res) {
    if (error) *error = res.description();
    return std::nullopt;
  }
  Story story;
  int pos = 0;
  for (auto se : doc.child("StoryEntities").children("StoryEntity")) {
    Entity e;
    e.position = pos++;
    e.id = toInt(text(se.child("ID")));
    e.name = text(se.child("Name"));
    e.type = text(se.child("Type"));
    e.npcType = text(se.child("NPCType"));
    e.subType = text(se.child("NPCSubType"));
    for (auto st : se.children("State")) {
      EntityState s;
      s.sid = toInt(text(st.child("StateID")));
      s.room = text(st.child("Room"));
      s.clip = text(st.child("SceneClipName"));
      s.pos = text(st.child("Position"));
      s.anim = text(st.child("NPCAnimation"));
      if (auto aa = st.child("AvailableActions")) {
        s.hasTokens = true;
        // Skipping empty text avoids the single empty token split would return; hasTokens still
        // records that the element was there.
        if (!text(aa).empty()) s.tokens = split(text(aa), ',');
      }
      if (auto acts = st.child("Actions")) {
        s.hasActions = true;
        if (auto l = acts.child("LOOKAT")) {
          s.hasLookAt = true;
          s.lookAt = texts(l, "INFO");
        }
        if (auto sr = acts.child("SEARCH")) {
          Grid g;
          g.rows = toInt(text(sr.child("ARRAYROW")));
          g.cols = toInt(text(sr.child("ARRAYCOL")));
          for (auto it : sr.children("ARRAYITEM")) g.items.push_back(toInt(text(it)));
          s.search = g;
        }
        if (auto t = acts.child("TALK")) {
          s.hasTalk = true;
          // Tests the element, not its text: an empty Event becomes 0, a missing one stays
          // nullopt.
          if (t.child("Event")) s.talkEvent = toInt(text(t.child("Event")));
          s.talkTexts = texts(t, "TEXT");
        }
        if (auto u = acts.child("USE")) {
          s.hasUse = true;
          if (u.child("TEXT")) s.useText = text(u.child("TEXT"));
          if (u.child("EventID")) s.useEvent = toInt(text(u.child("EventID")));
        }
        if (auto ui = acts.child("USEITEM")) {
          s.hasUseItem = true;
          for (auto en : ui.children("Entity")) {
            UseItemEntry u;
            u.id = toInt(text(en.child("ID")));
            if (en.child("Text")) u.text = text(en.child("Text"));
            if (en.child("Event")) u.event = toInt(text(en.child("Event")));
            s.useItems.push_back(u);
          }
        }
      }
      e.states.push_back(std::move(s));
    }
    for (auto pz : se.children("Puzzle")) e.hints.push_back(texts(pz, "TEXT"));
    story.entities.push_back(std::move(e));
  }
  return story;
}

std::unique_ptr<EventsDoc> readEvents(std::string_view src, std::string* error) {
  // The nodes in byId are handles into doc, so both live and die together in one heap object.
  auto ev = std::make_unique<EventsDoc>();
  auto res = ev->doc.load_buffer(src.data(), src.size());
  if (!res) {
    if (error) *error = res.description();
    return nullptr;
  }
  for (auto e : ev->doc.child("StoryEvents").children("Event")) {
    int id = toInt(e.child("ID").child_value());
    ev->order.push_back(id);
    // emplace leaves an existing key alone, so a repeated ID keeps its first Event here while
    // order lists it twice.
    ev->byId.emplace(id, e);
  }
  return ev;
}

const std::set<int>& programStartedEvents() {
  static const std::set<int> ids = {100100, 100200, 100300, 100400, 100500, 100700, 200802, 200803};
  return ids;
}

}  // namespace story_check
