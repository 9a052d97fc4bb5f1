/*
 * Holds the whole playthrough as an ordered table of steps and turns it into scripts by letting a
 * Bot act them out on a live game. Steps share the game's state, above all the inventory: what one
 * step picks up, a much later one hands over, so moving or dropping a step can starve another.
 * playSteps runs the table from a given index and writes the checkpoint marks; the two write
 * functions differ in where they start it and in how they leave the title.
 */
#include "game/WalkthroughRoute.h"

#include <ostream>
#include <sstream>

#include "com/housecrash/GameObjClass.h"

namespace walkthrough {

namespace {

// Entities of the story documents.
enum : int {
  // The enum has no name and converts to int by itself, which is what Bot's methods take. The
  // compiler therefore cannot tell an item from a guest: give(Phil, ContactLens) builds as readily
  // as give(ContactLens, Phil).
  Zack = 100,
  Phil = 101,
  Janice = 102,
  Edweird = 103,
  Stacey = 104,
  Shaggy = 105,
  Patrice = 106,
  Lance = 108,
  Nate = 109,
  Walter = 110,
  Theodore = 111,
  Gilbert = 112,
  Cindy = 113,
  Hugo = 114,
  Burgerman = 118,
  Sofa = 200,
  Fridge = 201,
  Stove = 202,
  Sink = 203,
  Cupboard = 204,
  Pantry = 206,
  MagazineRack = 208,
  Router = 209,
  Toilet = 210,
  Arcade = 211,
  PoolTable = 212,
  CoatRack = 213,
  Drink = 214,
  Stereo = 217,
  ShoeRack = 221,
  LinenCloset = 223,
  Laundry = 227,
  Wardrobe = 231,
  Altar = 234,
  ToyChest = 239,
  MakeupTable = 242,
  Thermostat = 245,
  WallSafe = 249,
  KitchenDoor = 300,
  GameRoomDoor = 301,
  HalfBathDoor = 302,
  GuestRoom3Door = 303,
  BedroomDoor = 304,
  BathroomDoor = 305,
  ContactLens = 500,
  Magazine = 501,
  Lighter = 502,
  KitchenKey = 503,
  SelfieStick = 505,
  Chips = 506,
  Soda = 507,
  Sponge = 508,
  BedroomKey = 509,
  IceCream = 512,
  ButterKnife = 513,
  ToiletPaper = 514,
  Camera = 515,
  Plunger = 516,
  GameRoomKey = 517,
  SprayCleaner = 518,
  GuestRoomKey = 519,
  BathroomKey = 520,
  PhotoOfLance = 522,
  LovePotion = 523,
  GhostPepper = 524,
  GoldWatch = 525,
  AirHorn = 526,
  Cash = 527,
};

// Names serve as keys for indexOf and as the checkpoint names in the script, so each must stay
// unique and a rename has to reach whatever looks for the old name.
const std::vector<Step> kRoute = {
    {"into Room1", "the opening in the Hallway, the front door's lines, into Room1",
     [](Bot& b) { b.walkToRoom("Room1"); }},
    {"puzzle 1", "puzzle 1: unplug Zack's stream at the Wi-Fi router, then punch him out",
     [](Bot& b) {
       b.use(Router);
       b.punch(Zack);
     }},
    {"hint", "ask Zevavavi once with the hint button", [](Bot& b) { b.hint(); }},
    {"puzzle 2", "puzzle 2: the contact lens from the sofa to Phil, then punch him out",
     [](Bot& b) {
       // give picks the item from the inventory, so the search has to come first; the same order
       // holds wherever a step gathers what it hands over.
       b.search(Sofa, {ContactLens});
       b.give(ContactLens, Phil);
       b.punch(Phil);
     }},
    {"puzzle 3", "puzzle 3: the stereo brings Janice dancing into Room1; punch her out",
     [](Bot& b) {
       b.use(Stereo);
       b.punch(Janice);
     }},
    {"puzzle 4", "puzzle 4: Edweird's seance with the coat rack's lighter; the kitchen key",
     [](Bot& b) {
       b.talk(Edweird);
       b.search(CoatRack, {Lighter});
       b.give(Lighter, Altar);
       b.punch(Edweird);
     }},
    {"puzzle 5", "puzzle 5: the wardrobe's selfie stick to Stacey",
     [](Bot& b) {
       b.search(Wardrobe, {SelfieStick});
       b.give(SelfieStick, Stacey);
       b.punch(Stacey);
     }},
    {"kitchen", "open the kitchen with the kitchen key; fill up at the shoe rack and the kitchen",
     [](Bot& b) {
       b.search(ShoeRack, {AirHorn});
       // No search in the route collects this key; it comes out of puzzle 4, which therefore has
       // to be played before.
       b.give(KitchenKey, KitchenDoor);
       // Stock for later steps as well. With the cupboard's soda there are three, for Gilbert,
       // Shaggy and Cindy; with the pantry's ice cream also three, for Gilbert, Patrice and Cindy.
       b.search(Fridge, {Soda, Soda, IceCream, IceCream});
       b.search(Cupboard, {Chips, Soda, ButterKnife});
     }},
    {"puzzle 6", "puzzle 6: Gilbert cooks; the air horn moves Theodore's cart; the game room key",
     [](Bot& b) {
       b.talk(Gilbert);
       b.give(AirHorn, Theodore);
       b.search(Pantry, {IceCream, SprayCleaner});
       b.give(IceCream, Gilbert);
       b.use(Stove);
       b.give(Soda, Gilbert);
       b.give(SprayCleaner, Gilbert);
       b.talk(Gilbert);
       b.use(Sink);
       b.punch(Gilbert);
       b.punch(Theodore);
     }},
    {"puzzle 7", "puzzle 7: toilet paper and ice cream for Patrice; her sponge",
     [](Bot& b) {
       b.talk(Patrice);
       // Two rolls, since the second goes to Walter in puzzle 9.
       b.search(LinenCloset, {ToiletPaper, ToiletPaper});
       b.give(ToiletPaper, Patrice);
       b.give(IceCream, Patrice);
       b.punch(Patrice);
     }},
    {"game room", "open the game room; the pool table's air horn",
     [](Bot& b) {
       b.give(GameRoomKey, GameRoomDoor);
       // The shoe rack's air horn went to Theodore in puzzle 6; this one is for Shaggy.
       b.search(PoolTable, {AirHorn});
     }},
    {"puzzle 8", "puzzle 8: chips, soda and the air horn for Shaggy; the bedroom key",
     [](Bot& b) {
       b.talk(Shaggy);
       b.give(Chips, Shaggy);
       b.give(Soda, Shaggy);
       b.give(AirHorn, Shaggy);
       b.punch(Shaggy);
     }},
    {"puzzle 9", "puzzle 9: the butter knife opens the half bath; Walter and the plunger",
     [](Bot& b) {
       // The knife is needed again at the wall safe in puzzle 12, so it must still be in the
       // inventory after this door.
       b.give(ButterKnife, HalfBathDoor);
       b.search(Laundry, {Plunger});
       b.give(ToiletPaper, Walter);
       b.give(Plunger, Toilet);
       b.punch(Walter);
     }},
    {"puzzle 10", "puzzle 10: the toy chest's camera for Lance, then his photo",
     [](Bot& b) {
       b.talk(Lance);
       b.search(ToyChest, {Camera});
       b.give(Camera, Lance);
       b.give(PhotoOfLance, Lance);
       b.punch(Lance);
     }},
    {"arcade", "Jake's arcade cabinet, one game played", [](Bot& b) { b.playArcade(Arcade); }},
    {"puzzle 11", "puzzle 11: Cindy in guest room 3: soda, thermostat, magazine, ice cream",
     [](Bot& b) {
       b.give(GuestRoomKey, GuestRoom3Door);
       b.give(Soda, Cindy);
       b.use(Thermostat);
       b.search(MagazineRack, {Magazine});
       b.give(Magazine, Cindy);
       b.give(IceCream, Cindy);
       b.punch(Cindy);
     }},
    {"puzzle 12",
     "puzzle 12: Burgerman's debt: the safe's gold watch to Nate, his cash to Burgerman",
     [](Bot& b) {
       b.give(BedroomKey, BedroomDoor);
       b.talk(Burgerman);
       // Opening the safe comes before the watch, and the watch before the cash: neither item is
       // searched for, each follows from the exchange before it.
       b.give(ButterKnife, WallSafe);
       b.give(GoldWatch, Nate);
       b.give(Cash, Burgerman);
     }},
    {"hot tub", "the bathroom: Hugo's drink with ghost pepper sauce",
     [](Bot& b) {
       b.give(BathroomKey, BathroomDoor);
       b.talk(Hugo);
       b.give(GhostPepper, Drink);
     }},
    {"credits", "the love potion from the makeup table in the drink: the ending and the credits",
     [](Bot& b) {
       b.search(MakeupTable, {LovePotion});
       b.give(LovePotion, Drink);
     }},
};

// Must match a step's name exactly, or indexOf throws when the continuation is written.
const std::string kContinueAfter = "puzzle 6";

}  // namespace

const std::vector<Step>& route() {
  return kRoute;
}

const std::string& continueAfter() {
  return kContinueAfter;
}

// Starting at kRoute.size() or beyond plays nothing.
void playSteps(Bot& bot, size_t first) {
  for (size_t n = first; n < kRoute.size(); ++n) {
    bot.comment(kRoute[n].what);
    kRoute[n].play(bot);
    // A second on, so a slower frame has finished the step too.
    bot.wait(30);
    // The frame is read after the wait, so the mark names the settled moment. Its wording has to
    // keep fitting the pattern loadScript matches; otherwise the line passes as an ordinary
    // comment and the checkpoint is lost.
    bot.comment("at " + std::to_string(bot.frame()) + ": " + kRoute[n].name);
  }
}

std::unique_ptr<hc::headless::HeadlessGame> newGame(const std::filesystem::path& records,
                                                    int dtMs) {
  // The seed is fixed so that chance falls the same way when the script is replayed. Both writers
  // leave dtMs at its default of 33, the frame time loadScript scales from.
  return std::make_unique<hc::headless::HeadlessGame>(
      hc::headless::GameConfig{.dtMs = dtMs, .seed = 1, .recordsDir = records});
}

namespace {

size_t indexOf(const std::string& name) {
  for (size_t n = 0; n < kRoute.size(); ++n)
    if (kRoute[n].name == name) return n;
  throw Stuck("no step " + name);
}

}  // namespace

void writeWalkthrough(const std::filesystem::path& records, std::ostream& out) {
  auto game = newGame(records);
  Bot bot(*game, out);
  bot.comment("Title, Play, New Game, then the whole game to the end credits.");
  bot.startFromTitle(false);
  playSteps(bot, 0);
}

void writeContinuation(const std::filesystem::path& records, std::ostream& out) {
  // Looked up before any play, so a wrong name fails at once. "puzzle 6" is index 8, because the
  // entry, hint and kitchen steps count too; the continuation begins at 9, "puzzle 7".
  const size_t saved = indexOf(kContinueAfter);
  {
    // This game lives only inside the block: it is destroyed before the second one opens the same
    // records folder, so the two never use it at once.
    auto game = newGame(records);
    std::ostringstream unused;
    Bot bot(*game, unused);
    bot.startFromTitle(false);
    // Calls play directly rather than playSteps, which would run on past the save to the end of
    // the route.
    for (size_t n = 0; n <= saved; ++n) kRoute[n].play(bot);
  }
  auto game = newGame(records);
  Bot bot(*game, out);
  bot.comment("After " + kContinueAfter + " was saved: Title, Play, Continue, and the rest.");
  bot.startFromTitle(true);
  playSteps(bot, saved + 1);
}

}  // namespace walkthrough
