// The loader, the title screen, its menu, the audio switch and the
// achievement list.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/screens/ScreenKit.h"

namespace hc::assets::ui {
namespace {

// Colours of the two figures, kept local to this file because the shared palette has no use for
// them.
constexpr Color kSkinRuro = Color::hex(0xc68a5b);
constexpr Color kSkinZev = Color::hex(0xf2c7a5);
constexpr Color kDenim = Color::hex(0x3b4a8c);
constexpr Color kHairDark = Color::hex(0x2b1d14);
constexpr Color kHairAuburn = Color::hex(0x7a2e3e);

// Draws one eye from back to front: white, pupil, glint. The pupil sits a little right of and
// below the centre; its offset of 0.25 r plus its radius of 0.6 r stays under r, so white shows
// all the way round it.
void eye(ShapeGeometry& g, double x, double y, double r, bool lashes) {
  g.fill(Path().ellipse(x, y, r, r * 1.2), kWhite);
  g.fill(Path().circle(x + r * 0.2, y + r * 0.15, r * 0.6), kInk);
  g.fill(Path().circle(x + r * 0.4, y - r * 0.2, r * 0.2), kWhite);
  // The lash line arches over the top of the white and runs slightly further out on the right than
  // on the left.
  if (lashes)
    g.stroke(Path().moveTo(x - r, y - r * 0.9).quadTo(x, y - r * 1.8, x + r * 1.1, y - r * 1.1),
             {kInk, 3});
}

// Ruro, feet on the registration point, about 300 px tall.
void drawRuro(ShapeGeometry& g) {
  // Parts are painted back to front, so the order of the calls decides what overlaps what. Heights
  // are negative because y grows downwards from the feet; the ground shadow comes first.
  g.fill(Path().ellipse(0, -4, 70, 12), kInk.withAlpha(0.35));
  g.fill(Path().roundRect(-34, -128, 30, 124, 10), kDenim);
  g.fill(Path().roundRect(4, -128, 30, 124, 10), kDenim);
  g.fill(Path().ellipse(-22, -8, 26, 11), kInk);
  g.fill(Path().ellipse(22, -8, 26, 11), kInk);
  // Arms behind the hoodie, one raised in a wave.
  g.fill(Path().roundRect(-76, -232, 28, 110, 14), kCoralDark);
  g.fill(Path().circle(-62, -120, 15), kSkinRuro);
  // Upper arm and forearm are two polygons sharing the edge from (64, -186) to (84, -196), the
  // elbow. Move both together or a gap opens there.
  g.fill(Path().polygon({{42, -228}, {64, -238}, {84, -196}, {64, -186}}), kCoralDark);
  g.fill(Path().polygon({{64, -186}, {84, -196}, {96, -262}, {74, -266}}), kCoralDark);
  g.fill(Path().circle(86, -276, 15), kSkinRuro);
  // The hoodie comes after the arms so that it hides their inner edges: it spans x -56 to 56,
  // while the hanging arm reaches in to -48 and the raised one to 42.
  g.fillStroke(Path().roundRect(-56, -240, 112, 128, 34), kCoral, {kInk, 4});
  g.fill(Path().roundRect(-30, -168, 60, 30, 10), kCoralDark);
  g.stroke(Path().moveTo(-12, -236).lineTo(-16, -200), {kCream, 3});
  g.stroke(Path().moveTo(12, -236).lineTo(16, -200), {kCream, 3});
  // Head.
  g.fill(Path().roundRect(-12, -256, 24, 22, 6), kSkinRuro);
  // The ears are centred on the sides of the head, at x -44 and 44, and the head painted next
  // covers their inner halves.
  g.fill(Path().circle(-44, -292, 10), kSkinRuro);
  g.fill(Path().circle(44, -292, 10), kSkinRuro);
  g.fillStroke(Path().ellipse(0, -292, 44, 46), kSkinRuro, {kInk, 4});
  // The hair overlaps the top of the head, so it has to follow the head's fill and outline.
  g.fill(Path().polygon({{-48, -300},
                         {-44, -330},
                         {-30, -352},
                         {-8, -346},
                         {4, -362},
                         {20, -348},
                         {42, -350},
                         {40, -326},
                         {50, -306},
                         {34, -318},
                         {10, -322},
                         {-20, -318}}),
         kHairDark);
  eye(g, -16, -292, 8, false);
  eye(g, 18, -292, 8, false);
  g.stroke(Path().moveTo(-26, -310).lineTo(-8, -306), {kHairDark, 4});
  g.stroke(Path().moveTo(10, -306).lineTo(28, -310), {kHairDark, 4});
  // The mouth is a curve closed by a straight upper edge, which makes an open grin.
  g.fillStroke(Path().moveTo(-16, -268).quadTo(2, -252, 20, -270).close(), kWhite, {kInk, 3});
}

// Zevavavi, feet on the registration point, a little shorter than Ruro.
void drawZevavavi(ShapeGeometry& g) {
  g.fill(Path().ellipse(0, -4, 60, 11), kInk.withAlpha(0.35));
  // This is wider than the head and shoulders and is painted before them, so it shows on both
  // sides of the face and behind the arms.
  g.fill(Path().roundRect(-86, -330, 172, 190, 70), kHairAuburn);  // hair behind
  g.fill(Path().roundRect(-24, -110, 18, 106, 8), kSkinZev);
  g.fill(Path().roundRect(6, -110, 18, 106, 8), kSkinZev);
  g.fill(Path().ellipse(-16, -8, 20, 9), kCoralDark);
  g.fill(Path().ellipse(16, -8, 20, 9), kCoralDark);
  g.fill(Path().roundRect(-66, -222, 22, 96, 11), kSkinZev);
  g.fill(Path().roundRect(44, -222, 22, 96, 11), kSkinZev);
  // The dress covers the tops of the legs, which start at y -110, while its hem is at -96.
  g.fillStroke(Path().polygon({{-34, -232}, {34, -232}, {70, -96}, {-70, -96}}), kTeal, {kInk, 4});
  // The band follows the slope of the dress. At y -204 the dress reaches 34 + 36 * 28 / 136, about
  // 41 px, to each side, so the band's 40 stays inside it.
  g.fill(Path().polygon({{-34, -232}, {34, -232}, {40, -204}, {-40, -204}}), kTealDark);
  g.fill(Path().roundRect(-10, -248, 20, 20, 6), kSkinZev);
  g.fillStroke(Path().ellipse(0, -284, 40, 44), kSkinZev, {kInk, 4});
  // The fringe goes over the forehead after the head is filled; the hair behind was painted too
  // early to cover it.
  g.fill(
      Path().polygon(
          {{-44, -286}, {-40, -320}, {-10, -338}, {30, -334}, {46, -300}, {20, -316}, {-12, -314}}),
      kHairAuburn);
  eye(g, -15, -282, 8, true);
  eye(g, 16, -282, 8, true);
  g.fill(Path().ellipse(-26, -264, 8, 5), kPink.withAlpha(0.8));
  g.fill(Path().ellipse(28, -264, 8, 5), kPink.withAlpha(0.8));
  g.stroke(Path().moveTo(-10, -258).quadTo(1, -250, 12, -258), {kInk, 3});
  // The heart spans x 41 to 63, just beyond the head's edge at 40, so it lies on the hair behind.
  g.fillStroke(heart(52, -330, 22), kPink, {kInk, 2});  // hair clip
}

// The flat at night with a party going on: 800 x 600 about the centre, so at
// the title's smallest scale (0.8) it still fills the stage.
void drawTitleBackground(ShapeGeometry& g) {
  // Six bands from the top of the sky downwards, getting lighter. They are 70 px apart but 72
  // high, so neighbours overlap by 2 px and no seam shows. The last one ends at y 122; below that
  // the towers and the block of flats cover the full width down to the ground.
  const std::array<uint32_t, 6> sky = {0x1d1b33, 0x262349, 0x302b5c, 0x3c3470, 0x4b3c80, 0x5b448c};
  for (size_t i = 0; i < sky.size(); ++i)
    g.fill(Path().rect(-400, -300 + i * 70.0, 800, 72), Color::hex(sky[i]));
  g.fill(Path().circle(250, -200, 46), kCream);
  g.fill(Path().circle(232, -214, 9), kPaper);
  g.fill(Path().circle(266, -184, 6), kPaper);
  const double stars[][2] = {{-350, -260}, {-290, -200}, {-210, -270}, {-120, -230},
                             {-40, -280},  {60, -250},   {140, -270},  {330, -250},
                             {360, -160},  {-370, -120}, {180, -180},  {-170, -160}};
  for (auto& s : stars) g.fill(star(s[0], s[1], 6, 2.5), kSun.withAlpha(0.9));
  // Far skyline.
  const double towers[][3] = {{-400, 60, -40}, {-340, 50, -90}, {-290, 70, -10}, {-220, 40, -60},
                              {220, 60, -70},  {280, 50, -20},  {330, 70, -110}};
  // Each row is left edge, width and top. The fixed height of 400 takes even the highest tower,
  // with its top at -110, to y 290, past the start of the ground at 250. Together with the block,
  // the towers leave no gap across the width, which matters below the last sky band.
  for (auto& t : towers) g.fill(Path().rect(t[0], t[2], t[1], 400), Color::hex(0x221f3d));
  // The block of flats.
  g.fill(Path().polygon({{-250, -110}, {0, -210}, {250, -110}}), kSunDark);
  // A smaller gable inside the first one leaves a yellow border that reads as the roof's edge.
  g.fill(Path().polygon({{-230, -112}, {0, -196}, {230, -112}}), Color::hex(0x3a2f66));
  g.fill(Path().rect(-220, -112, 440, 372), Color::hex(0x6a5aa8));
  g.fill(Path().rect(-220, -112, 440, 10), Color::hex(0x54478a));
  const std::array<Color, 6> glow = {kSun, kPink, kTeal, kSun, kSky, kPink};
  // Counts windows across the rows, so with six colours and four windows to a row the second row
  // starts at the fifth colour and the rows do not look alike.
  int k = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      // The grid of windows fits the wall: the last column spans x 110 to 190 inside the wall's
      // 220, and the last row ends at y 184, above the door at 196.
      double wx = -190 + col * 100, wy = -80 + row * 100;
      g.fill(Path().roundRect(wx - 4, wy - 4, 88, 72, 8), Color::hex(0x463a78));
      // k is raised here, before the dancer is placed, so the first window gives k = 1 and an
      // offset of 22 + 14 = 36. The offsets then go 50, 22, 36 and so on.
      g.fill(Path().roundRect(wx, wy, 80, 64, 6), glow[k++ % glow.size()]);
      // Party crashers dancing in the windows.
      double px = wx + 22 + (k % 3) * 14;
      g.fill(Path().circle(px, wy + 30, 9), kInk.withAlpha(0.75));
      g.fill(Path().roundRect(px - 11, wy + 40, 22, 24, 8), kInk.withAlpha(0.75));
      // The raised arm, running from the dancer's shoulder up to the right.
      g.fill(Path().polygon(
                 {{px + 8, wy + 44}, {px + 26, wy + 24}, {px + 30, wy + 28}, {px + 12, wy + 50}}),
             kInk.withAlpha(0.75));
      // The window bar is painted after the dancer so that the figure appears to stand behind it.
      // It is 4 px wide and centred on the 80 px pane.
      g.fill(Path().rect(wx + 38, wy, 4, 64), Color::hex(0x463a78));
    }
  // The door and the wall both run down to y 260; the ground painted next starts at 250 and hides
  // their bottom 10 px.
  g.fill(Path().roundRect(-40, 196, 80, 64, 6), Color::hex(0x3a2f66));
  g.fill(Path().circle(26, 232, 5), kSun);
  // Ground and street.
  g.fill(Path().rect(-400, 250, 800, 50), Color::hex(0x2a2747));
  g.fill(Path().rect(-400, 262, 800, 6), Color::hex(0x433d78));
  // Music notes drifting out of the windows.
  const double notes[][2] = {{-280, -40}, {300, 10}, {-310, 120}, {270, -80}};
  // Each note is placed by the centre of its head. The stem starts at x + 6, within the head's
  // radius of 9, so the two join, and the flag hangs from the top of the stem.
  for (auto& n : notes) {
    g.fill(Path().ellipse(n[0], n[1], 9, 7), kCream.withAlpha(0.8));
    g.fill(Path().rect(n[0] + 6, n[1] - 34, 4, 34), kCream.withAlpha(0.8));
    g.fill(Path().polygon({{n[0] + 6, n[1] - 34},
                           {n[0] + 24, n[1] - 26},
                           {n[0] + 24, n[1] - 18},
                           {n[0] + 10, n[1] - 24}}),
           kCream.withAlpha(0.8));
  }
}

// Party lights that fade in over the background.
void drawTitleGlow(ShapeGeometry& g) {
  const struct {
    double x, y, r;
    Color c;
  } dots[] = {{-250, -150, 60, kPink}, {230, -120, 70, kTeal}, {-160, 40, 50, kSun},
              {180, 60, 55, kPink},    {-290, 150, 80, kSky},  {280, 170, 70, kSun},
              {0, -190, 45, kTeal},    {60, 150, 40, kSky},    {-60, -60, 35, kPink}};
  for (auto& d : dots) {
    // Two translucent discs make a soft falloff: the rim has an opacity of 0.16, and the middle,
    // where both lie on top of each other, 1 - 0.84 * 0.86, about 0.28.
    g.fill(Path().circle(d.x, d.y, d.r), d.c.withAlpha(0.16));
    g.fill(Path().circle(d.x, d.y, d.r * 0.6), d.c.withAlpha(0.14));
  }
  // Painted last, so this strip also dims the lights beneath it.
  g.fill(Path().rect(-320, 180, 640, 60), kInk.withAlpha(0.35));
}

// Holds the artwork without the lettering, which the title logo clip adds on top as text fields.
void drawLogo(ShapeGeometry& g) {
  // A roof over the word, knocked askew by the party.
  g.fill(Path().polygon({{-190, -6}, {-20, -64}, {150, -18}, {140, -4}, {-20, -50}, {-178, 8}}),
         kInk);
  // Nearly the same outline as the ink roof but about 6 px higher, so the ink shows below it as a
  // shadow.
  g.fill(Path().polygon({{-186, -12}, {-20, -70}, {146, -24}, {138, -12}, {-20, -58}, {-176, 0}}),
         kSun);
  // The chimney's ink is 2 px larger at the left, the top and the right. Both rectangles end at y
  // -32, inside the sloping roof band, so the foot needs no outline.
  g.fill(Path().rect(96, -62, 18, 30), kInk);
  g.fill(Path().rect(98, -60, 14, 28), kCoralDark);
  g.fill(star(176, -40, 18, 8), kPink);
  // Covers y 46 to 72; the tagline field in the logo clip takes y 48 to 72 and has to move with
  // it.
  g.fill(Path().roundRect(-196, 46, 392, 26, 13), kInk.withAlpha(0.7));  // under the tagline
}

// Draws either state of the audio switch. Disc and cone are the same in both, so changing frames
// alters just the disc's colour and the marks to the right of the cone.
void drawSpeaker(ShapeGeometry& g, bool on) {
  g.fill(Path().circle(0, 2, 21), kInk);
  g.fill(Path().circle(0, 0, 20), on ? kTeal : kGrey);
  g.fill(Path().polygon({{-11, -5}, {-5, -5}, {3, -12}, {3, 12}, {-5, 5}, {-11, 5}}), kCream);
  // Sound waves when on, a cross in about the same place when off.
  if (on) {
    g.stroke(Path().moveTo(7, -6).quadTo(11, 0, 7, 6), {kCream, 2.5});
    g.stroke(Path().moveTo(10, -11).quadTo(17, 0, 10, 11), {kCream, 2.5});
  } else {
    g.stroke(Path().moveTo(7, -6).lineTo(15, 6), {kCoral, 3});
    g.stroke(Path().moveTo(15, -6).lineTo(7, 6), {kCoral, 3});
  }
}

// One row of the achievement list. The description may be empty but not null, because its first
// character is read to decide whether a line is made for it.
struct AchievementText {
  const char* title;
  const char* description;
  // Index into the medal colours and shapes, from 1 to 3; no shape is built for 0.
  int medal;
};

// In the order of box1..box22. The last one's line is the list's `ladiesman` field.
constexpr AchievementText kAchievements[22] = {
    {"First Strike", "Get the first party crasher out of the flat", 1},
    {"It's Game Time", "Get the game room going", 2},
    {"Nerve of a Perv", "Catch the peeping guest in the act", 2},
    {"Social De-Networking", "Log the networker out of your flat", 1},
    {"To Catch a Predator", "Find the evidence in a search", 2},
    {"No Right to Privacy", "Barge in where nobody should", 2},
    {"Kitchen Nightmares", "Take the kitchen back", 2},
    {"High Maintenance", "Get the high-maintenance guest out", 2},
    {"Top Gun", "Beat the arcade cabinet's top score", 1},
    {"Arcade Grand Master", "Score over 20000 at the arcade", 3},
    {"Burger Debt Repaid", "Settle the burger debt", 2},
    {"Fist of Fury", "Punch out 20 party crashers", 2},
    {"Boss of Toss", "Toss out 20 party crashers", 2},
    {"Mama, I can Clean!", "Clean up 2% of the flat", 1},
    {"Small Waste Management", "Clean up 25% of the flat", 1},
    {"Mr. Clean", "Clean up half of the flat", 2},
    {"Neat Freak", "Clean up 75% of the flat", 2},
    {"OCD Cleaning King", "Leave the flat spotless", 3},
    {"Final Frontier", "Go where no guest has gone before", 3},
    {"Dust to Dawn", "Search almost every nook of the flat", 1},
    {"Party's Over", "Clear the flat of party crashers", 3},
    {"Ladies Man", "", 3},
};

// Indexed by AchievementText::medal. Medals are built from entries 1 to 3.
const Color kMedal[4] = {kGrey, Color::hex(0xc98a4b), Color::hex(0xc9cfdc), kSun};

}  // namespace

