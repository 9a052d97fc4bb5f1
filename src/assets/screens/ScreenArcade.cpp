// The arcade cabinet's screen and the falling-crates clips.
//
// Hit geometry (the mini-game tests bounding boxes):
// - hero: registration at the bottom centre, box 60 x 100 with the head, on
//   every frame, so at (x, 440) it covers [x - 30, x + 30] x [340, 440];
// - crates: squares of side 48, 60, 72, 100, 128 for sizes 1..5, centred on
//   the registration; the power-up is 40 x 40.
// Lanes are 115 apart, so sizes 1-3 (half-widths up to 36, plus the hero's 30)
// reach only their own lane; size 4 on its lanes 120..520 meets exactly one
// hero lane; size 5 at 140 or 500 spans two. Objects fall 40 px a step (at
// most 100) and are removed below y 420; every size overlaps the hero over at
// least 100 px of its fall, so nothing can step past him.
#include <cmath>

#include "assets/screens/ScreenKit.h"

namespace hc::assets::ui {
namespace {

constexpr double kCrateSide[6] = {0, 48, 60, 72, 100, 128};
constexpr Color kScreen = Color::hex(0x0b0f2a);
constexpr Color kNeonPink = Color::hex(0xff3fa4);
constexpr Color kNeonCyan = Color::hex(0x3ff4ff);
constexpr Color kNeonYellow = Color::hex(0xfff04a);
constexpr Color kWood = Color::hex(0xd08a3c);
constexpr Color kWoodDark = Color::hex(0x7a4618);
constexpr Color kSteel = Color::hex(0x9aa3b8);
constexpr Color kSteelDark = Color::hex(0x454c63);

void drawWoodCrate(ShapeGeometry& g, double side, double ox = 0, double oy = 0) {
  double h = side / 2, b = std::max(4.0, side / 10);
  g.fill(Path().rect(ox - h, oy - h, side, side), kWoodDark);
  g.fill(Path().rect(ox - h + b, oy - h + b, side - 2 * b, side - 2 * b), kWood);
  for (int i = 1; i < 3; ++i)
    g.fill(Path().rect(ox - h + b, oy - h + i * side / 3 - 1, side - 2 * b, 2), kWoodDark);
  g.fill(Path().polygon({{ox - h + b, oy + h - 2 * b},
                         {ox + h - 2 * b, oy - h + b},
                         {ox + h - b, oy - h + b},
                         {ox + h - b, oy - h + 2 * b},
                         {ox - h + 2 * b, oy + h - b},
                         {ox - h + b, oy + h - b}}),
         kWoodDark);
}

void drawSteelCrate(ShapeGeometry& g, double side, double ox = 0, double oy = 0) {
  double h = side / 2, b = std::max(4.0, side / 9);
  g.fill(Path().rect(ox - h, oy - h, side, side), kSteelDark);
  g.fill(Path().rect(ox - h + b, oy - h + b, side - 2 * b, side - 2 * b), kSteel);
  g.fill(Path().rect(ox - h + b, oy - 2, side - 2 * b, 4), kSteelDark);
  g.fill(Path().rect(ox - 2, oy - h + b, 4, side - 2 * b), kSteelDark);
  double r = std::max(1.5, side / 28);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      g.fill(Path().circle(ox + sx * (h - b / 2), oy + sy * (h - b / 2), r), kWhite);
}

// Splinters of a broken crate, `t` 0..1 through the break.
void drawBreak(ShapeGeometry& g, double side, double t) {
  double q = side / 4, spread = side * 0.9 * t, fade = 1 - t * 0.85;
  const double dirs[][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1.3}, {1.3, 0}};
  for (int i = 0; i < 6; ++i) {
    double cx = dirs[i][0] * (q + spread), cy = dirs[i][1] * (q + spread) + 30 * t * t;
    double w = q * (i < 4 ? 1.6 : 1.0), hgt = q * 0.5;
    g.fill(Path().rect(cx - w / 2, cy - hgt / 2, w, hgt), kWood.withAlpha(fade));
    g.fill(Path().rect(cx - w / 2, cy - hgt / 2, w, 2), kWoodDark.withAlpha(fade));
  }
  if (t < 0.5)
    g.fill(star(0, 0, side * 0.45 * (0.5 + t), side * 0.2), kNeonYellow.withAlpha(0.8 - t));
}

// A crate symbol: sizes on frames 1-5, hit animations after, a stop on every end frame.
ClipSymbol crateSymbol(const char* className, int frames, bool wood) {
  ClipSymbol s;
  s.className = className;
  s.totalFrames = frames;
  auto draw = [wood](ShapeGeometry& g, double side) {
    wood ? drawWoodCrate(g, side) : drawSteelCrate(g, side);
  };
  Geo sizes[6];
  for (int n = 1; n <= 5; ++n) {
    sizes[n] = geo([&](ShapeGeometry& g) { draw(g, kCrateSide[n]); });
    s.placements.push_back(art(sizes[n], n, n));
  }
  auto stopAt = [&s](int frame) {
    s.frameScripts.push_back({frame, [](MovieClip& c) { c.stop(); }});
  };
  if (wood) {
    // Small break 50-60, big break 70-80.
    for (auto [from, breakSide] : {std::pair{50, 54.0}, std::pair{70, 100.0}}) {
      // A plain copy: C++20 lambdas may not capture a structured binding everywhere.
      double side = breakSide;
      std::vector<FlipFrame> frames;
      for (int k = 0; k <= 10; ++k) {
        double t = k / 10.0;
        frames.push_back({geo([side = side, t](ShapeGeometry& g) { drawBreak(g, side, t); })});
      }
      flipbook(s, "anim", from, std::move(frames));
      stopAt(from + 10);
    }
  }
  // Bounces: the crate hops back up and settles, seven frames from each start.
  const double hop[7] = {0, -16, -26, -30, -26, -16, -6};
  int firstSize = wood ? 2 : 1;
  for (int n = firstSize; n <= 5; ++n) {
    int from = 100 + (n - firstSize) * 10;
    std::vector<FlipFrame> frames;
    for (int k = 0; k < 7; ++k) frames.push_back({sizes[n], 0, hop[k]});
    flipbook(s, "anim", from, std::move(frames));
    stopAt(from + 6);
  }
  return s;
}

// The hero's body for a pose; the head is a separate child on top.
void drawHeroBody(ShapeGeometry& g, int pose) {
  g.fill(Path().rect(-30, -100, 60, 100), kClear);  // the hit box, every pose
  Color suit = pose == 1 ? kNeonCyan : (pose == 4 ? kNeonPink : Color::hex(0xff8a5c));
  double lean = pose == 1 ? 0 : (pose - 1) * 2.5;
  g.fill(Path().rect(-20, -22, 14, 22), kNeonPink);
  g.fill(Path().rect(6, -22, 14, 22), kNeonPink);
  g.fill(Path().rect(-24, -6, 20, 6), kWhite);
  g.fill(Path().rect(4, -6, 20, 6), kWhite);
  g.fill(Path().polygon({{-22 + lean, -64}, {22 + lean, -64}, {20, -20}, {-20, -20}}), suit);
  g.fill(Path().rect(-20, -34, 40, 5), kScreen);
  // Fists up, ready to smash crates.
  g.fill(Path().rect(-30, -62 + lean, 10, 24), suit);
  g.fill(Path().rect(20, -62 - lean, 10, 24), suit);
  g.fill(Path().rect(-30, -66 + lean, 10, 8), kNeonYellow);
  g.fill(Path().rect(20, -66 - lean, 10, 8), kNeonYellow);
  if (pose > 1)
    for (int i = 0; i < pose - 1; ++i) g.fill(star(-18 + i * 18, -88, 5, 2), kNeonYellow);
}

// The head shows the power level 1..5: a bigger, brighter crest per level.
void drawHead(ShapeGeometry& g, int level) {
  g.fill(Path().rect(-16, -96, 32, 30), kNeonYellow);
  g.fill(Path().rect(-12, -86, 8, 8), kScreen);
  g.fill(Path().rect(4, -86, 8, 8), kScreen);
  g.fill(Path().rect(-8, -74, 16, 4), kScreen);
  const Color crest[6] = {
      kWhite, kNeonCyan, Color::hex(0x7dff6a), kNeonYellow, Color::hex(0xff8a3c), kNeonPink};
  for (int i = 0; i < level; ++i)
    g.fill(Path().rect(-15 + i * 6.4, -100, 4.5, 4 + i % 2), crest[level]);
}

void drawCabinetScreen(ShapeGeometry& g) {
  // Bezel, then the tube with scanlines, lanes and the floor.
  g.fill(Path().rect(0, 0, 640, 480), Color::hex(0x05060f));
  g.fill(Path().roundRect(6, 6, 628, 468, 26), Color::hex(0x1a1d33));
  g.fill(Path().roundRect(12, 12, 616, 456, 22), kScreen);
  Path lanes;
  for (double x : {90.0, 205.0, 320.0, 435.0, 550.0})
    for (double y = 70; y < 430; y += 24) lanes.rect(x - 1, y, 2, 10);
  g.fill(lanes, kNeonCyan.withAlpha(0.12));
  g.fill(Path().rect(12, 442, 616, 3), kNeonPink.withAlpha(0.8));
  for (int i = 1; i <= 5; ++i)
    g.fill(Path().rect(12, 445 + i * 4.0, 616, 1), kNeonPink.withAlpha(0.25 - i * 0.04));
  Path scan;
  for (double y = 14; y < 466; y += 4) scan.rect(12, y, 616, 1.5);
  g.fill(scan, Color::hex(0x000000, 0.22));
  g.fill(Path().polygon({{40, 14}, {210, 14}, {60, 466}, {12, 466}, {12, 120}}),
         kWhite.withAlpha(0.035));
  g.stroke(Path().roundRect(12, 12, 616, 456, 22), {Color::hex(0x2c3160), 3});
}

TextFieldDef neon(const char* name, double x, double y, double w, double size, Color c,
                  const char* s, TextAlign align = TextAlign::Left) {
  return {.name = name,
          .x = x,
          .y = y,
          .width = w,
          .height = size * 1.35,
          .text = s,
          .size = size,
          .color = c,
          .bold = true,
          .align = align,
          .font = kMono};
}

}  // namespace

