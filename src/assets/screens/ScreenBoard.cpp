// The game board's screens: HUD meters and hearts, hint button, direction pad,
// action menu, inventory, chat bubble and marker, notices, search grid,
// credits, quit prompt and the fade cover.
#include <cmath>

#include "assets/screens/ScreenKit.h"

namespace hc::assets::ui {
namespace {

// A meter plate: dark pill with a round icon well on the left.
Geo meterPlate(Color accent) {
  // The accent is captured by value, so the drawing carries its own copy and does not depend on
  // the parameter still existing. The well of radius 14 at (20, 19) spans x 6 to 34 and is centred
  // in the 38 px height. Both header clips start their text at x 40 to stay clear of it.
  return geo([accent](ShapeGeometry& g) {
    panel(g, 0, 0, 156, 38, 14, kNight, kInk, 3);
    g.fill(Path().circle(20, 19, 14), accent);
  });
}

void drawHeart(ShapeGeometry& g) {
  // Later fills paint over earlier ones, so the larger dark heart must come first. The pink heart
  // is 6 smaller and sits 2 px higher, which leaves a dark rim that is heavier along the bottom
  // edge.
  g.fill(heart(0, 2, 42), kInk);
  g.fill(heart(0, 0, 36), kPink);
  g.fill(Path().ellipse(-8, -6, 5, 3.5), kWhite.withAlpha(0.6));
}

// All shapes are centred on the origin, because the pad turns the whole clip about that point. The
// square plate looks the same after each quarter turn, so the triangle alone shows the direction.
void drawArrowKey(ShapeGeometry& g) {
  // Drawn pointing right; the pad rotates it for the other directions.
  g.fill(Path().rect(-21, -21, 42, 42), kClear);  // a forgiving press area
  g.fill(Path().roundRect(-18, -18, 36, 36, 10), kInk.withAlpha(0.6));
  g.fill(Path().roundRect(-16, -16, 32, 32, 9), kCream.withAlpha(0.88));
  g.fill(Path().polygon({{-6, -9}, {9, 0}, {-6, 9}}), kInk);
}

// The marker over a chosen guest or object, tip at (0, tipY).
void drawMarker(ShapeGeometry& g, Color c, double tipY) {
  // All heights are offsets from the tip, so one value moves the whole marker. With tipY -58 the
  // dark head runs from -84 to -56 and the stem from -102 to -82. The outline reaches 2 px below
  // tipY, while the coloured head stops 3 px above it.
  double t = tipY;
  g.fill(Path().polygon({{-15, t - 26}, {15, t - 26}, {0, t + 2}}), kInk);
  g.fill(Path().polygon({{-12, t - 24}, {12, t - 24}, {0, t - 3}}), c);
  g.fill(Path().roundRect(-9, t - 44, 18, 20, 5), kInk);
  // The coloured stem ends at t - 25 and the coloured head starts at t - 24, so a thin dark line
  // stays visible between the two parts.
  g.fill(Path().roundRect(-6, t - 42, 12, 17, 4), c);
}

// The cardboard box of a search cell, about 50 px about its centre; `lid` 0
// closed .. 1 fully open.
void drawSearchBox(ShapeGeometry& g, double lid, bool item, bool sparkle) {
  constexpr Color kBoard = Color::hex(0xc98a4b);
  constexpr Color kBoardDark = Color::hex(0x8f5a2b);
  g.fill(Path().roundRect(-25, -20, 50, 46, 5), kInk);
  g.fill(Path().roundRect(-23, -18, 46, 42, 4), kBoard);
  // A closed box returns here, before item and sparkle are looked at, so with lid 0 both flags
  // have no effect.
  if (lid <= 0) {
    g.fill(Path().rect(-23, -18, 46, 10), kBoardDark);
    g.fill(Path().rect(-4, -18, 8, 42), Color::hex(0xe8c07a));
    return;
  }
  // Opened: the dark inside, then the flaps swinging out.
  g.fill(Path().rect(-21, -16, 42, 12), Color::hex(0x4a2f17));
  // The flaps start from fixed hinges on the top edge at y -18 and their free corners move with
  // lid. At lid 1 rise is 10, which puts the left flap's free corners at (-18, -28) and (-35,
  // -24). At lid 0.25 they are at (-10.5, -20.5) and (-30.5, -19.5).
  double rise = 10 * lid;
  g.fill(
      Path().polygon(
          {{-23, -18}, {-2, -18}, {-8 - 10 * lid, -18 - rise}, {-29 - 6 * lid, -18 - rise * 0.6}}),
      kBoardDark);
  // This is the left flap with every x negated, so a change to one flap has to be made to the
  // other to keep the box symmetric.
  g.fill(Path().polygon(
             {{2, -18}, {23, -18}, {29 + 6 * lid, -18 - rise * 0.6}, {8 + 10 * lid, -18 - rise}}),
         kBoardDark);
  // The star is drawn at whatever opening the caller asks for, but the cross for an empty box
  // waits for lid 1. A half-open box without an item therefore does not yet tell the player that
  // it is empty.
  if (item) {
    g.fill(star(0, -14, 13, 6), kInk);
    g.fill(star(0, -15, 11, 5), kSun);
  } else if (lid >= 1) {
    g.stroke(Path().moveTo(-8, 4).lineTo(8, 14), {kBoardDark, 3});
    g.stroke(Path().moveTo(8, 4).lineTo(-8, 14), {kBoardDark, 3});
  }
  if (sparkle)
    for (int i = 0; i < 4; ++i) {
      // The four sparkles sit on the diagonals of an ellipse centred at (0, -10) with radii 22 and
      // 16. For i = 0 the angle is 45 degrees, which gives about (15.6, 1.3). Starting on a
      // diagonal keeps the stars off the vertical line through the box where an item would appear.
      double a = i * M_PI / 2 + M_PI / 4;
      g.fill(star(22 * std::cos(a), -10 + 16 * std::sin(a), 5, 2), kCream);
    }
}

// Meters
void defineMeters(Library& lib) {
  // The caption has no instance name, while the value field is named "text" and can be addressed
  // as a child. The string given here is its starting content.
  lib.defineClip(clip("HousecrashHeaderMC", 1,
                      {art(meterPlate(kCoral)), art(geo([](ShapeGeometry& g) {
                         g.fill(Path().circle(20, 14, 5), kCream);
                         g.fill(Path().roundRect(12, 20, 16, 10, 5), kCream);
                         g.fill(Path().polygon({{15, 10}, {20, 1}, {25, 10}}), kSun);
                       })),
                       text({.x = 40,
                             .y = 3,
                             .width = 110,
                             .height = 12,
                             .text = "PARTY CRASHERS",
                             .size = 8.5,
                             .color = kPaper,
                             .bold = true,
                             .font = kFont}),
                       text({.name = "text",
                             .x = 40,
                             .y = 14,
                             .width = 110,
                             .height = 22,
                             .text = "49",
                             .size = 17,
                             .color = kSun,
                             .bold = true,
                             .font = kFont})}));
  // The plate and the field name match the other header, so the value is reached the same way in
  // both. The font is smaller, 15 against 17, because the value holds a word as well as a number.
  // The field ends at x 152, inside the 156 px plate.
  lib.defineClip(clip("ApartmentHeaderMC", 1,
                      {art(meterPlate(kTeal)), art(geo([](ShapeGeometry& g) {
                         g.fill(Path().polygon({{24, 5}, {27, 6}, {20, 22}, {17, 21}}), kCream);
                         g.fill(Path().polygon({{13, 20}, {24, 24}, {20, 33}, {9, 29}}), kSun);
                       })),
                       text({.x = 40,
                             .y = 3,
                             .width = 110,
                             .height = 12,
                             .text = "APARTMENT",
                             .size = 8.5,
                             .color = kPaper,
                             .bold = true,
                             .font = kFont}),
                       text({.name = "text",
                             .x = 40,
                             .y = 14,
                             .width = 112,
                             .height = 22,
                             .text = "0% Clean",
                             .size = 15,
                             .color = kSky,
                             .bold = true,
                             .font = kFont})}));
}

// Patience: the label sits at the right end of the row of hearts (centred at
// x 140..390 in steps of 50 on y 440; the header is placed at (240, 410)),
// so the whole meter stays under the top of the open action menu (y 411).
void definePatience(Library& lib) {
  lib.defineClip(clip("ZevavaviPatienceMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         // A track with six dim slots the hearts fill.
                         g.fill(Path().roundRect(-124, 9, 484, 42, 21), kInk.withAlpha(0.55));
                         // The slot centres must line up with the hearts placed over them. With
                         // the header at (240, 410), slot 0 lands at 240 - 100 = 140 and slot 5 at
                         // 240 + 150 = 390, both at y 410 + 30 = 440. Moving the header or
                         // changing the 50 px step means moving the hearts as well.
                         for (int i = 0; i < 6; ++i)
                           g.fill(heart(-100 + 50 * i, 30, 34), kWhite.withAlpha(0.14));
                         // The label pill starts at x 182, which is 32 px to the right of the last
                         // slot's centre at 150, so a full row of hearts leaves it readable.
                         panel(g, 182, 18, 172, 24, 12, kPink, Color::hex(0xc25e86), 3);
                         g.fill(heart(198, 30, 16), kCream);
                       })),
                       text({.x = 206,
                             .y = 23,
                             .width = 146,
                             .height = 16,
                             .text = "ZEVAVAVI'S PATIENCE",
                             .size = 10.5,
                             .color = kInk,
                             .bold = true,
                             .align = TextAlign::Center,
                             .font = kFont})}));
  // The heart is registered at its middle, so placing it on a slot's centre is enough. Its dark
  // outline is 42 in size against the slot's 34 and so covers the dim shape below.
  lib.defineClip(clip("ZevavaviHeartMC", 1, {art(geo(drawHeart))}));
}

