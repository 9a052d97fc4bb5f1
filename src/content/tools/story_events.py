"""Event script of the story; make_story.py turns it into StoryEvents.xml.

A phase is a list of (tag, value) pairs; a value is text or a list of pairs.
say() makes a chat phase (it waits for the bubble), wait() a timed one.
"""
from story_entities import GUESTS, GENERIC, ITEMS, GIRLS

NAMES = {gid: name for gid, name, _, _ in GUESTS}


def say(who, text, auto=False, lock=True, *extra):
    if who in ("R", "Z"):
        name = "Ruro" if who == "R" else "Zevavavi"
        voice = "Male1" if who == "R" else "Female1"
        mark = ("Highlight", name)
    else:
        name = NAMES[who]
        voice = "Female1" if who in GIRLS else "Male1"
        mark = ("HighlightNPC", str(who))
    chat = [("Name", name), ("Text", text), ("VoiceType", voice),
            ("AutoClose", "true" if auto else "false"), ("UnlockOptionsMenu", "false"), mark]
    ph = [("Chat", chat)] + list(extra) + [("GotoNextPhaseAfterChat", "1")]
    if lock:
        ph.append(("LockMovement", "true"))
    return ph


def wait(ms, *extra):
    return list(extra) + [("SleepToNextPhase", str(ms))]


def ces(eid, sid):
    return ("ChangeEntityState", [("EntityID", str(eid)), ("ChangeStateTo", str(sid))])


def add(i):
    return ("AddInventoryItem", str(i))


def rem(i):
    return ("RemoveInventoryItem", str(i))


def snd(n):
    return ("PlaySound", n)


def ach(code):
    return ("CheckAchievement", code)


def solved(n):
    return ("SolvedPuzzle", str(n))


UNLOCK = ("UnlockOptionsMenu", "true")
LOCKMENU = ("LockOptionsMenu", "true")


def mc(name, x=None, z=None, action=None, visible=None, lock=None):
    kids = [("Name", name)]
    if x is not None:
        kids += [("PosX", str(x)), ("PosY", str(z))]
    if action is not None:
        kids.append(("Action", action))
    if visible is not None:
        kids.append(("Visible", visible))
    if lock is not None:
        kids.append(("Lock", lock))
    return ("MainCharacter", kids)


def clip(parent, name, x=None, y=None, visible=None):
    kids = [("Parent", parent), ("Name", name)]
    if x is not None:
        kids += [("PosX", str(x)), ("PosY", str(y))]
    if visible is not None:
        kids.append(("Visible", visible))
    return ("SceneClip", kids)


def goto(room, x, z, action):
    return ("GotoNewRoom", [("NextRoom", room), ("TeleportPos", "%d,0,%d" % (x, z)),
                            ("Action", action), ("NextEventID", "")])


def end(*extra):
    """Last phase of an event: the menu comes back when the event ends."""
    return wait(0, *(list(extra) + [UNLOCK]))


EVENTS = []  # (id, label, phases)


def ev(eid, label, *phases):
    EVENTS.append((eid, label, list(phases)))


# ------------------------------------------------------------ unstarted
ev(1, "test bench: one line and the menu back",
   say("R", "Testing, testing. Is this thing on?"),
   end())
ev(2, "test bench: a pause and the menu back",
   wait(1000),
   end())

# ------------------------------------------------------------ opening
ev(100100, "opening in the hallway",
   say("R", "Home sweet home. Two weeks of camping, and all I want is my own couch."),
   wait(500, mc("Zevavavi", lock="1")),
   say("Z", "Ruro... do you hear that? Music. Coming from OUR flat."),
   wait(0, mc("Zevavavi", lock="0")),
   end())
ev(100200, "intro at our front door",
   say("Z", "That IS our door. And there's a party going on behind it."),
   say("R", "A party? In MY flat? Without ME?"),
   say("Z", "Without US. Get in there and get rid of them.^All of them.", False, True, UNLOCK))
