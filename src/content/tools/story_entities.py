"""Entity table of the story: furniture, doors, guests, Zevavavi's hints, items.

Authoring data only; make_story.py turns it into StoryEntities.xml.
A state is a dict:
  room, clip (objects) or pos/anim (guests),
  aa: list of tokens, "" for an empty element, None for an absent one,
  acts: dict or "" (empty Actions) or None (absent):
    LOOKAT: text, SEARCH: (rows, cols, [items]), TALK: ("event", id) | ("text", [lines]),
    USE: ("text", t) | ("event", id), USEITEM: [(item, "text"|"event", value), ...]
"""

LOOK, SEARCH, USE, USEITEM = "LOOK AT", "SEARCH", "USE", "USE ITEM"
TALK, PUNCH, TOSS = "TALK", "PUNCH", "TOSS"
OUT = [PUNCH, TOSS, TALK]  # the state in which a guest can be thrown out

SPRAY, SPONGE = 518, 508
TRASH = [504, 528, 529, 530, 531, 532, 533]
# Trash item -> its disposal event (any trash can takes any trash).
DISPOSE = {504: 400001, 528: 400002, 529: 400003, 530: 400004, 531: 400005,
           532: 400006, 533: 400007}


def trash_can():
    return [(i, "event", DISPOSE[i]) for i in TRASH]


def obj(eid, name, room, clip, states):
    for s in states:
        s["room"] = room
        s["clip"] = clip
    return {"id": eid, "name": name, "type": "StaticObject", "states": states}


def st(aa, acts):
    return {"aa": aa, "acts": acts}


