#!/usr/bin/env python3
"""Writes src/content/StoryEntities.xml and src/content/StoryEvents.xml.

The two documents are the shipped data; this script is only how we author
them. Run it from anywhere:  python3 src/content/tools/make_story.py
and then run test_content, which checks the result as the game reads it.
With --check it writes nothing and fails when the shipped files differ.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_entities as N  # noqa: E402
import story_events as E  # noqa: E402

OUT_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Writer:
    def __init__(self):
        self.lines = []

    def leaf(self, depth, tag, value):
        pad = "  " * depth
        self.lines.append("%s<%s>%s</%s>" % (pad, tag, value, tag) if value != "" else "%s<%s/>" % (pad, tag))

    def open(self, depth, tag, comment=None):
        tail = "  <!-- %s -->" % comment if comment else ""
        self.lines.append("  " * depth + "<%s>%s" % (tag, tail))

    def close(self, depth, tag):
        self.lines.append("  " * depth + "</%s>" % tag)

    def comment(self, depth, text):
        self.lines.append("  " * depth + "<!-- %s -->" % text)

    def raw(self, text):
        self.lines.append(text)

    def text(self):
        return "\n" + "\n".join(self.lines) + "\n\n"


# ---------------------------------------------------------------- entities
def write_state(w, s, sid, is_guest):
    w.open(2, "State")
    w.leaf(3, "StateID", str(sid))
    w.leaf(3, "Room", s["room"])
    if is_guest:
        w.leaf(3, "Position", s["pos"])
        w.leaf(3, "NPCAnimation", s["anim"])
    elif s["clip"]:
        w.leaf(3, "SceneClipName", s["clip"])
    if s["aa"] is not None:
        w.leaf(3, "AvailableActions", ",".join(s["aa"]) if s["aa"] else "")
    acts = s["acts"]
    if acts is None:
        pass
    elif acts == "":
        w.leaf(3, "Actions", "")
    else:
        w.open(3, "Actions")
        if "LOOKAT" in acts:
            w.open(4, "LOOKAT")
            w.leaf(5, "INFO", acts["LOOKAT"])
            w.close(4, "LOOKAT")
        if "SEARCH" in acts:
            rows, cols, items = acts["SEARCH"]
            w.open(4, "SEARCH")
            w.leaf(5, "ARRAYROW", str(rows))
            w.leaf(5, "ARRAYCOL", str(cols))
            for i in items:
                w.leaf(5, "ARRAYITEM", str(i))
            w.close(4, "SEARCH")
        if "TALK" in acts:
            kind, val = acts["TALK"]
            w.open(4, "TALK")
            if kind == "event":
                w.leaf(5, "Event", str(val))
            else:
                for line in val:
                    w.leaf(5, "TEXT", line)
            w.close(4, "TALK")
        if "USE" in acts:
            kind, val = acts["USE"]
            w.open(4, "USE")
            w.leaf(5, "TEXT" if kind == "text" else "EventID", str(val))
            w.close(4, "USE")
        if "USEITEM" in acts:
            w.open(4, "USEITEM")
            for item, kind, val in acts["USEITEM"]:
                w.open(5, "Entity")
                w.leaf(6, "ID", str(item))
                w.leaf(6, "Text" if kind == "text" else "Event", str(val))
                w.close(5, "Entity")
            w.close(4, "USEITEM")
        w.close(3, "Actions")
    w.close(2, "State")


def write_entity(w, eid, name, typ, states=None, subtype=None, npctype=None, comment=None):
    w.open(1, "StoryEntity", comment)
    w.leaf(2, "ID", str(eid))
    w.leaf(2, "Name", name)
    w.leaf(2, "Type", typ)
    if typ == "NPC":
        w.leaf(2, "NPCType", npctype)
        w.leaf(2, "NPCSubType", subtype)
    for n, s in enumerate(states or []):
        write_state(w, s, s.get("_sid", n + 1), typ == "NPC")
    w.close(1, "StoryEntity")


def entities_text():
    w = Writer()
    w.raw("<StoryEntities>")
    w.comment(1, "The couch that came with the flat. It has no clip, so the menu never offers it.")
    write_entity(w, N.COUCH["id"], N.COUCH["name"], "StaticObject", N.COUCH["states"])
    w.comment(1, "Generic guests: every roster guest shares one of these two (2 and 3 stay at positions 1 and 2).")
    for gid, name, lines in N.GENERIC:
        s = {"room": "HallwayRoom5", "pos": "200,0,500", "anim": "sf", "aa": ["PUNCH", "TOSS", "TALK"],
             "acts": {"TALK": ("text", lines)}}
        write_entity(w, gid, name, "NPC", [s], "Generic01", "Generic")
    w.comment(1, "Puzzle guests")
    for gid, name, sub, states in N.GUESTS:
        write_entity(w, gid, name, "NPC", states, sub, "Puzzle")
    w.comment(1, "Furniture and fixtures, room by room in id order")
    objs = sorted([o for o in N.OBJECTS if o["id"] < 300], key=lambda o: o["id"])
    for o in objs:
        write_entity(w, o["id"], o["name"], "StaticObject", o["states"])
        if o["id"] == 230:
            # Saves and the search-space count know this nightstand twice; keep it identical.
            write_entity(w, o["id"], o["name"], "StaticObject", o["states"], comment="listed twice on purpose")
    w.comment(1, "Doors; their unlock events move the door clip away and the teleport into the doorway")
    for o in sorted([o for o in N.OBJECTS if o["id"] >= 300], key=lambda o: o["id"]):
        write_entity(w, o["id"], o["name"], "StaticObject", o["states"])
    w.comment(1, "Zevavavi and her hints, one Puzzle per hint-list entry")
    w.open(1, "StoryEntity")
    w.leaf(2, "ID", "400")
    w.leaf(2, "Name", "Zevavavi")
    w.leaf(2, "Type", "Girlfriend")
    for n, lines in enumerate(N.HINTS):
        w.open(2, "Puzzle")
        w.leaf(3, "PuzzleID", str(n + 1))
        for line in lines:
            w.leaf(3, "TEXT", line)
        w.close(2, "Puzzle")
    w.close(1, "StoryEntity")
    w.comment(1, "Items")
    for iid in sorted(N.ITEMS):
        write_entity(w, iid, N.ITEMS[iid], "PickupObject")
    w.raw("</StoryEntities>")
    return w.text()


# ---------------------------------------------------------------- events
GROUPS = {
    1: "tests", 100: "opening, intro and tips", 2001: "01 Zack", 2002: "02 Phil", 2003: "03 Janice",
    2004: "04 Edweird", 2005: "05 Stacey", 2006: "06 Shaggy", 2007: "07 Patrice",
    2008: "08 Jake and the arcade", 2009: "09 Lance", 2010: "10 Burgerman's debt",
    2011: "11 Walter and Cindy", 2012: "12 the kitchen show", 2013: "13 the master bath",
    3000: "the ending", 4000: "cleaning", 5000: "doors",
}

RETIRED = """  <!-- Retired take of the kitchen fire, kept for reference:
    <Phase>
      <!-- Gilbert flambes the ice cream
      <!-- too long on the small screen, cut
      <SleepToNextPhase>3000</SleepToNextPhase>
    </Phase>
  -->"""


def group_of(eid):
    if eid < 100:
        return 1
    if eid < 200000:
        return 100
    if eid < 300000:
        return eid // 100
    return eid // 100 // 100 * 1000 if eid < 1000000 else eid


def phase_note(phase):
    d = dict(phase)
    if "SolvedPuzzle" in d:
        return "off the hint list: puzzle " + d["SolvedPuzzle"]
    if "CheckAchievement" in d:
        return "achievement " + d["CheckAchievement"]
    clip = dict(d.get("SceneClip", []))
    if "teleport" in clip.get("Name", ""):
        return "the way through opens"
    return None


def write_phase(w, depth, phase):
    w.open(depth, "Phase")
    for tag, val in phase:
        if isinstance(val, list):
            w.open(depth + 1, tag)
            for t2, v2 in val:
                w.leaf(depth + 2, t2, v2)
            w.close(depth + 1, tag)
        else:
            w.leaf(depth + 1, tag, val)
    w.close(depth, "Phase")


def events_text():
    w = Writer()
    w.raw("<StoryEvents>")
    last_group = None
    for eid, label, phases in sorted(E.EVENTS, key=lambda e: e[0]):
        grp = {1: 1, 100: 100}.get(group_of(eid), None)
        if grp is None:
            grp = eid // 100 if 200000 <= eid < 300000 else eid // 100000 * 1000
        if grp != last_group:
            w.comment(1, "==== " + GROUPS[grp] + " ====")
            last_group = grp
            if grp == 2012:
                w.raw(RETIRED)
        w.open(1, "Event", label)
        w.leaf(2, "ID", str(eid))
        for phase in phases:
            note = phase_note(phase)
            if note:
                w.comment(2, note)
            write_phase(w, 2, phase)
        w.close(1, "Event")
    w.raw("</StoryEvents>")
    return w.text()


PARAGRAPH_LINES = 113  # lines that the bubble shows in two or more steps


def paragraphs(text):
    """Break one-paragraph lines at their first sentence end, so that the bubble
    shows them in two steps, until PARAGRAPH_LINES lines have a break."""
    pat = re.compile(r"<(INFO|TEXT|Text)>([^<]*)</\1>")
    have = sum(1 for m in pat.finditer(text) if "^" in m.group(2))
    want = PARAGRAPH_LINES - have

    def one(m):
        nonlocal want
        line = m.group(2)
        if want <= 0 or "^" in line:
            return m.group(0)
        cut = re.search(r"[.!?] (?=[A-Z'])", line)
        if not cut:
            return m.group(0)
        want -= 1
        line = line[:cut.start() + 1] + "^" + line[cut.end():]
        return "<%s>%s</%s>" % (m.group(1), line, m.group(1))

    text = pat.sub(one, text)
    if want > 0:
        raise SystemExit("only %d lines could take a paragraph break" % (PARAGRAPH_LINES - want))
    return text


def anchor_table():
    rows = ["| SceneClipName | entity | name | room | map x, y | states |", "|---|---|---|---|---|---|"]
    for o in sorted(N.OBJECTS, key=lambda o: (o["states"][0]["room"], o["id"])):
        clip = o["states"][0]["clip"]
        x, y = N.ANCHORS[clip]
        rows.append("| `%s` | %d | %s | %s | %d, %d | %d |" % (
            clip, o["id"], o["name"], o["states"][0]["room"], x, y, len(o["states"])))
    return "\n".join(rows)


def door_table():
    rows = ["| event | door clip | door moves to | teleport clip | teleport moves to | achievement |",
            "|---|---|---|---|---|---|"]
    for eid, door, tele, (tx, ty), code, _ in E.DOOR_EVENTS:
        rows.append("| %d | `%s` | %d, %d | `%s` | %d, %d | %s |" % (
            eid, door, E.DOOR_AWAY[0], E.DOOR_AWAY[1], tele, tx, ty, code or "-"))
    return "\n".join(rows)


def readme_text():
    text = open(os.path.join(OUT_DIR, "README.md"), newline="\n", encoding="utf-8").read()
    for key, table in (("anchors", anchor_table()), ("doors", door_table())):
        begin, end = "<!-- %s:begin -->" % key, "<!-- %s:end -->" % key
        head, rest = text.split(begin)
        _, tail = rest.split(end)
        text = head + begin + "\n" + table + "\n" + end + tail
    return text


def main():
    # --check: write nothing, and fail when a shipped file is not what the
    # tables make (someone edited the output by hand, or the tables alone).
    check = sys.argv[1:] == ["--check"]
    outputs = (
        ("StoryEntities.xml", paragraphs(entities_text())),
        ("StoryEvents.xml", events_text()),
        ("README.md", readme_text()),
    )
    stale = []
    for name, text in outputs:
        if name.endswith(".xml"):
            text.encode("ascii")
        path = os.path.join(OUT_DIR, name)
        if check:
            with open(path, newline="\n", encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(name)
        else:
            with open(path, "w", newline="\n", encoding="utf-8") as f:
                f.write(text)
    if check:
        if stale:
            print("not what make_story.py writes:", ", ".join(stale))
            return 1
        print("the shipped documents are what make_story.py writes")
        return 0
    print("wrote", OUT_DIR)
    return 0


if __name__ == "__main__":
    sys.exit(main())