// Registers the clips in lib. The achievement list refers to its boxes and buttons by class name
// and looks them up through lib when an instance is made, so a renamed class must be changed in
// both places. Its placements keep the address of lib, so the library has to stay where it is for
// as long as they are used.
void defineTitleClips(Library& lib) {
  // --- Loader -------------------------------------------------------------------------
  {
    // The bar starts at x 0, so a horizontal scale would leave its left end in place. At 360 by 16
    // it fits the 372 by 28 trough of the loader screen with 6 px to spare on every side, which
    // puts it at (140, 232).
    Geo bar = geo([](ShapeGeometry& g) {
      g.fill(Path().roundRect(0, 0, 360, 16, 8), kCoral);
      g.fill(Path().roundRect(4, 3, 352, 5, 2.5), kWhite.withAlpha(0.3));
    });
    lib.defineClip(clip("LoaderBarMC", 1, {art(bar)}));
    Geo screen = geo([](ShapeGeometry& g) {
      g.fill(Path().rect(0, 0, 640, 480), kNight);
      // Stripes 60 px apart; the first starts off the left side at -40 and the last ends at 646,
      // so the pattern runs across the whole 640 px.
      for (int i = 0; i < 12; ++i)
        g.fill(Path().rect(i * 60.0 - 40, 0, 26, 480), kInk.withAlpha(0.35));
      panel(g, 120, 150, 400, 170, 24, kInk, Color::hex(0x141226), 6);
      g.fill(Path().roundRect(134, 226, 372, 28, 14), Color::hex(0x141226));
      g.fill(
          Path().polygon({{248, 174}, {320, 142}, {392, 174}, {384, 180}, {320, 154}, {256, 180}}),
          kSun);
    });
    // Both text fields take the panel's x and width, 120 and 400, so centred text is centred on
    // the panel too.
    lib.defineClip(clip("LoaderScreenMC", 1,
                        {art(screen),
                         text({.x = 120,
                               .y = 176,
                               .width = 400,
                               .height = 44,
                               .text = "Housecrash",
                               .size = 34,
                               .color = kCoral,
                               .bold = true,
                               .align = TextAlign::Center,
                               .font = kFont}),
                         text({.x = 120,
                               .y = 272,
                               .width = 400,
                               .height = 24,
                               .text = "Loading the party...",
                               .size = 15,
                               .color = kCream,
                               .align = TextAlign::Center,
                               .font = kFont})}));
  }

  // --- Title art ---------------------------------------------------------------------
  lib.defineClip(clip("TitleBackgroundMC", 1, {art(geo(drawTitleBackground))}));
  lib.defineClip(clip("TitleGlowMC", 1, {art(geo(drawTitleGlow))}));
  lib.defineClip(clip("TitleRuroMC", 1, {art(geo(drawRuro))}));
  lib.defineClip(clip("TitleZevavaviMC", 1, {art(geo(drawZevavavi))}));
  // An ink drop shadow and outline behind the coral word, so it reads over any background.
  auto word = [](double dx, double dy, Color color) {
    // One copy of the word, moved by (dx, dy). The field is 500 wide and starts at -250, so
    // without an offset the word is centred on the registration point.
    return text({.x = -250 + dx,
                 .y = -38 + dy,
                 .width = 500,
                 .height = 84,
                 .text = "Housecrash",
                 .size = 70,
                 .color = color,
                 .bold = true,
                 .align = TextAlign::Center,
                 .font = kFont});
  };
  // The order of this list is the stacking order, so the artwork is first and the coral word has
  // to follow its ink copies.
  std::vector<Placement> logo = {art(geo(drawLogo))};
  // The first pair, (5, 7), is the drop shadow; the other four shift the word 3 px left, right, up
  // and down to form the outline. Spelling out std::pair once fixes the element type, which is why
  // the rest can be bare braces.
  for (auto [dx, dy] : {std::pair{5.0, 7.0}, {-3.0, 0.0}, {3.0, 0.0}, {0.0, -3.0}, {0.0, 3.0}})
    logo.push_back(word(dx, dy, kInk));
  logo.push_back(word(0, 0, kCoral));
  // Lies on the dark strip that drawLogo paints for it.
  logo.push_back(text({.x = -250,
                       .y = 48,
                       .width = 500,
                       .height = 24,
                       .text = "Get the party crashers out of your flat!",
                       .size = 16,
                       .color = kCream,
                       .bold = true,
                       .align = TextAlign::Center,
                       .font = kFont}));
  lib.defineClip(clip("TitleLogoMC", 1, std::move(logo)));

  // --- Title menu ------------------------------------------------------------------------
  defineButton(lib, "PlayButtonMC", "PLAY",
               {.width = 210, .height = 62, .face = kCoral, .edge = kCoralDark, .size = 28});
  // Fields left out of a look keep the ButtonLook defaults, here the coral face and edge, the
  // cream label and size 18.
  defineButton(lib, "NewGameButtonMC", "New Game", {.width = 230, .height = 46});
  defineButton(lib, "ContinueButtonMC", "Continue",
               {.width = 230, .height = 46, .face = kTeal, .edge = kTealDark});
  // The label colour is changed as well, since the default cream would stand out poorly against
  // the yellow face.
  defineButton(lib, "AchievementButtonMC", "Achievements",
               {.width = 230, .height = 46, .face = kSun, .edge = kSunDark, .label = kInk});
  // The corner radius is half the height, so even this small button keeps fully round ends, with a
  // radius of 14.
  defineButton(lib, "ClearSaveDataMC", "Clear save data",
               {.width = 156, .height = 28, .face = kDusk, .edge = kInk, .size = 12});
  defineButton(lib, "WalkthroughButtonMC", "Walkthrough",
               {.width = 128, .height = 30, .face = kTeal, .edge = kTealDark, .size = 14});
  // This button and the next are placed in the achievement list further down, under these class
  // names.
  defineButton(lib, "AchievementBackButtonMC", "Back",
               {.width = 120, .height = 34, .face = kCoral, .edge = kCoralDark, .size = 15});
  defineButton(lib, "ClearAchievementsMC", "Clear list",
               {.width = 120, .height = 34, .face = kDusk, .edge = kInk, .size = 15});

  // Promotion strip for the online world, in three pieces the menu hides together.
  lib.defineClip(clip("MmoBannerMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         panel(g, -140, -34, 280, 68, 16, kNight, kInk, 4);
                         g.stroke(Path().roundRect(-136, -30, 272, 60, 13), {kDusk, 2});
                       })),
                       text({.x = -128,
                             .y = -26,
                             .width = 150,
                             .height = 20,
                             .text = "Chatterburg",
                             .size = 15,
                             .color = kSun,
                             .bold = true,
                             .font = kFont}),
                       text({.x = -128,
                             .y = -4,
                             .width = 110,
                             .height = 34,
                             .text = "free online\nworld + code",
                             .size = 10,
                             .color = kCream,
                             .multiline = true,
                             .font = kFont})}));
  lib.defineClip(clip("MmoBadgeMC", 1,
                      {art(geo([](ShapeGeometry& g) {
                         // The same star in ink, 2 px lower, serves as a shadow and must come
                         // first.
                         g.fill(star(0, 2, 24, 13), kInk);
                         g.fill(star(0, 0, 24, 13), kPink);
                       })),
                       text({.x = -20,
                             .y = -6,
                             .width = 40,
                             .height = 14,
                             .text = "FREE",
                             .size = 9,
                             .color = kInk,
                             .bold = true,
                             .align = TextAlign::Center,
                             .font = kFont})}));
  lib.defineClip(clip(
      "MmoArrowMC", 1, {art(geo([](ShapeGeometry& g) {
        // The arrow points right, with its tip at (14, 0), and is symmetrical about y 0.
        g.fill(Path().polygon({{-8, -7}, {4, -7}, {4, -13}, {14, 0}, {4, 13}, {4, 7}, {-8, 7}}),
               kSun);
      }))}));

  // Shown while a game is set up; it never takes presses (it sits over the menu).
  {
    ClipSymbol s = clip("TitleLoadingMC", 1,
                        {art(geo([](ShapeGeometry& g) {
                           panel(g, -150, -36, 300, 72, 20, kInk, Color::hex(0x141226), 5);
                           g.fill(Path().circle(-108, 0, 14), kCoral);
                           // The smaller disc in the panel's own colour turns the coral one into a
                           // ring 7 px thick.
                           g.fill(Path().circle(-108, 0, 7), kInk);
                         })),
                         passiveText({.x = -86,
                                      .y = -12,
                                      .width = 220,
                                      .height = 26,
                                      .text = "Setting up the flat...",
                                      .size = 17,
                                      .color = kCream,
                                      .bold = true,
                                      .font = kFont})});
    // mouseEnabled covers the clip itself and mouseChildren what is inside it; both must be off
    // for presses to reach the menu below.
    s.init = [](MovieClip& c) {
      c.mouseEnabled = false;
      c.mouseChildren = false;
    };
    lib.defineClip(std::move(s));
  }

  // --- Audio switch: frame 1 on, frame 2 off ----------------------------------------------
  lib.defineClip(clip("AudioIconMC", 2,
                      {art(geo([](ShapeGeometry& g) { drawSpeaker(g, true); }), 1, 1),
                       art(geo([](ShapeGeometry& g) { drawSpeaker(g, false); }), 2, 2)}));

  // --- Achievement list ----------------------------------------------------------------------
  // Every box shares the same two looks; only its printed texts differ.
  constexpr double kBoxW = 286, kBoxH = 29;
  // Capturing by reference is fine here because geo runs the lambda before it returns.
  Geo boxBase = geo([&](ShapeGeometry& g) {
    g.fill(Path().roundRect(0, 0, kBoxW, kBoxH, 8), kPaper);
    g.fillStroke(Path().roundRect(6, 5, 19, 19, 5), kWhite, {kGrey, 2});
  });
  // Same box and tick square as the plain look, so moving from frame 1 to frame 2 changes the
  // colours and adds the tick without shifting anything.
  Geo boxDone = geo([&](ShapeGeometry& g) {
    g.fill(Path().roundRect(0, 0, kBoxW, kBoxH, 8), Color::hex(0xd6f5ef));
    g.fillStroke(Path().roundRect(6, 5, 19, 19, 5), kTeal, {kTealDark, 2});
    g.stroke(Path().moveTo(10, 14).lineTo(14, 19).lineTo(22, 9), {kWhite, 3});
  });
  // Indexed by medal value, so entry 0 stays null and the table must not refer to it.
  std::array<Geo, 4> medals;
  for (int m = 1; m <= 3; ++m)
    medals[m] = geo([m](ShapeGeometry& g) {
      // The medal is measured from the right edge of the box. Its disc starts at 286 - 16 - 7.5 =
      // 262.5, just past the text fields, which run from 32 to 262; widening either one makes them
      // overlap.
      g.fill(Path().polygon({{kBoxW - 22, 4}, {kBoxW - 16, 4}, {kBoxW - 13, 13}, {kBoxW - 19, 13}}),
             kCoral);
      g.fill(Path().circle(kBoxW - 16, 17, 7.5), kInk);
      g.fill(Path().circle(kBoxW - 16, 17, 6), kMedal[m]);
    });
  for (int i = 0; i < 22; ++i) {
    const AchievementText& a = kAchievements[i];
    // Frame 1 is the locked look, frame 2 the achieved one with its medal. The texts are given no
    // frame range, so they show on both.
    std::vector<Placement> ps = {
        art(boxBase, 1, 1),
        art(boxDone, 2, 2),
        art(medals[a.medal], 2, 2),
        text({.x = 32,
              .y = 1,
              .width = kBoxW - 56,
              .height = 15,
              .text = a.title,
              .size = 11.5,
              .color = kInk,
              .bold = true,
              .font = kFont}),
    };
    // An empty description adds no field. That is the case for the last box, whose line is left
    // free for the list's own `ladiesman` field.
    if (*a.description)
      ps.push_back(text({.x = 32,
                         .y = 15,
                         .width = kBoxW - 56,
                         .height = 13,
                         .text = a.description,
                         .size = 9.5,
                         .color = kDusk,
                         .font = kFont}));
    // Numbered from 1, so the table's entry 0 becomes AchievementBox1MC; the list below builds the
    // same names.
    lib.defineClip(clip("AchievementBox" + std::to_string(i + 1) + "MC", 2, std::move(ps)));
  }
  {
    std::vector<Placement> ps;
    ps.push_back(art(geo([](ShapeGeometry& g) {
      g.fill(Path().rect(0, 0, 640, 480), kInk.withAlpha(0.55));
      panel(g, 18, 14, 604, 452, 22, kCream, kSunDark, 6);
      g.fill(Path().roundRect(18, 14, 604, 42, 22), kSun);
      // Squares off the lower corners of the rounded header, so that it meets the cream panel in a
      // straight line at y 56.
      g.fill(Path().rect(18, 40, 604, 16), kSun);
      // The two stars stand 112 px to either side of the panel's centre at x 320.
      g.fill(star(208, 35, 11, 5), kCoral);
      g.fill(star(432, 35, 11, 5), kCoral);
    })));
    for (int i = 0; i < 22; ++i) {
      // Filled column by column, eleven boxes each: i = 10 ends the first column and i = 11 starts
      // the second at row 0.
      int col = i / 11, row = i % 11;
      // The steps are the box size plus a gap, 286 + 8 across and 29 + 2 down. Box 22 lands at
      // (324, 372), and the `ladiesman` field repeats that sum plus the description's offset of
      // (32, 15), giving (356, 387); change the grid and that field must follow.
      ps.push_back(symbol("box" + std::to_string(i + 1), lib,
                          "AchievementBox" + std::to_string(i + 1) + "MC", 30 + col * 294,
                          62 + row * 31.0));
    }
    // Over box22's description line.
    ps.push_back(text({.name = "ladiesman",
                       .x = 30 + 294 + 32,
                       .y = 62 + 10 * 31.0 + 15,
                       .width = kBoxW - 36,
                       .height = 13,
                       .text = "(Secret: reach the final scene as a gentleman)",
                       .size = 9,
                       .color = kDusk,
                       .font = kFont}));
    // Spans the panel's full width, so the heading is centred between the two stars.
    ps.push_back(text({.x = 18,
                       .y = 20,
                       .width = 604,
                       .height = 30,
                       .text = "Achievements",
                       .size = 22,
                       .color = kInk,
                       .bold = true,
                       .align = TextAlign::Center,
                       .font = kFont}));
    // Buttons are placed by their centre. At 120 px wide the two cover x 190 to 310 and 330 to
    // 450, evenly about the panel's centre, and they start at y 415, below the last row of boxes,
    // which ends at 401.
    ps.push_back(symbol("achievement_back_button", lib, "AchievementBackButtonMC", 250, 432));
    ps.push_back(symbol("clear_achievements", lib, "ClearAchievementsMC", 390, 432));
    lib.defineClip(clip("AchievementListMC", 1, std::move(ps)));
  }
}

}  // namespace hc::assets::ui