// Hint button: frame n lights the n-th dot (the hint line that comes next)
void defineHintButton(Library& lib) {
  // The plate and caption are placed without a frame range and stay up for the whole clip. What
  // changes from frame to frame is the row of dots appended below, which draws on top of the plate
  // because it comes later in the list.
  std::vector<Placement> ps = {
      art(geo([](ShapeGeometry& g) {
        panel(g, 0, 0, 62, 50, 14, kSun, kSunDark, 4);
        g.fill(Path().circle(17, 19, 10), kCream);
        g.fill(Path().roundRect(12, 27, 10, 7, 2), kInk);
        g.stroke(Path().moveTo(17, 5).lineTo(17, 2), {kInk, 2});
        g.stroke(Path().moveTo(6, 10).lineTo(4, 8), {kInk, 2});
        g.stroke(Path().moveTo(28, 10).lineTo(30, 8), {kInk, 2});
      })),
      text({.x = 28,
            .y = 11,
            .width = 34,
            .height = 16,
            .text = "HINT",
            .size = 10.5,
            .color = kInk,
            .bold = true,
            .font = kFont}),
  };
  // Each pass adds one drawing limited to frame f. It captures f by value, since each drawing has
  // to remember its own frame after the loop has moved on.
  for (int f = 1; f <= 3; ++f)
    ps.push_back(art(geo([f](ShapeGeometry& g) {
                       // The dots lie at x 20, 31 and 42. In the drawing for frame 2 the dot at 31
                       // is solid and the other two are faint.
                       for (int d = 1; d <= 3; ++d)
                         g.fill(Path().circle(20 + (d - 1) * 11, 42, 3.5),
                                d == f ? kCoralDark : kInk.withAlpha(0.25));
                     }),
                     f, f));
  // The frame count has to agree with the loop above. A fourth hint would need a 4 here, in both
  // loop bounds, and room for a dot at x 53 on the 62 px plate.
  ClipSymbol s = clip("HintButtonMC", 3, std::move(ps));
  // The init hook is set before the symbol is moved into the library. A change made to s after the
  // move would not reach the stored clip.
  s.init = [](MovieClip& c) { c.buttonMode = true; };
  lib.defineClip(std::move(s));
}

