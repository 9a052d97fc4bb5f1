// Checks of the story-entities document.
#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

#include "StoryChecks.h"
#include "StoryModel.h"

namespace story_check {

// Searches errors only, so a rule that raised nothing but warnings gives false. checkEntities
// relies on this to decide whether an F1 failure must stop it.
bool Report::has(const std::string& rule) const {
  return std::any_of(errors.begin(), errors.end(),
                     [&](const Finding& f) { return f.rule == rule; });
}

// Joins the errors as one "rule: message" line each, in the order they were found. Warnings are
// left out, and no errors gives an empty string.
std::string Report::text() const {
  std::string out;
  for (const auto& f : errors) out += f.rule + ": " + f.message + "\n";
  return out;
}

namespace {

// Exact, case-sensitive room names for S3. HallwayRoom5 is absent on purpose: only the generic
// guests 2 and 3 stand there, and S3 tests them in a branch of its own.
const std::set<std::string> kRooms = {"Room1",      "HallwayRoom1", "HallwayRoom2",  "GuestRoom1",
                                      "GuestRoom2", "GuestRoom3",   "MasterBedroom", "MasterBath",
                                      "GameRoom",   "HalfBath",     "Kitchen"};
const std::set<std::string> kGuestPoses = {"sf",   "sb",   "ssl",  "sdl",    "sdr", "stsl",
                                           "stsr", "stdr", "dncf", "drnkdl", "lift"};
// Tokens are compared whole, so the space in "LOOK AT" matters. The element names in the schema
// have no spaces (LOOKAT, USEITEM), and entity 1 alone may use the spaceless token LOOKAT.
const std::set<std::string> kObjectTokens = {"LOOK AT", "SEARCH", "USE", "USE ITEM"};
const std::set<std::string> kGuestTokens = {"TALK", "USE ITEM", "PUNCH", "TOSS"};

// Children each element may hold; a leaf holds none.
const std::map<std::string, std::set<std::string>> kSchema = {
    {"StoryEntities", {"StoryEntity"}},
    {"StoryEntity", {"ID", "Name", "Type", "NPCType", "NPCSubType", "State", "Puzzle"}},
    {"State",
     {"StateID", "Room", "SceneClipName", "Position", "NPCAnimation", "AvailableActions",
      "Actions"}},
    {"Actions", {"LOOKAT", "SEARCH", "TALK", "USE", "USEITEM"}},
    {"LOOKAT", {"INFO"}},
    {"SEARCH", {"ARRAYROW", "ARRAYCOL", "ARRAYITEM"}},
    {"TALK", {"Event", "TEXT"}},
    {"USE", {"TEXT", "EventID"}},
    {"USEITEM", {"Entity"}},
    {"Entity", {"ID", "Text", "Event"}},
    {"Puzzle", {"PuzzleID", "TEXT"}},
};
// Leaves whose value must pass isCanonicalId. checkNode looks here only for elements that are not
// containers, so a name added here has no effect if it is also a key of kSchema.
const std::set<std::string> kNumericLeaves = {"ID",        "StateID", "ARRAYROW", "ARRAYCOL",
                                              "ARRAYITEM", "Event",   "EventID",  "PuzzleID"};

// The other direct children of the room map; an object's clip must not share a name with them.
std::set<std::string> otherMapClips() {
  std::set<std::string> s = {"object_highlighter"};
  for (auto r : {"hallway", "room1", "hallwayroom1", "hallwayroom2", "guestroom1", "guestroom2",
                 "guestroom3", "masterbedroom", "masterbath", "gameroom", "halfbath", "kitchen"})
    s.insert(std::string(r) + "_bg");
  // How many teleports each room has. The names are built with a fixed "0" before the number, so
  // room1 with 4 gives room1_teleport01 to room1_teleport04. That two-digit form holds only while
  // a count stays below 10.
  const std::map<std::string, int> teleports = {
      {"hallway", 1},      {"room1", 4},      {"hallwayroom1", 4},  {"guestroom1", 1},
      {"guestroom2", 1},   {"guestroom3", 1}, {"masterbedroom", 2}, {"masterbath", 1},
      {"hallwayroom2", 4}, {"gameroom", 1},   {"halfbath", 1},      {"kitchen", 1}};
  for (const auto& [room, n] : teleports)
    for (int i = 1; i <= n; ++i) s.insert(room + "_teleport0" + std::to_string(i));
  return s;
}

// Gives the common prefix of the messages. Without a state it names only the entity. The position
// is included because an ID may occur twice, as 230 must, and the ID alone would not tell which
// element is meant.
std::string where(const Entity& e, const EntityState* s = nullptr) {
  std::string w =
      "entity " + std::to_string(e.id) + " (position " + std::to_string(e.position) + ")";
  if (s) w += " state " + std::to_string(s->sid);
  return w;
}

// Works on the raw characters, not on parsed nodes. The substring tests therefore also fire on
// matches inside comments: an '&' in a comment is an F2 error just like one in a value.
void checkText(std::string_view text, Report& r) {
  for (char c : text) {
    // The cast gives bytes above 0x7f their values 128 to 255 even where char is signed, so the
    // range test below reads the same on every platform.
    auto u = static_cast<unsigned char>(c);
    if (u == '\r') {
      r.warn("F2", "carriage return in the text");
      break;
    }
    // Allows 0x20 to 0x7e plus newline and tab; DEL (0x7f) is refused too. The loop stops at the
    // first bad byte, so a text full of them yields one warning instead of thousands.
    if (u > 0x7e || (u < 0x20 && u != '\n' && u != '\t')) {
      r.warn("F2", "non-ASCII byte in the text");
      break;
    }
  }
  if (text.find("<?") != std::string_view::npos)
    r.error("F2", "declaration or processing instruction");
  if (text.find("<!DOCTYPE") != std::string_view::npos) r.error("F2", "DOCTYPE");
  if (text.find("<![CDATA[") != std::string_view::npos) r.error("F2", "CDATA section");
  if (text.find('&') != std::string_view::npos) r.error("F2", "'&' in the text");
  // Attributes: a '=' inside a tag.
  bool inTag = false, inComment = false;
  // A small scanner with two states, in a comment or in a tag. Comments are tracked first so that
  // '<', '>' and '=' inside them don't disturb inTag.
  for (size_t i = 0; i < text.size(); ++i) {
    if (!inComment && text.compare(i, 4, "<!--") == 0) {
      inComment = true;
      // Together with the loop's own increment this steps over all four characters of "<!--". Its
      // dashes therefore can't be read again as part of a closing "-->" or as a forbidden "--".
      i += 3;
      continue;
    }
    if (inComment) {
      // The closing mark must be tested before the bare "--", since "-->" starts with the same two
      // dashes and each normal comment end would otherwise be warned about.
      if (text.compare(i, 3, "-->") == 0) {
        inComment = false;
        i += 2;
      } else if (text.compare(i, 2, "--") == 0) {
        r.warn("F3", "'--' inside a comment");
      }
      continue;
    }
    if (text[i] == '<')
      inTag = true;
    else if (text[i] == '>')
      inTag = false;
    else if (inTag && text[i] == '=') {
      r.error("F2", "attribute in a tag");
      break;
    }
  }
  // substr(0, 1) is valid on an empty view and yields an empty one, so an empty document gets this
  // warning too.
  if (text.substr(0, 1) != "\n") r.warn("F2", "no blank line before the root element");
}

// Walks the tree depth first. A name that is a key of kSchema is a container and may hold only the
// listed children; any other name is a leaf, where every child element is an F4 error. An unknown
// element is reported by its parent and then treated as a leaf itself.
void checkNode(pugi::xml_node n, Report& r) {
  std::string name = n.name();
  auto it = kSchema.find(name);
  bool hasElementChild = false, hasText = false;
  for (auto c : n.children()) {
    if (c.type() == pugi::node_element) {
      hasElementChild = true;
      if (it == kSchema.end() || !it->second.count(c.name()))
        r.error("F4", "<" + std::string(c.name()) + "> inside <" + name + ">");
      checkNode(c, r);
    } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      // pugixml drops whitespace-only text under its default parse options, so the indentation
      // between elements doesn't count as text here. Loading with options that keep such text
      // would make indented containers fail F4.
      hasText = true;
    }
  }
  if (it != kSchema.end() && hasText) r.error("F4", "text inside container <" + name + ">");
  // Value checks apply only to a leaf without child elements. A leaf that has some was already
  // reported in the loop, and its value would have no clear meaning.
  if (it == kSchema.end() && !hasElementChild) {
    std::string v = n.child_value();
    if (!v.empty() && (isspace(static_cast<unsigned char>(v.front())) ||
                       isspace(static_cast<unsigned char>(v.back()))))
      r.warn("F5", "<" + name + "> value has surrounding blanks");
    // The parser has already decoded entities, so a '<' in a value can come from an escaped one in
    // the source, where checkText will have reported the '&' as well.
    if (v.find('<') != std::string::npos) r.error("F2", "'<' in a value");
    if (kNumericLeaves.count(name) && !isCanonicalId(v))
      r.error("F6", "<" + name + "> is not a canonical number: '" + v + "'");
  }
}

// Lengths are in bytes and findings are warnings only. The '^' splits a line into paragraphs: the
// 386 limit covers the whole line with its carets, the 93 limit each paragraph on its own.
void checkLine(const std::string& line, const std::string& what, Report& r) {
  if (line.size() > 386) r.warn("A6", what + ": line longer than 386");
  for (const auto& p : split(line, '^')) {
    if (p.empty()) r.warn("A6", what + ": empty paragraph");
    if (p.size() > 93) r.warn("A6", what + ": paragraph longer than 93: " + p);
  }
}

bool isNamedEvent(int id) {
  if (id == 300000 || (id >= 400000 && id <= 400017) || (id >= 500000 && id <= 500006)) return true;
  // Takes the middle two digits of a six-digit ID. 201301 / 100 is 2013, and 2013 % 100 is 13,
  // which is accepted; 201400 gives 14 and is refused, as is 200099, which gives 0.
  int gg = id / 100 % 100;
  return id >= 200100 && id <= 201399 && id / 10000 == 20 && gg >= 1 && gg <= 13;
}

}  // namespace

