/*
 * Holds the flat's geometry as fixed tables: rooms with floor, furniture and openings, then
 * teleport areas, doors and named anchor points. No table is computed from another. Rows are tied
 * by matching names and by coordinates in the same room space, so moving a wall or a couch means
 * editing its teleport, door and anchor rows as well. Each table is built on first use and never
 * changes afterwards, so references to it, and the pointers room returns, stay good while the
 * program runs. In these coordinates y grows from the back wall towards the front.
 */
#include "assets/FlatLayout.h"

namespace hc::assets::flat {
namespace {

using K = Kind;

// The fourth field is what separates the helpers: true here, false in flat and wallArt. All three
// fill Furniture by position, so reordering its members means changing each of them.
Furniture solid(Kind k, Rect foot, double height, int variant = 0) {
  return {k, foot, height, true, variant};
}
// For things lying on the floor, hence the default height of 0; the tables use it for rugs.
Furniture flat(Kind k, Rect foot, double height = 0, int variant = 0) {
  return {k, foot, height, false, variant};
}
// Wall art on the back wall: x0..x1 wide, artH tall, its top `top` pixels
// above the wall's base line `base`.
Furniture wallArt(Kind k, double x0, double x1, double base, double artH, double top,
                  int variant = 0) {
  // Here foot isn't floor space: its depth carries the art's height, and the height field carries
  // how far up it hangs. The Hallway mirror, with base 300, artH 60 and top 115, stores y 300 to
  // 360 and height 115, so it hangs from y 185 down to 245. The base should equal the top edge of
  // the room's floor, as it does in every room below.
  return {k, box(x0, base, x1, base + artH), top, false, variant};
}

// Each row gives name, background, collision map, outer box, floor rects, furniture, openings and
// palette. The floor rects are the room's main area followed by its openings, which must touch
// that area or the floor is broken at the doorway. In Room1 the back opening ends at y 215, where
// the main area begins. The outer box encloses all of them. An opening's third field names its
// door clip and is left out where there is no door.
std::vector<Room> buildRooms() {
  // The Hallway's front opening is missing from its floor rects and has no teleport, so it is a
  // door to look at, not a way out. The racks end at x 575 and start again at 670, which keeps the
  // back opening, 580 to 665, clear.
  std::vector<Room> r;
  // The entry hall: a bench and a coat cabinet stand in front of the back
  // wall on both sides of the Living Room door, so the way in from the front
  // door passes the middle of the hall before it turns up to that door.
  r.push_back({"Hallway", "hallway_bg", "hallway_collis_map", box(6, 110, 850, 766),
               {box(60, 300, 800, 700), box(580, 235, 665, 300)},
               {solid(K::ShoeRack, box(380, 300, 575, 345), 40),
                solid(K::CoatRack, box(670, 300, 800, 345), 115),
                solid(K::Plant, box(70, 302, 115, 340), 75),
                flat(K::Rug, box(230, 430, 560, 610)),
                wallArt(K::Mirror, 430, 520, 300, 60, 115),
                wallArt(K::Painting, 150, 250, 300, 55, 105, 1)},
               {{DoorSide::Back, box(580, 235, 665, 300)},
                {DoorSide::Front, box(140, 700, 240, 720)}},
               0});
  // The furniture leaves all four openings free: the couch starts at y 450, below the left
  // opening's end at 425, and the TV stand at x 690, right of the back opening's end at 665.
  r.push_back({"Room1", "room1_bg", "room1_collis_map", box(13, 10, 1000, 750),
               {box(120, 215, 900, 640), box(580, 150, 665, 215), box(900, 335, 950, 425),
                box(70, 335, 120, 425), box(480, 640, 565, 690)},
               {flat(K::Rug, box(380, 300, 760, 520), 0, 1),
                solid(K::Couch, box(125, 450, 185, 610), 45, 1),
                solid(K::CoffeeTable, box(250, 470, 345, 520), 25),
                solid(K::TvStand, box(690, 215, 830, 245), 35),
                solid(K::Bookshelf, box(130, 215, 230, 245), 120),
                solid(K::Speaker, box(855, 215, 898, 260), 75),
                solid(K::Armchair, box(380, 217, 440, 262), 45),
                solid(K::Plant, box(850, 570, 895, 635), 75, 1),
                wallArt(K::Window, 260, 360, 215, 60, 110),
                wallArt(K::Painting, 450, 550, 215, 55, 105)},
               {{DoorSide::Back, box(580, 150, 665, 215), "room1_kitchendoor"},
                {DoorSide::Right, box(900, 335, 950, 425)},
                {DoorSide::Left, box(70, 335, 120, 425)},
                {DoorSide::Front, box(480, 640, 565, 690)}},
               1});
  // Two back openings share one wall, so the pieces there fit between them: shelf up to x 255,
  // opening from 275 to 360, lamp from 380, console up to 580, opening from 660 to 745, plant from
  // 795.
  r.push_back({"HallwayRoom1", "hallwayroom1_bg", "hallwayroom1_collis_map",
               box(5, 60, 1015, 635),
               {box(150, 320, 880, 490), box(275, 255, 360, 320), box(660, 255, 745, 320),
                box(100, 330, 150, 460), box(880, 330, 930, 460)},
               {flat(K::Rug, box(200, 370, 840, 450), 0, 2),
                solid(K::Console, box(450, 320, 580, 348), 40),
                solid(K::Plant, box(795, 322, 835, 356), 75),
                solid(K::Bench, box(480, 462, 640, 490), 30),
                solid(K::Shelf, box(200, 320, 255, 350), 85),
                solid(K::Lamp, box(380, 322, 410, 350), 110),
                wallArt(K::Painting, 470, 560, 320, 45, 100, 2)},
               {{DoorSide::Back, box(275, 255, 360, 320)},
                {DoorSide::Back, box(660, 255, 745, 320)},
                {DoorSide::Left, box(100, 330, 150, 460)},
                {DoorSide::Right, box(880, 330, 930, 460), "hallway1_masterbedroomdoor"}},
               2});
  // The guest rooms share one shell and differ in names, opening, furniture and palette. The
  // opening is used twice, as a floor rect and as the front doorway, so the two can't drift apart.
  // Its teleport row is separate and has to be moved by hand.
  auto guestRoom = [](std::string_view name, std::string_view bg, std::string_view col,
                      Rect opening, std::vector<Furniture> f, int palette) {
    return Room{name, bg, col, box(155, 80, 870, 610),
                {box(200, 260, 830, 545), opening}, std::move(f),
                {{DoorSide::Front, opening}}, palette};
  };
  // The opening grown by 5 on each side, x 580 to 675 and y 540 to 600, is this room's teleport
  // area; the other two guest rooms follow the same rule.
  r.push_back(guestRoom("GuestRoom1", "guestroom1_bg", "guestroom1_collis_map",
                        box(585, 545, 670, 595),
                        {flat(K::Rug, box(420, 360, 720, 500), 0, 3),
                         solid(K::Bed, box(210, 260, 345, 400), 40),
                         solid(K::Nightstand, box(350, 260, 390, 290), 35),
                         solid(K::Desk, box(650, 260, 790, 292), 45),
                         solid(K::Wardrobe, box(430, 260, 520, 292), 130),
                         solid(K::Dresser, box(780, 330, 828, 430), 50, 2),
                         solid(K::Bookshelf, box(205, 460, 240, 540), 100, 1),
                         solid(K::Plant, box(540, 262, 575, 295), 60, 2),
                         wallArt(K::Window, 680, 770, 260, 55, 110)},
                        3));
  r.push_back(guestRoom("GuestRoom2", "guestroom2_bg", "guestroom2_collis_map",
                        box(343, 545, 423, 595),
                        {flat(K::Rug, box(330, 360, 620, 500), 0, 4),
                         solid(K::Bed, box(680, 260, 815, 400), 40, 1),
                         solid(K::Nightstand, box(640, 260, 678, 290), 35),
                         solid(K::Desk, box(220, 260, 360, 292), 45, 1),
                         solid(K::Wardrobe, box(420, 260, 505, 292), 130, 1),
                         solid(K::Dresser, box(205, 330, 250, 430), 50, 1),
                         solid(K::Trash, box(780, 480, 815, 520), 35),
                         wallArt(K::Window, 250, 340, 260, 55, 110)},
                        4));
  r.push_back(guestRoom("GuestRoom3", "guestroom3_bg", "guestroom3_collis_map",
                        box(481, 545, 561, 595),
                        {flat(K::Rug, box(400, 350, 700, 500), 0, 5),
                         solid(K::Bed, box(210, 260, 345, 400), 40, 2),
                         solid(K::Nightstand, box(350, 260, 390, 290), 35, 1),
                         solid(K::Desk, box(660, 260, 800, 292), 45, 2),
                         solid(K::Wardrobe, box(560, 260, 640, 292), 130, 2),
                         wallArt(K::Painting, 420, 520, 260, 60, 110, 3),
                         wallArt(K::Window, 680, 780, 260, 55, 110)},
                        5));
  // The bed stands free in the room with a nightstand 5 pixels from either side: one ends at x 415
  // and the bed starts at 420, the bed ends at 650 and the other starts at 655.
  r.push_back({"MasterBedroom", "masterbedroom_bg", "masterbedroom_collis_map",
               box(15, 25, 1015, 695),
               {box(150, 230, 880, 620), box(100, 490, 150, 600), box(880, 490, 930, 600)},
               {flat(K::Rug, box(300, 300, 780, 600), 0, 6),
                solid(K::Bed, box(420, 370, 650, 560), 45, 3),
                solid(K::Nightstand, box(375, 372, 415, 402), 35, 2),
                solid(K::Nightstand, box(655, 372, 695, 402), 35, 2),
                solid(K::Wardrobe, box(160, 230, 270, 265), 140, 3),
                solid(K::Dresser, box(700, 230, 840, 262), 55),
                solid(K::Plant, box(842, 232, 876, 270), 70, 1),
                wallArt(K::Window, 330, 430, 230, 60, 115),
                wallArt(K::Painting, 480, 600, 230, 60, 110, 4)},
               {{DoorSide::Left, box(100, 490, 150, 600)},
                {DoorSide::Right, box(880, 490, 930, 600), "masterbedroom_bathroomdoor"}},
               6});
  r.push_back({"MasterBath", "masterbath_bg", "masterbath_collis_map", box(155, 80, 870, 610),
               {box(210, 260, 830, 545), box(160, 330, 210, 440)},
               {solid(K::Tub, box(470, 260, 810, 420), 40),
                solid(K::Sink, box(215, 260, 380, 292), 45, 1),
                solid(K::Toilet, box(770, 470, 825, 540), 40),
                solid(K::Plant, box(215, 500, 252, 540), 60, 2),
                flat(K::Rug, box(300, 420, 440, 500), 0, 7),
                wallArt(K::Mirror, 250, 345, 260, 50, 110),
                wallArt(K::Window, 590, 700, 260, 40, 115)},
               {{DoorSide::Left, box(160, 330, 210, 440)}},
               7});
  // The floor is L-shaped: a corridor down to y 450 and an arm from there to 640, for x 60 to 340
  // only. The two rects must share that edge, because the lower left opening, y 535 to 630, is
  // reached through the arm alone. The palette is the one HallwayRoom1 uses.
  r.push_back({"HallwayRoom2", "hallwayroom2_bg", "hallwayroom2_collis_map",
               box(10, 65, 1010, 698),
               {box(60, 230, 960, 450), box(60, 450, 340, 640), box(266, 170, 346, 230),
                box(20, 240, 60, 330), box(20, 535, 60, 630), box(960, 360, 1000, 460)},
               {flat(K::Rug, box(120, 300, 900, 400), 0, 2),
                solid(K::Shelf, box(500, 230, 640, 258), 90, 1),
                solid(K::Console, box(720, 230, 840, 258), 40, 1),
                solid(K::Plant, box(900, 232, 940, 268), 75),
                solid(K::Bench, box(200, 612, 320, 640), 30, 1),
                solid(K::Umbrella, box(380, 420, 410, 450), 45),
                wallArt(K::Painting, 400, 470, 230, 50, 100, 5),
                wallArt(K::Painting, 750, 820, 230, 45, 105, 1)},
               {{DoorSide::Back, box(266, 170, 346, 230), "hallwayroom2_guestroom3"},
                {DoorSide::Left, box(20, 240, 60, 330), "hallwayroom2_halfbath"},
                {DoorSide::Left, box(20, 535, 60, 630), "hallwayroom2_gameroomdoor"},
                {DoorSide::Right, box(960, 360, 1000, 460)}},
               2});
  r.push_back({"GameRoom", "gameroom_bg", "gameroom_collis_map", box(155, 80, 870, 610),
               {box(200, 260, 790, 545), box(790, 280, 850, 380)},
               {flat(K::Rug, box(300, 330, 600, 540), 0, 8),
                solid(K::Arcade, box(300, 260, 370, 300), 110),
                solid(K::PoolTable, box(330, 420, 540, 510), 35),
                solid(K::BeanBag, box(640, 480, 700, 530), 28),
                solid(K::TvStand, box(560, 260, 700, 290), 35, 1),
                solid(K::Speaker, box(205, 262, 245, 300), 70),
                wallArt(K::Painting, 420, 470, 260, 45, 100, 6)},
               {{DoorSide::Right, box(790, 280, 850, 380)}},
               8});
  // Uses the same palette number as MasterBath, so a change to that palette shows in both rooms.
  r.push_back({"HalfBath", "halfbath_bg", "halfbath_collis_map", box(195, 112, 875, 630),
               {box(300, 300, 740, 540), box(740, 410, 790, 510)},
               {solid(K::Toilet, box(320, 300, 370, 350), 40, 1),
                solid(K::Sink, box(450, 300, 540, 330), 50),
                solid(K::Cabinet, box(305, 450, 345, 535), 90, 1),
                solid(K::Trash, box(560, 302, 590, 330), 30, 1),
                solid(K::Plant, box(690, 302, 730, 340), 60, 2),
                wallArt(K::Mirror, 455, 535, 300, 45, 110),
                wallArt(K::Towel, 610, 660, 300, 50, 85)},
               {{DoorSide::Right, box(740, 410, 790, 510)}},
               7});
  // Counter, stove and counter join without gaps at x 420 and 500. The right opening is a niche
  // and not a way through: a shelf fills its far end from x 950, the kitchen_pantry anchor stands
  // in it at x 935, and no teleport covers it.
  r.push_back({"Kitchen", "kitchen_bg", "kitchen_collis_map", box(13, 10, 1000, 750),
               {box(120, 230, 900, 630), box(480, 630, 565, 680), box(900, 290, 990, 400)},
               {solid(K::Counter, box(120, 230, 420, 270), 50),
                solid(K::Stove, box(420, 230, 500, 270), 50),
                solid(K::Counter, box(500, 230, 590, 270), 50, 1),
                solid(K::Fridge, box(600, 230, 680, 272), 130),
                solid(K::Cabinet, box(125, 280, 165, 380), 120),
                solid(K::DiningTable, box(330, 400, 480, 470), 35),
                solid(K::Trash, box(780, 590, 825, 628), 40),
                solid(K::Keg, box(640, 570, 700, 625), 45),
                solid(K::Shelf, box(950, 292, 988, 398), 100, 2),
                wallArt(K::Window, 250, 350, 230, 50, 115)},
               {{DoorSide::Front, box(480, 630, 565, 680)},
                {DoorSide::Right, box(900, 290, 990, 400)}},
               9});
  return r;
}

}  // namespace

const std::vector<Room>& rooms() {
  // Built on the first call; C++ makes that initialization happen once even if several threads
  // arrive together.
  static const std::vector<Room> all = buildRooms();
  return all;
}

// Looks the name up by exact, case-sensitive match in a linear scan, which is cheap for twelve
// rooms. An unknown name gives null, so test the result before using it.
const Room* room(std::string_view name) {
  for (const Room& r : rooms())
    if (r.name == name) return &r;
  return nullptr;
}

// Each area covers an opening and reaches into the room, so it is entered before the far edge of
// the doorway. For room1_teleport02 the opening starts at x 900 and the area already at 850. Areas
// at the back openings are 5 pixels narrower on each side than the opening itself.
const std::vector<Teleport>& teleports() {
  // The trailing true marks the areas that also have a row in doors; the two sets match one for
  // one, so add or remove both together.
  static const std::vector<Teleport> all = {
      {"hallway_teleport01", "Hallway", box(585, 235, 660, 305)},
      {"room1_teleport01", "Room1", box(475, 630, 570, 700)},
      {"room1_teleport02", "Room1", box(850, 330, 950, 430)},
      {"room1_teleport03", "Room1", box(70, 330, 175, 430)},
      {"room1_teleport04", "Room1", box(585, 140, 660, 235), true},
      {"hallwayroom1_teleport01", "HallwayRoom1", box(100, 325, 215, 465)},
      {"hallwayroom1_teleport02", "HallwayRoom1", box(280, 250, 355, 340)},
      {"hallwayroom1_teleport03", "HallwayRoom1", box(665, 250, 740, 340)},
      {"hallwayroom1_teleport04", "HallwayRoom1", box(835, 325, 930, 465), true},
      {"guestroom1_teleport01", "GuestRoom1", box(580, 540, 675, 600)},
      {"guestroom2_teleport01", "GuestRoom2", box(338, 540, 428, 600)},
      {"guestroom3_teleport01", "GuestRoom3", box(476, 540, 566, 600)},
      {"masterbedroom_teleport01", "MasterBedroom", box(100, 485, 265, 605)},
      {"masterbedroom_teleport02", "MasterBedroom", box(800, 485, 930, 605), true},
      {"masterbath_teleport01", "MasterBath", box(160, 325, 300, 445)},
      {"hallwayroom2_teleport01", "HallwayRoom2", box(890, 355, 1000, 465)},
      {"hallwayroom2_teleport02", "HallwayRoom2", box(270, 160, 342, 250), true},
      {"hallwayroom2_teleport03", "HallwayRoom2", box(20, 235, 110, 335), true},
      {"hallwayroom2_teleport04", "HallwayRoom2", box(20, 530, 110, 635), true},
      {"gameroom_teleport01", "GameRoom", box(720, 275, 850, 385)},
      {"halfbath_teleport01", "HalfBath", box(690, 405, 790, 515)},
      {"kitchen_teleport01", "Kitchen", box(475, 625, 570, 690)},
  };
  return all;
}

// Ties an ID to a door clip, its teleport, its room and a point. The clip name must match the one
// in the room's opening and the teleport name a row above. The point lies inside the opening:
// room1_kitchendoor at 622, 196 is within x 580 to 665, y 150 to 215.
const std::vector<Door>& doors() {
  static const std::vector<Door> all = {
      {500001, "room1_kitchendoor", "room1_teleport04", "Room1", {622, 196}},
      {500002, "hallwayroom2_gameroomdoor", "hallwayroom2_teleport04", "HallwayRoom2", {55, 560}},
      {500003, "hallwayroom2_halfbath", "hallwayroom2_teleport03", "HallwayRoom2", {55, 260}},
      {500004, "hallwayroom2_guestroom3", "hallwayroom2_teleport02", "HallwayRoom2", {306, 205}},
      {500005, "hallway1_masterbedroomdoor", "hallwayroom1_teleport04", "HallwayRoom1", {905, 370}},
      {500006, "masterbedroom_bathroomdoor", "masterbedroom_teleport02", "MasterBedroom",
       {905, 520}},
  };
  return all;
}

// Points belonging to pieces of furniture, typed in by hand, so a moved piece leaves its anchor
// behind until this row is changed too.
const std::vector<Anchor>& anchors() {
  // Pieces along a back wall mostly take the middle of their width: the TV stand spans x 690 to
  // 830, so room1_tv is at 760. Others get a point beside them, such as room1_couch2 at x 200, 15
  // pixels right of the couch. The kitchen_sink point is the middle of the left counter, as that
  // room has no separate sink piece.
  static const std::vector<Anchor> all = {
      {"room1_couch2", "Room1", {200, 505}},
      {"room1_tv", "Room1", {760, 226}},
      {"room1_bookshelf", "Room1", {180, 226}},
      {"room1_stereo", "Room1", {870, 240}},
      {"room1_plant1", "Room1", {835, 575}},
      {"hallway1_console", "HallwayRoom1", {515, 330}},
      {"hallway1_plant1", "HallwayRoom1", {815, 337}},
      {"hallway1_bench", "HallwayRoom1", {560, 425}},
      {"hallway1_shelf", "HallwayRoom1", {228, 336}},
      {"hallway1_lamp", "HallwayRoom1", {395, 331}},
      {"hallwayroom2_shelf", "HallwayRoom2", {570, 240}},
      {"hallwayroom2_plant1", "HallwayRoom2", {920, 250}},
      {"hallwayroom2_bench", "HallwayRoom2", {260, 575}},
      {"hallwayroom2_umbrella", "HallwayRoom2", {395, 385}},
      {"hallwayroom2_console", "HallwayRoom2", {780, 240}},
      {"hallwayroom2_painting", "HallwayRoom2", {435, 215}},
      {"guestroom1_bed", "GuestRoom1", {355, 305}},
      {"guestroom1_nightstand", "GuestRoom1", {370, 275}},
      {"guestroom1_desk", "GuestRoom1", {720, 273}},
      {"guestroom1_wardrobe", "GuestRoom1", {475, 273}},
      {"guestroom1_dresser", "GuestRoom1", {760, 355}},
      {"guestroom1_bookshelf", "GuestRoom1", {250, 475}},
      {"guestroom1_plant1", "GuestRoom1", {557, 276}},
      {"guestroom2_bed", "GuestRoom2", {660, 305}},
      {"guestroom2_nightstand", "GuestRoom2", {659, 275}},
      {"guestroom2_desk", "GuestRoom2", {290, 273}},
      {"guestroom2_wardrobe", "GuestRoom2", {462, 273}},
      {"guestroom2_dresser", "GuestRoom2", {260, 355}},
      {"guestroom2_trash", "GuestRoom2", {760, 475}},
      {"guestroom3_bed", "GuestRoom3", {355, 305}},
      {"guestroom3_nightstand", "GuestRoom3", {370, 275}},
      {"guestroom3_desk", "GuestRoom3", {730, 273}},
      {"guestroom3_wardrobe", "GuestRoom3", {600, 273}},
      {"masterbedroom_bed", "MasterBedroom", {535, 545}},
      {"masterbedroom_nightstand", "MasterBedroom", {360, 362}},
      {"masterbedroom_wardrobe", "MasterBedroom", {215, 250}},
      {"masterbedroom_dresser", "MasterBedroom", {770, 248}},
      {"masterbath_glass1", "MasterBath", kGlassAt},
      {"masterbath_tub", "MasterBath", {720, 400}},
      {"gameroom_arcade", "GameRoom", {335, 285}},
      {"gameroom_pooltable", "GameRoom", {435, 495}},
      {"halfbath_toilet", "HalfBath", {380, 305}},
      {"halfbath_sink", "HalfBath", {495, 315}},
      {"halfbath_cabinet", "HalfBath", {355, 470}},
      {"kitchen_refrig", "Kitchen", {640, 258}},
      {"kitchen_sink", "Kitchen", {270, 256}},
      {"kitchen_stove", "Kitchen", {460, 256}},
      {"kitchen_table", "Kitchen", {405, 455}},
      {"kitchen_trash", "Kitchen", {802, 555}},
      {"kitchen_pantry", "Kitchen", {935, 320}},
  };
  return all;
}

// A fixed rect, not derived from the tables. Set against MasterBedroom's right opening, x 880 to
// 930 and y 490 to 600, it straddles the floor's edge at 880 and covers the opening's full height.
Rect blockadeShape() { return box(855, 480, 898, 600); }

}  // namespace hc::assets::flat
