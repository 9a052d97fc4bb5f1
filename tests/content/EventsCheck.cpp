// Checks of the story-events document.
#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <regex>

#include "StoryChecks.h"
#include "StoryModel.h"

namespace story_check {

namespace {

using Node = pugi::xml_node;

// Names allowed directly under a Phase. A name not listed gets S5 and is skipped before the
// duplicate, child, value and census steps, so a new element needs an entry here and, unless its
// value is simply "true", its own branch in the chain in checkEvents.
const std::set<std::string> kPhaseElements = {"Chat",
                                              "SceneClip",
                                              "MainCharacter",
                                              "PunchNPC",
                                              "PunchZevavavi",
                                              "PlaySound",
                                              "ChangeEntityState",
                                              "GotoNewRoom",
                                              "AddInventoryItem",
                                              "CustomCode",
                                              "CheckAchievement",
                                              "SolvedPuzzle",
                                              "VibrateMobileDevice",
                                              "HapticMobileDevice",
                                              "MaxPatience",
                                              "PatienceMeterOn",
                                              "HCMMeterOn",
                                              "ACMMeterOn",
                                              "RemoveInventoryItem",
                                              "ShowApartmentMeter",
                                              "AdjustApartmentMeter",
                                              "GotoNextPhaseAfterChat",
                                              "LockMovement",
                                              "LockOptionsMenu",
                                              "UnlockOptionsMenu",
                                              "SleepToNextPhase",
                                              "SaveGame"};
// Elements that may hold child elements, each with its permitted children. An element without an
// entry here is a leaf: a child inside it is an S7 error, and its own text is tested for
// surrounding blanks.
const std::map<std::string, std::set<std::string>> kContainers = {
    {"Chat",
     {"Name", "Text", "VoiceType", "AutoClose", "UnlockOptionsMenu", "Highlight", "HighlightNPC"}},
    {"SceneClip",
     {"Parent", "Name", "PosX", "PosY", "Visible", "Alpha", "StopAtFrame", "PlayFromFrame"}},
    {"MainCharacter", {"Name", "PosX", "PosY", "Action", "Visible", "Lock"}},
    {"ChangeEntityState", {"EntityID", "ChangeStateTo"}},
    {"GotoNewRoom", {"NextRoom", "TeleportPos", "Action", "NextEventID"}},
};
// Exact spellings PlaySound accepts, 18 in all. The closing census expects 16 of them in started
// events, so a name added here and used there also changes that total.
const std::set<std::string> kSounds = {
    "PowPunch",    "NatureSounds", "CameraClick", "EndingMusic", "NeedleScratch", "ChaseMusic",
    "StopBGMusic", "PlayBGMusic",  "FlameOn",     "FlameOff",    "Eating",        "LockOpen",
    "Fart1",       "Fart2",        "CleanTrash",  "CleanDishes", "CleanDusting",  "CleanSpray"};
// Ten codes CheckAchievement accepts. The census wants nine of them used and ToCatchaPredator left
// out, so a known code can still fail there.
const std::set<std::string> kAchievements = {
    "ItsGameTime",  "TopGun",           "NoRighttoPrivacy", "KitchenNightmares", "FinalFrontier",
    "NerveofaPerv", "ToCatchaPredator", "BurgerDebtRepaid", "PartysOver",        "LadiesMan"};
const std::set<std::string> kRooms = {"Hallway",    "Room1",      "HallwayRoom1", "HallwayRoom2",
                                      "GuestRoom1", "GuestRoom2", "GuestRoom3",   "MasterBedroom",
                                      "MasterBath", "GameRoom",   "HalfBath",     "Kitchen"};
// Codes of the characters' animation table.
const std::set<std::string> kPlayerCodes = {"sf",    "wf",      "ssr",   "swr",   "ssl",   "swl",
                                            "dlf",   "drf",     "sb",    "wb",    "dlb",   "drb",
                                            "pnchf", "pnchedf", "pnchr", "pnchb", "pnchl", "invis"};
// These three events get the per-event and per-phase checks but are kept out of the census totals,
// the solved-puzzle counts and the E4 unlock rule. With 81 events required, that leaves 78
// counted.
const std::set<int> kUnstarted = {1, 2, 100600};

// A missing node yields an empty string, just like an empty element. Callers that must tell the
// two apart test the child itself first; the others let one comparison reject both.
std::string val(Node n) {
  return n.child_value();
}
// Accepts an optional minus and digits only, so "-5" and "007" pass while "+5", "1.5" and an empty
// value fail. It sets no upper limit on length.
bool isInt(const std::string& s) {
  return std::regex_match(s, std::regex("^-?[0-9]+$"));
}
// Like isInt but without the minus, because a pause cannot be negative.
bool isMs(const std::string& s) {
  return std::regex_match(s, std::regex("^[0-9]+$"));
}
// Case matters, and "1", "0" and an empty value are not switches.
bool isSwitch(const std::string& s) {
  return s == "true" || s == "false";
}
// Prefix for messages. The phase number starts at 0, since the caller counts from there: "phase 2"
// is the third Phase of the event.
std::string at(int id, int phase) {
  return "event " + std::to_string(id) + " phase " + std::to_string(phase);
}

// Works on the raw bytes, before parsing, because a parsed tree does not reliably show how the
// text was spelled. The plain searches for declarations, DOCTYPE, CDATA and '&' cover the whole
// text, comments included; only the tag walk skips comments.
void checkText(std::string_view t, Report& r) {
  for (char c : t) {
    // Where char is signed, byte 0xC3 would read as -61; the cast makes it 195, so the test
    // against 0x7e works on the byte's real value.
    auto u = static_cast<unsigned char>(c);
    if (u == '\r' || u > 0x7e || (u < 0x20 && u != '\n' && u != '\t')) {
      r.error("T1", "byte outside ASCII, tab and line feed");
      // One report is enough: a document in the wrong encoding would otherwise give an error for
      // each such byte.
      break;
    }
  }
  if (t.find("<?") != std::string_view::npos)
    r.error("T2", "declaration or processing instruction");
  if (t.find("<!DOCTYPE") != std::string_view::npos ||
      t.find("<![CDATA[") != std::string_view::npos)
    r.error("T2", "DOCTYPE or CDATA");
  if (t.find('&') != std::string_view::npos) r.error("T4", "'&' in the text");
  // Walk tags outside comments: no attributes, no prefixes; only blanks outside the root.
  bool inComment = false;
  // firstTag is the '<' of the first tag and lastTag the '>' of the latest one seen; after the
  // walk they bound the root element. npos in firstTag means no complete tag was found, and the T5
  // test is skipped.
  size_t firstTag = std::string_view::npos, lastTag = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (inComment) {
      if (t.compare(i, 3, "-->") == 0) {
        inComment = false;
        // Two here plus the loop's own ++i step over the three characters of "-->". The opening
        // marker below adds three for its four characters in the same way.
        i += 2;
      }
      continue;
    }
    if (t.compare(i, 4, "<!--") == 0) {
      inComment = true;
      i += 3;
      continue;
    }
    if (t[i] == '<') {
      size_t end = t.find('>', i);
      // A '<' that is not closed ends the walk, since there is no tag left to cut out. The parse
      // that follows still runs on the whole text.
      if (end == std::string_view::npos) break;
      // The slice runs from '<' up to but not including '>', so a '=' or ':' in it belongs to the
      // tag and not to the text around it. Closing tags pass through here too.
      auto tag = t.substr(i, end - i);
      if (tag.find('=') != std::string_view::npos)
        r.error("T3", "attribute in " + std::string(tag));
      if (tag.find(':') != std::string_view::npos)
        r.error("T3", "prefixed name " + std::string(tag));
      if (firstTag == std::string_view::npos) firstTag = i;
      lastTag = end;
      // Jumps to the '>' so that nothing inside the tag is taken for the start of another one.
      i = end;
    }
  }
  auto blank = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  };
  if (firstTag != std::string_view::npos) {
    // Comments may stand outside the root too; the reader skips them, but this document has none
    // there.
    if (!blank(t.substr(0, firstTag)) || !blank(t.substr(lastTag + 1)))
      r.error("T5", "text outside the root");
  }
}