ev(100300, "intro in the living room; the meters come on",
   say("R", "Oh no. Oh no no no. Who ARE all these people?"),
   say("Z", "I don't care who they are. I want every single one of them OUT.^And then you clean up this mess."),
   end(("PatienceMeterOn", "true"), ("HCMMeterOn", "true"), ("ACMMeterOn", "true")))
ev(100400, "tip: walk up to things",
   wait(0, mc("Zevavavi", lock="1")),
   say("Z", "Walk up to people and things to see what you can do.^Talk, search, use things... or punch. Your call."),
   end(mc("Zevavavi", lock="0")))
ev(100500, "tip: hints cost patience",
   wait(0, mc("Zevavavi", lock="1")),
   say("Z", "Stuck? Press V or tap the hint button and I'll help.^Every hint costs me patience, though."),
   end(mc("Zevavavi", lock="0")))
ev(100600, "tip that was cut: the family photo",
   wait(0, mc("Zevavavi", lock="1")),
   say("Z", "Here, hold our family photo. I don't trust these people with it."),
   end(add(510), mc("Zevavavi", lock="0")))
ev(100700, "tip: cleaning",
   wait(0, mc("Zevavavi", lock="1")),
   say("Z", "Trash goes in a trash can, Ruro. Every bit you clean makes me a little less cranky."),
   end(mc("Zevavavi", lock="0")))

# ------------------------------------------------------------ 01 Zack
ev(200100, "Zack: unplug the router",
   say("R", "Let's see how Zack streams without Wi-Fi.", False, True, mc("Ruro", action="sb")),
   wait(1000, snd("StopBGMusic"), ces(209, 2)),
   say(100, "Hey! My stream dropped! And the music! And the disco lights!^No Wi-Fi? What is this, the middle ages? I'm out of here.",
       False, True, ces(226, 2)),
   wait(0, ces(100, 2)),
   end(solved(1)))

# ------------------------------------------------------------ 02 Phil
ev(200200, "Phil: the contact lens",
   wait(0, mc("Ruro", action="sf")),
   say("R", "Phil, I think this is yours. It was under a nacho."),
   wait(500, rem(500)),
   say(101, "My lens! Hold on... there. Whoa. I can see!^Wow. Your flat is really ugly, man. I should go."),
   wait(0, ces(101, 2)),
   end(solved(2)))

# ------------------------------------------------------------ 03 Janice
ev(200300, "Janice: music in the living room",
   say("R", "Let's put some music on. Something loud."),
   wait(1000, ces(217, 2)),
   wait(0, ces(226, 1)),
   say(102, "Is that MUSIC? Out of my way, hallway people!"),
   wait(500, ces(102, 2)),
   say("Z", "Great. Now she's dancing in our living room instead.^That's progress, I guess."),
   end(solved(3)))

# ------------------------------------------------------------ 04 Edweird
ev(200400, "Edweird asks for fire",
   say(103, "Shh. The spirits of this flat are restless. They demand fire."),
   wait(1500, snd("NatureSounds")),
   wait(0, ces(103, 1)),
   say(103, "Light the candles on my altar, mortal, and the spirits will answer."),
   say("R", "The only spirit in here is the vodka. But fine."),
   end())
ev(200401, "Edweird: the seance",
   say("R", "Candles, meet lighter."),
   wait(0, rem(502)),
   wait(1000, snd("FlameOn"), ces(234, 2)),
   wait(1000, ces(103, 3)),
   say(103, "The spirits rise! They lift me up! They speak to me!"),
   wait(1000, snd("Fart1")),
   say(103, "...that was not the spirits. That was me. Sorry."),
   wait(500, ces(103, 2)),
   say(103, "The spirits say: give the mortal the key they hid in the garden gnome.^Here. It opens your kitchen."),
   wait(0, add(503)),
   end(solved(4)))

# ------------------------------------------------------------ 05 Stacey
ev(200500, "Stacey: the selfie",
   wait(0, rem(505)),
   wait(1000, snd("CameraClick")),
   say(104, "My selfie stick! Okay, duck face. Click!^Posted. Hashtag ugly flat, hashtag ironic. I'm done here."),
   wait(0, ces(104, 2), ces(240, 2)),
   end(solved(5)))