void defineArcadeClips(Library& lib) {
  lib.defineClip(crateSymbol("DuvurevuvRetroWoodCrateMC", 136, true));
  lib.defineClip(crateSymbol("DuvurevuvRetroStealCrateMC", 146, false));
  lib.defineClip(clip("DuvurevuvRetroHeadPowerup", 1, {art(geo([](ShapeGeometry& g) {
                        g.fill(Path().rect(-20, -20, 40, 40), kClear);
                        g.fill(Path().circle(0, 0, 20), kNeonPink.withAlpha(0.35));
                        g.fill(Path().rect(-12, -14, 24, 22), kNeonYellow);
                        g.fill(Path().rect(-8, -8, 5, 5), kScreen);
                        g.fill(Path().rect(3, -8, 5, 5), kScreen);
                        g.fill(Path().polygon({{-6, 10}, {6, 10}, {0, 18}}), kNeonCyan);
                        g.fill(Path().polygon({{-4, -20}, {4, -20}, {0, -14}}), kNeonCyan);
                      }))}));

  // The hero: body poses on frames 1-4; the head, one child over all of them,
  // keeps the power level the game gave it.
  {
    std::vector<Placement> ps;
    for (int p = 1; p <= 4; ++p)
      ps.push_back(art(geo([p](ShapeGeometry& g) { drawHeroBody(g, p); }), p, p));
    std::vector<Placement> heads;
    for (int l = 1; l <= 5; ++l)
      heads.push_back(art(geo([l](ShapeGeometry& g) { drawHead(g, l); }), l, l));
    lib.defineClip(clip("ZapcrateHeadMC", 5, std::move(heads)));
    ps.push_back(symbol("head", lib, "ZapcrateHeadMC", 0, 0, 1, 4));
    lib.defineClip(clip("ZapcrateHeroMC", 4, std::move(ps)));
  }

  lib.defineClip(clip(
      "ArcadeTitleLogoMC", 1,
      {text(neon("", -300, -60, 600, 14, kNeonCyan, "DUVUREVUV RETRO PRESENTS", TextAlign::Center)),
       text(neon("", -296, -32, 600, 66, kNeonPink, "ZAP CRATE", TextAlign::Center)),
       text(neon("", -300, -36, 600, 66, kNeonYellow, "ZAP CRATE", TextAlign::Center)),
       art(geo([](ShapeGeometry& g) {
         g.fill(Path().rect(-190, 52, 380, 4), kNeonCyan);
         g.fill(Path().rect(-150, 60, 300, 2), kNeonCyan.withAlpha(0.6));
       }))}));
  {
    // The start prompt blinks: shown for two thirds of every second.
    ClipSymbol s = clip("ArcadeStartPromptMC", 30,
                        {text(neon("prompt", -300, -12, 600, 20, kWhite,
                                   "PRESS SPACE OR TAP TO START", TextAlign::Center))});
    s.frameScripts = {{1, [](MovieClip& c) { c.getChildByName("prompt")->visible = true; }},
                      {21, [](MovieClip& c) { c.getChildByName("prompt")->visible = false; }}};
    s.autoPlay = true;
    lib.defineClip(std::move(s));
  }
  lib.defineClip(clip(
      "ArcadeTitleNoticeMC", 1,
      {text(neon("", -300, -22, 600, 14, kNeonCyan, "<  >  MOVE     BREAK WOOD  -  DODGE STEEL",
                 TextAlign::Center)),
       text(neon("", -300, 2, 600, 12, kNeonPink,
                 "GRAB A HEAD TO POWER UP  -  1 PLAYER  -  2 MINUTES", TextAlign::Center)),
       text(neon("", -300, 26, 600, 11, kGrey, "(C) 1987 DUVUREVUV RETRO", TextAlign::Center))}));
  // Title art: the hero flanked by the crates he smashes.
  lib.defineClip(clip("ArcadeTitleHeroMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         drawWoodCrate(g, 72, -150, -36);
                         drawSteelCrate(g, 60, 150, -30);
                         drawWoodCrate(g, 48, -230, -24);
                       })),
                       symbol("", lib, "ZapcrateHeroMC", 0, 0, 1, 0, [](MovieClip& c) {
                         c.getChild<MovieClip>("head")->gotoAndStop(5);
                       })}));
  lib.defineClip(
      clip("ArcadeTimeUpMC", 1,
           {art(geo([](ShapeGeometry& g) {
              g.fill(Path().rect(-230, -46, 460, 92), kNeonPink);
              g.fill(Path().rect(-222, -38, 444, 76), kScreen);
              g.fill(Path().rect(-230, -46, 460, 6), kNeonYellow);
              g.fill(Path().rect(-230, 40, 460, 6), kNeonYellow);
            })),
            text(neon("", -230, -34, 460, 52, kNeonYellow, "TIME UP", TextAlign::Center))}));

  // The screen: opaque over the whole stage, so a press anywhere lands on it.
  lib.defineClip(clip(
      "ArcadeScreenMC", 1,
      {art(geo(drawCabinetScreen)), symbol("title_logo", lib, "ArcadeTitleLogoMC", 320, 100),
       symbol("spacebar_text", lib, "ArcadeStartPromptMC", 320, 272),
       text(neon("top_score_title_screen", 120, 212, 400, 20, kNeonCyan, "Top Score   0",
                 TextAlign::Center)),
       symbol("title_notice", lib, "ArcadeTitleNoticeMC", 320, 334),
       symbol("title_zapcrate", lib, "ArcadeTitleHeroMC", 320, 440, 1, 0,
              [](MovieClip& c) { c.scaleX = c.scaleY = 0.6; }),
       text(neon("top_score", 28, 24, 220, 16, kNeonCyan, "Top  Score  0")),
       text(neon("time", 250, 24, 140, 16, kNeonYellow, "Time   120", TextAlign::Center)),
       // Right-aligned short of the corner, where the audio switch sits above the screen.
       text(neon("score", 356, 24, 220, 16, kNeonPink, "Score  0", TextAlign::Right)),
       [] {
         TextFieldDef d = neon("tutorial", 60, 150, 520, 19, kNeonYellow, "", TextAlign::Center);
         d.height = 60;
         d.multiline = true;
         d.wordWrap = true;
         return text(d);
       }(),
       symbol("timeup", lib, "ArcadeTimeUpMC", 320, 260, 1, 0,
              [](MovieClip& c) { c.visible = false; }),
       // Parked off the screen until a game starts (the first set-up does not hide it).
       symbol("zapcrate", lib, "ZapcrateHeroMC", -320, 440, 1, 0,
              [](MovieClip& c) { c.visible = false; })}));
}

}  // namespace hc::assets::ui
