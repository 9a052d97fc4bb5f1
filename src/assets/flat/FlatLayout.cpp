/*
 * Builds the flat's fixed tables, each once on first use, and hands them out by const reference:
 * rooms with their floor, furniture and door art, then teleports, lockable doors and object
 * anchors. The tables refer to each other by string: a teleport, door or anchor names its room, a
 * door names its teleport, and door art names the clip of its door, so a rename has to be made in
 * each of them. Coordinates are written out separately as well. Moving a doorway therefore means
 * changing its floor tile, its door art, its teleport and, if it can be locked, its entry in
 * doors().
 */
#include "assets/flat/FlatLayout.h"

namespace hc::assets::flat {
namespace {

using K = Kind;

// Furniture that blocks the player. The braces fill Furniture by position, so the order of its
// fields matters here and in the two helpers below. Height has no default, because a standing
// piece needs one to be drawn, while the footprint alone says how much floor it takes.
Furniture solid(Kind k, Rect foot, double height, int variant = 0) {
  return {k, foot, height, true, variant};
}
// Furniture that can be walked over, here the rugs. Height comes before variant, so a rug with a
// colour scheme must spell out the zero: `0, 4` means height 0 and variant 4, while a lone 4 would
// be taken as the height.
Furniture flat(Kind k, Rect foot, double height = 0, int variant = 0) {
  return {k, foot, height, false, variant};
}
// Wall art on the back wall: x0..x1 wide, artH tall, its top `top` pixels
// above the wall's base line `base`.
Furniture wallArt(Kind k, double x0, double x1, double base, double artH, double top,
                  int variant = 0) {
  // For wall art the footprint is not floor space: its y is the wall's base line and its h the
  // height of the picture itself, while the height field holds the distance from the base line up
  // to the top edge. The Hallway mirror, with base 300, artH 60 and top 115, hangs from map y 185
  // down to 245. It is not solid, since its rectangle lies over walkable floor.
  return {k, box(x0, base, x1, base + artH), top, false, variant};
}

// Lists the rooms in full. In each room the first floor tile is the room proper and the smaller
// ones are mostly doorways, given again as openings in the door list; both copies must agree, or
// the drawn gap and the walkable one part. Wall art takes as its base the y where the room proper
// begins, 300 in the Hallway, so moving a back wall means changing each of its pieces too.
std::vector<Room> buildRooms() {
  // The bench ends at x 575 and the cabinet starts at x 670, which leaves the doorway from 580 to
  // 665 clear by five pixels on both sides. The front opening, unlike the one at the back, has no
  // floor tile and no teleport: it is drawn, but the floor stops at y 700.
  std::vector<Room> r;
  // The entry hall: a shoe bench and a coat cabinet stand in front of the
  // back wall on both sides of the Living Room door, so the way in from the
  // front door crosses the middle of the hall before it turns up to that door.
  r.push_back(
      {"Hallway",
       "hallway_bg",
       "hallway_collis_map",
       box(6, 110, 850, 766),
       {box(60, 300, 800, 700), box(580, 235, 665, 300)},
       {flat(K::Rug, box(230, 430, 560, 610)), solid(K::ShoeRack, box(380, 300, 575, 345), 40),
        solid(K::CoatRack, box(670, 300, 800, 345), 115),
        solid(K::Plant, box(70, 302, 115, 340), 75),
        solid(K::SideTable, box(64, 520, 104, 580), 40),
        flat(K::Rug, box(130, 640, 250, 695), 0, 4), wallArt(K::Mirror, 430, 520, 300, 60, 115),
        wallArt(K::Painting, 150, 250, 300, 55, 105, 1)},
       {{DoorSide::Back, box(580, 235, 665, 300)}, {DoorSide::Front, box(140, 700, 240, 720)}},
       0});
  // Four doorways, one on each side, and each tile shares just an edge with the room: the floor
  // ends at x 900 where the right doorway begins. That leaves neither a gap nor an overlap. The
  // back door alone can be locked, so it alone carries a clip name, which must equal the one in
  // doors().
  r.push_back(
      {"Room1",
       "room1_bg",
       "room1_collis_map",
       box(13, 10, 1000, 750),
       {box(120, 190, 900, 640), box(580, 125, 665, 190), box(900, 335, 950, 425),
        box(70, 335, 120, 425), box(480, 640, 565, 690)},
       {flat(K::Rug, box(380, 290, 760, 520), 0, 1),
        solid(K::Couch, box(125, 440, 185, 610), 45, 1),
        solid(K::Couch, box(360, 590, 480, 636), 45, 3),
        solid(K::CoffeeTable, box(250, 470, 345, 520), 25),
        solid(K::TvStand, box(690, 192, 800, 222), 35),
        solid(K::Stereo, box(830, 192, 898, 225), 40),
        solid(K::Bookshelf, box(122, 195, 160, 300), 120, 1),
        solid(K::Armchair, box(380, 192, 440, 237), 45),
        solid(K::Trash, box(790, 600, 832, 638), 35),
        solid(K::Plant, box(850, 570, 895, 635), 75, 1), wallArt(K::Window, 240, 340, 190, 60, 110),
        wallArt(K::Router, 455, 487, 190, 22, 62), wallArt(K::Painting, 170, 230, 190, 45, 105, 2)},
       {{DoorSide::Back, box(580, 125, 665, 190), "room1_kitchendoor"},
        {DoorSide::Right, box(900, 335, 950, 425)},
        {DoorSide::Left, box(70, 335, 120, 425)},
        {DoorSide::Front, box(480, 640, 565, 690)}},
       1});
  // The left doorway spans y 370 to 460. The coat rack ends at 365 and the shoe rack starts at
  // 462, so there is little room to move or enlarge either without blocking the way.
  r.push_back(
      {"HallwayRoom1",
       "hallwayroom1_bg",
       "hallwayroom1_collis_map",
       box(5, 60, 1015, 635),
       {box(150, 320, 880, 490), box(275, 255, 360, 320), box(660, 255, 745, 320),
        box(100, 370, 150, 460), box(880, 330, 930, 460)},
       {flat(K::Rug, box(230, 380, 840, 450), 0, 2),
        solid(K::CoatRack, box(152, 322, 190, 365), 110, 1),
        solid(K::ShoeRack, box(155, 462, 235, 490), 30, 1),
        solid(K::SideTable, box(600, 460, 650, 490), 40),
        solid(K::Plant, box(760, 322, 800, 356), 75), solid(K::Lamp, box(380, 322, 410, 350), 110),
        wallArt(K::Closet, 470, 560, 320, 105, 110),
        wallArt(K::Painting, 580, 640, 320, 40, 100, 3)},
       {{DoorSide::Back, box(275, 255, 360, 320)},
        {DoorSide::Back, box(660, 255, 745, 320)},
        {DoorSide::Left, box(100, 370, 150, 460)},
        {DoorSide::Right, box(880, 330, 930, 460), "hallway1_masterbedroomdoor"}},
       2});
  // The three guest rooms share walls, camera rectangle and a single front door, and differ in
  // where that door is, in furniture and in palette. The opening serves as both floor tile and
  // door art, so these two cannot disagree. It has to start at y 545, where the shared floor ends,
  // to join it without overlapping.
  auto guestRoom = [](std::string_view name, std::string_view bg, std::string_view col,
                      Rect opening, std::vector<Furniture> f, int palette) {
    // The names are kept as string_views, which do not own their text. The callers pass string
    // literals, which live as long as the program; a temporary string would leave the table
    // dangling.
    return Room{name,
                bg,
                col,
                box(155, 80, 870, 610),
                {box(200, 200, 830, 545), opening},
                std::move(f),
                {{DoorSide::Front, opening}},
                palette};
  };
  // The jewelry box has no furniture entry of its own: its anchor at (520, 212) lies on the
  // dresser, so the two should move together.
  r.push_back(guestRoom(
      "GuestRoom1", "guestroom1_bg", "guestroom1_collis_map", box(585, 545, 670, 595),
      {flat(K::Rug, box(420, 320, 720, 480), 0, 3), solid(K::Desk, box(340, 200, 460, 232), 45),
       solid(K::Dresser, box(490, 200, 550, 230), 50, 1),
       solid(K::Wardrobe, box(790, 205, 828, 300), 130, 1),
       solid(K::Altar, box(202, 225, 250, 300), 35),
       solid(K::Nightstand, box(205, 395, 245, 432), 35),
       solid(K::Bed, box(205, 440, 380, 540), 40, 1),
       solid(K::Plant, box(790, 480, 826, 540), 60, 2), wallArt(K::Window, 580, 660, 200, 55, 105)},
      3));
  // The anchor guestroom2_bookcase belongs to the bookshelf on the right, 22 pixels left of its
  // edge at x 790, on the side the player can reach.
  r.push_back(guestRoom(
      "GuestRoom2", "guestroom2_bg", "guestroom2_collis_map", box(343, 545, 423, 595),
      {flat(K::Rug, box(330, 330, 620, 480), 0, 4), solid(K::BunkBed, box(202, 205, 300, 330), 95),
       solid(K::Dresser, box(370, 200, 470, 232), 50),
       solid(K::BeanBag, box(650, 205, 710, 245), 28),
       solid(K::Vanity, box(745, 200, 828, 232), 55),
       solid(K::ToyChest, box(202, 400, 250, 450), 35),
       solid(K::Bookshelf, box(790, 380, 828, 470), 110, 2),
       wallArt(K::Window, 510, 600, 200, 55, 105)},
      4));
  // The anchor guestroom3_closet goes with the wardrobe, not with a piece of kind Closet. Anchor
  // names and kinds are not tied to each other.
  r.push_back(guestRoom(
      "GuestRoom3", "guestroom3_bg", "guestroom3_collis_map", box(481, 545, 561, 595),
      {flat(K::Rug, box(330, 300, 640, 460), 0, 5), solid(K::Daybed, box(205, 200, 330, 260), 40),
       solid(K::Vanity, box(660, 200, 740, 232), 55, 1),
       solid(K::Wardrobe, box(790, 350, 828, 450), 130, 2),
       solid(K::Plant, box(205, 480, 242, 540), 60), wallArt(K::Thermostat, 592, 608, 200, 20, 75),
       wallArt(K::Painting, 420, 520, 200, 55, 110, 4), wallArt(K::Window, 760, 820, 200, 50, 105)},
      5));
  // The safe hangs over a stretch of wall left free between the wardrobe, which ends at x 235, and
  // the dresser, which starts at x 380. Furniture added there would stand between the player and
  // the safe's anchor at x 300.
  r.push_back({"MasterBedroom",
               "masterbedroom_bg",
               "masterbedroom_collis_map",
               box(15, 25, 1015, 695),
               {box(150, 190, 880, 620), box(100, 490, 150, 600), box(880, 490, 930, 600)},
               {flat(K::Rug, box(380, 340, 780, 560), 0, 6),
                solid(K::Wardrobe, box(155, 190, 235, 225), 112, 3),
                solid(K::Nightstand, box(610, 195, 648, 235), 35, 2),
                solid(K::Bed, box(650, 195, 840, 330), 45, 3),
                solid(K::Plant, box(842, 195, 876, 235), 70, 1),
                solid(K::Dresser, box(380, 192, 470, 222), 55, 2),
                wallArt(K::Safe, 282, 318, 190, 32, 70), wallArt(K::Window, 490, 580, 190, 60, 115),
                wallArt(K::Painting, 700, 790, 190, 40, 125, 5)},
               {{DoorSide::Left, box(100, 490, 150, 600)},
                {DoorSide::Right, box(880, 490, 930, 600), "masterbedroom_bathroomdoor"}},
               6});
  // Not built with guestRoom, although the camera rectangle is the same: the floor starts at x 210
  // and the door is on the left. The side table spans x 455 to 505, so its middle is 480, the x of
  // kGlassAt; move the table and the glass has to follow.
  r.push_back(
      {"MasterBath",
       "masterbath_bg",
       "masterbath_collis_map",
       box(155, 80, 870, 610),
       {box(210, 200, 830, 545), box(160, 330, 210, 440)},
       {flat(K::Rug, box(420, 400, 560, 470), 0, 7), solid(K::HotTub, box(660, 205, 828, 330), 40),
        solid(K::Sink, box(215, 200, 380, 232), 45, 1),
        solid(K::Toilet, box(392, 200, 440, 250), 40),
        solid(K::SideTable, box(455, 200, 505, 235), 40, 1),
        solid(K::Plant, box(790, 505, 828, 543), 60, 2), wallArt(K::Mirror, 250, 345, 200, 50, 110),
        wallArt(K::Towel, 540, 600, 200, 50, 90, 1), wallArt(K::Window, 690, 800, 200, 40, 115)},
       {{DoorSide::Left, box(160, 330, 210, 440)}},
       7});
  // The room is L-shaped: two large tiles meet at y 450, the lower one ending at x 800 instead of
  // 960. The mirror here is made with solid, so it stands on the floor and blocks, whereas the
  // same kind in the Hallway hangs on the wall. The helper decides that, not the kind.
  r.push_back(
      {"HallwayRoom2",
       "hallwayroom2_bg",
       "hallwayroom2_collis_map",
       box(10, 65, 1010, 698),
       {box(60, 230, 960, 450), box(60, 450, 800, 650), box(266, 170, 346, 230),
        box(20, 240, 60, 330), box(20, 535, 60, 630), box(960, 360, 1000, 460)},
       {flat(K::Rug, box(120, 300, 900, 400), 0, 2), flat(K::Rug, box(380, 480, 700, 600), 0, 9),
        solid(K::Plant, box(900, 232, 940, 268), 75),
        solid(K::Bench, box(170, 620, 290, 648), 30, 1),
        solid(K::Laundry, box(350, 605, 410, 648), 35),
        solid(K::Mirror, box(530, 612, 590, 648), 100),
        solid(K::Recycling, box(730, 600, 790, 648), 45),
        wallArt(K::Closet, 405, 495, 230, 105, 110, 1),
        wallArt(K::Painting, 610, 690, 230, 50, 105, 5),
        wallArt(K::PartyLights, 760, 940, 230, 30, 120)},
       {{DoorSide::Back, box(266, 170, 346, 230), "hallwayroom2_guestroom3"},
        {DoorSide::Left, box(20, 240, 60, 330), "hallwayroom2_halfbath"},
        {DoorSide::Left, box(20, 535, 60, 630), "hallwayroom2_gameroomdoor"},
        {DoorSide::Right, box(960, 360, 1000, 460)}},
       2});
  // The HUD's meters and hint button cover the left of the back wall from the
  // arrival, so the cabinet stands on the right, by the door.
  r.push_back(
      {"GameRoom",
       "gameroom_bg",
       "gameroom_collis_map",
       box(155, 80, 870, 610),
       {box(200, 200, 790, 545), box(790, 280, 850, 380)},
       {flat(K::Rug, box(260, 330, 600, 540), 0, 8), solid(K::Arcade, box(680, 200, 745, 240), 110),
        solid(K::PoolTable, box(470, 215, 650, 285), 35),
        solid(K::BeanBag, box(640, 470, 700, 520), 28, 1),
        solid(K::TvStand, box(330, 200, 430, 228), 35, 1),
        wallArt(K::Painting, 225, 275, 200, 45, 100, 6)},
       {{DoorSide::Right, box(790, 280, 850, 380)}},
       8});
  // The medicine cabinet, x 525 to 575, is centred over the sink, x 510 to 590, and the anchor
  // halfbath_cabinet shares that middle at x 550. Shift one and the other two must shift with it.
  r.push_back({"HalfBath",
               "halfbath_bg",
               "halfbath_collis_map",
               box(195, 112, 875, 630),
               {box(240, 230, 740, 560), box(740, 410, 790, 510)},
               {flat(K::Rug, box(400, 330, 560, 420), 0, 7),
                // Right of the HUD's meters and hint button at the arrival.
                solid(K::Toilet, box(410, 232, 460, 285), 40, 1),
                solid(K::Sink, box(510, 232, 590, 262), 50),
                solid(K::Magazines, box(242, 440, 280, 500), 40),
                solid(K::Trash, box(660, 232, 690, 260), 30, 1),
                wallArt(K::MedicineCabinet, 525, 575, 230, 40, 115),
                wallArt(K::Towel, 300, 350, 230, 50, 85)},
               {{DoorSide::Right, box(740, 410, 790, 510)}},
               7});
  // The second floor tile, x 40 to 110, is the pantry alcove and not a doorway, so it has no door
  // art. The pantry fills it up to x 68, and the mouth at x 110 is where the cart stands at the
  // start; see blockadeShape. The front door has no clip name because the lock belongs to the
  // Room1 side.
  r.push_back(
      {"Kitchen",
       "kitchen_bg",
       "kitchen_collis_map",
       box(13, 10, 1000, 750),
       {box(110, 140, 950, 630), box(40, 140, 110, 250), box(480, 630, 565, 680)},
       {solid(K::Pantry, box(42, 142, 68, 248), 110),
        solid(K::Fridge, box(310, 140, 390, 182), 108),
        solid(K::Counter, box(420, 140, 660, 180), 50),
        solid(K::Stove, box(840, 140, 920, 180), 50),
        solid(K::Sink, box(900, 290, 948, 380), 50, 2),
        solid(K::DiningTable, box(330, 400, 480, 470), 35),
        solid(K::Trash, box(115, 585, 160, 628), 40, 2), solid(K::Keg, box(640, 570, 700, 625), 45),
        wallArt(K::Cupboard, 500, 620, 140, 40, 120), wallArt(K::Window, 700, 800, 140, 50, 115)},
       {{DoorSide::Front, box(480, 630, 565, 680)}},
       9});
  return r;
}

}  // namespace

// The table is built on the first call, and C++ makes that initialisation happen once even with
// several threads. It is const and never resized afterwards, so references and pointers into it
// stay good until the program's static objects are destroyed.
const std::vector<Room>& rooms() {
  static const std::vector<Room> all = buildRooms();
  return all;
}

// Looks through the rooms in order and returns the first whose name matches exactly, including
// case: "HalfBath" is found, "halfbath" is not. The pointer goes into the shared table, so the
// caller must not delete it.
const Room* room(std::string_view name) {
  for (const Room& r : rooms())
    if (r.name == name) return &r;
  // An unknown name is an ordinary result here, so callers have to test for null before using the
  // room.
  return nullptr;
}

// Entries marked true are the lockable doorways and match the teleport names in doors() one for
// one. They give their own reg, since the door event sets that exact position. For
// room1_teleport04, reg (621, 175) makes teleportStart return (621, -1825), out of reach until the
// event brings it to y 175.
const std::vector<Teleport>& teleports() {
  static const std::vector<Teleport> all = [] {
    std::vector<Teleport> t = {
        {"hallway_teleport01", "Hallway", box(585, 235, 660, 305)},
        {"room1_teleport01", "Room1", box(475, 630, 570, 700)},
        {"room1_teleport02", "Room1", box(850, 330, 950, 430)},
        {"room1_teleport03", "Room1", box(70, 330, 175, 430)},
        {"room1_teleport04", "Room1", box(585, 118, 660, 230), true, {621, 175}},
        {"hallwayroom1_teleport01", "HallwayRoom1", box(100, 365, 175, 465)},
        {"hallwayroom1_teleport02", "HallwayRoom1", box(280, 250, 355, 340)},
        {"hallwayroom1_teleport03", "HallwayRoom1", box(665, 250, 740, 340)},
        {"hallwayroom1_teleport04", "HallwayRoom1", box(835, 325, 930, 465), true, {875, 400}},
        {"guestroom1_teleport01", "GuestRoom1", box(580, 540, 675, 600)},
        {"guestroom2_teleport01", "GuestRoom2", box(338, 540, 428, 600)},
        {"guestroom3_teleport01", "GuestRoom3", box(476, 540, 566, 600)},
        {"masterbedroom_teleport01", "MasterBedroom", box(100, 485, 265, 605)},
        {"masterbedroom_teleport02", "MasterBedroom", box(800, 485, 930, 605), true, {830, 560}},
        {"masterbath_teleport01", "MasterBath", box(160, 325, 300, 445)},
        {"hallwayroom2_teleport01", "HallwayRoom2", box(890, 355, 1000, 465)},
        {"hallwayroom2_teleport02", "HallwayRoom2", box(270, 160, 342, 250), true, {306, 185}},
        {"hallwayroom2_teleport03", "HallwayRoom2", box(20, 235, 110, 335), true, {110, 285}},
        {"hallwayroom2_teleport04", "HallwayRoom2", box(20, 530, 110, 635), true, {70, 610}},
        // In the doorway: arrived at (665, 325), the player can turn round and
        // take a few steps before he leaves.
        {"gameroom_teleport01", "GameRoom", box(785, 275, 850, 385)},
        {"halfbath_teleport01", "HalfBath", box(690, 405, 790, 515)},
        {"kitchen_teleport01", "Kitchen", box(475, 625, 570, 690)},
    };
    // Fills in reg for the open teleports from the corner of their area, so room1_teleport01 gets
    // (475, 630). Door teleports must be skipped: overwriting their reg would draw the shape
    // around a different point from the one the door event sets, and the area would land beside
    // the doorway.
    for (Teleport& x : t)
      if (!x.door) x.reg = {x.at.x, x.at.y};
    return t;
  }();
  return all;
}

// For each door, clip matches the doorClip of a DoorArt and teleport an entry marked as a door in
// teleports(). The closedAt point is where the locked clip stands and is independent of the
// teleport's reg: the two coincide for the kitchen door, but the game room door has (55, 590)
// against (70, 610).
const std::vector<Door>& doors() {
  static const std::vector<Door> all = {
      {500001, "room1_kitchendoor", "room1_teleport04", "Room1", {621, 175}},
      {500002, "hallwayroom2_gameroomdoor", "hallwayroom2_teleport04", "HallwayRoom2", {55, 590}},
      {500003, "hallwayroom2_halfbath", "hallwayroom2_teleport03", "HallwayRoom2", {110, 250}},
      {500004, "hallwayroom2_guestroom3", "hallwayroom2_teleport02", "HallwayRoom2", {330, 140}},
      {500005, "hallway1_masterbedroomdoor", "hallwayroom1_teleport04", "HallwayRoom1", {920, 370}},
      {500006,
       "masterbedroom_bathroomdoor",
       "masterbedroom_teleport02",
       "MasterBedroom",
       {880, 540}},
  };
  return all;
}

// Points chosen by hand near the objects, not computed from the furniture, so moving a piece
// leaves its anchor behind unless it is changed here too. Some lie above the floor, such as the
// safe at y 160 in a room whose floor starts at 190, so an anchor is not a place to stand. Take
// the room from its field, not from the name: the hallway1_ names belong to HallwayRoom1.
const std::vector<Anchor>& anchors() {
  static const std::vector<Anchor> all = {
      {"room1_couch2", "Room1", {420, 555}},
      {"room1_router", "Room1", {470, 150}},
      {"room1_stereo", "Room1", {822, 200}},
      {"room1_bookshelf", "Room1", {168, 240}},
      {"room1_trashcan", "Room1", {811, 585}},
      {"hallway1_coatrack", "HallwayRoom1", {190, 330}},
      {"hallway1_closet", "HallwayRoom1", {515, 300}},
      {"hallway1_plant1", "HallwayRoom1", {780, 335}},
      {"hallway1_shoerack", "HallwayRoom1", {215, 425}},
      {"hallway1_sidetable", "HallwayRoom1", {625, 425}},
      {"hallway2_linencloset", "HallwayRoom2", {450, 200}},
      {"hallway2_recycling", "HallwayRoom2", {760, 560}},
      {"hallway2_painting", "HallwayRoom2", {650, 180}},
      {"hallway2_partylights", "HallwayRoom2", {850, 250}},
      {"hallway2_laundry", "HallwayRoom2", {380, 565}},
      {"hallway2_mirror", "HallwayRoom2", {560, 570}},
      {"guestroom1_bed", "GuestRoom1", {330, 400}},
      {"guestroom1_nightstand", "GuestRoom1", {250, 390}},
      {"guestroom1_wardrobe", "GuestRoom1", {780, 235}},
      {"guestroom1_jewelrybox", "GuestRoom1", {520, 212}},
      {"guestroom1_desk", "GuestRoom1", {400, 215}},
      {"guestroom1_altar", "GuestRoom1", {258, 245}},
      {"guestroom1_window", "GuestRoom1", {620, 200}},
      {"guestroom2_vanity", "GuestRoom2", {785, 215}},
      {"guestroom2_bunkbed", "GuestRoom2", {305, 250}},
      {"guestroom2_dresser", "GuestRoom2", {420, 215}},
      {"guestroom2_toychest", "GuestRoom2", {262, 400}},
      {"guestroom2_beanbag", "GuestRoom2", {680, 228}},
      {"guestroom2_bookcase", "GuestRoom2", {768, 400}},
      {"guestroom3_makeup", "GuestRoom3", {700, 215}},
      {"guestroom3_closet", "GuestRoom3", {768, 400}},
      {"guestroom3_bed", "GuestRoom3", {265, 245}},
      {"guestroom3_thermostat", "GuestRoom3", {600, 205}},
      {"halfbath_cabinet", "HalfBath", {550, 230}},
      {"halfbath_magazines", "HalfBath", {290, 450}},
      {"halfbath_toilet", "HalfBath", {450, 245}},
      {"kitchen_refrig", "Kitchen", {350, 150}},
      {"kitchen_stove", "Kitchen", {880, 150}},
      {"kitchen_sink", "Kitchen", {890, 310}},
      {"kitchen_cupboard", "Kitchen", {560, 150}},
      {"kitchen_garbage", "Kitchen", {150, 590}},
      {"kitchen_pantry", "Kitchen", {80, 110}},
      {"masterbath_glass1", "MasterBath", kGlassAt},
      {"masterbath_hottub", "MasterBath", {760, 315}},
      {"masterbedroom_bed", "MasterBedroom", {760, 315}},
      {"masterbedroom_wardrobe", "MasterBedroom", {180, 200}},
      {"masterbedroom_bedside", "MasterBedroom", {629, 225}},
      {"masterbedroom_safe", "MasterBedroom", {300, 160}},
      {"gameroom_arcade", "GameRoom", {712, 222}},
      {"gameroom_pooltable", "GameRoom", {660, 240}},
  };
  return all;
}

// The cart as it stands once out of the way, with its clip at (0, 0). At kBlockadeStart the same
// shape shifts by (-2, -192) and covers x 110 to 150 and y 138 to 253, which closes the alcove
// mouth at x 110 from y 140 to 250. Changing the shape, the start point or the Kitchen's alcove
// tile means checking this sum again.
Rect blockadeShape() {
  return box(112, 330, 152, 445);
}

}  // namespace hc::assets::flat