# ------------------------------------------------------------ 06 Shaggy
ev(200600, "Shaggy has the munchies",
   say(105, "Like, hey man. This door is comfy. I'm not moving, okay?"),
   say(105, "Unless... you got snacks? I've got the munchies, man. Bad."),
   end())
ev(200601, "Shaggy eats the chips",
   say("R", "Here. Chips. Now get off my bedroom door."),
   wait(0, rem(506)),
   wait(2000, snd("Eating")),
   say(105, "Whoa. Salty. Now I need a drink, man. Something cold."),
   wait(0, ces(105, 2)),
   end())
ev(200602, "Shaggy drinks and falls asleep",
   wait(1500, rem(507)),
   say(105, "Soda! You're, like, a hero, man.^I'm just gonna rest my eyes for a... zzzzz..."),
   wait(0, ces(105, 3)),
   end())
ev(200603, "Shaggy wakes up",
   say("R", "Rise and shine.", False, True, mc("Ruro", action="sf")),
   wait(500, ces(105, 4)),
   say(105, "WHOA! I'm up! I'm up! Like, what year is it?^Oh, this key was digging into my back. Your bedroom key? Here."),
   wait(0, add(509)),
   end(solved(8)))

# ------------------------------------------------------------ 07 Patrice
ev(200700, "Patrice cries",
   say(106, "Don't look at me! My ex is at this party. With his new girlfriend!"),
   say("Z", "Ruro, she's crying all over our rug. Get her a tissue or something."),
   wait(0, ces(106, 1)),
   end())
ev(200701, "Patrice dries her tears",
   say("R", "We're out of tissues. Toilet paper?"),
   wait(500, rem(514)),
   say(106, "It's scratchy. It's perfect. Now I need ice cream."),
   wait(0, ces(106, 2)),
   end())
ev(200702, "Patrice eats the ice cream",
   wait(0, rem(512)),
   wait(2500, snd("Eating")),
   say(106, "Ice cream! The whole tub? You get me, Ruro.^I feel better. Your sink is disgusting, by the way. Take my sponge."),
   wait(0, add(508), ces(106, 3)),
   end(solved(7)))

# ------------------------------------------------------------ 08 Jake and the arcade
ev(200800, "Jake challenges Ruro",
   say(107, "You want a go on MY machine? Nine nine nine nine, pal. Beat that."),
   wait(0, ces(107, 2), ces(211, 2)),
   say(107, "Then prove it."),
   wait(500, ("CustomCode", "PlayDuvurevuvRetro"), UNLOCK))
ev(200801, "another round on the arcade",
   say("R", "One more round. Just one."),
   wait(500, ("CustomCode", "PlayDuvurevuvRetro"), UNLOCK))
ev(200802, "the score stands",
   say(107, "HA! Nine nine nine nine stands. Nobody beats JAK."),
   say("Z", "He's gloating, Ruro. Try again when you've got the thumbs for it."),
   end())
ev(200803, "the score is beaten",
   say(107, "No. No no no. A new top score? That's not possible!"),
   wait(0, ach("TopGun"), ces(107, 3), ces(211, 3)),
   end())

# ------------------------------------------------------------ 09 Lance
ev(200900, "Lance by the vent",
   say(108, "Go away. I'm doing nature photography. Through this vent."),
   say("R", "That vent goes to the half bath, Lance."),
   say(108, "...Birds use bathrooms too."),
   end())
ev(200901, "Lance caught on camera",
   say("R", "Smile, Lance.", False, True, mc("Ruro", action="ssr")),
   wait(1000, snd("CameraClick"), rem(515)),
   say(108, "Hey! Give me that picture!"),
   wait(0, add(522), ces(108, 2)),
   end())