// Online-world logos
void defineLogos(Library& lib) {
  // Both logo clips share this drawing, so it is centred on the origin and holds shapes but no
  // lettering. Each clip adds its own "cb" text over it.
  Geo badge = geo([](ShapeGeometry& g) {
    g.fill(Path().circle(0, 3, 25), kInk);
    g.fill(Path().circle(0, 0, 24), kTeal);
    g.fill(Path().roundRect(-15, -12, 30, 20, 8), kCream);
    g.fill(Path().polygon({{-8, 6}, {-2, 6}, {-11, 14}}), kCream);
  });
  {
    ClipSymbol s = clip("ChatterburgLogoMC", 1,
                        {art(badge), text({.x = -15,
                                           .y = -10,
                                           .width = 30,
                                           .height = 16,
                                           .text = "cb",
                                           .size = 12,
                                           .color = kTealDark,
                                           .bold = true,
                                           .align = TextAlign::Center,
                                           .font = kFont})});
    s.init = [](MovieClip& c) { c.buttonMode = true; };
    lib.defineClip(std::move(s));
  }
  {
    ClipSymbol s = clip("ChatterburgEndingLogoMC", 1,
                        {art(geo([](ShapeGeometry& g) {
                           // The corner radius of 34 is half the height of 68, which makes the
                           // ends fully round. The cream lines start at x -66 and end at 124,
                           // inside the right edge at 130.
                           panel(g, -130, -34, 260, 68, 34, kTeal, kTealDark, 5);
                           g.fill(Path().circle(-96, 0, 24), kCream);
                         })),
                         art(badge, 1, 0, -96, 0),
                         text({.x = -112,
                               .y = -10,
                               .width = 30,
                               .height = 16,
                               .text = "cb",
                               .size = 12,
                               .color = kTealDark,
                               .bold = true,
                               .align = TextAlign::Center,
                               .font = kFont}),
                         text({.x = -66,
                               .y = -24,
                               .width = 190,
                               .height = 20,
                               .text = "Visit Chatterburg",
                               .size = 16,
                               .color = kCream,
                               .bold = true,
                               .font = kFont}),
                         text({.x = -66,
                               .y = 0,
                               .width = 190,
                               .height = 16,
                               .text = "the free online world",
                               .size = 11,
                               .color = kInk,
                               .font = kFont})});
    s.init = [](MovieClip& c) { c.buttonMode = true; };
    lib.defineClip(std::move(s));
  }
}

// Direction pad: frame 1 active, frame 2 inactive; the arrows span both
void defineDirectionPad(Library& lib) {
  // The inner lambda copies ring, because ring is a parameter of this outer lambda and is gone
  // once plate returns. A reference would dangle if the drawing ran later.
  auto plate = [](Color ring) {
    return geo([ring](ShapeGeometry& g) {
      g.fill(Path().circle(0, 3, 56), kInk.withAlpha(0.5));
      g.fill(Path().circle(0, 0, 56), ring);
      // The darker disc leaves a 10 px ring outside it. The keys sit 31 px from the centre and are
      // 36 px across, so they span 13 to 49 and clear the hub of radius 12.
      g.fill(Path().circle(0, 0, 46), kNight.withAlpha(0.5));
      g.fill(Path().circle(0, 0, 12), ring);
    });
  };
  Geo arrow = geo(drawArrowKey);
  // The arrow clip is defined before the keys that name it. The same order holds throughout this
  // code: a child clip goes into the library before any symbol() refers to it.
  lib.defineClip(clip("DpadArrowMC", 1, {art(arrow)}));
  auto key = [&](const char* name, double x, double y, double rot) {
    // One placement covers frames 1 and 2, so a key keeps its rotation and button mode whichever
    // plate is showing. Going to frame 2 changes the ring colour and nothing about the keys
    // themselves.
    return symbol(name, lib, "DpadArrowMC", x, y, 1, 2, [rot](MovieClip& c) {
      c.rotation = rot;
      c.buttonMode = true;
    });
  };
  // Rotation is clockwise because y grows downwards, so 90 turns the right-pointing arrow down and
  // 270 turns it up. Each offset must agree with its angle: the key at (0, 31) is the lower one
  // and takes 90.
  lib.defineClip(
      clip("DpadMC", 2,
           {art(plate(kTeal), 1, 1), art(plate(kGrey), 2, 2), key("dpadleft", -31, 0, 180),
            key("dpadright", 31, 0, 0), key("dpadup", 0, -31, 270), key("dpaddown", 0, 31, 90)}));
}