# ---------------------------------------------------------------- objects
OBJECTS = [
    # Room1
    obj(200, "Sofa", "Room1", "room1_couch2", [
        st([LOOK, SEARCH], {"LOOKAT": "Our good sofa. Somebody spilled salsa on every cushion.",
                            "SEARCH": (2, 3, [500, 529, 530])})]),
    obj(209, "Wi-Fi Router", "Room1", "room1_router", [
        st([LOOK, USE], {"LOOKAT": "The router. Every blinking light is one of Zack's uploads.",
                         "USE": ("event", 200100)}),
        st([LOOK, USE], {"LOOKAT": "Unplugged. The flat is offline and so much quieter.",
                         "USE": ("text", "It stays unplugged until the last one is out.")})]),
    obj(217, "Stereo", "Room1", "room1_stereo", [
        st([LOOK, USE], {"LOOKAT": "My stereo. Somebody turned it off.^Probably to hear themselves yell.",
                         "USE": ("event", 200300)}),
        st([LOOK, USE], {"LOOKAT": "Janice's playlist. It is one song, on repeat, for six hours.",
                         "USE": ("text", "Janice glares at me every time my hand gets near the knob.")})]),
    obj(218, "Bookshelf", "Room1", "room1_bookshelf", [
        st([LOOK, SEARCH], {"LOOKAT": "Somebody shelved a pizza between my comic books.",
                            "SEARCH": (3, 2, [528, 531])})]),
    obj(219, "Trash Can", "Room1", "room1_trashcan", [
        st([LOOK, USEITEM], {"LOOKAT": "A trash can. Empty. Of course it is.^Everything is on the floor.",
                             "USEITEM": trash_can()})]),
    # Kitchen
    obj(201, "Fridge", "Kitchen", "kitchen_refrig", [
        st([LOOK, SEARCH], {"LOOKAT": "The fridge hums. It is the only sober thing in here.",
                            "SEARCH": (3, 3, [507, 507, 512, 512, 528])})]),
    obj(202, "Stove", "Kitchen", "kitchen_stove", [
        st([LOOK, USE, USEITEM], {"LOOKAT": "You could fry an egg on the grease alone.",
                                  "USE": ("text", "Too greasy to cook on. Even for Gilbert."),
                                  "USEITEM": [(SPRAY, "event", 400008)]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "Clean and shiny. I hardly recognise it.",
                                  "USE": ("text", "Nothing to cook. Nothing I would eat, anyway."),
                                  "USEITEM": [(SPRAY, "event", 400000)]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "Gilbert's pan sits on the burner, full of melted ice cream.",
                                  "USE": ("event", 201203),
                                  "USEITEM": [(SPRAY, "text", "Not now. Gilbert wants this burner lit.")]})]),
    obj(203, "Kitchen Sink", "Kitchen", "kitchen_sink", [
        st([LOOK, USE, USEITEM], {"LOOKAT": "A tower of dishes. I think it moved.",
                                  "USE": ("text", "I am not reaching in there with bare hands."),
                                  "USEITEM": [(SPONGE, "event", 400009)]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "An empty, sparkling sink. It almost looks new.",
                                  "USE": ("text", "I wash my hands. Of this whole party."),
                                  "USEITEM": [(SPONGE, "event", 400000)]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "Gilbert's burnt pan is soaking in the sink, next to his pride.",
                                  "USE": ("event", 201207),
                                  "USEITEM": [(SPONGE, "text", "Gilbert should scrub his own pan. Let me just run the tap.")]})]),
    obj(204, "Cupboard", "Kitchen", "kitchen_cupboard", [
        st([LOOK, SEARCH], {"LOOKAT": "The cupboard. Its door hangs by one hinge now.",
                            "SEARCH": (2, 3, [506, 513, 529, 507])})]),
    obj(205, "Garbage Bin", "Kitchen", "kitchen_garbage", [
        st([LOOK, USEITEM], {"LOOKAT": "The kitchen bin. Brave little bin.",
                             "USEITEM": trash_can()})]),
    obj(206, "Pantry", "Kitchen", "kitchen_pantry", [
        st([LOOK, SEARCH], {"LOOKAT": "The pantry, finally free of Theodore's cart.",
                            "SEARCH": (2, 2, [518, 533, 512])})]),
    # HalfBath
    obj(207, "Medicine Cabinet", "HalfBath", "halfbath_cabinet", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "The mirror is fogged with something I don't want to know.",
                                     "SEARCH": (2, 3, [504, 530, 532]),
                                     "USEITEM": [(SPRAY, "event", 400010)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Spotless. I can see my tired face again.",
                                     "SEARCH": (2, 3, [504, 530, 532]),
                                     "USEITEM": [(SPRAY, "event", 400000)]})]),
    obj(208, "Magazine Rack", "HalfBath", "halfbath_magazines", [
        st([LOOK, SEARCH], {"LOOKAT": "Walter's reading material. Fishing monthly, since 1987.",
                            "SEARCH": (3, 2, [501, 531])}),
        st([LOOK, SEARCH], {"LOOKAT": "Walter sorted the magazines into one tidy stack.",
                            "SEARCH": (4, 1, [501, 531])})]),
    obj(210, "Toilet", "HalfBath", "halfbath_toilet", [
        st([LOOK, USE], {"LOOKAT": "Occupied. Very occupied.",
                         "USE": ("text", "Walter is on it. I'll wait. From far away.")}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "Clogged. Walter left a monument.",
                                  "USE": ("text", "Flushing would only make it worse. Much worse."),
                                  "USEITEM": [(516, "event", 201101)]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "It works again. Nobody needs to know what happened.",
                                  "USE": ("text", "Flush. The most beautiful sound in the world."),
                                  "USEITEM": [(SPRAY, "event", 400000)]})]),
    # GameRoom
    obj(211, "Arcade Cabinet", "GameRoom", "gameroom_arcade", [
        st([LOOK, USE], {"LOOKAT": "Duvurevuv Retro. Top score 9999, by JAK.",
                         "USE": ("event", 200800)}),
        st([LOOK, USE], {"LOOKAT": "JAK 9999. It's mocking me in pixels.",
                         "USE": ("event", 200801)}),
        st([LOOK, USE], {"LOOKAT": "RURO at the top. As it should be.",
                         "USE": ("event", 200801)})]),
    obj(212, "Pool Table", "GameRoom", "gameroom_pooltable", [
        st([LOOK, SEARCH], {"LOOKAT": "The pool table. Somebody used the balls for juggling.",
                            "SEARCH": (2, 7, [526, 528, 533])})]),
    # HallwayRoom1
    obj(213, "Coat Rack", "HallwayRoom1", "hallway1_coatrack", [
        st([LOOK, SEARCH], {"LOOKAT": "Twenty coats. None of them mine.",
                            "SEARCH": (2, 3, [502, 530])})]),
    obj(216, "Hall Closet", "HallwayRoom1", "hallway1_closet", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "The closet is thick with dust. The party didn't do that. I did.",
                                     "SEARCH": (3, 3, []),
                                     "USEITEM": [(SPRAY, "event", 400011)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Dust-free and still completely empty.",
                                     "SEARCH": (3, 3, []),
                                     "USEITEM": [(SPRAY, "event", 400000)]})]),
    obj(220, "Hallway Plant", "HallwayRoom1", "hallway1_plant1", [
        st([LOOK, SEARCH], {"LOOKAT": "My ficus. Somebody watered it with beer.",
                            "SEARCH": (2, 2, [528])})]),
    obj(221, "Shoe Rack", "HallwayRoom1", "hallway1_shoerack", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Muddy shoes everywhere.^There is a sandal in the umbrella stand.",
                                     "SEARCH": (2, 3, [526, 529])
                                     , "USEITEM": [(SPONGE, "event", 400012)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Tidy rows of clean shoes. It's almost relaxing.",
                                     "SEARCH": (2, 3, [526, 529]),
                                     "USEITEM": [(SPONGE, "event", 400000)]})]),
    obj(222, "Side Table", "HallwayRoom1", "hallway1_sidetable", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Rings of sticky soda all over the side table.",
                                     "SEARCH": (1, 5, [531, 532]),
                                     "USEITEM": [(SPRAY, "event", 400013)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "No more rings. Just wood.",
                                     "SEARCH": (1, 5, [531, 532]),
                                     "USEITEM": [(SPRAY, "event", 400000)]})]),
    # HallwayRoom2
    obj(223, "Linen Closet", "HallwayRoom2", "hallway2_linencloset", [
        st([LOOK, SEARCH], {"LOOKAT": "Towels, sheets and somebody's jacket.",
                            "SEARCH": (3, 2, [514, 514, 508])})]),
    obj(224, "Recycling Bin", "HallwayRoom2", "hallway2_recycling", [
        st([LOOK, USEITEM], {"LOOKAT": "The recycling bin. I'm not picky today. Anything goes in.",
                             "USEITEM": trash_can()})]),
    obj(225, "Painting", "HallwayRoom2", "hallway2_painting", [
        st([LOOK, SEARCH], {"LOOKAT": "Grandma's painting. Somebody drew a moustache on the cow.",
                            "SEARCH": (1, 2, [532])})]),
    obj(226, "Party Lights", "HallwayRoom2", "hallway2_partylights", [
        st([LOOK, USE], {"LOOKAT": "Disco lights on my ceiling. Where do they even plug these in?",
                         "USE": ("text", "I can't reach the plug. It's somewhere behind the router.")}),
        st([LOOK, USE], {"LOOKAT": "Dark. They were running on the Wi-Fi plug strip.",
                         "USE": ("text", "Staying off. My eyes thank me.")})]),
    obj(227, "Laundry Basket", "HallwayRoom2", "hallway2_laundry", [
        st([LOOK, SEARCH], {"LOOKAT": "The laundry basket. Things live in there now.",
                            "SEARCH": (3, 5, [516, 529, 533, 530])})]),
    obj(228, "Hall Mirror", "HallwayRoom2", "hallway2_mirror", [
        st([LOOK, USEITEM], {"LOOKAT": "Somebody kissed the mirror. Many somebodies.",
                             "USEITEM": [(SPRAY, "event", 400014)]}),
        st([LOOK, USEITEM], {"LOOKAT": "Clean. Now I can see how tired I look.",
                             "USEITEM": [(SPRAY, "event", 400000)]})]),
    # GuestRoom1
    obj(229, "Guest Bed", "GuestRoom1", "guestroom1_bed", [
        st([LOOK, SEARCH], {"LOOKAT": "Somebody's been sleeping in it. Several somebodies.",
                            "SEARCH": (2, 5, [529, 533, 528])})]),
    obj(230, "Nightstand", "GuestRoom1", "guestroom1_nightstand", [
        st([LOOK, SEARCH], {"LOOKAT": "A wobbly nightstand with a single drawer.",
                            "SEARCH": (2, 1, [532])})]),
    obj(231, "Wardrobe", "GuestRoom1", "guestroom1_wardrobe", [
        st([LOOK, SEARCH], {"LOOKAT": "A big wardrobe. I hear breathing. No, that's the fridge.",
                            "SEARCH": (3, 3, [505, 528, 531])})]),
    obj(232, "Jewelry Box", "GuestRoom1", "guestroom1_jewelrybox", [
        st([LOOK, SEARCH], {"LOOKAT": "Grandma's jewelry box. Two little drawers.",
                            "SEARCH": (1, 2, [533, 530])})]),
    obj(233, "Desk", "GuestRoom1", "guestroom1_desk", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Candle wax all over my desk. Thanks, Edweird.",
                                     "SEARCH": (2, 3, [529, 504]),
                                     "USEITEM": [(SPONGE, "event", 400015)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "No wax. No pentagrams. Just a desk.",
                                     "SEARCH": (2, 3, [529, 504]),
                                     "USEITEM": [(SPONGE, "event", 400000)]})]),
    obj(234, "Seance Altar", "GuestRoom1", "guestroom1_altar", [
        st([LOOK, USE, USEITEM], {"LOOKAT": "A coffee table covered in candles. None of them lit.",
                                  "USE": ("text", "I'd need something to light these with."),
                                  "USEITEM": [(502, "event", 200401)]}),
        st([LOOK, SEARCH, USE], {"LOOKAT": "The candles burn low. The altar has a little drawer.",
                                 "SEARCH": (1, 5, [530, 532]),
                                 "USE": ("text", "I'm not touching anything the spirits have touched.")})]),
    obj(235, "Window", "GuestRoom1", "guestroom1_window", [
        st([LOOK, USEITEM], {"LOOKAT": "Handprints all over the window. And a footprint. How?",
                             "USEITEM": [(SPRAY, "event", 400016)]}),
        st([LOOK, USEITEM], {"LOOKAT": "Crystal clear. I can see the neighbours judging us.",
                             "USEITEM": [(SPRAY, "event", 400000)]})]),
    # GuestRoom2
    obj(236, "Vanity", "GuestRoom2", "guestroom2_vanity", [
        st([LOOK, SEARCH], {"LOOKAT": "Stacey's command centre. Lip gloss in every colour.",
                            "SEARCH": (2, 3, [531, 533])})]),
    obj(237, "Bunk Bed", "GuestRoom2", "guestroom2_bunkbed", [
        st([LOOK, SEARCH], {"LOOKAT": "The bunk bed. Top bunk is sticky, bottom bunk is worse.",
                            "SEARCH": (2, 5, [528, 529, 532])})]),
    obj(238, "Dresser", "GuestRoom2", "guestroom2_dresser", [
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "Glitter. Everywhere. The dresser is mostly glitter now.",
                                     "SEARCH": (3, 2, [530, 531])
                                     , "USEITEM": [(SPONGE, "event", 400017)]}),
        st([LOOK, SEARCH, USEITEM], {"LOOKAT": "The glitter is gone. Well, most of it. Glitter is forever.",
                                     "SEARCH": (3, 2, [530, 531]),
                                     "USEITEM": [(SPONGE, "event", 400000)]})]),
    obj(239, "Toy Chest", "GuestRoom2", "guestroom2_toychest", [
        st([LOOK, SEARCH], {"LOOKAT": "My old toy chest. Why is it warm?",
                            "SEARCH": (2, 3, [515, 533])})]),
    obj(240, "Bean Bag", "GuestRoom2", "guestroom2_beanbag", [
        st([LOOK, USE], {"LOOKAT": "Stacey's throne. Do not sit. She will know.",
                         "USE": ("text", "Stacey says the bean bag is part of her aesthetic.")}),
        st([LOOK, SEARCH, USE], {"LOOKAT": "Free at last. It smells of hairspray.^Things have fallen into it.",
                                 "SEARCH": (2, 3, [531, 529]),
                                 "USE": ("text", "I sink in. For one second, the party doesn't exist.")})]),
    obj(241, "Bookcase", "GuestRoom2", "guestroom2_bookcase", [
        st([LOOK, SEARCH], {"LOOKAT": "Somebody alphabetised my books. By colour.",
                            "SEARCH": (2, 3, [528, 532])})]),
    # GuestRoom3
    obj(242, "Makeup Table", "GuestRoom3", "guestroom3_makeup", [
        st([LOOK, SEARCH], {"LOOKAT": "Cindy's makeup table. It has more lights than a stadium.",
                            "SEARCH": (2, 3, [523, 531, 529])})]),
    obj(243, "Closet", "GuestRoom3", "guestroom3_closet", [
        st([LOOK, SEARCH], {"LOOKAT": "Forty pairs of shoes. Cindy brought luggage to a party.",
                            "SEARCH": (4, 3, [530, 533, 528])})]),
    obj(244, "Daybed", "GuestRoom3", "guestroom3_bed", [
        st([LOOK, SEARCH], {"LOOKAT": "A daybed buried under pillows.",
                            "SEARCH": (2, 3, [532, 529])})]),
    obj(245, "Thermostat", "GuestRoom3", "guestroom3_thermostat", [
        st([LOOK, USE], {"LOOKAT": "Set to a sensible nineteen degrees.",
                         "USE": ("text", "Nineteen degrees. As nature intended.")}),
        st([LOOK, USE], {"LOOKAT": "Cindy is shivering at it like it insulted her mother.",
                         "USE": ("event", 201103)})]),
    # MasterBedroom
    obj(246, "King Bed", "MasterBedroom", "masterbedroom_bed", [
        st([LOOK, SEARCH], {"LOOKAT": "Our bed. There are burger wrappers under the duvet.",
                            "SEARCH": (3, 5, [529, 528, 533])})]),
    obj(247, "Big Wardrobe", "MasterBedroom", "masterbedroom_wardrobe", [
        st([LOOK, SEARCH], {"LOOKAT": "Our wardrobe. My shirts are on the floor, but the hangers are full.",
                            "SEARCH": (3, 2, [531, 530])})]),
    obj(248, "Bedside Table", "MasterBedroom", "masterbedroom_bedside", [
        st([LOOK, SEARCH], {"LOOKAT": "Zevavavi's side. There is a note: BURGERMAN, 8PM. Weird.",
                            "SEARCH": (1, 7, [532, 528])})]),
    obj(249, "Wall Safe", "MasterBedroom", "masterbedroom_safe", [
        st([LOOK, USE, USEITEM], {"LOOKAT": "The wall safe. I forgot the code in 2014.",
                                  "USE": ("text", "Locked. It's a cheap safe, though. One good pry...")
                                  , "USEITEM": [(513, "event", 201002)]}),
        st([LOOK, USE], {"LOOKAT": "The safe hangs open. There's a folded letter at the back.",
                         "USE": ("event", 201004)}),
        st([LOOK, USE], {"LOOKAT": "An empty safe. Story of my life.",
                         "USE": ("text", "Nothing left in here but the smell of old pennies.")})]),
    # MasterBath
    obj(214, "Drink", "MasterBath", "masterbath_glass1", [
        st([LOOK, USE, USEITEM], {"LOOKAT": "Hugo's drink. It's the size of a fish bowl.",
                                  "USE": ("event", 201302),
                                  "USEITEM": [(524, "text", "Hugo is watching that glass like a hawk.")]}),
        st([LOOK, USE, USEITEM], {"LOOKAT": "Hugo left his drink all alone on the edge of the tub.",
                                  "USE": ("text", "Drinking it myself would be a mistake. Spiking it, though..."),
                                  "USEITEM": [(524, "event", 201301)]}),
        st([LOOK, USEITEM], {"LOOKAT": "A fresh drink for Hugo. He wants something special in it.",
                             "USEITEM": [(523, "event", 300000),
                                         (524, "text", "He's had enough hot sauce for one lifetime.")]})]),
    obj(215, "Hot Tub", "MasterBath", "masterbath_hottub", [
        st([LOOK, SEARCH, USE], {"LOOKAT": "A hot tub in our bathroom. I didn't know we had one.^We don't. They brought it.",
                                 "SEARCH": (2, 3, [528, 533, 530]),
                                 "USE": ("event", 201303)})]),
]