ev(200902, "Lance is busted",
   say("R", "Leave now, or this goes to the neighbourhood group chat."),
   wait(1000, rem(522)),
   say(108, "You wouldn't. You would. Fine. I'll go."),
   wait(0, ach("NerveofaPerv"), ces(108, 3)),
   end(solved(10)))

# ------------------------------------------------------------ 10 Burgerman
ev(201000, "Burgerman's debt",
   say(118, "Ruro! My man! You still owe me for thirty burgers. From college."),
   say(118, "Burgers don't forget. Sixty bucks, cash. Then I leave your bed."),
   end())
ev(201001, "chips are not money",
   say(118, "Chips? Chips are a side. I want MONEY."),
   end())
ev(201002, "the safe pries open",
   say("R", "One cheap safe, one butter knife.", False, True, mc("Ruro", action="sb")),
   wait(1500, ces(249, 2)),
   say("R", "It opened! There's grandpa's old gold watch inside."),
   wait(0, add(525)),
   end())
ev(201003, "Nate buys the watch",
   wait(500, rem(525)),
   say(109, "Ooh, shiny. Gold? Sixty bucks, final offer. Pleasure doing business.^Now I've got a watch and no money. Time to go home."),
   wait(0, add(527), ces(109, 2)),
   end())
ev(201004, "a letter in the safe",
   say("R", "A letter. 'Dear Burgerman, don't forget Saturday. Z.'^Z? Who do we know whose name starts with Z?"),
   say("Z", "Nobody! Nobody at all. Put that back, Ruro."),
   wait(0, ces(249, 3)),
   end())
ev(201005, "Burgerman won't take a watch",
   say(118, "A watch? What am I, a pawn shop? Go see Nate in the game room."),
   end())
ev(201006, "the butter knife threat",
   say(118, "Are you threatening me with a butter knife? That's adorable."),
   end())
ev(201007, "the debt is repaid",
   say("R", "Sixty bucks. Every cent. Now get out of my bed."),
   wait(1000, rem(527), ces(118, 2)),
   wait(1250, ces(118, 3)),
   wait(1500, ces(118, 4)),
   say(118, "Debt repaid. Burgerman always keeps his word."),
   wait(0, ach("BurgerDebtRepaid"), ces(118, 5)),
   say(118, "Here's the key to your own bathroom. I locked Hugo's party in there."),
   wait(0, add(520)),
   end())

# ------------------------------------------------------------ 11 Walter and Cindy
ev(201100, "Walter gets his paper",
   say(110, "Toilet paper! Slide it under the... oh, the door's open. Hi."),
   wait(1000, rem(514), ces(210, 2)),
   say(110, "Much obliged, son. I wouldn't flush if I were you."),
   wait(0, ces(110, 2)),
   end())
ev(201101, "the plunger; Ruro runs for air",
   say("R", "Stand back. I'm going in.", False, True, mc("Ruro", action="sb")),
   wait(1000, snd("Fart2"), ("HapticMobileDevice", "49")),
   wait(500, goto("HallwayRoom2", 230, 280, "ssr")),
   say("R", "AIR! I need AIR!"),
   say("Z", "What did that man EAT?"),
   wait(1000, goto("HalfBath", 620, 460, "ssl")),
   wait(2000, rem(516), ces(210, 3)),
   wait(500, ("ShowApartmentMeter", "true"), ("AdjustApartmentMeter", "1"), ces(208, 2)),
   say(110, "You fixed it. Good man. My daughter Cindy locked herself in guest room three.^Here's the spare key."),
   wait(0, add(519), ces(110, 3)),
   end(solved(9)))
ev(201102, "Cindy gets her fizzy drink",
   say(113, "A soda. From a can. How rustic. Fine."),
   wait(1500, rem(507), ces(245, 2)),
   say(113, "Now it's FREEZING. Turn up the heat. Now."),
   wait(0, ces(113, 2)),
   end())