// Action menu panel: top-left registration; at y 411 its top 69 px show
void defineActionMenu(Library& lib) {
  // One row describes one key. face and edge colour the panel and ink colours the caption, which
  // is cream on the coral keys and dark on the others.
  struct Key {
    const char* className;
    const char* label;
    Color face, edge, ink;
  };
  const Key keys[] = {
      {"OptionsKeyLookAtMC", "LOOK AT", kTeal, kTealDark, kInk},
      {"OptionsKeySearchMC", "SEARCH", kTeal, kTealDark, kInk},
      {"OptionsKeyUseMC", "USE", kTeal, kTealDark, kInk},
      {"OptionsKeyUseItemMC", "USE ITEM", kSun, kSunDark, kInk},
      {"OptionsKeyPunchMC", "PUNCH", kCoral, kCoralDark, kCream},
      {"OptionsKeyTossMC", "TOSS", kCoral, kCoralDark, kCream},
      {"OptionsKeyTalkMC", "TALK", kPink, Color::hex(0xc25e86), kInk},
  };
  for (const Key& k : keys) {
    // Label and colours are baked into the art, so each key becomes a clip class of its own, and
    // the menu below picks them by class name.
    ClipSymbol s = clip(k.className, 1,
                        {art(geo([&k](ShapeGeometry& g) {
                           // The outline plate is 1 px larger than the key on the left, top and
                           // right. It must be drawn first, or it would cover the key.
                           g.fill(Path().roundRect(-1, -1, 118, 38, 11), kInk);
                           panel(g, 0, 0, 116, 33, 10, k.face, k.edge, 3);
                           g.fill(Path().roundRect(8, 4, 100, 9, 4), kWhite.withAlpha(0.25));
                         })),
                         text({.x = 0,
                               .y = 8,
                               .width = 116,
                               .height = 20,
                               .text = k.label,
                               .size = 14,
                               .color = k.ink,
                               .bold = true,
                               .align = TextAlign::Center,
                               .font = kFont})});
    s.init = [](MovieClip& c) { c.buttonMode = true; };
    lib.defineClip(std::move(s));
  }
  // Objects use the first four places, guests share the fourth (use item).
  auto at = [](int slot) { return 12.0 + slot * 122; };
  // Punch, toss and talk occupy the same three places as look at, search and use. Both sets are on
  // the single frame and nothing in this clip hides either, so which keys apply has to be settled
  // by showing and hiding the named children.
  lib.defineClip(clip("OptionsMenuMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         // The plate is taller than the part that shows. With its top at 411 on a
                         // stage 480 high, 69 px are visible, while the lower corners begin to
                         // curve at 90 - 18 = 72, so the panel appears to run straight off the
                         // bottom. The keys' outlines end at 29 + 37 = 66 and stay in view.
                         g.fill(Path().roundRect(0, 0, 504, 90, 18), kInk);
                         g.fill(Path().roundRect(3, 3, 498, 90, 16), kNight);
                         g.fill(Path().roundRect(8, 3, 250, 22, 8), kDusk);
                       })),
                       text({.name = "options_entity_name",
                             .x = 16,
                             .y = 5,
                             .width = 236,
                             .height = 19,
                             .text = "Entity Name",
                             .size = 14,
                             .color = kSun,
                             .bold = true,
                             .font = kFont}),
                       symbol("options_menu_key_lookat", lib, "OptionsKeyLookAtMC", at(0), 29),
                       symbol("options_menu_key_search", lib, "OptionsKeySearchMC", at(1), 29),
                       symbol("options_menu_key_use", lib, "OptionsKeyUseMC", at(2), 29),
                       symbol("options_menu_key_useitem", lib, "OptionsKeyUseItemMC", at(3), 29),
                       symbol("options_menu_key_punch", lib, "OptionsKeyPunchMC", at(0), 29),
                       symbol("options_menu_key_toss", lib, "OptionsKeyTossMC", at(1), 29),
                       symbol("options_menu_key_talk", lib, "OptionsKeyTalkMC", at(2), 29)}));
}

// Inventory: nine text fields on a dark panel (the code colours them)
void defineInventory(Library& lib) {
  std::vector<Placement> ps = {art(geo([](ShapeGeometry& g) {
    panel(g, 0, 0, 206, 264, 16, kNight, kInk, 5);
    g.fill(Path().roundRect(0, 0, 206, 30, 16), kDusk);
    // The header bar is rounded at all four corners, and this rectangle squares off the lower two
    // so that the bar meets the panel in a straight line at y 30.
    g.fill(Path().rect(0, 16, 206, 14), kDusk);
    // The row plates and the slot texts added later share the 26 px step and the count of seven.
    // The last plate runs from y 192 to 215, just above the divider at 222. An eighth row would
    // run into the divider and the footer.
    for (int i = 0; i < 7; ++i)
      g.fill(Path().roundRect(10, 36 + i * 26.0, 186, 23, 6),
             i % 2 ? kInk.withAlpha(0.35) : kDusk.withAlpha(0.45));
    g.fill(Path().rect(10, 222, 186, 2), kDusk);
  }))};
  ps.push_back(text({.x = 0,
                     .y = 6,
                     .width = 206,
                     .height = 20,
                     .text = "INVENTORY",
                     .size = 14,
                     .color = kSun,
                     .bold = true,
                     .align = TextAlign::Center,
                     .font = kFont}));
  // Names count from 1 while the loop counts from 0: i = 0 gives slot_1 at y 38 and i = 6 gives
  // slot_7 at y 194. The 2 px offset from the plate's top centres the text loosely in its row.
  for (int i = 0; i < 7; ++i)
    ps.push_back(text({.name = "slot_" + std::to_string(i + 1),
                       .x = 16,
                       .y = 38 + i * 26.0,
                       .width = 176,
                       .height = 20,
                       .text = "Empty Slot",
                       .size = 13.5,
                       .color = kWhite,
                       .bold = true,
                       .font = kFont}));
  ps.push_back(text({.name = "more",
                     .x = 16,
                     .y = 232,
                     .width = 80,
                     .height = 20,
                     .text = "More...",
                     .size = 13.5,
                     .color = kWhite,
                     .bold = true,
                     .font = kFont}));
  // Right alignment puts the end of the word at x 190, which leaves the same 16 px margin as
  // "More..." has on the left.
  ps.push_back(text({.name = "close",
                     .x = 110,
                     .y = 232,
                     .width = 80,
                     .height = 20,
                     .text = "Close",
                     .size = 13.5,
                     .color = kWhite,
                     .bold = true,
                     .align = TextAlign::Right,
                     .font = kFont}));
  lib.defineClip(clip("InventoryMC", 1, std::move(ps)));
}