DOORS = [
    # id, name, room, clip, key item, unlock event
    (300, "Kitchen Door", "Room1", "room1_kitchendoor", 503, 500001,
     "The kitchen door. Locked from our side, for some reason."),
    (301, "Game Room Door", "HallwayRoom2", "hallwayroom2_gameroomdoor", 517, 500002,
     "The game room. I hear beeping and shouting."),
    (302, "Half Bath Door", "HallwayRoom2", "hallwayroom2_halfbath", 513, 500003,
     "The half bath. Locked, with a queue outside. Somebody has been in there for hours."),
    (303, "Guest Room 3 Door", "HallwayRoom2", "hallwayroom2_guestroom3", 519, 500004,
     "Guest room three. Somebody is singing to herself in there."),
    (304, "Bedroom Door", "HallwayRoom1", "hallway1_masterbedroomdoor", 509, 500005,
     "Our bedroom. LOCKED. From the inside. By a stranger."),
    (305, "Bathroom Door", "MasterBedroom", "masterbedroom_bathroomdoor", 520, 500006,
     "The master bath. Steam and giggling leak out under the door."),
]

for eid, name, room, clip, key, ev, look in DOORS:
    OBJECTS.append(obj(eid, name, room, clip, [
        st([LOOK, USE, USEITEM], {"LOOKAT": look, "USE": ("event", 500000),
                                  "USEITEM": [(key, "event", ev)]})]))