ev(201103, "Cindy and the thermostat",
   say("R", "Thermostat to thirty. Happy?", False, True, ces(245, 1)),
   wait(1000, ces(113, 10)),
   wait(1000, ces(113, 3)),
   say(113, "Oh! The heat! I'm swooning! Catch me! ...Nobody caught me.^Now it's too HOT. Fan me with something. Something pretty."),
   end())
ev(201104, "Cindy is fanned",
   say("R", "One fashion magazine, for fanning."),
   wait(1000, rem(501)),
   say(113, "Ahh. Better. Oh, this issue has ME in it. Page forty.^Now I'm starving. But I only eat ice cream."),
   wait(0, ces(113, 4)),
   end())
ev(201105, "Cindy gets her ice cream",
   wait(0, mc("Ruro", action="sb")),
   wait(1500, rem(512)),
   say(113, "Ice cream! Finally, somebody in this flat understands me.^Take this hot sauce my dad gave me. It's way too spicy for my aura."),
   wait(0, add(524), ces(113, 5), ces(245, 1)),
   end(solved(11)))

# ------------------------------------------------------------ 12 the kitchen show
ev(201200, "Gilbert's cooking show",
   say(112, "Welcome to Gilbert Cooks! Theodore, roll camera! THEODORE!"),
   say(111, "WHAT?"),
   wait(0, ces(112, 2)),
   say(112, "He left his hearing aid at home. Again. Assistant, wake him up."),
   end())
ev(201201, "Theodore hears the air horn",
   say("R", "Theodore. Wake up.", False, True, mc("Ruro", action="ssl")),
   wait(1000, ces(111, 2)),
   say(111, "I HEARD THAT! Who needs a hearing aid? Rolling the cart out of the way."),
   wait(1000, clip("KitchenCollis", "kitchen_blockade", 0, 0)),
   wait(0, ces(112, 3)),
   say(112, "We're live! First, the secret ingredient: ice cream!"),
   end())
ev(201202, "ice cream into the pan",
   say(112, "Into the pan it goes. Plop. Assistant, light the burner!", False, True, ces(202, 3)),
   wait(500, rem(512), ces(112, 4)),
   end())
ev(201203, "the burner is lit",
   wait(1500, snd("FlameOn"), ces(112, 5)),
   say(112, "Sizzle! Now something fizzy. It's the secret of my fried ice cream soda.", False, True, ces(202, 1)),
   end())
ev(201204, "the pan catches fire",
   say("R", "One soda. Shaken, not stirred."),
   wait(0, rem(507)),
   wait(500, snd("FlameOn"), ("HapticMobileDevice", "50")),
   wait(0, ces(112, 6)),
   say(112, "FIRE! My pan! My show! Put it out! PUT IT OUT!"),
   end())
ev(201205, "the fire goes out",
   say("R", "Spray cleaner. Lemon scent. Stand back!", False, True, mc("Ruro", action="sb")),
   wait(1500, snd("FlameOff"), ces(112, 7)),
   wait(0, ces(203, 1)),
   say(112, "Saved! Theodore, taste my masterpiece. For the camera."),
   wait(0, ces(111, 3)),
   end())
ev(201206, "Theodore's review",
   say(111, "That is the worst thing I ever ate. And I ate in the army."),
   say(112, "You... you philistine. I shall wash my shame away. In the sink."),
   wait(0, ces(112, 8), ces(203, 3)),
   end())
ev(201207, "Gilbert's show is cancelled",
   say("R", "I'll run the tap for you, Gilbert. Your pan is soaking anyway."),
   wait(1000, ces(203, 1)),
   say(112, "The show is cancelled. Theodore, give him the key we found."),
   say(111, "Key to the game room. We had the cart parked in front of it, somewhere."),
   wait(0, add(517), ces(112, 9), ces(111, 4), ces(202, 1)),
   end(solved(6)))

# ------------------------------------------------------------ 13 the master bath
ev(201300, "Hugo guards his drink",
   wait(0, mc("Ruro", action="sb")),
   say(114, "Touch Hugo's drink, little man, and Hugo folds you like a lawn chair."),
   say(115, "Hugo! Come dance with us! Leave your drink!", False, True, ces(214, 2)),
   wait(500, ces(114, 2)),
   end())