// Chat bubble: grows about its registration at (400, 50); the art keeps a
// finger's width clear of the meters and the corner icons, so a tap on its
// corner is a tap on the bubble, and stays above the search grid (y 95).
void defineChatBubble(Library& lib) {
  lib.defineClip(clip("ChatBubbleMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         // The shadow is the lowest part of the art. From a registration at y 50
                         // it ends at 50 - 40 + 84 = 94, one pixel above the search grid. The
                         // bubble itself spans x 180 to 566 on the stage.
                         g.fill(Path().roundRect(-218, -40, 386, 84, 20), kInk.withAlpha(0.35));
                         g.fill(Path().polygon({{-196, 30}, {-170, 30}, {-206, 44}}), kInk);
                         g.fill(Path().roundRect(-220, -43, 386, 82, 20), kInk);
                         g.fill(Path().roundRect(-217, -40, 380, 76, 17), kCream);
                         // The cream tail is drawn last because it has to erase a piece of the
                         // bubble's dark lower border. It starts at y 33, inside the cream body
                         // that ends at 36, and so joins body and tail without a line between
                         // them.
                         g.fill(Path().polygon({{-193, 33}, {-174, 33}, {-202, 41}}), kCream);
                       })),
                       text({.name = "ui_chat_bubble_text",
                             .x = -206,
                             .y = -35,
                             .width = 358,
                             .height = 52,
                             .text = "",
                             .size = 13,
                             .color = kInk,
                             .wordWrap = true,
                             .multiline = true,
                             .font = kFont}),
                       text({.name = "ui_chat_skip_text",
                             .x = -16,
                             .y = 20,
                             .width = 168,
                             .height = 14,
                             .text = "Tap To Skip",
                             .size = 10,
                             .color = kCoralDark,
                             .bold = true,
                             .align = TextAlign::Right,
                             .font = kFont})}));
}

// Marker: frames 1-3 for the action menu, 4 for the speaker
// Characters stand on their origin's +25..+45 with the head above it, so the
// guest markers float well above the origin; objects get it closer.
void defineMarker(Library& lib) {
  // Each frame has a drawing of its own and nothing is shared between them, so one frame's marker
  // can change without touching the others. The frame number is the contract with whoever shows
  // the marker.
  lib.defineClip(clip("ObjectHighlighterMC", 4,
                      {art(geo([](ShapeGeometry& g) {
                             drawMarker(g, kSun, -58);
                             g.fill(star(0, -92, 8, 3.5), kSun);
                           }),
                           1, 1),
                       art(geo([](ShapeGeometry& g) { drawMarker(g, kCoral, -58); }), 2, 2),
                       art(geo([](ShapeGeometry& g) {
                             // The flat ring lies around the origin and is drawn before the
                             // marker, so the marker stays on top. With the tip at -14 the dark
                             // point reaches -12, just above the ring's upper edge at -11.
                             g.stroke(Path().ellipse(0, 0, 30, 11), {kTeal, 3});
                             drawMarker(g, kTeal, -14);
                           }),
                           3, 3),
                       art(geo([](ShapeGeometry& g) {
                             // The speaker's sign is a small speech bubble with its own geometry
                             // and does not use drawMarker. Its tail ends at y -62, close to the
                             // -58 tip of the guest markers.
                             g.fill(Path().roundRect(-19, -98, 38, 28, 9), kInk);
                             g.fill(Path().roundRect(-17, -96, 34, 24, 8), kCream);
                             g.fill(Path().polygon({{-6, -73}, {6, -73}, {0, -62}}), kInk);
                             for (int i = -1; i <= 1; ++i)
                               g.fill(Path().circle(i * 9, -84, 3), kInk);
                           }),
                           4, 4)}));
}