COUCH = {"id": 1, "name": "Old Couch", "type": "StaticObject", "states": [
    {"room": "Room1", "clip": None, "aa": ["LOOKAT"],
     "acts": {"LOOKAT": "The old couch from my parents. It came with the flat."}}]}

# ---------------------------------------------------------------- guests
GIRLS = {102, 104, 106, 113, 115, 116, 117}


def g(room, x, z, anim, aa, acts):
    return {"room": room, "pos": "%d,0,%d" % (x, z), "anim": anim, "aa": aa, "acts": acts}


def talk(line):
    return {"TALK": ("text", [line])}


def talk_ev(ev, items=None):
    d = {"TALK": ("event", ev)}
    if items:
        d["USEITEM"] = items
    return d


def talk_items(line, items):
    return {"TALK": ("text", [line]), "USEITEM": items}


TI = [TALK, USEITEM]
R1, HR1, HR2, GR1, GR2, GR3 = "Room1", "HallwayRoom1", "HallwayRoom2", "GuestRoom1", "GuestRoom2", "GuestRoom3"
MBR, MB, GMR, HB, KIT = "MasterBedroom", "MasterBath", "GameRoom", "HalfBath", "Kitchen"

GUESTS = [
    (100, "Zack", "Puzzle01", [
        g(R1, 400, 390, "sf", [TALK], talk("Hashtag best party ever. Your Wi-Fi is amazing, by the way.^I'm streaming everything.")),
        g(R1, 400, 390, "ssl", OUT, talk("No signal, no stream, no reason to stay. This party is dead to me."))]),
    (101, "Phil", "Puzzle02", [
        g(R1, 720, 520, "sdl", TI, talk_items("I lost my contact lens in your sofa. I'm not leaving blind.^I'd walk straight into a wall.", [
            (500, "event", 200200)])),
        g(R1, 720, 520, "sf", OUT, talk("I can see again! Wow. Your flat is really ugly, man."))]),
    (102, "Janice", "Puzzle03", [
        g(HR2, 520, 480, "ssl", TI, talk_items("This hallway is SO boring. Is there no music in this flat?^If somebody put music on in the living room, I'd dance all night.", [
            (514, "text", "Janice doesn't need toilet paper. Janice needs a beat.")])),
        g(R1, 860, 300, "dncf", OUT, talk("This is my song! It's always my song!"))]),
    (103, "Edweird", "Puzzle04", [
        g(GR1, 380, 330, "stsl", TI, talk_ev(200400, [(502, "text", "Not on me! Light the candles on the altar.")])),
        g(GR1, 380, 330, "sf", OUT, talk("The spirits have left the building. So should I, probably.")),
        g(GR1, 380, 310, "lift", OUT, "")]),
    (104, "Stacey", "Puzzle05", [
        g(GR2, 600, 300, "ssl", TI, talk_items("Somebody stole my selfie stick! I can't leave without a selfie in this ugly room.^It's for irony.", [
            (505, "event", 200500)])),
        g(GR2, 600, 300, "sf", OUT, talk("Posted! Two likes already. This party has peaked."))]),
    (105, "Shaggy", "Puzzle06", [
        g(HR1, 820, 470, "stsl", TI, talk_ev(200600, [(506, "event", 200601)])),
        g(HR1, 820, 470, "stsl", TI, talk_items("Like, those chips were salty, man. My mouth is a desert.", [
            (507, "event", 200602)])),
        g(HR1, 820, 480, "stdr", TI, talk_items("Zzzzz... five more minutes, mom... zzzz...", [
            (526, "event", 200603)])),
        g(HR1, 820, 470, "sf", OUT, talk("Whoa. I'm awake. Like, totally awake. Forever, probably."))]),
    (106, "Patrice", "Puzzle07", [
        g(R1, 300, 560, "stsr", TI, talk_ev(200700, [(514, "event", 200701)])),
        g(R1, 300, 560, "stsr", TI, talk_items("I need ice cream. Breakups need ice cream. Everybody knows that.", [
            (512, "event", 200702)])),
        g(R1, 300, 560, "sf", OUT, talk("I feel so much better. I might even go home. Maybe."))]),
    (107, "Jake", "Puzzle08", [
        g(GMR, 330, 290, "sb", [TALK], talk("Nine nine nine nine. Nobody beats JAK. Nobody.")),
        g(GMR, 460, 330, "ssl", [TALK], talk("Go on, play. I love watching people lose.")),
        g(GMR, 460, 330, "sf", OUT, talk("You beat my score. I have nothing left. Nothing."))]),
    (108, "Lance", "Puzzle09", [
        g(GMR, 780, 520, "sdr", TI, talk_ev(200900, [(515, "event", 200901)])),
        g(GMR, 780, 520, "sf", TI, talk_items("Delete that photo. I'm serious. I know a guy.", [
            (522, "event", 200902)])),
        g(GMR, 780, 520, "sf", OUT, talk("I'm going, I'm going. Don't post it. Please."))]),
    (109, "Nate", "Puzzle10", [
        g(GMR, 420, 440, "stsr", TI, talk_items("I buy and sell. Mostly I sell. You got anything shiny?", [
            (525, "event", 201003)])),
        g(GMR, 420, 440, "sf", OUT, talk("Pleasure doing business. Now I'm out of cash and out of reasons."))]),
    (110, "Walter", "Puzzle11", [
        g(HB, 580, 330, "stsr", TI, talk_items("OCCUPIED! And who used the last of the toilet paper?!", [
            (514, "event", 201100)])),
        g(HB, 450, 420, "ssl", [TALK], talk("I'd give that a minute. Or a plunger. Or a priest.")),
        g(HB, 450, 420, "sf", OUT, talk("Thank you, son. Cindy is all yours. Good luck."))]),
    (111, "Theodore", "Puzzle12", [
        g(KIT, 170, 230, "stsr", TI, talk_items("WHAT? SPEAK UP! I LEFT MY HEARING AID AT HOME!", [
            (526, "event", 201201)])),
        g(KIT, 480, 330, "sf", [TALK], talk("Camera's rolling. Gilbert's talking. God help us all.")),
        g(KIT, 480, 330, "lift", [TALK], talk("I'm holding the camera, not the spoon. Don't ask me to taste.")),
        g(KIT, 480, 330, "sf", OUT, talk("Thirty years behind that camera. Worst episode yet. I'm retiring."))]),
    (112, "Gilbert", "Puzzle13", [
        g(KIT, 620, 260, "sf", [TALK], talk_ev(201200)),
        g(KIT, 620, 260, "ssl", [TALK], talk("Theodore can't hear a thing. Something LOUD would wake him up.")),
        g(KIT, 660, 230, "sf", TI, talk_items("Ingredient one: ice cream! Fetch it from your fridge, assistant!", [
            (512, "event", 201202)])),
        # Each hand-over moves him out of reach of the spot the item was handed
        # over from, so he never lands on the player.
        g(KIT, 790, 185, "sb", [TALK], talk("The pan is on the stove. Light the burner, assistant! Quick!")),
        g(KIT, 790, 185, "sb", TI, talk_items("Now something FIZZY. It's the secret of my fried ice cream soda.", [
            (507, "event", 201204)])),
        g(KIT, 660, 200, "lift", TI, talk_items("FIRE! Put it out! Put it out with something!", [
            (SPRAY, "event", 201205)])),
        g(KIT, 800, 210, "sf", [TALK], talk_ev(201206)),
        g(KIT, 820, 450, "sdr", [TALK], talk("Go away. An artist needs to sulk over his sink.")),
        g(KIT, 820, 450, "sf", OUT, talk("Cancelled. After one episode. The critics never understood me."))]),
    (113, "Cindy", "Puzzle14", [
        g(GR3, 400, 330, "stsr", TI, talk_items("I'm parched. Bring me something fizzy. Not water. Water is for plants.", [
            (507, "event", 201102)])),
        g(GR3, 400, 330, "stsr", [TALK], talk("It is FREEZING in here. Does nobody in this flat own a thermostat?")),
        g(GR3, 400, 330, "stdr", TI, talk_items("Now it's too HOT. Fan me with something. Something pretty.", [
            (501, "event", 201104)])),
        g(GR3, 400, 330, "stsr", TI, talk_items("I'm starving. But I only eat ice cream. It's a whole thing.", [
            (512, "event", 201105)])),
        g(GR3, 450, 360, "sf", OUT, talk("I'm bored. Daddy, we're leaving. Daddy? Where did he go?")),
        dict(g(GR3, 420, 350, "lift", "", ""), _sid=10)]),
    (114, "Hugo the Giant", "Puzzle16", [
        g(MB, 600, 350, "sf", [TALK], talk_ev(201300)),
        g(MB, 700, 420, "dncf", [TALK], talk("Hugo is dancing. Do not talk to Hugo while Hugo is dancing.")),
        g(MB, 600, 350, "sf", [TALK], talk("That drink was AMAZING. Hugo wants another one. Something special.")),
        g(MB, 470, 390, "lift", "", ""),
        g(MB, 470, 360, "sf", "", "")]),
    (115, "Phoebe", "Puzzle17a", [
        g(MB, 700, 500, "dncf", [TALK], talk("Hot tub party! You're not invited. Unless you're Hugo.")),
        g(MB, 260, 430, "sb", "", "")]),
    (116, "Sha Sha", "Puzzle17b", [
        g(MB, 770, 480, "drnkdl", [TALK], talk("I'm not wearing a swimsuit. That's the joke. There is no joke.")),
        g(MB, 300, 470, "sb", "", "")]),
    (117, "Lexy", "Puzzle17c", [
        g(MB, 640, 520, "dncf", [TALK], talk("Are you the pool boy? You look like a pool boy.")),
        g(MB, 240, 490, "sb", "", "")]),
    (118, "Burgerman", "Puzzle15", [
        g(MBR, 560, 420, "stdr", [TALK, USEITEM], talk_ev(201000, [
            (506, "event", 201001), (525, "event", 201005), (513, "event", 201006), (527, "event", 201007)])),
        g(MBR, 560, 420, "drnkdl", "", ""),
        g(MBR, 600, 440, "stdr", [TALK], talk("Counting. Shh. Sixty-one, sixty-two...")),
        g(MBR, 640, 450, "sf", "", ""),
        g(MBR, 780, 450, "sf", [TALK], talk("Debt paid, little man. The bath is through there. Hugo's party. Good luck.")),
        g(MB, 300, 400, "sdr", "", ""),
        g(MB, 400, 380, "sdr", "", ""),
        g(MBR, 700, 520, "ssl", "", ""),
        g(MBR, 560, 360, "dncf", "", ""),
        g(MBR, 420, 400, "dncf", "", ""),
        g(MBR, 700, 400, "dncf", "", ""),
        g(MBR, 560, 330, "dncf", "", ""),
        g(MBR, 640, 380, "lift", None, None),
        g(MBR, 600, 440, "ssl", None, None),
        g(MBR, 560, 480, "sb", None, None)]),
]