// Totals gathered while the events are walked and compared with fixed numbers at the end of
// checkEvents. The callers add to them only for events outside kUnstarted.
struct Census {
  std::map<std::string, int> uses;  // element name -> occurrences in started events
  int phases = 0, chats = 0, sleeps = 0, sleepZero = 0, highlight = 0, highlightNpc = 0,
      autoClose = 0;
  std::set<int> sleepValues;
  std::map<std::string, int> sounds, achievements, clipParents;
  // Keys are "Parent/Name", so the same clip name under two parents counts as two clips.
  std::set<std::string> clips;
};

// Checks one Chat element and, for a started event, adds it to the census. Findings do not stop
// it, so one missing child can give several: a Chat without UnlockOptionsMenu is reported as
// incomplete, as not a switch and as not "false".
void checkChat(Node c, int id, int p, Report& r, Census& cen, bool started) {
  for (auto k : {"Name", "Text", "VoiceType", "AutoClose", "UnlockOptionsMenu"})
    if (!c.child(k)) r.error("V-chat", at(id, p) + " Chat without " + k);
  // These test presence, not content: an empty Highlight element still counts as there. Equal
  // flags mean both or neither, and each of those is an error.
  bool hl = c.child("Highlight"), npc = c.child("HighlightNPC");
  if (hl == npc)
    r.error("V-chat", at(id, p) + " Chat needs exactly one of Highlight and HighlightNPC");
  if (val(c.child("Name")).empty()) r.error("V-chat", at(id, p) + " Chat without a speaker");
  std::string text = val(c.child("Text"));
  // '^' separates the paragraphs of a line. The 386 limit covers the whole text with its
  // separators: four paragraphs of 93 make 372 + 3 = 375 and pass, while five make 469 and fail
  // although each one is within its own limit.
  auto paras = split(text, '^');
  if (paras.size() > 9 || text.size() > 386) r.error("V-chat", at(id, p) + " line too long");
  // An empty paragraph is refused as well as a long one, so two separators in a row are an error.
  // Sizes are bytes, which equal characters as long as checkText finds only ASCII.
  for (const auto& para : paras)
    if (para.empty() || para.size() > 93)
      r.error("V-chat", at(id, p) + " paragraph of " + std::to_string(para.size()));
  static const std::set<std::string> voices = {"Male1", "Female1", "Normal1", "None"};
  if (!voices.count(val(c.child("VoiceType"))))
    r.error("V-chat", at(id, p) + " voice " + val(c.child("VoiceType")));
  if (!isSwitch(val(c.child("AutoClose"))) || !isSwitch(val(c.child("UnlockOptionsMenu"))))
    r.error("V-chat", at(id, p) + " AutoClose or UnlockOptionsMenu is not a switch");
  // The menu is given back by the UnlockOptionsMenu element directly under a Phase, which is what
  // rule E4 counts; the child of the same name inside a Chat has to stay "false".
  if (val(c.child("UnlockOptionsMenu")) != "false")
    r.error("V-chat", at(id, p) + " a story line must not unlock the menu");
  if (hl && val(c.child("Highlight")) != "Ruro" && val(c.child("Highlight")) != "Zevavavi")
    r.error("V-chat", at(id, p) + " Highlight " + val(c.child("Highlight")));
  if (npc && !isCanonicalId(val(c.child("HighlightNPC"))))
    r.error("V-chat", at(id, p) + " HighlightNPC");
  if (started) {
    cen.chats++;
    // The flags add 0 or 1. A Chat with both highlights raises both totals, so the sum of the two
    // matches the number of chats only when each has exactly one.
    cen.highlight += hl;
    cen.highlightNpc += npc;
    cen.autoClose += val(c.child("AutoClose")) == "true";
  }
}

}  // namespace

