#!/usr/bin/env python3
"""Prints the counts of both documents, for authoring (the tests are the real check)."""
import collections
import os
import re
import xml.etree.ElementTree as ET

D = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load(name):
    text = open(os.path.join(D, name)).read()
    ncom = len(re.findall(r"<!--.*?-->", text, re.S))
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    return ET.fromstring(text.strip()), ncom


ent, ncom_n = load("StoryEntities.xml")
evs, ncom_e = load("StoryEvents.xml")
C = collections.Counter()
started = set()
named = {"TALK": set(), "USE": set(), "USEITEM": set()}
states = 0
grid_first = 0
caret = 0
for se in ent.findall("StoryEntity"):
    eid = int(se.findtext("ID"))
    typ = se.findtext("Type")
    C["type:" + typ] += 1
    first_search = True
    for s in se.findall("State"):
        states += 1
        aa = s.find("AvailableActions")
        acts = s.find("Actions")
        if aa is None:
            C["aa_absent"] += 1
        elif not (aa.text or "").strip():
            C["aa_empty"] += 1
        if acts is None:
            C["acts_absent"] += 1
        elif len(acts) == 0:
            C["acts_empty"] += 1
        if acts is not None:
            sr = acts.find("SEARCH")
            if sr is not None:
                C["search_elems"] += 1
                if first_search:
                    grid_first += int(sr.findtext("ARRAYROW")) * int(sr.findtext("ARRAYCOL"))
                    first_search = False
            t = acts.find("TALK/Event")
            if t is not None:
                named["TALK"].add(int(t.text))
            u = acts.find("USE/EventID")
            if u is not None:
                named["USE"].add(int(u.text))
            for e in acts.findall("USEITEM/Entity/Event"):
                named["USEITEM"].add(int(e.text))
    for el in se.iter():
        if el.tag in ("INFO", "TEXT", "Text") and "^" in (el.text or ""):
            caret += 1
print("entities", len(ent.findall("StoryEntity")), dict((k, v) for k, v in C.items()))
print("states", states, "grid first sum", grid_first, "lines with ^", caret, "comments", ncom_n)
print("named", {k: len(v) for k, v in named.items()}, "total", len(set().union(*named.values())))

P = collections.Counter()
phases = 0
sleep_vals = collections.Counter()
allnamed = set().union(*named.values())
for e in evs.findall("Event"):
    eid = int(e.findtext("ID"))
    if eid in (1, 2, 100600):
        continue
    ph = e.findall("Phase")
    phases += len(ph)
    for p in ph:
        for child in p:
            P[child.tag] += 1
            if child.tag == "Chat":
                P["hl" if child.find("Highlight") is not None else "npc"] += 1
                if child.findtext("AutoClose") == "true":
                    P["autoclose"] += 1
            if child.tag == "SleepToNextPhase":
                sleep_vals[int(child.text)] += 1
            if child.tag == "SceneClip":
                P["clip:" + child.findtext("Parent")] += 1
ces_ent = set()
for e in evs.iter("ChangeEntityState"):
    ces_ent.add(e.findtext("EntityID"))
print("events", len(evs.findall("Event")), "started phases", phases)
print(dict(P))
print("sleep values", dict(sorted(sleep_vals.items())))
print("ces entities", len(ces_ent), "comments", ncom_e)
ids = {int(e.findtext("ID")) for e in evs.findall("Event")}
print("named missing in events:", sorted(allnamed - ids))
puzzle = {i for i in ids if 200000 <= i < 300000}
print("puzzle ids", len(puzzle), "not named:", sorted(puzzle - allnamed))