ev(201301, "the hot sauce",
   say("R", "A splash of ghost pepper sauce. Maybe the whole bottle."),
   wait(1000, rem(524), ces(114, 3)),
   wait(1000, clip("MasterBath", "masterbath_glass1", visible="false")),
   wait(500, snd("FlameOn")),
   say(114, "HOT! HOT! ...DELICIOUS! Hugo wants MORE! Somebody make Hugo another!"),
   say(116, "Fine, fine. Here's another one, big guy."),
   wait(500, clip("MasterBath", "masterbath_glass1", visible="true"), ces(214, 3)),
   end())
ev(201302, "hands off Hugo's drink",
   say(114, "Hugo sees you near Hugo's drink."),
   say("R", "I was just... admiring the glass. Nice glass."),
   end())
ev(201303, "the hot tub",
   say(117, "No boys in the hot tub. Except Hugo. Hugo is more of a mountain."),
   say("Z", "Don't even think about getting in there, Ruro."),
   end())

# ------------------------------------------------------------ the ending
FIN = [
    say("R", "One drop of love potion. For science.", False, True, mc("Zevavavi", lock="1"), LOCKMENU),
    wait(1000, rem(523), clip("MasterBath", "masterbath_glass1", visible="false")),
    wait(250, ces(214, 1)),
    say(114, "Mmm. Fruity. Why is everybody suddenly so... handsome?"),
    wait(1000, ces(114, 4)),
    say(114, "Little man. Come here. Hugo wants a hug."),
    say("R", "Zevavavi? A little help?"),
    say("Z", "You spiked him. You hug him."),
    wait(500, ces(114, 5)),
    wait(250, mc("Ruro", 470, 330)),
    wait(500, mc("Ruro", action="sf")),
    wait(2000, ("PunchNPC", "114")),
    say("R", "Sorry, big guy. Nothing personal.", False, True, LOCKMENU),
    say(115, "Eww. Hugo got knocked out by a tiny man."),
    say(116, "This party is SO over."),
    wait(250, ces(115, 2)),
    wait(250, ces(116, 2)),
    wait(1000, ces(117, 2)),
    say("Z", "They're leaving! Ruro, the flat is ours again!"),
    wait(1500, snd("EndingMusic")),
    say("R", "Zevavavi... now that it's just the two of us..."),
    say("Z", "Yes, Ruro?"),
    wait(1000, snd("NeedleScratch")),
    wait(500, ces(118, 6)),
    say(118, "Yo! Did somebody say just the two of us? Burgerman doesn't do just."),
    wait(500, ces(118, 7)),
    say(118, "You punched Hugo. Hugo is my cousin. Bedroom. Now. Dance-off."),
    say("R", "A... dance-off?"),
    wait(500, ces(118, 8), goto("MasterBedroom", 754, 543, "ssl")),
    say(118, "Burgerman dances first. Watch and weep.", False, True, LOCKMENU),
    wait(2000, ces(118, 9)),
    wait(2000, ces(118, 10)),
    wait(2000, ces(118, 11)),
    say("Z", "He's... actually pretty good."),
    wait(1500, ces(118, 12)),
    wait(1500, ces(118, 13)),
    say(118, "Your turn, little man. Show me what you got."),
    wait(500, mc("Ruro", action="ssl")),
    wait(500, mc("Ruro", action="ssr")),
    wait(500, mc("Ruro", action="sb")),
    wait(500, mc("Ruro", action="sf")),
    say(118, "That's it? That's the dance? HA! The flat is MINE."),
    wait(1000, ces(118, 14)),
    say("Z", "Ruro, I have to tell you something."),
    say("Z", "I invited Burgerman. I invited all of them.^It was your surprise birthday party."),
    say("R", "My birthday is in MARCH."),
    say("Z", "I know! That's why it's a surprise!"),
    say(118, "Surprise, little man! Now, about those burgers..."),
    wait(250, ces(118, 15)),
    wait(500, mc("Ruro", 560, 450, "sf")),
    say("R", "You know what? Happy birthday to ME.", True),
    wait(2000, ("PunchNPC", "118")),
    say("Z", "RURO! You punched our guest!", False, True, LOCKMENU),
    say("R", "He's not a guest. He's a party crasher. Like all the rest of them."),
    say("Z", "They were MY guests! Say you're sorry!"),
    wait(500, mc("Zevavavi", 560, 480)),
    say("Z", "Say. You're. Sorry."),
    wait(500, mc("Ruro", action="sf")),
    say("R", "Okay, okay, I'm sorr... whoa, my arm slipped!", True),
    wait(2500, ("PunchZevavavi", "true")),
    wait(500, mc("Zevavavi", visible="0")),
    say("R", "Zevavavi? ...Zevavavi?!"),
    wait(1000, snd("ChaseMusic")),
    say("Z", "RUROOOOO!!!"),
    wait(1000, ach("LadiesMan")),
    say("R", "At least the flat is empty.", True),
    wait(2000, ach("PartysOver")),
    wait(250, ("PatienceMeterOn", "false")),
    wait(250, ("HCMMeterOn", "false")),
    wait(500, ("ACMMeterOn", "false")),
    say("R", "Note to self: next year, spend my birthday somewhere else.", True),
    wait(500, mc("Ruro", action="ssr")),
    wait(3000),
    wait(4000),
    say("R", "Party's over. For real this time."),
    wait(5000),
    wait(6000, ("CustomCode", "EndGame")),
]
ev(300000, "the ending", *FIN)