// Notices
void defineNotices(Library& lib) {
  {
    // The kind picks the icon and matches the frame on which the drawing is placed. Both
    // parameters are copied into the drawing, because they end with the call to look.
    auto look = [](Color accent, int kind) {
      return geo([accent, kind](ShapeGeometry& g) {
        panel(g, 0, 0, 330, 40, 20, kNight, kInk, 4);
        g.fill(Path().circle(22, 20, 15), accent);
        if (kind == 1) {  // a found item
          g.fill(Path().rect(13, 17, 18, 12), kCream);
          g.fill(Path().rect(11, 12, 22, 6), kCream);
          // The strip is painted in the accent colour over the box and its lid, so it reads as a
          // gap through which the round well shows. It has to follow both cream shapes.
          g.fill(Path().rect(20, 12, 4, 17), accent);
        } else if (kind == 2) {  // evidence and rubbish
          g.fill(Path().polygon({{14, 14}, {30, 14}, {28, 30}, {16, 30}}), kCream);
          g.fill(Path().rect(12, 11, 20, 3), kCream);
        } else {
          // Any kind other than 1 or 2 ends up with the heart, and the call for frame 3 relies on
          // that.
          g.fill(heart(22, 21, 20), kCream);
        }
      });
    };
    // The message field has no frame range, so one child named "text" serves all three looks and
    // its content need not be set again for each frame.
    lib.defineClip(
        clip("MessageStatusBoxMC", 3,
             {art(look(kTeal, 1), 1, 1), art(look(kCoral, 2), 2, 2), art(look(kPink, 3), 3, 3),
              text({.name = "text",
                    .x = 44,
                    .y = 10,
                    .width = 280,
                    .height = 20,
                    .text = "Acquired Something",
                    .size = 14,
                    .color = kCream,
                    .bold = true,
                    .font = kFont})}));
  }
  lib.defineClip(clip("MedalIconMC", 3,
                      {art(geo([](ShapeGeometry& g) {
                         // The ribbons reach down to y -8, while the dark disc drawn after them
                         // starts at -11, so the disc hides their lower ends.
                         g.fill(Path().polygon({{-10, -24}, {-2, -24}, {4, -8}, {-4, -8}}), kCoral);
                         g.fill(Path().polygon({{10, -24}, {2, -24}, {-4, -8}, {4, -8}}), kTeal);
                         g.fill(Path().circle(0, 4, 15), kInk);
                       })),
                       art(geo([](ShapeGeometry& g) {
                             // The ribbons and dark rim stay for all frames, and each frame adds a
                             // coloured face: brown, then pale grey, then the sun colour. The face
                             // has radius 13 and sits 1 px higher than the rim of radius 15, which
                             // leaves 1 px of rim above it and 3 px below.
                             g.fill(Path().circle(0, 3, 13), Color::hex(0xc98a4b));
                             g.fill(star(0, 3, 7, 3), Color::hex(0xe9b884));
                           }),
                           1, 1),
                       art(geo([](ShapeGeometry& g) {
                             g.fill(Path().circle(0, 3, 13), Color::hex(0xc9cfdc));
                             g.fill(star(0, 3, 7, 3), kWhite);
                           }),
                           2, 2),
                       art(geo([](ShapeGeometry& g) {
                             g.fill(Path().circle(0, 3, 13), kSun);
                             g.fill(star(0, 3, 7, 3), kCream);
                           }),
                           3, 3)}));
  // Registration at the centre, so the pop-up widens evenly from its middle.
  lib.defineClip(clip("AchievementIconMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         panel(g, -160, -30, 320, 60, 18, kSun, kSunDark, 5);
                         // The cream well and the medal_icon child share the centre (-124, 0) and
                         // have to move together. This clip has one frame, so the medal's look is
                         // chosen on the child, which has three.
                         g.fill(Path().circle(-124, 0, 22), kCream);
                       })),
                       symbol("medal_icon", lib, "MedalIconMC", -124, 0),
                       text({.x = -96,
                             .y = -24,
                             .width = 250,
                             .height = 14,
                             .text = "ACHIEVEMENT UNLOCKED",
                             .size = 10,
                             .color = kCoralDark,
                             .bold = true,
                             .font = kFont}),
                       text({.name = "text",
                             .x = -96,
                             .y = -6,
                             .width = 250,
                             .height = 24,
                             .text = "Small Waste Management",
                             .size = 16,
                             .color = kInk,
                             .bold = true,
                             .font = kFont})}));
  lib.defineClip(clip("ProgressSavedMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         // Unlike the achievement panel, this one is registered at its top left
                         // corner, so scaling it would grow it to the right and down. The radius
                         // of 13 is half the height and makes round ends.
                         panel(g, 0, 0, 150, 26, 13, kTeal, kTealDark, 3);
                         g.fill(Path().roundRect(9, 5, 16, 16, 2), kInk);
                         g.fill(Path().rect(12, 5, 10, 6), kCream);
                         g.fill(Path().rect(12, 14, 10, 5), kCream);
                       })),
                       text({.x = 30,
                             .y = 5,
                             .width = 116,
                             .height = 16,
                             .text = "Progress saved",
                             .size = 12,
                             .color = kInk,
                             .bold = true,
                             .font = kFont})}));
}