GENERIC = [
    (2, "Party Dude", ["Dude! Your flat! Is! AWESOME!",
                       "Who are you? Whatever. Great party, right?",
                       "I came with a guy who knows a guy who knows the guy who lives here.",
                       "Don't tell anyone, but I'm only here for the snacks.",
                       "Bro, I think someone is in your bathtub. Like, living there."]),
    (3, "Party Girl", ["Love your flat! Who lives here? Does it matter?",
                       "Have you seen my shoes? Either shoe, really.",
                       "This song is SO good. What song is this? I love it.",
                       "Ugh, the queue for the bathroom is ten people long."]),
]

# ---------------------------------------------------------------- hints
HINTS = [
    ["Zack won't stop streaming the party. What is he streaming it with?",
     "Zack needs the Wi-Fi. The router is in the living room.",
     "Use the router and cut Zack off. No signal, no Zack."],
    ["Phil can't see without his contact lens.^He says he lost it in the sofa.",
     "Search the sofa in the living room. Carefully. It's gross in there.",
     "Found the lens? Give it to Phil with USE ITEM."],
    ["Janice is bored in the hallway. She wants music.",
     "Put some music on in the living room. She'll come running.",
     "Use the stereo in the living room."],
    ["Edweird is holding a seance in guest room one. Talk to him.",
     "The spirits want fire. Have a look at his altar.",
     "Find a lighter, search the coats in the hallway, then use it on the altar."],
    ["Stacey needs her selfie stick. Somebody hid it.",
     "Check the furniture in guest room one. The wardrobe looks suspicious.",
     "Give Stacey the selfie stick with USE ITEM."],
    ["Gilbert is filming a cooking show in our kitchen. Talk to him.^His cameraman Theodore can't hear a thing.",
     "Wake Theodore with something loud.^Then Gilbert wants ice cream, something fizzy and a lit burner.",
     "When the pan catches fire, spray it. Then let Gilbert sulk and use the sink."],
    ["Patrice is crying on the floor. She needs something to dry her tears.",
     "Toilet paper works as tissues. Then she wants ice cream.",
     "The ice cream is in the fridge, once the kitchen is open."],
    ["Shaggy is blocking our bedroom door. He has the munchies.",
     "Chips from the kitchen cupboard, then a soda from the fridge.^Then he falls asleep.",
     "Wake Shaggy with the air horn. He has our bedroom key."],
    ["Walter has been in the half bath for hours. Open it with something flat.",
     "A butter knife opens that lock. Then give Walter some toilet paper.",
     "The toilet is clogged. There's a plunger in the laundry basket."],
    ["Lance in the game room is a creep. Catch him in the act.",
     "A camera would help. Search guest room two.",
     "Take his picture, then show him the photo."],
    ["Cindy is high maintenance. Give her what she wants, one thing at a time.",
     "Fizzy drink, then the thermostat, then fan her, then ice cream.^Yes, really."],
    ["Burgerman wants his burger money. Nate in the game room buys anything shiny.^Our safe has a watch in it.",
     "Hugo guards his drink. Spike it with Cindy's hot sauce, then with the love potion."],
]