# ------------------------------------------------------------ cleaning
ev(400000, "already clean",
   say("R", "It's already clean. I'm not cleaning it twice.", False, False),
   end())

TRASH_LINES = {
    504: "A spy camera. In my bathroom. Into the bin it goes, with prejudice.",
    528: "One empty can. Only four hundred to go.",
    529: "Pizza crust. Somebody's dinner, now nobody's.",
    530: "Dirty napkin. I'm holding it with two fingers.",
    531: "A broken cup. My favourite cup. Goodbye, old friend.",
    532: "Chewed gum. Whose mouth was this in?",
    533: "A banana peel. Nobody slips on my watch.",
}
DISPOSE_IDS = {504: 400001, 528: 400002, 529: 400003, 530: 400004, 531: 400005,
               532: 400006, 533: 400007}
for item, eid in DISPOSE_IDS.items():
    ev(eid, "throw away: " + ITEMS[item].lower(),
       say("R", TRASH_LINES[item]),
       wait(0, rem(item)),
       wait(0, ("ShowApartmentMeter", "true")),
       wait(500, snd("CleanTrash")),
       wait(0, ("AdjustApartmentMeter", "1")),
       end())

ONE_OFF = [  # event, object, clean state, sound, pause, line
    (400008, 202, 2, "CleanSpray", 2500, "Spray, scrub, repeat. The stove was white once. Now it is again."),
    (400009, 203, 2, "CleanDishes", 2500, "Forty plates, twelve glasses and one shoe. Don't ask about the shoe."),
    (400010, 207, 2, "CleanSpray", 2500, "A little spray on the cabinet mirror. Hello again, face."),
    (400011, 216, 2, "CleanDusting", 2500, "Dusting the closet. Achoo. ACHOO."),
    (400012, 221, 2, "CleanDusting", 2500, "Sponge on the shoe rack. Whose shoe is this? Nobody's, now."),
    (400013, 222, 2, "CleanSpray", 2500, "Spraying away the soda rings."),
    (400014, 228, 2, "CleanSpray", 2500, "Goodbye, lipstick kisses. Goodbye forever."),
    (400015, 233, 2, "CleanDishes", 2500, "Scrubbing the candle wax off my desk. So much wax."),
    (400016, 235, 2, "CleanSpray", 2500, "Spraying the window. And the footprint. Especially the footprint."),
    (400017, 238, 2, "CleanDusting", 2500, "Sponging the glitter off the dresser. The glitter fights back."),
]
PAUSES = [2500, 4500, 0, 2500, 4500, 2500, 0, 4500, 2500, 0]
for (eid, objid, sid, sound, p, line), p2 in zip(ONE_OFF, PAUSES):
    ev(eid, "clean up: entity %d" % objid,
       say("R", line),
       wait(0, ces(objid, sid)),
       wait(0, ("ShowApartmentMeter", "true")),
       wait(p, snd(sound)),
       wait(p2, ("AdjustApartmentMeter", "1")),
       end())