// Search grid pieces, each about 50 px about its registration
void defineSearchGrid(Library& lib) {
  ClipSymbol box;
  box.className = "SearchGridBox";
  box.totalFrames = 90;
  // The closed drawing is made once and placed twice, at the start of the empty run and at the
  // start of the full run, so the two runs cannot be told apart until the lid moves.
  Geo closed = geo([](ShapeGeometry& g) { drawSearchBox(g, 0, false, false); });
  Geo empty[4], full[4];
  for (int s = 0; s < 4; ++s) {
    // Dividing by 4.0 matters, since integer division would give 0 for the first three steps. The
    // lid values are 0.25, 0.5, 0.75 and exactly 1, which the lid >= 1 tests depend on.
    double lid = (s + 1) / 4.0;
    empty[s] = geo([lid](ShapeGeometry& g) { drawSearchBox(g, lid, false, false); });
    // The star appears in the last step alone, but the sparkle comes one step earlier, at lid
    // 0.75. In the timeline this means sparkles on frames 79 to 84 and the item from 85, so a find
    // is announced six frames before it is seen.
    full[s] = geo([lid, s](ShapeGeometry& g) { drawSearchBox(g, lid, lid >= 1, s == 2); });
  }
  // Empty: closed 1-6, the lid opens over 7-24, open from 25 (so 29 = 30 = 31..59).
  // A dark tile under every box, so the grid reads as one panel over the room.
  Geo tile = geo([](ShapeGeometry& g) {
    g.fill(Path().roundRect(-30, -27, 60, 58, 10), kInk.withAlpha(0.6));
  });
  // The clip holds two animations one after the other. The full run repeats the empty one 60
  // frames later: 67 matches 7 and 85 matches 25, while frame 60 adds one extra closed frame. The
  // ranges join without gaps, because a missing frame would show the bare tile. The tile is first
  // in the list so that it lies underneath.
  box.placements = {art(tile),
                    art(closed, 1, 6),
                    art(empty[0], 7, 12),
                    art(empty[1], 13, 18),
                    art(empty[2], 19, 24),
                    art(empty[3], 25, 59),
                    art(closed, 60, 66),
                    art(full[0], 67, 72),
                    art(full[1], 73, 78),
                    art(full[2], 79, 84),
                    art(full[3], 85, 90)};
  // Each run needs its own stop. Without the one on frame 30, an empty box would play on through
  // 59 into the full run and show an item that is not there.
  box.frameScripts = {{30, [](MovieClip& c) { c.stop(); }}, {90, [](MovieClip& c) { c.stop(); }}};
  lib.defineClip(std::move(box));

  lib.defineClip(clip(
      "SearchGridBoxExit", 1,
      {art(geo([](ShapeGeometry& g) {
         // This repeats the tile used under the boxes with the same size and alpha, so the exit
         // blends into the grid. If one changes, the other has to follow.
         g.fill(Path().roundRect(-30, -27, 60, 58, 10), kInk.withAlpha(0.6));
         g.fill(Path().roundRect(-27, -20, 54, 46, 8), kInk);
         g.fill(Path().roundRect(-25, -18, 50, 42, 7), kCoral);
         g.fill(Path().polygon({{-10, 12}, {4, 12}, {4, 18}, {16, 9}, {4, 0}, {4, 6}, {-10, 6}}),
                kCream);
       })),
       text({.x = -25,
             .y = -16,
             .width = 50,
             .height = 14,
             .text = "EXIT",
             .size = 11,
             .color = kCream,
             .bold = true,
             .align = TextAlign::Center,
             .font = kFont})}));

  // The icon circles the cell during a reveal; frame 30 ends it.
  ClipSymbol icon;
  icon.className = "SearchGridSearchIcon";
  icon.totalFrames = 30;
  Geo lens = geo([](ShapeGeometry& g) {
    // The transparent fill makes the whole cell part of the shape, not just the thin corner
    // strokes, in the same way as the press area of the arrow keys.
    g.fill(Path().rect(-30, -26, 60, 56), kClear);
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        // The signs sx and sy choose a corner, and both arms run from it towards the inside. For
        // sx = 1 and sy = -1 the corner is (29, -25), with arms ending at (29, -15) and (19, -25).
        // The 2 in cy is the vertical middle of the tile, which spans -27 to 31.
        double cx = sx * 29, cy = 2 + sy * 27;
        g.stroke(Path().moveTo(cx, cy - sy * 10).lineTo(cx, cy).lineTo(cx - sx * 10, cy),
                 {kSun, 4});
      }
  });
  Geo glass = geo([](ShapeGeometry& g) {
    // The handle goes first so that its inner end, which lies within the lens circle, is covered
    // by the rim and the tinted glass.
    g.stroke(Path().moveTo(6, 6).lineTo(14, 14), {kInk, 6});
    g.fillStroke(Path().circle(0, 0, 9), kSky.withAlpha(0.5), {kInk, 3});
  });
  icon.placements.push_back(art(lens));
  std::vector<FlipFrame> frames;
  for (int f = 1; f <= 30; ++f) {
    // Dividing by 29 rather than 30 makes frame 30 complete the full turn. Frame 2 is at about
    // 12.4 degrees, or (17.8, 12.2), and frame 30 is at (18, 10).
    double a = (f - 1) / 29.0 * 2 * M_PI;
    // Frame 1 uses radius 0 and leaves the glass at rest in the middle of its orbit, at (8, 10).
    // The glass then jumps out to the circle on frame 2, so an icon held on frame 1 looks idle.
    double r = f == 1 ? 0 : 10;
    frames.push_back({glass, 8 + r * std::cos(a), 10 + r * std::sin(a)});
  }
  flipbook(icon, "glass", 1, std::move(frames));
  // The stop keeps the glass from circling again. The frame number has to match totalFrames and
  // the loop that builds the flipbook.
  icon.frameScripts.push_back({30, [](MovieClip& c) { c.stop(); }});
  lib.defineClip(std::move(icon));
}