# ---------------------------------------------------------------- items
ITEMS = {
    500: "Contact Lens", 501: "Fashion Magazine", 502: "Lighter", 503: "Kitchen Key",
    504: "Spy Camera", 505: "Selfie Stick", 506: "Bag of Chips", 507: "Can of Soda",
    508: "Sponge", 509: "Bedroom Key", 510: "Family Photo", 511: "Rubber Duck",
    512: "Tub of Ice Cream", 513: "Butter Knife", 514: "Toilet Paper", 515: "Disposable Camera",
    516: "Plunger", 517: "Game Room Key", 518: "Spray Cleaner", 519: "Guest Room Key",
    520: "Bathroom Key", 521: "Treasure Map", 522: "Photo of Lance", 523: "Love Potion",
    524: "Ghost Pepper Sauce", 525: "Gold Watch", 526: "Air Horn", 527: "Wad of Cash",
    528: "Empty Can", 529: "Pizza Crust", 530: "Dirty Napkin", 531: "Broken Cup",
    532: "Chewed Gum", 533: "Banana Peel",
}

# ---------------------------------------------------------------- map anchors
# Where each object's clip stands in the room map (x, y of gamemap), for the
# room art. Kept 125 px or more from every guest that stands in the room while
# the object is meant to be used, since the menu offers guests first.
ANCHORS = {
    "room1_couch2": (420, 560), "room1_router": (470, 150), "room1_stereo": (900, 150),
    "room1_bookshelf": (80, 300), "room1_trashcan": (700, 640), "room1_kitchendoor": (621, 175),
    "kitchen_refrig": (350, 90), "kitchen_stove": (880, 90), "kitchen_sink": (960, 330),
    "kitchen_cupboard": (560, 80), "kitchen_garbage": (120, 620), "kitchen_pantry": (80, 110),
    "halfbath_cabinet": (550, 180), "halfbath_magazines": (250, 470), "halfbath_toilet": (230, 180),
    "gameroom_arcade": (220, 150), "gameroom_pooltable": (560, 180),
    "hallway1_coatrack": (100, 300), "hallway1_closet": (515, 200), "hallway1_plant1": (700, 210),
    "hallway1_shoerack": (150, 520), "hallway1_sidetable": (620, 540),
    "hallway1_masterbedroomdoor": (920, 370),
    "hallway2_linencloset": (450, 200), "hallway2_recycling": (760, 560), "hallway2_painting": (650, 180),
    "hallway2_partylights": (850, 250), "hallway2_laundry": (380, 640), "hallway2_mirror": (560, 640),
    "hallwayroom2_gameroomdoor": (60, 640), "hallwayroom2_halfbath": (110, 250),
    "hallwayroom2_guestroom3": (330, 140),
    "guestroom1_bed": (300, 540), "guestroom1_nightstand": (220, 420), "guestroom1_wardrobe": (800, 230),
    "guestroom1_jewelrybox": (520, 170), "guestroom1_desk": (400, 140), "guestroom1_altar": (200, 260),
    "guestroom1_window": (620, 100),
    "guestroom2_vanity": (780, 220), "guestroom2_bunkbed": (250, 250), "guestroom2_dresser": (420, 160),
    "guestroom2_toychest": (250, 420), "guestroom2_beanbag": (680, 130), "guestroom2_bookcase": (800, 420),
    "guestroom3_makeup": (700, 200), "guestroom3_closet": (780, 400), "guestroom3_bed": (260, 220),
    "guestroom3_thermostat": (600, 120),
    "masterbedroom_bed": (760, 300), "masterbedroom_wardrobe": (180, 200), "masterbedroom_bedside": (880, 250),
    "masterbedroom_safe": (300, 160), "masterbedroom_bathroomdoor": (880, 540),
    "masterbath_glass1": (480, 230), "masterbath_hottub": (850, 250),
}