# ------------------------------------------------------------ doors
ev(500000, "a locked door",
   say("R", "Locked. I need something to open it with.", False, False),
   end())
DOOR_EVENTS = [
    # event, door clip, door out-of-reach place, teleport, doorway place, achievement, line
    (500001, "room1_kitchendoor", "room1_teleport04", (621, 175), "KitchenNightmares",
     "The kitchen key. Let's see what they did to my kitchen."),
    (500002, "hallwayroom2_gameroomdoor", "hallwayroom2_teleport04", (70, 610), "ItsGameTime",
     "The game room key. It's game time."),
    (500003, "hallwayroom2_halfbath", "hallwayroom2_teleport03", (110, 285), "NoRighttoPrivacy",
     "A butter knife in the lock, a little wiggle... Sorry in advance, whoever you are."),
    (500004, "hallwayroom2_guestroom3", "hallwayroom2_teleport02", (306, 185), None,
     "Walter's spare key. Cindy, ready or not."),
    (500005, "hallway1_masterbedroomdoor", "hallwayroom1_teleport04", (875, 400), None,
     "Our bedroom key. Whoever is in our bed had better be decent."),
    (500006, "masterbedroom_bathroomdoor", "masterbedroom_teleport02", (830, 560), "FinalFrontier",
     "The last locked door in the flat. The final frontier."),
]
DOOR_AWAY = (-1000, -1000)  # out of reach of every room
for eid, door, tele, (tx, ty), code, line in DOOR_EVENTS:
    last = [ach(code)] if code else []
    ev(eid, "unlock: " + door,
       say("R", line),
       wait(2000, snd("LockOpen")),
       wait(0, ("MaxPatience", "true")),
       wait(500, clip("Gamemap", tele, tx, ty)),
       wait(500, clip("Gamemap", door, *DOOR_AWAY)),
       *([wait(0, *last)] if last else []),
       end())


# ------------------------------------------------------------ pacing pass
# Puzzle steps run one action per frame, so each change is seen on its own;
# short pauses of plain state changes are dropped, keeping the scene brisk.
def _one_step_per_phase(phases):
    out = []
    for ph in phases:
        tags = [t for t, _ in ph]
        if "Chat" in tags or "CustomCode" in tags:
            out.append(ph)
            continue
        sleep = dict(ph)["SleepToNextPhase"]
        actions = [(t, v) for t, v in ph if t not in ("SleepToNextPhase", "UnlockOptionsMenu")]
        if "UnlockOptionsMenu" in tags:
            out += [wait(0, a) for a in actions] + [end()]
        elif sleep == "0" and len(actions) > 1:
            out += [wait(0, a) for a in actions]
        else:
            out.append(ph)
    return out


_BRISK = 18  # plain short pauses turned into single frames
for _n, (_eid, _label, _phases) in enumerate(EVENTS):
    if 200000 <= _eid < 300000:
        _phases = _one_step_per_phase(_phases)
        for _i, _ph in enumerate(_phases):
            tags = [t for t, _ in _ph]
            if _BRISK and dict(_ph).get("SleepToNextPhase") in ("500", "1000") and "PlaySound" not in tags \
                    and "CustomCode" not in tags and "Chat" not in tags:
                _phases[_i] = [(t, "0" if t == "SleepToNextPhase" else v) for t, v in _ph]
                _BRISK -= 1
        EVENTS[_n] = (_eid, _label, _phases)