// Runs in stages: raw text, parse, element structure, then the typed model. One pass over the
// entities reports local faults and also fills counters and sets; the role tables and totals after
// the loop are judged from those. Only F1 ends the run early, so one call can return findings of
// many rules, and a single fault may show up under several.
Report checkEntities(std::string_view src) {
  Report r;
  // Must see the source itself, because parsing hides what it looks for: by default pugixml
  // normalises line ends and drops comments, declarations and DOCTYPE.
  checkText(src, r);
  pugi::xml_document doc;
  auto res = doc.load_buffer(src.data(), src.size());
  if (!res) {
    r.error("F1", std::string("does not parse: ") + res.description());
    return r;
  }
  auto root = doc.document_element();
  if (std::string(root.name()) != "StoryEntities") r.error("F1", "root is not StoryEntities");
  checkNode(root, r);
  // A parse failure has returned already, so this catches a wrong root name. Structural errors
  // such as F4 don't stop the run; the later checks still report on what could be read.
  if (r.has("F1")) return r;

  // E2: child order of each entity.
  static const std::regex order("ID,Name,Type,(NPCType,NPCSubType,)?((State,)+|(Puzzle,)+)?");
  // Keeps the StoryEntity elements in document order. The comparison for entity 230 uses the same
  // index for this list and for ents, so both must hold one entry per element in the same order.
  std::vector<pugi::xml_node> nodes;
  for (auto se : root.children("StoryEntity")) {
    nodes.push_back(se);
    std::string seq;
    for (auto c : se.children())
      if (c.type() == pugi::node_element) seq += std::string(c.name()) + ",";
    // The whole sequence has to match, with a comma after each name. "ID,Name,Type,State,State,"
    // passes, and so does one with no State or Puzzle at all; State and Puzzle mixed in one entity
    // fails.
    if (!std::regex_match(seq, order)) r.error("E2", "children out of order: " + seq);
  }

  // ents, and the pointers that the later lookups return, refer into this object. It has to live
  // until the function ends.
  auto story = *readEntities(src);
  const auto& ents = story.entities;
  if (ents.size() != 114)
    r.error("E1", std::to_string(ents.size()) + " StoryEntity elements, not 114");

  // E3: the ID set, 230 twice and identical.
  std::set<int> want = {1, 2, 3, 400};
  // With 1, 2, 3 and 400 the ranges give 4 + 19 + 50 + 6 + 34 = 113 distinct IDs. Entity 230
  // standing twice makes the 114 elements that E1 asks for, so the ranges and that number must
  // change together.
  for (int i = 100; i <= 118; ++i) want.insert(i);
  for (int i = 200; i <= 249; ++i) want.insert(i);
  for (int i = 300; i <= 305; ++i) want.insert(i);
  for (int i = 500; i <= 533; ++i) want.insert(i);
  // Maps each ID to all the indices where it stands, so missing, unexpected and repeated IDs can
  // be told apart in one pass.
  std::map<int, std::vector<size_t>> seen;
  for (size_t i = 0; i < ents.size(); ++i) seen[ents[i].id].push_back(i);
  for (int id : want)
    if (!seen.count(id)) r.error("E3", "ID " + std::to_string(id) + " missing");
  for (const auto& [id, at] : seen) {
    if (!want.count(id)) r.error("E3", "unexpected ID " + std::to_string(id));
    size_t expect = id == 230 ? 2 : 1;
    if (at.size() != expect)
      r.error("E3", "ID " + std::to_string(id) + " stands " + std::to_string(at.size()) + " times");
    if (id == 230 && at.size() == 2) {
      std::ostringstream a, b;
      // Raw format prints no indentation, and whitespace-only text was dropped at parsing. The two
      // elements may thus be laid out differently in the source and still compare equal; a
      // difference in names, values or order counts.
      nodes[at[0]].print(a, "", pugi::format_raw);
      nodes[at[1]].print(b, "", pugi::format_raw);
      if (a.str() != b.str()) r.error("E3", "the two elements of entity 230 differ");
    }
  }
  // E5: the generic templates' positions.
  if (ents.size() < 3 || ents[1].id != 2 || ents[2].id != 3)
    r.error("E5", "entities 2 and 3 are not at positions 1 and 2");
  if (!ents.empty() && ents[0].id != 1) r.warn("E5", "entity 1 is not first");

  const auto mapClips = otherMapClips();
  // Remembers the first entity that used a clip. Ownership is by ID, not by element, so the second
  // copy of 230 may repeat its clip.
  std::map<std::string, int> clipOwner;
  std::set<std::string> guestNames;
  const std::map<int, std::string> fixedNames = {
      {100, "Zack"},    {101, "Phil"},   {102, "Janice"},         {103, "Edweird"},
      {104, "Stacey"},  {105, "Shaggy"}, {106, "Patrice"},        {107, "Jake"},
      {108, "Lance"},   {109, "Nate"},   {110, "Walter"},         {111, "Theodore"},
      {112, "Gilbert"}, {113, "Cindy"},  {114, "Hugo the Giant"}, {115, "Phoebe"},
      {116, "Sha Sha"}, {117, "Lexy"},   {118, "Burgerman"},      {214, "Drink"}};
  // Exact number of states per guest. These add up to 74, and with one state each for entities 2
  // and 3 that is 76, the gap between the 161 total and 85 static states that C2 expects.
  const std::map<int, int> guestStates = {{100, 2}, {101, 2}, {102, 2}, {103, 3}, {104, 2},
                                          {105, 4}, {106, 3}, {107, 3}, {108, 3}, {109, 2},
                                          {110, 3}, {111, 4}, {112, 9}, {113, 6}, {114, 5},
                                          {115, 2}, {116, 2}, {117, 2}, {118, 15}};
  // The StateID in which a guest offers exactly PUNCH, TOSS, TALK. Entity 103 does so in state 3
  // as well, which the R-guest check adds by hand. Guests from 114 on have no entry and must not
  // offer these keys.
  const std::map<int, int> outState = {{100, 2}, {101, 2}, {102, 2}, {103, 2}, {104, 2},
                                       {105, 4}, {106, 3}, {107, 3}, {108, 3}, {109, 2},
                                       {110, 3}, {111, 4}, {112, 9}, {113, 5}};
  // Pairs of entity and StateID that may offer TALK with no Event or TEXT. The list works both
  // ways: S8 skips these states, and S9 later requires each of them to exist, so a stale pair is
  // an error.
  const std::set<std::pair<int, int>> eventOnly = {
      {103, 3},  {113, 10}, {114, 4},  {114, 5},  {115, 2},  {116, 2}, {117, 2},
      {118, 2},  {118, 3},  {118, 4},  {118, 6},  {118, 7},  {118, 8}, {118, 9},
      {118, 10}, {118, 11}, {118, 12}, {118, 13}, {118, 14}, {118, 15}};
  // Totals gathered over the whole entity loop and compared only after it. They count elements, so
  // both copies of entity 230 contribute, while the sets below count an ID once.
  int totalStates = 0, staticStates = 0, caretLines = 0;
  int aaEmpty = 0, aaAbsent = 0, actEmpty = 0, actAbsent = 0;
  std::map<std::string, int> kinds;
  std::set<int> talkEv, useEv, itemEv;
  std::set<int> hidden;
  int searchElems = 0, gridSum = 0;
  std::set<int> searchable;
  std::set<int> twoSearch;
  std::map<std::string, std::set<int>> roomMap;

  for (const auto& e : ents) {
    kinds[e.type]++;
    // Both flags follow the Type written in the document, not the one expected from the ID. A
    // wrong Type is reported under E4 and also steers the entity through the checks of the type it
    // claims.
    const bool isStatic = e.type == "StaticObject", isGuest = e.type == "NPC";
    // E4: type by ID.
    std::string wantType =
        (e.id == 1 || (e.id >= 200 && e.id <= 249) || (e.id >= 300 && e.id <= 305)) ? "StaticObject"
        : (e.id == 2 || e.id == 3 || (e.id >= 100 && e.id <= 118))                  ? "NPC"
        : e.id == 400                                                               ? "Girlfriend"
                      : "PickupObject";
    if (e.type != wantType) r.error("E4", where(e) + " has Type '" + e.type + "', not " + wantType);
    // E6: names.
    if (e.name.size() < 4 || e.name.size() > 20)
      r.error("E6", where(e) + " name length " + std::to_string(e.name.size()));
    // Looks the name up by ID alone, so it also covers entity 214, which is an object and not a
    // guest.
    if (auto f = fixedNames.find(e.id); f != fixedNames.end() && e.name != f->second)
      r.error("E6", where(e) + " must be named " + f->second);
    if (isGuest && !guestNames.insert(e.name).second)
      r.warn("E6", "guest name used twice: " + e.name);
    // E7: guest types.
    if (isGuest) {
      // Up to 113 the number is the ID less 99, padded to two digits: 104 gives Puzzle05 and 109
      // gives Puzzle10. From 114 on the series breaks, so a table is used; an ID not in it yields
      // an empty string and fails the comparison.
      std::string wt = e.id <= 3 ? "Generic" : "Puzzle", ws;
      if (e.id <= 3)
        ws = "Generic01";
      else if (e.id <= 113)
        ws = (e.id - 99 < 10 ? "Puzzle0" : "Puzzle") + std::to_string(e.id - 99);
      else
        ws = std::map<int, std::string>{{114, "Puzzle16"},
                                        {115, "Puzzle17a"},
                                        {116, "Puzzle17b"},
                                        {117, "Puzzle17c"},
                                        {118, "Puzzle15"}}[e.id];
      if (e.npcType != wt || e.subType != ws)
        r.error("E7", where(e) + " is " + e.npcType + "/" + e.subType + ", not " + wt + "/" + ws);
    } else if (!e.npcType.empty() || !e.subType.empty()) {
      r.error("E7", where(e) + " has NPCType or NPCSubType");
    }
    if (e.subType == "Generic02" || e.subType == "Generic03" || e.subType == "Generic04")
      r.error("E10", where(e) + " uses " + e.subType);
    // E8: the girlfriend's hints.
    if (e.type == "Girlfriend") {
      if (e.hints.size() != 12)
        r.error("E8", "Zevavavi has " + std::to_string(e.hints.size()) + " Puzzle elements");
      for (size_t i = 0; i < e.hints.size(); ++i) {
        // The first ten puzzles need three hints each, the last two need two.
        size_t want = i < 10 ? 3 : 2;
        if (e.hints[i].size() != want)
          r.error("E8", "puzzle " + std::to_string(i + 1) + " has " +
                            std::to_string(e.hints[i].size()) + " hints");
        for (const auto& h : e.hints[i]) {
          if (h.empty()) r.warn("E8", "empty hint");
          checkLine(h, "hint", r);
          // Adds the comparison's result, so a line counts once however many carets it holds. The
          // caret counting further down works the same way, and C9 compares the sum.
          caretLines += h.find('^') != std::string::npos;
        }
      }
      if (!e.states.empty()) r.error("E8", "Zevavavi has states");
    }
    if (e.type == "PickupObject" && (!e.states.empty() || !e.hints.empty() || !e.npcType.empty()))
      r.error("E9", where(e) + " has more than ID, Name and Type");

    // S1/S2: state numbering and counts.
    std::vector<int> sids;
    for (const auto& s : e.states) sids.push_back(s.sid);
    if (isStatic || isGuest) {
      // Builds the series 1 to n and compares it in order, so gaps and swapped states both fail.
      // It hides the outer set of the same name, which holds entity IDs.
      std::vector<int> want;
      size_t n = sids.size();
      for (size_t i = 1; i <= n; ++i) want.push_back(static_cast<int>(i));
      // Entity 113 ends with a jump: its six states must be numbered 1, 2, 3, 4, 5, 10. With any
      // other count the plain series is expected, and S2 reports the count besides.
      if (e.id == 113 && n == 6) want.back() = 10;
      if (sids != want) r.error("S1", where(e) + " StateIDs out of series");
      std::set<int> uniq(sids.begin(), sids.end());
      if (uniq.size() != sids.size()) r.error("S1", where(e) + " repeats a StateID");
      if (isStatic && (n < 1 || n > 3))
        r.error("S2", where(e) + " has " + std::to_string(n) + " states");
      if ((e.id == 2 || e.id == 3) && n != 1) r.error("S2", where(e) + " must have one state");
      if (auto g = guestStates.find(e.id);
          g != guestStates.end() && static_cast<int>(n) != g->second)
        r.error("S2", where(e) + " has " + std::to_string(n) + " states, not " +
                          std::to_string(g->second));
    }
    totalStates += static_cast<int>(e.states.size());
    if (isStatic) staticStates += static_cast<int>(e.states.size());

    // Reset for each entity element, so that the grid sum takes only the first grid of each one
    // while searchStates counts them all.
    bool firstSearch = true;
    int searchStates = 0;
    for (const auto& s : e.states) {
      // S3: rooms.
      if (isStatic || (isGuest && e.id >= 100)) {
        if (!kRooms.count(s.room)) r.error("S3", where(e, &s) + " room '" + s.room + "'");
      } else if (isGuest && s.room != "HallwayRoom5") {
        r.error("S3", where(e, &s) + " must stand in HallwayRoom5");
      }
      // An object has to keep the room, and below also the clip, of its first state; only its
      // texts and actions may vary from state to state. Guests are free to move.
      if (isStatic && s.room != e.states.front().room)
        r.error("S3", where(e, &s) + " changes room");
      // Stores IDs in a set, so the two copies of entity 230 fill one place in the room counts.
      if (isStatic) roomMap[s.room].insert(e.id);
      // S4: clips.
      if (isStatic) {
        if (e.id == 1) {
          if (!s.clip.empty()) r.error("S4", "entity 1 has a SceneClipName");
        } else {
          // Needs a lower-case start and an underscore: masterbath_glass1 fits, with 17 characters
          // inside the 9 to 26 allowed. Being static, the pattern is compiled once and not for
          // every state.
          static const std::regex clipForm("^[a-z][a-z0-9]*_[a-z0-9_]+$");
          if (s.clip.empty()) r.error("S4", where(e, &s) + " has no SceneClipName");
          if (s.clip != e.states.front().clip) r.error("S4", where(e, &s) + " changes clip");
          if (!std::regex_match(s.clip, clipForm) || s.clip.size() < 9 || s.clip.size() > 26)
            r.warn("S4", where(e, &s) + " clip name form: " + s.clip);
          if (mapClips.count(s.clip))
            r.error("S4", where(e, &s) + " clip is another map child: " + s.clip);
          // emplace leaves an existing entry alone and returns it, so `it` shows the first owner.
          // Reuse by the same ID, in a later state or in the second 230, passes; another ID is an
          // error.
          auto [it, fresh] = clipOwner.emplace(s.clip, e.id);
          if (!fresh && it->second != e.id)
            r.error("S4", "clip " + s.clip + " used by two objects");
        }
        if (!s.pos.empty() || !s.anim.empty()) r.warn("S4", where(e, &s) + " has guest fields");
      }
      // S5/F7: guests.
      if (isGuest) {
        // The middle coordinate must be exactly 0 and the others plain digits: "200,0,500" passes,
        // while a sign, a blank or a decimal point fails.
        static const std::regex posForm("^[0-9]+,0,[0-9]+$");
        if (!std::regex_match(s.pos, posForm))
          r.error("F7", where(e, &s) + " Position '" + s.pos + "'");
        if (!kGuestPoses.count(s.anim))
          r.error("S5", where(e, &s) + " NPCAnimation '" + s.anim + "'");
        if (!s.clip.empty()) r.warn("S5", where(e, &s) + " has a SceneClipName");
      }
      // F8/S6: tokens.
      if (!s.hasTokens)
        aaAbsent++;
      else if (s.tokens.empty())
        aaEmpty++;
      if (!s.hasActions) actAbsent++;
      if (s.hasTokens && !s.tokens.empty()) {
        std::set<std::string> uniq;
        for (const auto& t : s.tokens) {
          // The && belongs to the second branch only. An entity that is neither object nor guest
          // gets false, so any token on it is an error.
          bool ok = isStatic ? kObjectTokens.count(t) : isGuest && kGuestTokens.count(t);
          if (t == "LOOKAT" && e.id == 1) ok = true;
          if (!ok) r.error("S6", where(e, &s) + " token '" + t + "'");
          if (!uniq.insert(t).second) r.warn("S6", where(e, &s) + " repeats token " + t);
        }
      }
      // S8: a token has its content.
      if (s.offers("LOOK AT") && s.lookAt.empty())
        r.error("S8", where(e, &s) + " LOOK AT without INFO");
      if (s.offers("SEARCH") && !s.search) r.error("S8", where(e, &s) + " SEARCH without a grid");
      // Either a non-empty TEXT or an EventID is enough. An empty TEXT counts as no content, so it
      // needs the event beside it.
      if (s.offers("USE") && !(s.useText && !s.useText->empty()) && !s.useEvent)
        r.error("S8", where(e, &s) + " USE without TEXT or EventID");
      // Besides the exempt states, the TALK test leaves out entities 2 and 3, whose exact number
      // of lines is checked later under R-generic.
      bool exempt = eventOnly.count({e.id, s.sid}) > 0;
      if (s.offers("TALK") && !s.talkEvent && s.talkTexts.empty() && !exempt && e.id != 2 &&
          e.id != 3)
        r.error("S8", where(e, &s) + " TALK without Event or TEXT");
      if (s.offers("USE ITEM") && s.useItems.empty())
        r.warn("S8", where(e, &s) + " USE ITEM accepts nothing");
      // This and the next four tests look the other way: content that exists though its token
      // isn't offered gets a warning. Entity 1 is left out because its token is written LOOKAT,
      // without the space.
      if (s.hasLookAt && !s.offers("LOOK AT") && e.id != 1)
        r.warn("S8", where(e, &s) + " dead LOOKAT");
      if (s.search && !s.offers("SEARCH")) r.warn("S8", where(e, &s) + " dead SEARCH");
      if (s.hasUse && !s.offers("USE")) r.warn("S8", where(e, &s) + " dead USE");
      if (s.hasTalk && !s.offers("TALK")) r.warn("S8", where(e, &s) + " dead TALK");
      if (s.hasUseItem && !s.offers("USE ITEM")) r.warn("S8", where(e, &s) + " dead USEITEM");
      // A1-A5: the action contents.
      if (s.hasLookAt && s.lookAt.size() != 1)
        r.error("A1", where(e, &s) + " LOOKAT holds " + std::to_string(s.lookAt.size()) + " INFO");
      if (s.search) {
        const auto& g = *s.search;
        // Four columns is not an accepted width; the other widths from 1 to 7 are.
        static const std::set<int> cols = {1, 2, 3, 5, 6, 7};
        if (g.rows < 1 || g.rows > 4 || !cols.count(g.cols))
          r.error("A2",
                  where(e, &s) + " grid " + std::to_string(g.rows) + "x" + std::to_string(g.cols));
        // Two limits apply, the number of cells and a flat six. A 1x2 grid may hide two items, and
        // a 4x7 grid still no more than six.
        if (static_cast<int>(g.items.size()) > g.rows * g.cols || g.items.size() > 6)
          r.error("A2", where(e, &s) + " grid holds too many items");
        for (int it : g.items) {
          if (it < 500 || it > 533) r.error("A2", where(e, &s) + " hides " + std::to_string(it));
          hidden.insert(it);
        }
        searchElems++;
        searchStates++;
        // Only the first grid of an element enters the sum for C5, so an object searchable in two
        // states isn't added twice. Entity 230 is, as it stands in two elements.
        if (firstSearch) {
          gridSum += g.rows * g.cols;
          firstSearch = false;
        }
      }
      if (s.useText && s.useEvent) r.warn("A4", where(e, &s) + " USE EventID is dead, TEXT wins");
      if (s.hasUseItem) {
        if (s.useItems.empty() || s.useItems.size() > 7)
          r.error("A5",
                  where(e, &s) + " USEITEM with " + std::to_string(s.useItems.size()) + " entries");
        std::set<int> ids;
        for (const auto& u : s.useItems) {
          if (u.id < 500 || u.id > 533)
            r.error("A5", where(e, &s) + " accepts non-item " + std::to_string(u.id));
          // Equality of the two flags means both are present or both are missing, and either case
          // is an error.
          if (u.text.has_value() == u.event.has_value())
            r.error("A5", where(e, &s) + " item " + std::to_string(u.id) +
                              " needs exactly one of Text, Event");
          if (!ids.insert(u.id).second) r.warn("A5", where(e, &s) + " accepts item twice");
          if (u.event) itemEv.insert(*u.event);
          // The comma operator puts the length check and the caret count in one statement, so both
          // stay under this unbraced if. Splitting them with a semicolon would make the count run,
          // and dereference the text, when there is none.
          if (u.text)
            checkLine(*u.text, where(e, &s), r),
                caretLines += u.text->find('^') != std::string::npos;
        }
      }
      if (s.talkEvent) talkEv.insert(*s.talkEvent);
      if (s.useEvent) useEv.insert(*s.useEvent);
      for (const auto* lines : {&s.lookAt, &s.talkTexts})
        for (const auto& l : *lines)
          checkLine(l, where(e, &s), r), caretLines += l.find('^') != std::string::npos;
      if (s.useText)
        checkLine(*s.useText, where(e, &s), r),
            caretLines += s.useText->find('^') != std::string::npos;
    }
    if (searchStates > 0) searchable.insert(e.id);
    if (searchStates == 2) twoSearch.insert(e.id);
    if (searchStates > 2) r.error("R-search", where(e) + " has SEARCH in three states");
  }
  // Empty Actions: counted from the nodes (the model cannot tell empty from one child-less).
  for (auto se : root.children("StoryEntity"))
    for (auto st : se.children("State"))
      if (auto a = st.child("Actions"); a && !a.first_child()) actEmpty++;

  // 8.4 role tables.
  auto need = [&](bool ok, const std::string& rule, const std::string& msg) {
    // The message is built before the call even if the condition holds. Callers therefore test any
    // pointer used in the message beforehand, as the lookups below do with continue or an
    // enclosing if.
    if (!ok) r.error(rule, msg);
  };
  // A missing entity is passed over here, since E3 has already reported the absent ID.
  if (const Entity* c = story.entity(1)) {
    need(c->states.size() == 1 && c->states[0].room == "Room1" &&
             c->states[0].tokens == std::vector<std::string>{"LOOKAT"},
         "R-1", "entity 1 must be the Room1 couch with the token LOOKAT");
  }
  need(searchable.size() == 35, "R-search",
       std::to_string(searchable.size()) + " searchable objects, not 35");
  need(twoSearch == std::set<int>{207, 208, 216, 221, 222, 233, 238}, "R-search",
       "the objects searchable in two states differ");
  // Entity 208 is missing from this list because its two grids are meant to differ; they are
  // checked one by one below as 3x2 and 4x1. The other six must repeat the same size and the same
  // items in the same order.
  for (int id : {207, 216, 221, 222, 233, 238}) {
    const Entity* o = story.entity(id);
    if (!o || o->states.size() < 2 || !o->states[0].search || !o->states[1].search) continue;
    const auto &a = *o->states[0].search, &b = *o->states[1].search;
    need(a.rows == b.rows && a.cols == b.cols && a.items == b.items, "R-search",
         where(*o) + " grids differ between states");
  }
  // Returns null when the entity, the state or its grid is missing, which is why each use tests g
  // first. The pointer leads into the story model and isn't owned.
  auto grid = [&](int id, int sid) -> const Grid* {
    const Entity* o = story.entity(id);
    const EntityState* s = o ? o->state(sid) : nullptr;
    return s && s->search ? &*s->search : nullptr;
  };
  const Grid* g = grid(208, 1);
  need(g && g->rows == 3 && g->cols == 2, "R-search", "entity 208 state 1 must search 3x2");
  g = grid(208, 2);
  need(g && g->rows == 4 && g->cols == 1, "R-search", "entity 208 state 2 must search 4x1");
  g = grid(216, 1);
  need(g && g->rows == 3 && g->cols == 3 && g->items.empty(), "R-search",
       "entity 216 must search an empty 3x3");
  g = grid(230, 1);
  need(g && g->rows == 2 && g->cols == 1, "R-search", "entity 230 must search 2x1");
  int full = 0;
  for (const auto& e : ents)
    for (const auto& s : e.states)
      if (s.search && static_cast<int>(s.search->items.size()) == s.search->rows * s.search->cols) {
        // A grid is full when it has as many items as cells. The empty 3x3 of entity 216 is not,
        // with 0 against 9. The count of one also catches the case where 232 has lost its full
        // grid, which the inner check can't see.
        full++;
        need(e.id == 232 && s.search->rows == 1 && s.search->cols == 2, "R-search",
             where(e, &s) + " is a full grid");
      }
  need(full == 1, "R-search", "entity 232 must be the only full grid");
  if (const Entity* d = story.entity(214)) {
    // The size test has to come first: it guards the access to the first state.
    bool ok = d->states.size() == 3 && d->states[0].clip == "masterbath_glass1" &&
              d->states[0].room == "MasterBath";
    for (const auto& s : d->states) ok = ok && !s.search;
    need(ok, "R-214",
         "the Drink must be masterbath_glass1 in MasterBath with three states and no grid");
    // Finds the first entry for an item in one state of the Drink, or null. Comparing the optional
    // event with a number is false when no event is set, so an entry with only a text fails the
    // two event checks.
    auto findItem = [&](int sid, int item) -> const UseItemEntry* {
      const EntityState* s = d->state(sid);
      if (!s) return nullptr;
      for (const auto& u : s->useItems)
        if (u.id == item) return &u;
      return nullptr;
    };
    auto a = findItem(2, 524), b = findItem(3, 523), c = findItem(3, 524);
    need(a && a->event == 201301, "R-214", "Drink state 2 must take item 524 for 201301");
    need(b && b->event == 300000, "R-214", "Drink state 3 must take item 523 for 300000");
    need(c && c->text, "R-214", "Drink state 3 must answer item 524 with a line");
  }
  const std::map<std::string, std::string> doorRoom = {
      {"room1_kitchendoor", "Room1"},
      {"hallwayroom2_gameroomdoor", "HallwayRoom2"},
      {"hallwayroom2_halfbath", "HallwayRoom2"},
      {"hallwayroom2_guestroom3", "HallwayRoom2"},
      {"hallway1_masterbedroomdoor", "HallwayRoom1"},
      {"masterbedroom_bathroomdoor", "MasterBedroom"}};
  // Must keep the same keys as doorRoom. The unlock test looks a clip up in doorRoom and then
  // calls at() here, which throws for a key that is missing.
  const std::map<std::string, int> doorEvent = {
      {"room1_kitchendoor", 500001},          {"hallwayroom2_gameroomdoor", 500002},
      {"hallwayroom2_halfbath", 500003},      {"hallwayroom2_guestroom3", 500004},
      {"hallway1_masterbedroomdoor", 500005}, {"masterbedroom_bathroomdoor", 500006}};
  std::set<std::string> doorClips;
  for (int id = 300; id <= 305; ++id) {
    const Entity* d = story.entity(id);
    if (!d || d->states.empty()) continue;
    for (const auto& s : d->states) {
      // Collected over all six doors. Which door uses which clip is left open except for entity
      // 300, but the count of six requires that no clip be shared.
      doorClips.insert(s.clip);
      auto room = doorRoom.find(s.clip);
      need(room != doorRoom.end() && room->second == s.room, "R-door",
           where(*d, &s) + " door clip or room");
      need(s.useEvent == 500000, "R-door", where(*d, &s) + " USE must start 500000");
      bool unlock = false;
      // One matching entry is enough. A door may accept further items, but a door in
      // room1_kitchendoor, for example, must have one that starts 500001 in each of its states.
      for (const auto& u : s.useItems)
        if (room != doorRoom.end() && u.event == doorEvent.at(s.clip)) unlock = true;
      need(unlock, "R-door", where(*d, &s) + " has no USE ITEM for its own unlock event");
    }
  }
  need(doorClips.size() == 6, "R-door", "the six doors do not use the six door clips");
  need(story.entity(300) && !story.entity(300)->states.empty() &&
           story.entity(300)->states[0].clip == "room1_kitchendoor",
       "R-door", "entity 300 must be the kitchen door");
  for (int id : {2, 3}) {
    const Entity* gen = story.entity(id);
    if (!gen || gen->states.size() != 1) continue;
    const auto& s = gen->states[0];
    // The two templates differ only in the number of lines. Tokens are compared as a list, so
    // their order has to be PUNCH, TOSS, TALK.
    size_t lines = id == 2 ? 5 : 4;
    need(s.pos == "200,0,500" && s.tokens == std::vector<std::string>{"PUNCH", "TOSS", "TALK"} &&
             s.talkTexts.size() == lines,
         "R-generic", where(*gen, &s) + " is not the generic template");
    if (s.talkEvent || !s.useItems.empty()) r.warn("R-generic", where(*gen) + " has events");
  }
  // Guests who stay in one room. Entities 102 and 118 are absent because they move: 102 is in
  // HallwayRoom2 in state 1 and in Room1 afterwards, 118 is in MasterBath in states 6 and 7 and
  // otherwise in MasterBedroom.
  const std::map<int, std::string> guestRoom = {
      {100, "Room1"},        {101, "Room1"},      {103, "GuestRoom1"}, {104, "GuestRoom2"},
      {105, "HallwayRoom1"}, {106, "Room1"},      {107, "GameRoom"},   {108, "GameRoom"},
      {109, "GameRoom"},     {110, "HalfBath"},   {111, "Kitchen"},    {112, "Kitchen"},
      {113, "GuestRoom3"},   {114, "MasterBath"}, {115, "MasterBath"}, {116, "MasterBath"},
      {117, "MasterBath"}};
  for (const auto& e : ents) {
    if (e.id < 100 || e.id > 118) continue;
    for (const auto& s : e.states) {
      std::string want;
      if (auto it = guestRoom.find(e.id); it != guestRoom.end())
        want = it->second;
      else if (e.id == 102)
        want = s.sid == 1 ? "HallwayRoom2" : "Room1";
      else
        want = (s.sid == 6 || s.sid == 7) ? "MasterBath" : "MasterBedroom";
      need(s.room == want, "R-guest", where(e, &s) + " stands in " + s.room + ", not " + want);
      // True only for exactly these three tokens in this order. The check runs in both directions,
      // so a guest who offers them in the wrong state fails, as does one who doesn't in the right
      // state.
      bool out = s.tokens == std::vector<std::string>{"PUNCH", "TOSS", "TALK"};
      auto o = outState.find(e.id);
      bool wantOut = (o != outState.end() && o->second == s.sid) || (e.id == 103 && s.sid == 3);
      need(out == wantOut, "R-guest",
           where(e, &s) + (out ? " must not offer" : " must offer") + " PUNCH,TOSS,TALK");
      // Stricter than the test above, which sees only the full set of three: these guests may not
      // offer PUNCH or TOSS even singly or among other tokens.
      if (e.id >= 114)
        need(!s.offers("PUNCH") && !s.offers("TOSS"), "R-guest",
             where(e, &s) + " offers PUNCH or TOSS");
    }
  }
  // S9: event-only states; entity 103 state 3 offers the throw-out keys with no content.
  if (const Entity* ed = story.entity(103); ed && ed->state(3)) {
    // Actions must be present yet hold nothing, although the same state has to offer PUNCH, TOSS
    // and TALK under R-guest.
    const auto* s = ed->state(3);
    need(
        s->hasActions && !s->hasLookAt && !s->hasTalk && !s->search && !s->hasUse && !s->hasUseItem,
        "S9", "entity 103 state 3 must have an empty Actions");
  }
  for (const auto& [id, sid] : eventOnly)
    need(story.entity(id) && story.entity(id)->state(sid), "S9",
         "event-only state missing: " + std::to_string(id) + "/" + std::to_string(sid));

  // The set holds distinct items, so one hidden in several places counts once.
  need(hidden.size() == 22 && hidden.count(504) && hidden.count(508), "R-items",
       std::to_string(hidden.size()) + " distinct hidden items (need 22, with 504 and 508)");
  need(!hidden.count(511) && !hidden.count(521), "R-items", "items 511 and 521 must not be hidden");

  // C1-C8 aggregates.
  need(kinds["StaticObject"] == 58 && kinds["NPC"] == 21 && kinds["Girlfriend"] == 1 &&
           kinds["PickupObject"] == 34,
       "C1", "entity kinds differ from 58/21/1/34");
  need(totalStates == 161 && staticStates == 85, "C2",
       std::to_string(totalStates) + " states (" + std::to_string(staticStates) +
           " static), not 161 (85)");
  // The 57 distinct object IDs less entity 1, which has no clip, give 56; the copies of 230 share
  // theirs.
  need(clipOwner.size() == 56, "C3", std::to_string(clipOwner.size()) + " distinct clips, not 56");
  // The number follows from the search sets: 35 searchable objects, 7 of them with a second grid,
  // and one more for the second element of entity 230 make 43. A change to one of these has to be
  // carried into the others.
  need(searchElems == 43, "C4", std::to_string(searchElems) + " SEARCH elements, not 43");
  need(gridSum == 244, "C5", "first-grid sum " + std::to_string(gridSum) + ", not 244");
  const std::map<std::string, size_t> roomCounts = {
      {"Room1", 7},      {"HallwayRoom1", 6}, {"HallwayRoom2", 9},  {"GuestRoom1", 7},
      {"GuestRoom2", 6}, {"GuestRoom3", 4},   {"MasterBedroom", 5}, {"MasterBath", 2},
      {"GameRoom", 2},   {"HalfBath", 3},     {"Kitchen", 6}};
  // operator[] creates an empty set for a room without objects, so such a room is reported as
  // holding 0. The expected counts add up to 57, one for each distinct object ID.
  for (const auto& [room, n] : roomCounts)
    need(roomMap[room].size() == n, "C7",
         room + " holds " + std::to_string(roomMap[room].size()) + " objects, not " +
             std::to_string(n));
  need(roomMap["Room1"] == std::set<int>{1, 200, 209, 217, 218, 219, 300}, "C7",
       "Room1's objects differ");
  need(roomMap["MasterBath"] == std::set<int>{214, 215}, "C7", "MasterBath's objects differ");
  // Union of the three event sets. As 8 + 11 + 51 is 70, a union of 70 also proves that no event
  // is named by two kinds of action.
  std::set<int> all;
  for (const auto* s : {&talkEv, &useEv, &itemEv}) all.insert(s->begin(), s->end());
  need(talkEv.size() == 8 && useEv.size() == 11 && itemEv.size() == 51 && all.size() == 70, "C8",
       "named events " + std::to_string(talkEv.size()) + "/" + std::to_string(useEv.size()) + "/" +
           std::to_string(itemEv.size()) + " (" + std::to_string(all.size()) +
           " distinct), not 8/11/51 (70)");
  need(useEv.count(500000) > 0, "C8", "500000 is not named by USE");
  for (int id = 400000; id <= 400017; ++id)
    need(itemEv.count(id) > 0, "C8", std::to_string(id) + " is not named by USE ITEM");
  need(itemEv.count(300000) > 0, "C8", "300000 is not named by USE ITEM");
  for (int id : all)
    need(isNamedEvent(id), "A7", "named event " + std::to_string(id) + " lies outside the series");
  // This and the next check only warn: they record how the document was built, so an edit to its
  // texts may rightly change the numbers.
  if (caretLines != 113)
    r.warn("C9", std::to_string(caretLines) + " lines with paragraph breaks, 113 as built");
  if (aaEmpty != 15 || aaAbsent != 3 || actEmpty != 16 || actAbsent != 3)
    r.warn("C9", "empty/absent AvailableActions " + std::to_string(aaEmpty) + "/" +
                     std::to_string(aaAbsent) + ", Actions " + std::to_string(actEmpty) + "/" +
                     std::to_string(actAbsent));
  return r;
}

}  // namespace story_check