// Credits: the text clip scrolls up from below to y -1015
void defineCredits(Library& lib) {
  std::vector<Placement> lines;
  double y = 0;
  // Each call places a line at the running y and then advances it, so gap is measured from the top
  // of this line to the top of the next and includes the line's own height. The lambda works on y
  // and lines by reference, so the order of the calls is the order on screen.
  auto line = [&](const char* s, double size, Color c, bool bold, double gap) {
    lines.push_back(text({.x = 40,
                          .y = y,
                          .width = 560,
                          .height = size * 1.5,
                          .text = s,
                          .size = size,
                          .color = c,
                          .bold = bold,
                          .align = TextAlign::Center,
                          .font = kFont}));
    y += gap;
  };
  line("Housecrash", 44, kCoral, true, 60);
  line("A flat, a party and far too many guests", 15, kCream, false, 120);
  const char* roles[][2] = {
      {"Game design", "The Housecrash team"},
      {"Programming", "The Housecrash team"},
      {"Story and dialogue", "The Housecrash team"},
      {"Art and animation", "Drawn in code, one path at a time"},
      {"Music and sound", "Synthesized from scratch"},
      {"Zap Crate arcade cabinet", "Duvurevuv Retro"},
  };
  // A heading is followed closely by its answer, 24 px below, and then by 70 px before the next
  // heading. One role therefore takes 94 px and the six of them take 564.
  for (auto& r : roles) {
    line(r[0], 13, kSun, true, 24);
    line(r[1], 18, kCream, false, 70);
  }
  y += 30;
  line("Starring", 13, kSun, true, 26);
  line("Ruro", 22, kCream, true, 34);
  line("Zevavavi", 22, kCream, true, 34);
  line("and 49 party crashers", 16, kCream, false, 110);
  // Setting y outright replaces the running value, which is 978 at this point. At the final scroll
  // position the last two lines stand at 1180 - 1015 = 165 and 215, above the stage's middle at
  // 240. Two more roles would still fit, as 978 + 188 = 1166, but a longer list means moving both
  // this value and the end of the scroll.
  y = 1180;  // the last lines stop in the upper half when the scroll ends
  line("Thanks for playing!", 30, kCoral, true, 50);
  line("The flat is yours again.", 16, kCream, false, 30);
  // The lines are moved out here, so no further call to line() may follow.
  lib.defineClip(clip("CreditsTextMC", 1, std::move(lines)));
  lib.defineClip(clip("EndingCreditsMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         g.fill(Path().rect(0, 0, 640, 480), kInk);
                         g.fill(Path().rect(0, 380, 640, 100), kNight);
                         // The modulo arithmetic scatters the stars but gives the same sky every
                         // time. For i = 1 the star is at (20 + 128, 14 + 228) = (148, 242). The
                         // remainders keep x between 20 and 619 and y between 14 and 343, above
                         // the ground at 380.
                         for (int i = 0; i < 24; ++i)
                           g.fill(star(20 + (i * 97 + i * i * 31) % 600,
                                       14 + (i * 211 + i * i * 17) % 330, 3, 1.3),
                                  kCream.withAlpha(0.5));
                         // The house comes after the stars, so its roof hides any that fall behind
                         // it. The credits child is last in the placements and passes in front of
                         // all of this, starting at y 480, just below the stage.
                         g.fill(Path().polygon({{470, 380}, {550, 330}, {630, 380}}), kDusk);
                         g.fill(Path().rect(482, 380, 136, 60), kDusk);
                         g.fill(Path().rect(502, 396, 24, 20), kSun.withAlpha(0.6));
                         g.fill(Path().rect(574, 396, 24, 20), kSun.withAlpha(0.6));
                       })),
                       symbol("credits_text", lib, "CreditsTextMC", 0, 480)}));
}

// Quit prompt: a modal shield with the page box in the middle
void defineQuitPrompt(Library& lib) {
  // Both buttons are the same size, and "No" differs in its face and edge colours. They are placed
  // at x 90 and 230, each 70 px from the middle of the 320 px box.
  defineButton(lib, "QuitYesMC", "Yes", {.width = 110, .height = 40, .size = 17});
  defineButton(lib, "QuitNoMC", "No",
               {.width = 110, .height = 40, .face = kTeal, .edge = kTealDark, .size = 17});
  lib.defineClip(clip(
      "QuitPageBoxMC", 1,
      {art(geo([](ShapeGeometry& g) {
         panel(g, 0, 0, 320, 170, 22, kCream, kSunDark, 6);
         g.fill(Path().roundRect(0, 0, 320, 44, 22), kSun);
         // As in the inventory header, the rectangle fills in the lower rounded corners of the
         // bar, so the title strip ends in a straight edge at y 44.
         g.fill(Path().rect(0, 24, 320, 20), kSun);
       })),
       text({.x = 0,
             .y = 10,
             .width = 320,
             .height = 26,
             .text = "Quit Housecrash?",
             .size = 19,
             .color = kInk,
             .bold = true,
             .align = TextAlign::Center,
             .font = kFont}),
       text({.x = 20,
             .y = 56,
             .width = 280,
             .height = 40,
             .text = "Leave the party crashers\nalone with your flat?",
             .size = 13,
             .color = kDusk,
             .align = TextAlign::Center,
             .multiline = true,
             .font = kFont}),
       symbol("quityes", lib, "QuitYesMC", 90, 126), symbol("quitno", lib, "QuitNoMC", 230, 126)}));
  // The shield comes first in the list and covers the full 640 by 480 stage, with the page box
  // above it. The box leaves 160 px free on both sides and sits 150 px from the top, slightly
  // above the middle. The buttons are children of pagebox, not of this clip, so they are reached
  // through it.
  lib.defineClip(clip(
      "QuitPopupMC", 1,
      {art(geo([](ShapeGeometry& g) { g.fill(Path().rect(0, 0, 640, 480), kInk.withAlpha(0.6)); })),
       symbol("pagebox", lib, "QuitPageBoxMC", 160, 150)}));
}

// Fade cover: registration at its left edge, 760 wide so x -100 covers the stage
void defineFadeCover(Library& lib) {
  lib.defineClip(clip("BlackScreenMC", 1, {art(geo([](ShapeGeometry& g) {
                        // At x -100 the cover spans -100 to 660, which leaves 20 px to spare on
                        // the right. Any x from -120 to 0 still hides the whole stage. The fill is
                        // opaque, so a fade has to come from the alpha of the clip.
                        g.fill(Path().rect(0, 0, 760, 480), Color::hex(0x000000));
                      }))}));
}

}  // namespace

// Each helper defines the child clips that its own symbols name, so the helpers do not depend on
// one another and their order is free. Within a helper the order counts, children first. A new
// helper has to be called here, as the helpers are private to this source file.
void defineBoardClips(Library& lib) {
  defineMeters(lib);
  definePatience(lib);
  defineHintButton(lib);
  defineLogos(lib);
  defineDirectionPad(lib);
  defineActionMenu(lib);
  defineInventory(lib);
  defineChatBubble(lib);
  defineMarker(lib);
  defineNotices(lib);
  defineSearchGrid(lib);
  defineCredits(lib);
  defineQuitPrompt(lib);
  defineFadeCover(lib);
}

}  // namespace hc::assets::ui