// Runs the raw text checks, parses, walks each event and phase while filling the census, then
// applies the rules that need the whole document: the id set, links between events, shapes of
// particular events and totals. A failed parse returns at once with the text findings kept; other
// findings are collected and the run goes on, so one mistake may show under several codes.
Report checkEvents(std::string_view src) {
  Report r;
  checkText(src, r);
  std::string err;
  auto ev = readEvents(src, &err);
  if (!ev) {
    r.error("T9", "does not parse: " + err);
    return r;
  }
  auto root = ev->doc.document_element();
  if (std::string(root.name()) != "StoryEvents") r.error("S1", "root is not StoryEvents");
  for (auto c : root.children())
    if (c.type() == pugi::node_element && std::string(c.name()) != "Event")
      r.error("S1", std::string("<") + c.name() + "> in the root");

  Census cen;
  // Distinct ids. A repeated id is reported when the insert fails, but its event is still checked
  // and counted in the census.
  std::set<int> ids;
  std::set<int> puzzle;
  std::map<int, int> phaseCount;
  std::map<int, int> solved;
  std::set<int> unlockEvents;
  for (auto e : root.children("Event")) {
    // S3/S4: an ID, then phases.
    auto first = e.first_child();
    while (first && first.type() != pugi::node_element) first = first.next_sibling();
    std::string idText = val(e.child("ID"));
    // The ID must be the first element, though comments may come before it. Without a usable id no
    // message or count could be tied to the event, so it is skipped whole and later also shows up
    // as missing from the id totals.
    if (!first || std::string(first.name()) != "ID" || !isInt(idText)) {
      r.error("S3", "Event without a leading ID");
      continue;
    }
    int id = toInt(idText);
    if (!ids.insert(id).second) r.error("S4", "ID " + idText + " twice");
    if (!isCanonicalId(idText)) r.error("S4", "ID " + idText + " not canonical");
    // Phases are counted before they are checked because the loop below must know which one is the
    // last.
    int n = 0;
    for (auto c : e.children()) {
      if (c.type() != pugi::node_element) {
        if (c.type() == pugi::node_pcdata) r.error("T6", "text in Event " + idText);
        continue;
      }
      std::string nm = c.name();
      // Only the leading ID is accepted. A second one fails the comparison with first and is
      // reported as a foreign element.
      if (nm == "ID" && c == first) continue;
      if (nm != "Phase")
        r.error("S3", "<" + nm + "> in event " + idText);
      else
        n++;
    }
    if (n == 0) r.error("S3", "event " + idText + " has no phase");
    phaseCount[id] = n;
    // The puzzle series is 20, a puzzle number from 01 to 13, then two digits: 200803 is event 03
    // of puzzle 08, while 201400 falls outside and is judged by the fixed id set instead.
    if (std::regex_match(idText, std::regex("^20(0[1-9]|1[0-3])[0-9]{2}$"))) puzzle.insert(id);
    const bool started = !kUnstarted.count(id);

    int p = 0;
    // These last for the whole event, not one phase, so a lock set in one phase can be released in
    // a later one. They follow document order.
    bool sawZevLockOn = false, sawZevLockOff = false, punchedZev = false;
    for (auto ph : e.children("Phase")) {
      const bool last = p == n - 1;
      // Counts of the known elements in this phase. The S6 test uses it during the loop and the
      // phase rules read it afterwards, when it is complete.
      std::map<std::string, int> here;
      for (auto c : ph.children()) {
        if (c.type() == pugi::node_pcdata) r.error("T6", at(id, p) + " text in a Phase");
        if (c.type() != pugi::node_element) continue;
        std::string nm = c.name();
        if (!kPhaseElements.count(nm)) {
          r.error("S5", at(id, p) + " unknown element <" + nm + ">");
          continue;
        }
        // The first occurrence gives 1 and the second 2, which is the error. The duplicate still
        // goes through the value checks and the census.
        if (++here[nm] > 1) r.error("S6", at(id, p) + " <" + nm + "> twice");
        if (started) cen.uses[nm]++;
        auto kids = kContainers.find(nm);
        std::map<std::string, int> kidCount;
        for (auto k : c.children()) {
          if (k.type() != pugi::node_element) continue;
          if (kids == kContainers.end() || !kids->second.count(k.name()))
            r.error("S7", at(id, p) + " <" + std::string(k.name()) + "> inside <" + nm + ">");
          if (++kidCount[k.name()] > 1)
            r.error("S7", at(id, p) + " <" + std::string(k.name()) + "> twice");
          // Only two levels are allowed below a Phase: a container and its plain values.
          if (k.first_child().type() == pugi::node_element)
            r.error("S7", at(id, p) + " nested container");
          std::string v = val(k);
          // The emptiness test must come first, as front and back need at least one character. The
          // cast is needed because isspace is undefined for negative values other than EOF.
          if (!v.empty() && (isspace(static_cast<unsigned char>(v.front())) ||
                             isspace(static_cast<unsigned char>(v.back()))))
            r.error("T7", at(id, p) + " value with surrounding blanks");
        }
        std::string v = val(c);
        // Containers are left out here: text directly inside them is not their value, and each of
        // their children was tested in the loop above.
        if (kids == kContainers.end() && !v.empty() &&
            (isspace(static_cast<unsigned char>(v.front())) ||
             isspace(static_cast<unsigned char>(v.back()))))
          r.error("T7", at(id, p) + " value with surrounding blanks");
        // 8.3 values.
        if (nm == "Chat")
          checkChat(c, id, p, r, cen, started);
        else if (nm == "SceneClip") {
          static const std::set<std::string> parents = {"Main", "Gamemap", "MasterBath",
                                                        "KitchenCollis"};
          if (!parents.count(val(c.child("Parent"))) || val(c.child("Name")).empty())
            r.error("V-clip", at(id, p) + " SceneClip needs a known Parent and a Name");
          for (auto k : {"PosX", "PosY"})
            if (c.child(k) && !isInt(val(c.child(k)))) r.error("V-clip", at(id, p) + " " + k);
          if (c.child("Visible") && !isSwitch(val(c.child("Visible"))))
            r.error("V-clip", at(id, p) + " Visible");
          // Allowed but unusual, hence a warning and not an error.
          if (c.child("Alpha") || c.child("StopAtFrame") || c.child("PlayFromFrame"))
            r.warn("V-clip", at(id, p) + " uses Alpha or a frame");
          if (!c.child("PosX") && !c.child("PosY") && !c.child("Visible") && !c.child("Alpha") &&
              !c.child("StopAtFrame") && !c.child("PlayFromFrame"))
            r.warn("V-clip", at(id, p) + " SceneClip changes nothing");
          // The casts compare presence. Comparing the nodes themselves would compare identity, and
          // a PosX and a PosY that both exist are different nodes.
          if (static_cast<bool>(c.child("PosX")) != static_cast<bool>(c.child("PosY")) &&
              val(c.child("Parent")) == "Gamemap")
            r.warn("G8", at(id, p) + " moves a clip in one axis only");
          if (started) {
            cen.clipParents[val(c.child("Parent"))]++;
            cen.clips.insert(val(c.child("Parent")) + "/" + val(c.child("Name")));
          }
        } else if (nm == "MainCharacter") {
          std::string who = val(c.child("Name"));
          if (who != "Ruro" && who != "Zevavavi")
            r.error("V-char", at(id, p) + " MainCharacter " + who);
          for (auto k : {"PosX", "PosY"})
            if (c.child(k) && !isInt(val(c.child(k)))) r.error("V-char", at(id, p) + " " + k);
          if (c.child("Action") && !kPlayerCodes.count(val(c.child("Action"))))
            r.error("V-char", at(id, p) + " Action " + val(c.child("Action")));
          if (c.child("Visible") && !isInt(val(c.child("Visible"))))
            r.error("V-char", at(id, p) + " Visible");
          if (c.child("Lock")) {
            if (who != "Zevavavi") r.warn("V-char", at(id, p) + " Lock on Ruro");
            // A Lock after PunchZevavavi is refused within the same event, even in the same phase
            // when it stands later in the document.
            if (punchedZev) r.error("G6", at(id, p) + " Zevavavi Lock after she was punched");
            (val(c.child("Lock")) == "1" ? sawZevLockOn : sawZevLockOff) = true;
          }
          // Lock is handled just above, so one MainCharacter that carries both Lock 1 and PosX
          // passes. Once seen, the lock counts as on for this check until the event ends.
          if (c.child("PosX") && who == "Zevavavi" && !sawZevLockOn)
            r.warn("G6", at(id, p) + " Zevavavi placed unlocked");
        } else if (nm == "PunchNPC" || nm == "AddInventoryItem" || nm == "RemoveInventoryItem" ||
                   nm == "SolvedPuzzle") {
          if (!isCanonicalId(v)) r.error("V-int", at(id, p) + " " + nm + " " + v);
          if (nm == "SolvedPuzzle") {
            // Puzzles 12 and 13 have events in the series but may not be solved here. The count
            // feeds E8, which wants each of 1 to 11 solved exactly once.
            int k = toInt(v);
            if (k < 1 || k > 11)
              r.error("V-solved", at(id, p) + " solves puzzle " + v + " (only 1-11 may be solved)");
            if (started) solved[k]++;
          }
        } else if (nm == "PunchZevavavi") {
          punchedZev = true;
        } else if (nm == "PlaySound") {
          if (!kSounds.count(v)) r.error("V-sound", at(id, p) + " sound " + v);
          if (started) cen.sounds[v]++;
        } else if (nm == "ChangeEntityState") {
          if (!isCanonicalId(val(c.child("EntityID"))) ||
              !isCanonicalId(val(c.child("ChangeStateTo"))))
            r.error("V-state",
                    at(id, p) + " ChangeEntityState needs an EntityID and a ChangeStateTo");
        } else if (nm == "GotoNewRoom") {
          if (!kRooms.count(val(c.child("NextRoom"))))
            r.error("V-room", at(id, p) + " room " + val(c.child("NextRoom")));
          // Three comma-separated numbers without blanks: "1,2.5,-3" passes, "1, 2, 3" does not.
          if (!std::regex_match(val(c.child("TeleportPos")),
                                std::regex("^-?[0-9.]+,-?[0-9.]+,-?[0-9.]+$")))
            r.error("V-room", at(id, p) + " TeleportPos");
          if (!kPlayerCodes.count(val(c.child("Action")))) r.error("V-room", at(id, p) + " Action");
          if (!val(c.child("NextEventID")).empty())
            r.error("V-room", at(id, p) + " NextEventID must be empty");
          // here holds only the elements met so far, so the phase itself is searched too and a
          // Chat standing after GotoNewRoom is noticed.
          if (here.count("Chat") || ph.child("Chat"))
            r.warn("P6", at(id, p) + " room change with a line");
        } else if (nm == "CustomCode") {
          if (v != "PlayDuvurevuvRetro" && v != "EndGame")
            r.error("V-code", at(id, p) + " code " + v);
          if (!last) r.error("P5", at(id, p) + " CustomCode before the last phase");
        } else if (nm == "CheckAchievement") {
          if (!kAchievements.count(v)) r.error("V-ach", at(id, p) + " achievement " + v);
          if (started) cen.achievements[v]++;
        } else if (nm == "HapticMobileDevice" || nm == "VibrateMobileDevice") {
          if (!isInt(v)) r.error("V-int", at(id, p) + " " + nm);
        } else if (nm == "PatienceMeterOn" || nm == "HCMMeterOn" || nm == "ACMMeterOn") {
          if (!isSwitch(v)) r.error("V-switch", at(id, p) + " " + nm);
        } else if (nm == "AdjustApartmentMeter") {
          if (v != "1") r.error("V-adjust", at(id, p) + " clean-ups come one at a time");
        } else if (nm == "SleepToNextPhase") {
          if (!isMs(v)) r.error("V-sleep", at(id, p) + " sleep " + v);
          if (started) {
            cen.sleeps++;
            // Compares the text with "0", whereas sleepValues below stores the converted number.
            cen.sleepZero += v == "0";
            cen.sleepValues.insert(toInt(v));
          }
        } else if (nm == "GotoNextPhaseAfterChat") {
          // What reaches the last branch has no value of its own: MaxPatience, ShowApartmentMeter,
          // LockMovement, LockOptionsMenu, UnlockOptionsMenu and SaveGame. Other text than "true"
          // is only a warning there.
          if (v != "1") r.warn("S8", at(id, p) + " GotoNextPhaseAfterChat is not 1");
        } else if (v != "true") {
          r.warn("S8", at(id, p) + " presence element <" + nm + "> without \"true\"");
        }
        if (nm == "UnlockOptionsMenu") unlockEvents.insert(id);
      }
      // Phase rules.
      bool chat = here.count("Chat"), next = here.count("GotoNextPhaseAfterChat"),
           sleep = here.count("SleepToNextPhase");
      // Each phase needs one way to move on. Together with P2 this leaves two kinds: a Chat with
      // GotoNextPhaseAfterChat, or a SleepToNextPhase without a Chat. Hence the census totals add
      // up: 161 + 333 = 494 phases.
      if (next == sleep)
        r.error("P1",
                at(id, p) + " needs exactly one of GotoNextPhaseAfterChat and SleepToNextPhase");
      if (chat != next)
        r.error("P2", at(id, p) + " GotoNextPhaseAfterChat without its line, or the reverse");
      if (here.count("GotoNewRoom") && here.count("CustomCode"))
        r.error("P4", at(id, p) + " two hand-overs");
      if (here.count("LockMovement") && !chat)
        r.warn("P3", at(id, p) + " LockMovement without a line");
      if (here.count("CustomCode") && val(ph.child("CustomCode")) == "PlayDuvurevuvRetro" &&
          (!here.count("UnlockOptionsMenu") || !here.count("SleepToNextPhase")))
        r.error("G9", at(id, p) + " the arcade hand-over needs UnlockOptionsMenu and a pause");
      if (started) cen.phases++;
      p++;
    }
    // The final event 300000 is exempt from releasing her, and below from giving the menu back.
    if (sawZevLockOn && !sawZevLockOff && id != 300000)
      r.error("G6", "event " + idText + " leaves Zevavavi locked");
    // E4: the menu comes back.
    if (started && id != 300000) {
      // unl counts the phases that unlock and inLast tells whether the latest of them is the final
      // phase. Only direct children of the Phase count, so the Chat child of the same name does
      // not satisfy the rule.
      int unl = 0;
      bool inLast = false;
      int q = 0;
      for (auto ph : e.children("Phase")) {
        if (ph.child("UnlockOptionsMenu")) {
          unl++;
          inLast = q == n - 1;
        }
        q++;
      }
      if (unl == 0)
        r.error("E4", "event " + idText + " leaves the action menu locked");
      else if (unl != 1 || !inLast)
        r.error("E4", "event " + idText + " unlocks the menu other than once, at its end");
    }
  }

  // E1/E3: ids.
  std::set<int> want = {1, 2, 100100, 100200, 100300, 100400, 100500, 100600, 100700, 300000};
  // With the ten ids above, these 18 and the next 7 make 35 fixed ids; the 46 puzzle events bring
  // the total to the 81 that S2 demands.
  for (int i = 400000; i <= 400017; ++i) want.insert(i);
  for (int i = 500000; i <= 500006; ++i) want.insert(i);
  std::set<int> nonPuzzle;
  for (int id : ids)
    if (!puzzle.count(id)) nonPuzzle.insert(id);
  // Comparing whole sets catches a missing id as well as an extra one.
  if (nonPuzzle != want)
    r.error("E1", "the ids outside the puzzle series differ from the fixed set");
  // The size test stands first for a reason: when it fails, the expression stops before begin and
  // rbegin are dereferenced, which an empty set would not allow.
  if (puzzle.size() != 46 || *puzzle.begin() != 200100 || *puzzle.rbegin() != 201303)
    r.error("E3", std::to_string(puzzle.size()) + " puzzle events, or not from 200100 to 201303");
  if (!std::is_sorted(ev->order.begin(), ev->order.end())) r.warn("E3", "events not in id order");
  if (ids.size() != 81) r.error("S2", std::to_string(ids.size()) + " events, not 81");
  // A puzzle nobody solved has no entry; the lookup creates one with 0, which is reported like any
  // other wrong count.
  for (int k = 1; k <= 11; ++k)
    if (solved[k] != 1)
      r.error("E8",
              "puzzle " + std::to_string(k) + " is solved " + std::to_string(solved[k]) + " times");
  for (int k : {200802, 200803})
    if (ev->byId.count(k) &&
        !ev->byId[k].find_node([](Node n) { return std::string(n.name()) == "UnlockOptionsMenu"; }))
      r.error("E7", std::to_string(k) + " must end with UnlockOptionsMenu");
  // Searches the event at every depth for an element with this name and value; an empty value
  // would match any content. An unknown id answers false, so a required check in an absent event
  // is reported too.
  auto eventHas = [&](int id, const std::string& el, const std::string& value) {
    if (!ev->byId.count(id)) return false;
    return static_cast<bool>(ev->byId[id].find_node(
        [&](Node n) { return n.name() == el && (value.empty() || val(n) == value); }));
  };
  if (!eventHas(200803, "CheckAchievement", "TopGun")) r.error("E7", "200803 must check TopGun");
  int arcade = 0;
  for (int id : puzzle)
    if (eventHas(id, "CustomCode", "PlayDuvurevuvRetro")) {
      arcade++;
      // Dividing by 100 drops the event number: 200805 gives 2008. The arcade may start only from
      // that series, and not from its events 02 and 03.
      if (id == 200802 || id == 200803 || id / 100 != 2008)
        r.error("E6", std::to_string(id) + " starts the arcade");
    }
  if (arcade != 2) r.error("E6", std::to_string(arcade) + " events start the arcade, not 2");
  // One code per event, since the id is the key. Event 300000 needs a second one, tested
  // separately below; these eight plus that one are the nine CheckAchievement uses the census
  // expects.
  const std::map<int, std::string> achievementAt = {
      {500001, "KitchenNightmares"}, {500002, "ItsGameTime"},  {500003, "NoRighttoPrivacy"},
      {500006, "FinalFrontier"},     {200902, "NerveofaPerv"}, {200803, "TopGun"},
      {201007, "BurgerDebtRepaid"},  {300000, "PartysOver"}};
  for (const auto& [id, code] : achievementAt)
    if (!eventHas(id, "CheckAchievement", code))
      r.error("E9", std::to_string(id) + " must check " + code);
  if (!eventHas(300000, "CheckAchievement", "LadiesMan"))
    r.error("E9", "300000 must check LadiesMan");

  // Shapes.
  auto phasesOf = [&](int id) {
    std::vector<Node> out;
    if (ev->byId.count(id))
      for (auto ph : ev->byId[id].children("Phase")) out.push_back(ph);
    return out;
  };
  for (int id : {100200, 100300})
    if (phasesOf(id).size() != 3) r.error("H1", std::to_string(id) + " has not 3 phases");
  {
    auto ph = phasesOf(100300);
    if (!ph.empty())
      for (auto k : {"PatienceMeterOn", "HCMMeterOn", "ACMMeterOn"})
        if (val(ph.back().child(k)) != "true")
          r.error("H1", std::string("100300 must end switching ") + k + " on");
  }
  for (int id : {100400, 100500, 100700}) {
    auto ph = phasesOf(id);
    // The size comes first so that the indexing after it stays in range. Chained child calls on a
    // missing element give an empty node, so a wrong shape ends in a failed comparison.
    bool ok = ph.size() == 3 && val(ph[0].child("MainCharacter").child("Lock")) == "1" &&
              val(ph[1].child("Chat").child("Name")) == "Zevavavi" &&
              val(ph[2].child("MainCharacter").child("Lock")) == "0" &&
              ph[2].child("UnlockOptionsMenu");
    if (!ok) r.error("H2", std::to_string(id) + " is not lock, Zevavavi's line, release");
  }
  {
    auto ph = phasesOf(100100);
    if (ph.size() < 2 || !ph[0].child("Chat") || !ph[0].child("LockMovement"))
      r.error("H3", "100100 must open with a locked line");
  }
  // The fixed order is a line, a state change or item removal, the meter shown, a cleaning sound,
  // the adjustment, and the unlock. Event 400000 has a different shape and is tested after this
  // loop.
  for (int id = 400001; id <= 400017; ++id) {
    auto ph = phasesOf(id);
    bool ok = ph.size() == 6 && ph[0].child("Chat") &&
              (ph[1].child("ChangeEntityState") || ph[1].child("RemoveInventoryItem")) &&
              ph[2].child("ShowApartmentMeter") && ph[4].child("AdjustApartmentMeter") &&
              ph[5].child("UnlockOptionsMenu");
    // The sound and pauses are read only once the six phases are known to exist, as they index
    // ph[3] and ph[4].
    if (ok) {
      static const std::set<std::string> cleanSounds = {"CleanTrash", "CleanDishes", "CleanDusting",
                                                        "CleanSpray"};
      std::string s3 = val(ph[3].child("SleepToNextPhase")),
                  s4 = val(ph[4].child("SleepToNextPhase"));
      ok = cleanSounds.count(val(ph[3].child("PlaySound"))) && (s3 == "2500" || s3 == "500") &&
           (s4 == "2500" || s4 == "4500" || s4 == "0");
    }
    if (!ok) r.error("H5", std::to_string(id) + " is not a six-phase clean-up");
  }
  // Only the opening line is tested here; that the menu is unlocked in the last phase is already
  // covered by E4.
  for (int id : {400000, 500000}) {
    auto ph = phasesOf(id);
    if (ph.size() < 2 || !ph[0].child("Chat"))
      r.error("H5", std::to_string(id) + " must be a line, then the unlock");
  }
  // The position matters: entry k belongs to event 500001 + k. In each pair the first name is the
  // door clip and the second the teleport clip.
  const std::vector<std::pair<std::string, std::string>> doors = {
      {"room1_kitchendoor", "room1_teleport04"},
      {"hallwayroom2_gameroomdoor", "hallwayroom2_teleport04"},
      {"hallwayroom2_halfbath", "hallwayroom2_teleport03"},
      {"hallwayroom2_guestroom3", "hallwayroom2_teleport02"},
      {"hallway1_masterbedroomdoor", "hallwayroom1_teleport04"},
      {"masterbedroom_bathroomdoor", "masterbedroom_teleport02"}};
  for (int k = 0; k < 6; ++k) {
    int id = 500001 + k;
    // The steps must come in this order across the phases.
    std::vector<std::string> steps;
    // Builds one flat list of steps. Inside a phase the order is set by the tests below, so steps
    // sharing a phase may pass while a step moved to an earlier or later phase shows up as a
    // difference.
    for (auto ph : phasesOf(id)) {
      if (ph.child("Chat")) steps.push_back("chat");
      if (val(ph.child("PlaySound")) == "LockOpen" && val(ph.child("SleepToNextPhase")) == "2000")
        steps.push_back("lock");
      if (ph.child("MaxPatience")) steps.push_back("patience");
      for (auto c : ph.children("SceneClip")) {
        std::string nm = val(c.child("Name"));
        // A clip counts as moved only when both axes are given. With one axis missing it becomes
        // an "other clip" and breaks the comparison.
        bool both = c.child("PosX") && c.child("PosY");
        if (nm == doors[k].second && both)
          steps.push_back("teleport");
        else if (nm == doors[k].first && both)
          steps.push_back("door");
        else
          steps.push_back("other clip " + nm);
      }
      if (ph.child("CheckAchievement")) steps.push_back("achievement");
    }
    std::vector<std::string> want = {"chat", "lock", "patience", "teleport", "door"};
    // Indexes 3 and 4 are events 500004 and 500005, which have no entry in achievementAt. The
    // other four must end with their check.
    if (k != 3 && k != 4) want.push_back("achievement");
    if (steps != want)
      r.error("H6", std::to_string(id) + " is not the unlock of " + doors[k].first);
  }
  {
    auto ph = phasesOf(300000);
    if (ph.size() != 77)
      r.error("H7", "300000 has " + std::to_string(ph.size()) + " phases, not 77");
    if (!ph.empty() && val(ph.back().child("CustomCode")) != "EndGame")
      r.error("H7", "300000 must end with EndGame");
    std::vector<int> burger;
    std::vector<std::string> music;
    int punches = 0;
    // Set when guest 118 is punched and kept from then on. The state change is tested before the
    // punch in each phase, so both in one phase pass and only later phases are refused.
    bool punchedBurgerman = false;
    for (auto p : ph) {
      if (auto c = p.child("ChangeEntityState"); c && val(c.child("EntityID")) == "118") {
        burger.push_back(toInt(val(c.child("ChangeStateTo"))));
        if (punchedBurgerman) r.error("G5", "300000 changes Burgerman after punching him");
      }
      // Only these three tracks are collected, so other sounds may stand between them without
      // upsetting the order.
      if (auto s = val(p.child("PlaySound"));
          s == "EndingMusic" || s == "NeedleScratch" || s == "ChaseMusic")
        music.push_back(s);
      if (p.child("PunchNPC")) {
        punches++;
        punchedBurgerman |= val(p.child("PunchNPC")) == "118";
      }
      if (p.child("UnlockOptionsMenu")) r.error("H7", "300000 unlocks the menu");
      if (p.child("SleepToNextPhase")) {
        int ms = toInt(val(p.child("SleepToNextPhase")));
        // Zero pauses, common elsewhere, are refused in this event: both 250 and 6000 are still
        // allowed.
        if (ms < 250 || ms > 6000) r.error("H7", "300000 pause of " + std::to_string(ms));
      }
    }
    // Vector equality demands every state once and in rising order; a skipped, repeated or swapped
    // step fails.
    if (burger != std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
      r.error("H7", "300000 must step Burgerman through 6 to 15");
    if (music != std::vector<std::string>{"EndingMusic", "NeedleScratch", "ChaseMusic"})
      r.error("H7", "300000 music order");
    if (punches != 2) r.error("H7", "300000 must punch two guests");
  }

  // Census of the 78 started events.
  auto census = [&](bool ok, const std::string& msg) {
    if (!ok) r.error("CEN", msg);
  };
  auto use = [&](const char* nm) { return cen.uses[nm]; };
  // The sum of the 161 chat phases and the 333 pauses.
  census(cen.phases == 494, "phases " + std::to_string(cen.phases) + ", not 494");
  census(cen.chats == 161 && use("GotoNextPhaseAfterChat") == 161 && cen.highlight == 91 &&
             cen.highlightNpc == 70,
         "chat lines " + std::to_string(cen.chats) + " (" + std::to_string(cen.highlight) + "+" +
             std::to_string(cen.highlightNpc) + "), not 161 (91+70)");
  census(cen.sleeps == 333 && cen.sleepZero == 218, "pauses " + std::to_string(cen.sleeps) + " (" +
                                                        std::to_string(cen.sleepZero) +
                                                        " of 0), not 333 (218)");
  // Compares the distinct values only; how often each occurs is not checked, apart from the count
  // of zeros above.
  census(cen.sleepValues ==
             std::set<int>{0, 250, 500, 1000, 1250, 1500, 2000, 2500, 3000, 4000, 4500, 5000, 6000},
         "pause values differ");
  // The 77 unlocks are one for each of the 78 started events except 300000.
  census(
      use("LockMovement") == 159 && use("UnlockOptionsMenu") == 77 && use("LockOptionsMenu") == 4,
      "lock counts");
  census(cen.autoClose == 4, "AutoClose lines " + std::to_string(cen.autoClose));
  // A zero means the element is legal by kPhaseElements but must not occur in a started event. The
  // three CustomCode uses are the two arcade starts and the EndGame of 300000.
  const std::map<std::string, int> uses = {{"SceneClip", 16},
                                           {"MainCharacter", 30},
                                           {"PunchNPC", 2},
                                           {"PunchZevavavi", 1},
                                           {"PlaySound", 39},
                                           {"ChangeEntityState", 92},
                                           {"GotoNewRoom", 3},
                                           {"AddInventoryItem", 10},
                                           {"CustomCode", 3},
                                           {"CheckAchievement", 9},
                                           {"SolvedPuzzle", 11},
                                           {"VibrateMobileDevice", 0},
                                           {"HapticMobileDevice", 2},
                                           {"MaxPatience", 6},
                                           {"PatienceMeterOn", 2},
                                           {"HCMMeterOn", 2},
                                           {"ACMMeterOn", 2},
                                           {"RemoveInventoryItem", 27},
                                           {"ShowApartmentMeter", 18},
                                           {"AdjustApartmentMeter", 18},
                                           {"SaveGame", 0}};
  for (const auto& [nm, n] : uses)
    census(cen.uses[nm] == n,
           nm + " used " + std::to_string(cen.uses[nm]) + " times, not " + std::to_string(n));
  // All 18 known sounds except these two must occur: 18 - 2 = 16.
  census(
      cen.sounds.size() == 16 && !cen.sounds.count("PowPunch") && !cen.sounds.count("PlayBGMusic"),
      "sound names used");
  // The three parents sum to 16, the SceneClip total, which leaves none for "Main". Only 14
  // distinct clips are expected, so some are used more than once.
  census(cen.clipParents["Gamemap"] == 12 && cen.clipParents["MasterBath"] == 3 &&
             cen.clipParents["KitchenCollis"] == 1 && cen.clips.size() == 14,
         "SceneClip parents or clips");
  census(cen.achievements.size() == 9 && !cen.achievements.count("ToCatchaPredator"),
         "achievement checks");
  // The bounds are inclusive and apply to the puzzle series only, since the other events have
  // their own shape rules or none.
  for (const auto& [id, n] : phaseCount)
    if (puzzle.count(id) && (n < 2 || n > 13))
      r.error("H4", "puzzle event " + std::to_string(id) + " has " + std::to_string(n) + " phases");
  return r;
}

}  // namespace story_check
