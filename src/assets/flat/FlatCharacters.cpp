// The people of the flat, drawn from a look (skin, hair, clothes, build) and
// a pose per frame. Geometry is built the first time a frame is shown and
// shared by every clip of the symbol; a frame change only swaps the pointer.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/flat/FlatArt.h"

namespace hc::assets {
namespace {

// Draws the people of the flat as vector art and registers their clips with the library. A frame
// number is turned into a Pose by playerFrame or guestFrame, drawFigure builds the matrix that
// places that pose in clip space, and Figure paints the body from back to front through a Pen into
// a ShapeGeometry. A Look stays the same through a symbol's frames while the Pose changes, so a
// new person needs a table entry and a new movement needs a pose function. Paint order decides
// what hides what, and the frame ranges in the two frame functions must agree with the frame
// counts in FlatArt.h.
constexpr double kPi = 3.14159265358979323846;

// Below 1 the factor darkens by plain scaling; from 1 up it moves each channel that fraction of
// the way to white. A channel of 0.8 becomes 0.48 with f = 0.6 and 0.83 with f = 1.15. Alpha is
// kept, so a translucent colour stays translucent.
Color shade(Color c, double f) {
  auto ch = [f](double v) { return std::clamp(f < 1 ? v * f : v + (1 - v) * (f - 1), 0.0, 1.0); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A style can add to two layers in Figure::head: a mass painted before the skull and a layer
// painted after it. A style with no case in the second switch, such as Short, gets the plain cap
// of hair.
enum class Hair {
  Short,
  Spiky,
  Long,
  Ponytail,
  Bob,
  AfroPuffs,
  Bald,
  Curly,
  Bun,
  Slick,
  Shaggy,
  Big
};
// Besides the torso, the garment decides sleeve colour, bare forearms and bare legs. A value
// without its own case in torso() is drawn as a rounded shirt box, and details such as the hood or
// collar are then added by separate tests.
enum class Top { Tee, Hoodie, Tank, Dress, Shirt, Coat, Swimsuit, Chef, Burger };
// Each value is one bit, so extras combine with |, and a new one must take an unused power of two.
// kCap | kHeadset | kStripe is 16 + 4096 + 512 = 4624, and each is tested with & on its own.
enum Extra : unsigned {
  kNone = 0,
  kGlasses = 1,
  kShades = 2,
  kBeard = 4,
  kMoustache = 8,
  kCap = 16,
  kBeanie = 32,
  kHeadband = 64,
  kChefHat = 128,
  kTie = 256,
  kStripe = 512,
  kFlower = 1024,
  kCapBack = 2048,
  kHeadset = 4096,
  kGoatee = 8192,
  kNecklace = 16384
};

// The tables fill this by position, and the first six fields share one type, so swapping two of
// them would still compile and silently recolour everyone. accent serves several details at once:
// stripe, tie, collar, cap, beanie and headband. shorts means bare shins on a man but a skirt on a
// woman.
struct Look {
  Color skin, hair, top, accent, bottom, shoes;
  Hair hairStyle;
  Top topStyle;
  bool female = false;
  double build = 1;   // width
  double height = 1;  // overall scale
  unsigned extras = kNone;
  bool shorts = false;
};

// Left is not painted as such: drawFigure turns it into Right and mirrors the matrix. The diagonal
// views use the front or back drawing with the face and toes shifted by turn().
enum class View { Front, Back, Left, Right, FrontLeft, FrontRight, BackLeft, BackRight };

enum class Face { Normal, Smile, Shout, Dizzy, Sip };

// The defaults describe a person standing still with arms slightly out, so pose functions set just
// what differs. Angles are in radians, and dx and dy are in clip units because drawFigure applies
// them outside the height scale.
struct Pose {
  View view = View::Front;
  double bob = 0;               // body up (-) / down (+)
  // Side views read footL alone and give the far leg the opposite swing, so footR matters just for
  // front and back views.
  double footL = 0, footR = 0;  // front/back views: foot lift; side views: leg swing
  // Arms: angle from hanging down, in radians; positive swings forward (side
  // views) or outward (front/back views). Elbow adds a bend.
  double armL = 0.15, armR = 0.15, elbowL = 0.1, elbowR = 0.1;
  // The tilt turns about the soles, unlike rot, which turns about the hips, so a leaning figure
  // keeps its feet in place.
  double lean = 0;        // torso tilt, radians, + to the figure's right on screen
  double rot = 0;         // whole figure rotation about the hips
  double dx = 0, dy = 0;  // whole figure offset
  double spread = 0;      // legs apart
  bool cup = false;       // a red party cup in the right hand
  // When set, the right hand goes to this point (figure space) and the elbow
  // bends outward to meet it.
  bool reachR = false;
  // The body's bob is added to this point when the arm is drawn, so the hand rises and sinks with
  // the shoulder. A target out of reach is approached as far as the arm allows.
  Point handR{};
  Face face = Face::Normal;
  double fist = 0;  // front punch: fist size towards the viewer, 0..1
};

// Builds one figure's paths through a transform: Path has none of its own,
// but cubic curves stay exact under affine maps, so control points are mapped.
class Pen {
 public:
  Pen(ShapeGeometry& g, Matrix m) : g_(g), m_(m) {}
  // Stroke widths are not changed by transforming a path, so they are scaled here by the square
  // root of the matrix's area factor. At height 1.28 the determinant is about 1.64, and a 1.2 line
  // becomes about 1.54. The absolute value is needed because mirroring makes the determinant
  // negative.
  double scale() const { return std::sqrt(std::abs(m_.a * m_.d - m_.b * m_.c)); }

  void ellipse(double cx, double cy, double rx, double ry, Color c) {
    g_.fill(Path().ellipse(cx, cy, rx, ry).transform(m_), c);
  }
  void ellipseOutlined(double cx, double cy, double rx, double ry, Color c, Color line, double w) {
    g_.fillStroke(Path().ellipse(cx, cy, rx, ry).transform(m_), c, {line, w * scale()});
  }
  void poly(std::initializer_list<Point> pts, Color c) {
    g_.fill(Path().polygon(pts).transform(m_), c);
  }
  void polyOutlined(std::initializer_list<Point> pts, Color c, Color line, double w) {
    g_.fillStroke(Path().polygon(pts).transform(m_), c, {line, w * scale()});
  }
  // Makes an open polyline: the first point starts the path and the others extend it. Limbs are
  // drawn this way, as thick strokes through their joints.
  void line(std::initializer_list<Point> pts, Color c, double w) {
    Path path;
    for (Point q : pts) path.empty() ? path.moveTo(q.x, q.y) : path.lineTo(q.x, q.y);
    path.transform(m_);
    g_.stroke(std::move(path), {c, w * scale()});
  }
  void round(double x, double y, double w, double h, double r, Color c, Color line, double lw) {
    g_.fillStroke(Path().roundRect(x, y, w, h, r).transform(m_), c, {line, lw * scale()});
  }
  void roundFill(double x, double y, double w, double h, double r, Color c) {
    g_.fill(Path().roundRect(x, y, w, h, r).transform(m_), c);
  }
  // A closed shape from a cubic outline: start point, then triples of points.
  void curve(std::initializer_list<Point> pts, Color c) {
    // The list must hold at least the start point. Each full group of three is two control points
    // and an end point; a leftover one or two points at the end are dropped. Four points therefore
    // make one arch closed by a straight edge, and the arch does not touch its control points:
    // with both at the same height it gets three quarters of the way there.
    Path path;
    auto it = pts.begin();
    path.moveTo(it->x, it->y);
    ++it;
    while (it != pts.end()) {
      Point a = *it++;
      if (it == pts.end()) break;
      Point b = *it++;
      if (it == pts.end()) break;
      Point e = *it++;
      path.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
    }
    path.close().transform(m_);
    g_.fill(std::move(path), c);
  }

 private:
  ShapeGeometry& g_;
  Matrix m_;
};

const Color kInk = Color::hex(0x2b2233);
const Color kWhite = Color::hex(0xffffff);
const Color kCupRed = Color::hex(0xd7263d);

// --- One figure ---------------------------------------------------------------------
// Figure space: soles on y = 0, up is negative, x to the figure's right as
// the viewer sees it in the front view. The pen maps it to clip space.
class Figure {
 public:
  // Look and pose are copied, so the figure does not depend on the caller's objects staying alive.
  Figure(const Look& look, const Pose& pose) : L(look), P(pose) {}

  void draw(Pen& pen) {
    // Profile and front/back are two separate drawings sharing head(), reach() and drawCup(), so a
    // change to a garment usually has to be made in both.
    const bool side = P.view == View::Left || P.view == View::Right;
    if (side)
      drawSide(pen);
    else
      drawFrontBack(pen);
  }

 private:
  // Key heights (figure units).
  static constexpr double kHip = -30, kShoulder = -58, kHeadY = -71, kHeadR = 12.5;

  // Hides the face, collar, tie and similar front details, and swaps which cap brim can be seen.
  bool back() const {
    return P.view == View::Back || P.view == View::BackLeft || P.view == View::BackRight;
  }
  // The back views carry the opposite sign to their front counterparts, since the back of the head
  // shifts away from where the face points. head() receives this times 5, so 0.45 moves the
  // features 2.25 units. Straight and side views give 0.
  double turn() const {  // -1 .. 1: how far the face is turned to screen right
    switch (P.view) {
      case View::FrontLeft:
        return -0.45;
      case View::FrontRight:
        return 0.45;
      case View::BackLeft:
        return 0.45;
      case View::BackRight:
        return -0.45;
      default:
        return 0;
    }
  }
  // Colour of the upper arm; garments without sleeves return skin. A Tee returns its own colour
  // here and gets its bare forearm in armFront.
  Color sleeve() const {
    if (L.topStyle == Top::Tank || L.topStyle == Top::Swimsuit || L.topStyle == Top::Dress)
      return L.skin;
    if (L.topStyle == Top::Burger) return Color::hex(0x7b4a2a);
    return L.top;
  }
  // When true the legs are painted in skin colour, because the hem drawn over them leaves the
  // lower legs showing.
  bool skirt() const { return L.topStyle == Top::Dress || (L.female && L.shorts); }

  void legs(Pen& pen, double liftL, double liftR, double spread) {
    // Widths follow build while lengths do not, so a broad figure gets thicker legs set further
    // apart but stands no taller.
    double w = 8.5 * L.build;
    double hx = 5.5 * L.build;
    Color leg = skirt() || L.topStyle == Top::Swimsuit ? L.skin : L.bottom;
    for (int s : {-1, 1}) {
      double lift = s < 0 ? liftL : liftR;
      double fx = s * (hx + spread);
      // The knee rises by 0.6 of the foot's lift, which reads as a bent leg. With a lift of 5 the
      // knee goes from -15 to -18 and the ankle from -4 to -9.
      double knee = kHip / 2 - lift * 0.6;
      // Men's shorts split the leg in two strokes: cloth down to the knee, then a thinner bare
      // shin starting 3 units lower. Women with shorts take the other branch and get the skirt in
      // torso().
      if (L.shorts && !L.female) {
        pen.line({{s * hx, kHip + P.bob}, {s * hx * 1.05, knee + P.bob * 0.5}}, L.bottom, w + 1);
        pen.line({{s * hx * 1.05, knee + 3 + P.bob * 0.5}, {fx, -4 - lift}}, L.skin, w - 1.5);
      } else {
        // The bob moves the hip fully, the knee by half and the foot not at all, so the feet stay
        // planted while the body goes up and down.
        pen.line({{s * hx, kHip + P.bob}, {s * hx * 1.05, knee + P.bob * 0.5}, {fx, -4 - lift}},
                 leg, w);
      }
      // In the diagonal front views the shoe moves 1.5 * 0.45 * 2 = 1.35 units towards the side
      // the figure faces. From behind there is no shift.
      double toe = back() ? 0 : 1.5;
      pen.ellipse(fx + toe * turn() * 2, -2.5 - lift, 6 * L.build, 4, L.shoes);
    }
  }

  void torso(Pen& pen) {
    double b = L.build;
    // With no bob the trunk runs from -58 to -26, ending 4 below the hip line so that it covers
    // the tops of the legs, which are already drawn.
    double top = kShoulder + P.bob, bottom = kHip + 4 + P.bob;
    double hw = 12 * b, ww = L.female ? 10 * b : 11.5 * b;
    Color outline = shade(L.top, 0.6);
    switch (L.topStyle) {
      case Top::Burger: {
        // The costume: a burger from knees to chin.
        double y0 = top - 10, y1 = kHip + 14 + P.bob;
        // The top bun's arch starts at y0 + 12 with controls at y0 - 4, so it peaks at y0 + 12 -
        // 0.75 * 16 = y0, which is -68 at rest. The head is painted later and so shows in front of
        // the bun.
        pen.curve({{-17 * b, y0 + 12}, {-17 * b, y0 - 4}, {17 * b, y0 - 4}, {17 * b, y0 + 12}},
                  L.top);
        pen.ellipse(0, y0 + 13, 18 * b, 4, Color::hex(0x5bb33a));
        pen.roundFill(-17 * b, y0 + 15, 34 * b, 10, 4, L.accent);
        pen.roundFill(-16.5 * b, y0 + 24, 33 * b, 4, 2, Color::hex(0xf2c12e));
        // Lower bun, the same arch upside down: from y0 + 28 = -40 it sinks three quarters of the
        // way to -12, down to -19.
        pen.curve({{-17 * b, y0 + 28}, {-17 * b, y1 + 4}, {17 * b, y1 + 4}, {17 * b, y0 + 28}},
                  shade(L.top, 0.92));
        if (!back())
          for (double sx : {-8.0, -2.0, 5.0, 10.0})
            pen.ellipse(sx * b, y0 + 2 + (sx > 0 ? 1 : 0), 1.3, 0.8, Color::hex(0xfff1c9));
        // Leaves before the shared details, so stripe, tie and necklace flags have no effect on
        // this costume.
        return;
      }
      case Top::Dress: {
        // The hem flares to 5 beyond the shoulders' half width and ends at -14, over the legs
        // drawn before it.
        pen.polyOutlined({{-hw + 2, top},
                          {hw - 2, top},
                          {ww, bottom - 8},
                          {hw + 5, kHip + 16 + P.bob},
                          {-hw - 5, kHip + 16 + P.bob},
                          {-ww, bottom - 8}},
                         L.top, outline, 1.2);
        pen.line({{-ww + 1, kHip - 2 + P.bob}, {ww - 1, kHip - 2 + P.bob}}, L.accent, 2.2);
        break;
      }
      case Top::Coat: {
        pen.polyOutlined(
            {{-hw, top}, {hw, top}, {hw + 3, kHip + 14 + P.bob}, {-hw - 3, kHip + 14 + P.bob}},
            L.top, outline, 1.2);
        if (!back()) pen.line({{0, top + 2}, {0, kHip + 13 + P.bob}}, L.accent, 1.6);
        break;
      }
      case Top::Swimsuit: {
        // The body is first filled with skin, then the cloth goes on top. The return below skips
        // the shared details, as it does for the burger.
        pen.roundFill(-hw + 1, top, 2 * hw - 2, bottom - top, 6, L.skin);
        if (L.female) {
          pen.roundFill(-ww, top + 6, 2 * ww, 8, 3, L.top);
          pen.roundFill(-ww, bottom - 9, 2 * ww, 9, 3, L.top);
        } else {
          pen.roundFill(-ww - 1, bottom - 9, 2 * ww + 2, 12, 3, L.top);
        }
        return;
      }
      default: {
        pen.round(-hw, top, 2 * hw, bottom - top, 6, L.top, outline, 1.2);
        if (L.female && L.topStyle == Top::Tank)
          pen.roundFill(-hw + 3, top - 1, 2 * hw - 6, 4, 2, L.top);
        break;
      }
    }
    // Details over the shirt.
    if (L.topStyle == Top::Hoodie) {
      if (back())
        pen.roundFill(-8 * b, top - 1, 16 * b, 10, 5, shade(L.top, 0.85));
      else {
        // Pocket and drawstrings for the front; the branch above puts the hood on the back
        // instead.
        pen.roundFill(-6 * b, bottom - 12, 12 * b, 7, 3, shade(L.top, 0.85));
        pen.line({{-3, top + 1}, {-3, top + 8}}, kWhite, 1.2);
        pen.line({{3, top + 1}, {3, top + 8}}, kWhite, 1.2);
      }
    }
    if (L.topStyle == Top::Shirt && !back()) {
      pen.line({{0, top + 1}, {0, bottom - 2}}, shade(L.top, 0.7), 1.2);
      pen.poly({{-5, top}, {0, top + 6}, {5, top}}, L.accent);
    }
    if (L.topStyle == Top::Chef && !back())
      for (double yy : {top + 8, top + 16})
        for (double xx : {-4.0, 4.0}) pen.ellipse(xx, yy, 1.4, 1.4, shade(L.top, 0.7));
    // Not tied to back(), so the band runs round the whole body. The tie and necklace are painted
    // after it and lie on top.
    if (L.extras & kStripe) pen.roundFill(-hw, top + 11, 2 * hw, 5, 1, L.accent);
    if ((L.extras & kTie) && !back())
      pen.poly({{-2, top + 1}, {2, top + 1}, {3, top + 18}, {0, top + 22}, {-3, top + 18}},
               L.accent);
    if ((L.extras & kNecklace) && !back())
      pen.line({{-5, top + 1}, {0, top + 6}, {5, top + 1}}, Color::hex(0xf5c542), 1.4);
    // Trousers' waistband under the shirt for skirts of the shorts kind.
    if (L.female && L.shorts && L.topStyle != Top::Dress)
      pen.polyOutlined({{-ww, kHip - 2 + P.bob},
                        {ww, kHip - 2 + P.bob},
                        {ww + 4, kHip + 12 + P.bob},
                        {-ww - 4, kHip + 12 + P.bob}},
                       L.bottom, shade(L.bottom, 0.7), 1);
  }

  // One arm in the front or back view. `s` is -1 for the figure's left on screen.
  void armFront(Pen& pen, int s, double angle, double elbow, bool behind) {
    // Angles are measured from hanging straight down, so sine moves outward by s and cosine
    // downward. With build 1, angle 0.15 and elbow 0.1, the right shoulder at (11, -53) gives an
    // elbow near (12.9, -40.1) and a hand near (16.2, -27.5). Angles beyond a quarter turn raise
    // the arm.
    double b = L.build;
    Point sh{s * (11 * b), kShoulder + 5 + P.bob};
    double a1 = angle, a2 = angle + elbow;
    Point el{sh.x + s * std::sin(a1) * 13, sh.y + std::cos(a1) * 13};
    Point hand{el.x + s * std::sin(a2) * 13, el.y + std::cos(a2) * 13};
    // A reach target replaces the elbow and hand just computed from the angles, for the right arm
    // alone.
    if (s > 0 && P.reachR) reach(sh, {P.handR.x, P.handR.y + P.bob}, 1, el, hand);
    Color c = behind ? shade(sleeve(), 0.85) : sleeve();
    // Arm thickness stops growing at build 1.3: a build of 1.55 gets 9.1 units rather than 10.85.
    pen.line({sh, el}, c, 7 * std::min(b, 1.3));
    pen.line({el, hand},
             L.topStyle == Top::Tee || L.topStyle == Top::Tank || L.topStyle == Top::Swimsuit ||
                     L.topStyle == Top::Dress
                 ? L.skin
                 : c,
             6.2 * std::min(b, 1.3));
    pen.ellipse(hand.x, hand.y, 3.8, 3.8, L.skin);
    // Kept for the cup, which is painted later over the head: index 0 is the screen-left hand, 1
    // the screen-right one.
    hand_[s > 0] = hand;
  }

  // Two 13 px segments from the shoulder to a target; the elbow bends to the
  // `side` (+1: screen right of the shoulder-hand line).
  static void reach(Point sh, Point target, int side, Point& el, Point& hand) {
    // The two segments and the shoulder-hand line form an isosceles triangle, so the elbow lies
    // over the middle of that line at the height Pythagoras gives. el and hand are outputs and are
    // overwritten.
    double dx = target.x - sh.x, dy = target.y - sh.y;
    double d = std::hypot(dx, dy);
    // Both segments together measure 26; stopping at 25.5 keeps a slight bend, with the elbow
    // about 2.5 units off the line. A farther target leaves the hand on the way to it.
    double reachLen = std::min(d, 25.5);
    // Avoids dividing by zero when the target lies on the shoulder. reachLen was taken before
    // this, so it keeps the true distance.
    if (d < 1e-6) d = 1e-6;
    double ux = dx / d, uy = dy / d;
    hand = {sh.x + ux * reachLen, sh.y + uy * reachLen};
    double h = std::sqrt(std::max(0.0, 13.0 * 13.0 - reachLen * reachLen / 4));
    el = {sh.x + ux * reachLen / 2 - uy * h * side, sh.y + uy * reachLen / 2 + ux * h * side};
  }

  void head(Pen& pen, double tx, bool profile, int facing) {
    // The layers must stay in this order: neck, hair behind, skull, face, hair on top, headwear.
    // tx shifts the features sideways for a turned head, and facing is the sign of the direction
    // looked at in profile.
    double hy = kHeadY + P.bob;
    pen.line({{0, kShoulder + P.bob}, {0, hy + 6}}, shade(L.skin, 0.9), 6);
    Color hc = L.hair, hd = shade(L.hair, 0.75);
    double r = kHeadR;
    // Hair mass behind the head.
    switch (L.hairStyle) {
      case Hair::Long:
        // Reaches down to hy + 22, which is -49 at rest and so below the shoulders. It still shows
        // there because the torso is painted before the head.
        pen.roundFill(-r - 1.5, hy - r + 2, 2 * r + 3, r + 20, 8, hd);
        break;
      case Hair::Big:
        pen.ellipse(0, hy - 1, r + 7, r + 6, hd);
        break;
      case Hair::Shaggy:
        pen.roundFill(-r - 2, hy - r, 2 * r + 4, r + 12, 7, hd);
        break;
      case Hair::Bob:
        pen.roundFill(-r - 2, hy - r, 2 * r + 4, r + 9, 6, hd);
        break;
      case Hair::AfroPuffs:
        pen.ellipse(-r - 1, hy - r + 2, 7, 7, hc);
        pen.ellipse(r + 1, hy - r + 2, 7, 7, hc);
        break;
      default:
        break;
    }
    if (L.hairStyle == Hair::Ponytail) {
      double px = profile ? -facing * (r + 2) : (back() ? 0 : 0);
      // From the front the head would hide the tail, so it is added just in profile, behind the
      // skull, and from the back.
      if (profile || back()) pen.roundFill(px - 4, hy - 4, 8, 20, 4, hd);
    }
    // Covers the middle of the hair mass painted above, leaving a rim of hair around the head.
    pen.ellipse(0, hy, r, r, L.skin);
    // The nose, which sticks out beyond the skull's edge on the side faced.
    if (profile) pen.ellipse(facing * (r - 1), hy + 2, 2.5, 2.2, shade(L.skin, 0.95));
    if (!back()) face(pen, hy, tx, profile, facing);
    // Hair on top.
    auto cap = [&](double down) {
      // down sets where the hair ends at the sides, measured from the centre of the head: negative
      // values stop above the eyes and leave the face clear, while 6, used from behind, comes down
      // further.
      pen.curve(
          {{-r - 0.5, hy + down}, {-r - 1, hy - r - 3}, {r + 1, hy - r - 3}, {r + 0.5, hy + down}},
          hc);
    };
    switch (L.hairStyle) {
      case Hair::Bald:
        pen.ellipse(-3 + tx, hy - 7, 3, 2, shade(L.skin, 1.15));
        break;
      // Five tufts over a cap, 5 units apart. Tips rise to hy - r - 7 in the middle and 2 less at
      // the outer ones, and lean half as far as the face is turned.
      case Hair::Spiky:
        cap(-3);
        for (int i = -2; i <= 2; ++i)
          pen.poly({{i * 5.0 - 4, hy - r + 3},
                    {i * 5.0 + tx * 0.5, hy - r - 7 + std::abs(i)},
                    {i * 5.0 + 4, hy - r + 3}},
                   hc);
        break;
      case Hair::Curly:
      case Hair::Big:
        // Overlapping blobs follow the curve of the skull: the outer two sit 4 units lower than
        // the middle one. Big shares this with Curly and differs by the mass behind the head.
        for (int i = -2; i <= 2; ++i)
          pen.ellipse(i * 5.0, hy - r + 2 + std::abs(i) * 2, 5.5, 5, hc);
        break;
      case Hair::Slick:
        cap(-2);
        pen.curve({{-r, hy - 4}, {-r, hy - r - 6}, {r + 4, hy - r - 6}, {r + 3, hy - 6}},
                  shade(hc, 1.1));
        break;
      case Hair::Bun:
        cap(-2);
        pen.ellipse(0, hy - r - 3, 6, 5, hc);
        break;
      default:
        cap(back() ? 6 : -2);
        break;
    }
    // Covers the bare back of the skull, where no face is drawn. Spiky is left out together with
    // Bald, so the nape stays visible there.
    if (back() && L.hairStyle != Hair::Bald && L.hairStyle != Hair::Spiky)
      pen.roundFill(-r, hy - 3, 2 * r, r + 1, 5, hc);
    if (!back() && !profile &&
        (L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob || L.hairStyle == Hair::Shaggy)) {
      // Two locks in front of the skull frame the face, since the mass behind the head shows just
      // at its rim.
      pen.roundFill(-r - 1.5, hy - 6, 5, 16, 2.5, hc);
      pen.roundFill(r - 3.5, hy - 6, 5, 16, 2.5, hc);
    }
    if (profile &&
        (L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob || L.hairStyle == Hair::Shaggy))
      pen.roundFill(-facing * r - 4, hy - 6, 9, L.hairStyle == Hair::Long ? 22 : 14, 4, hc);
    // Headwear.
    if (L.extras & (kCap | kCapBack)) {
      // Painted after the hair so that it covers it; the same dome serves caps worn either way.
      pen.curve({{-r - 0.5, hy - 3}, {-r, hy - r - 4}, {r, hy - r - 4}, {r + 0.5, hy - 3}},
                L.accent);
      // kCap wins if both cap flags are set.
      bool forward = (L.extras & kCap) != 0;
      if (profile) {
        // The brim starts 3 units inside the skull's edge and is 11 long, spanning 9.5 to 20.5 in
        // front, or the mirror of that behind for a cap worn backwards.
        double d = forward ? facing : -facing;
        pen.roundFill(d > 0 ? r - 3 : -r - 8, hy - 5, 11, 3.5, 1.5, shade(L.accent, 0.8));
      } else if (forward != back()) {
        // Seen when the brim points at the viewer: a forward cap from the front or a backwards cap
        // from behind. In the other two cases the head hides it.
        pen.roundFill(-9 + tx, hy - 5, 18, 4, 2, shade(L.accent, 0.8));
      }
    }
    if (L.extras & kBeanie) {
      pen.curve({{-r - 1, hy - 2}, {-r - 1, hy - r - 7}, {r + 1, hy - r - 7}, {r + 1, hy - 2}},
                L.accent);
      pen.roundFill(-r - 1, hy - 5, 2 * r + 2, 5, 2, shade(L.accent, 0.8));
    }
    if (L.extras & kChefHat) {
      pen.roundFill(-9, hy - r - 6, 18, 9, 2, kWhite);
      for (int i = -1; i <= 1; ++i) pen.ellipse(i * 6.0, hy - r - 9, 6, 5.5, kWhite);
    }
    if (L.extras & kHeadband) pen.roundFill(-r, hy - 7, 2 * r, 3.5, 1.5, L.accent);
    if (L.extras & kFlower) {
      double fx = profile ? -facing * 6 : -8;
      // Five petals on a circle of radius 3, 1.256 radians apart, which is a fifth of a full turn.
      for (int i = 0; i < 5; ++i)
        pen.ellipse(fx + 3 * std::cos(i * 1.256), hy - 8 + 3 * std::sin(i * 1.256), 2.2, 2.2,
                    Color::hex(0xff8fc7));
      pen.ellipse(fx, hy - 8, 1.5, 1.5, Color::hex(0xffe066));
    }
    if (L.extras & kHeadset) {
      pen.line({{-r - 1, hy}, {-r + 1, hy - r}, {r - 1, hy - r}, {r + 1, hy}}, kInk, 2);
      // In profile the one visible ear cup sits near the centre of the head; otherwise there is
      // one on each side.
      pen.ellipse(profile ? -facing * 2.0 : -r - 1.0, hy + 1, 3, 4, kInk);
      if (!profile) pen.ellipse(r + 1, hy + 1, 3, 4, kInk);
    }
  }

  void face(Pen& pen, double hy, double tx, bool profile, int facing) {
    // Distance of an eye from the face's centre. Facing forward there are two eyes about tx, so
    // with tx = 2.25 they sit at -2.25 and 6.75; in profile there is one, 6 units towards the side
    // faced.
    double ex = profile ? facing * 6.0 : 4.5;
    auto eye = [&](double x) {
      if (P.face == Face::Dizzy) {
        pen.line({{x - 2, hy - 3}, {x + 2, hy + 1}}, kInk, 1.3);
        pen.line({{x + 2, hy - 3}, {x - 2, hy + 1}}, kInk, 1.3);
      } else if (P.face == Face::Sip) {
        pen.line({{x - 2, hy - 1}, {x + 2, hy - 1}}, kInk, 1.4);
      } else {
        pen.ellipse(x, hy - 1, 1.7, 2.3, kInk);
      }
    };
    if (profile) {
      eye(ex);
    } else {
      eye(tx - ex);
      eye(tx + ex);
    }
    // The mouth, beard, goatee and moustache all hang on this centre, so they move together when
    // the head turns.
    double mx = profile ? facing * 6.5 : tx;
    switch (P.face) {
      case Face::Shout:
      case Face::Dizzy:
        pen.ellipse(mx, hy + 6, 2.6, 3, Color::hex(0x7a1f2b));
        break;
      case Face::Smile:
        pen.line({{mx - 3.5, hy + 5}, {mx, hy + 7.5}, {mx + 3.5, hy + 5}}, kInk, 1.3);
        break;
      // Normal and Sip share the flat mouth; Sip differs by its closed eyes.
      default:
        pen.line({{mx - 2.5, hy + 6}, {mx + 2.5, hy + 6}}, kInk, 1.3);
        break;
    }
    if (L.extras & (kGlasses | kShades)) {
      // Shades win over clear glasses when both flags are set. The lenses are painted after the
      // eyes, so dark ones hide them and the quarter-opaque white ones let them through.
      Color g = (L.extras & kShades) ? kInk : Color::hex(0xffffff, 0.25);
      if (profile) {
        pen.ellipseOutlined(ex, hy - 1, 3.6, 3, g, kInk, 1.1);
      } else {
        pen.ellipseOutlined(tx - ex, hy - 1, 3.8, 3.2, g, kInk, 1.1);
        pen.ellipseOutlined(tx + ex, hy - 1, 3.8, 3.2, g, kInk, 1.1);
        pen.line({{tx - 0.8, hy - 1}, {tx + 0.8, hy - 1}}, kInk, 1.1);
      }
    }
    // The arch goes from hy + 1 towards hy + 15 and so bottoms out at hy + 11.5, just inside the
    // chin at hy + 12.5.
    if (L.extras & kBeard)
      pen.curve({{mx - 9, hy + 1}, {mx - 9, hy + 15}, {mx + 9, hy + 15}, {mx + 9, hy + 1}}, L.hair);
    if (L.extras & kGoatee) pen.ellipse(mx, hy + 10, 3, 3.5, L.hair);
    // A beard brings its moustache along, so kBeard needs no kMoustache beside it.
    if (L.extras & (kMoustache | kBeard))
      pen.roundFill(mx - 5, hy + 3, 10, 3, 1.5, shade(L.hair, 0.9));
    if (L.female && !profile) {
      pen.ellipse(tx - 7.5, hy + 3.5, 2.2, 1.4, Color::hex(0xff7a8a, 0.5));
      pen.ellipse(tx + 7.5, hy + 3.5, 2.2, 1.4, Color::hex(0xff7a8a, 0.5));
    }
  }

  void drawCup(Pen& pen, Point hand) {
    // Placed relative to the hand, from 8 above to 3 below, and painted after it, so the cup
    // covers the palm.
    pen.poly({{hand.x - 4, hand.y - 8},
              {hand.x + 4, hand.y - 8},
              {hand.x + 3, hand.y + 3},
              {hand.x - 3, hand.y + 3}},
             kCupRed);
    pen.line({{hand.x - 4, hand.y - 7.5}, {hand.x + 4, hand.y - 7.5}}, kWhite, 1.5);
  }

  void drawFrontBack(Pen& pen) {
    // Legs come first so that the torso's lower edge or hem covers their tops. Arms follow the
    // torso, and the head is painted over raised arms.
    legs(pen, P.footL, P.footR, P.spread);
    bool b = back();
    // In the back view the arms are drawn over the torso's sides like in front.
    torso(pen);
    armFront(pen, -1, P.armL, P.elbowL, false);
    armFront(pen, 1, P.armR, P.elbowR, false);
    if (P.fist > 0 && !b) {
      // The fist grows from radius 4 towards 10 to suggest it coming at the viewer; at 0.55 it is
      // 7.3. It is an extra shape in front of the chest, not the end of the right arm.
      double r = 4 + 6 * P.fist;
      pen.ellipse(5, kShoulder + 12 + P.bob, r, r, L.skin);
      pen.line({{5 - r * 0.5, kShoulder + 12 + P.bob}, {5 + r * 0.5, kShoulder + 12 + P.bob}},
               shade(L.skin, 0.7), 1);
    }
    head(pen, turn() * 5, false, 1);
    // Needs the hand position that armFront stored for side 1, so it must stay after the arms;
    // coming after the head lets the cup cover the mouth.
    if (P.cup) drawCup(pen, hand_[1]);
  }

  // Profile, facing right; the pen mirrors it for the left.
  void drawSide(Pen& pen) {
    // Far limbs are painted before the body and in a darker shade, near ones after them, which
    // gives depth without any perspective.
    double b = L.build;
    Color leg = skirt() || L.topStyle == Top::Swimsuit ? L.skin : L.bottom;
    auto sideLeg = [&](double swing, bool far) {
      Color c = far ? shade(leg, 0.8) : leg;
      Point hip{0, kHip + P.bob};
      Point knee{std::sin(swing) * 15, kHip / 2 + std::cos(swing) * 1.5 + P.bob * 0.5};
      // A leg swinging back also lifts its foot. At -0.45 the foot is about 9.7 behind and 2.7 up;
      // at +0.45 it is about 11.7 ahead and stays on the ground.
      Point foot{std::sin(swing) * 27 + (swing < 0 ? 2 : 0), -4 - std::max(0.0, -swing) * 6};
      pen.line({hip, knee, foot}, c, 8.5 * b);
      pen.ellipse(foot.x + 3, -2.5 - std::max(0.0, -swing) * 6, 6.5, 4,
                  far ? shade(L.shoes, 0.8) : L.shoes);
    };
    auto sideArm = [&](double angle, double elbow, bool far) {
      Point sh{-1, kShoulder + 5 + P.bob};
      Point el{sh.x + std::sin(angle) * 13, sh.y + std::cos(angle) * 13};
      Point hand{el.x + std::sin(angle + elbow) * 13, el.y + std::cos(angle + elbow) * 13};
      // Only the near arm follows a reach target; the far one keeps its angles.
      if (!far && P.reachR) reach(sh, {P.handR.x, P.handR.y + P.bob}, -1, el, hand);
      Color c = far ? shade(sleeve(), 0.8) : sleeve();
      pen.line({sh, el}, c, 7 * std::min(b, 1.3));
      pen.line({el, hand}, c, 6.2 * std::min(b, 1.3));
      pen.ellipse(hand.x, hand.y, 3.8, 3.8, far ? shade(L.skin, 0.85) : L.skin);
      return hand;
    };
    sideArm(P.armL, P.elbowL, true);
    // One swing value drives both legs in opposite directions, so they part and close together.
    sideLeg(-P.footL, true);
    sideLeg(P.footL, false);
    // Torso in profile.
    double top = kShoulder + P.bob, bottom = kHip + 4 + P.bob;
    if (L.topStyle == Top::Burger) {
      // Uses the front drawing as it stands, so the costume looks equally wide from the side.
      torso(pen);
    } else if (L.topStyle == Top::Dress) {
      pen.poly(
          {{-8 * b, top}, {8 * b, top}, {10 * b, kHip + 15 + P.bob}, {-11 * b, kHip + 15 + P.bob}},
          L.top);
    } else if (L.topStyle == Top::Coat) {
      pen.poly(
          {{-8 * b, top}, {8 * b, top}, {10 * b, kHip + 14 + P.bob}, {-10 * b, kHip + 14 + P.bob}},
          L.top);
    } else if (L.topStyle == Top::Swimsuit) {
      pen.roundFill(-8 * b, top, 16 * b, bottom - top, 6, L.skin);
      pen.roundFill(-8.5 * b, bottom - 9, 17 * b, 10, 3, L.top);
      if (L.female) pen.roundFill(-6 * b, top + 6, 13 * b, 8, 3, L.top);
    } else {
      pen.round(-8 * b, top, 16 * b, bottom - top, 6, L.top, shade(L.top, 0.6), 1.2);
      // The profile has its own stripe, hood and skirt, sized to the narrower body; changes to
      // those in torso() do not reach here.
      if (L.extras & kStripe) pen.roundFill(-8 * b, top + 11, 16 * b, 5, 1, L.accent);
      if (L.topStyle == Top::Hoodie) pen.roundFill(-10 * b, top - 1, 9, 10, 4, shade(L.top, 0.85));
      if (L.female && L.shorts)
        pen.poly({{-8 * b, kHip - 2 + P.bob},
                  {8 * b, kHip - 2 + P.bob},
                  {11 * b, kHip + 12 + P.bob},
                  {-11 * b, kHip + 12 + P.bob}},
                 L.bottom);
    }
    head(pen, 0, true, 1);
    // Painted after the head so that a hand lifted to the mouth passes in front of the face. Its
    // position is returned for the cup, while hand_ is left alone in profile.
    Point hand = sideArm(P.armR, P.elbowR, false);
    if (P.cup) drawCup(pen, hand);
  }

  Look L;
  Pose P;
  // Filled by armFront during a front or back drawing and meaningful just after that.
  std::array<Point, 2> hand_{};
};

// Draws a figure standing with its soles on `ground` (clip space), scaled by
// its look, mirrored for the left-facing views.
void drawFigure(ShapeGeometry& g, const Look& look, Pose pose, double ground, double x = 0) {
  // The pose is this function's own copy, so changing its view does not affect the caller.
  bool mirror = pose.view == View::Left;
  if (pose.view == View::Left) pose.view = View::Right;
  // The rightmost matrix acts first on a point. Height scales both axes about the soles, so
  // figures of different heights stand on the same ground line, while the pose's offset is added
  // outside that scale.
  Matrix m =
      Matrix::translate(x + pose.dx, ground + pose.dy) * Matrix::scale(look.height, look.height);
  if (pose.rot != 0) {
    // Moves the hips to the origin, turns, and moves back. The 30 must match Figure's kHip, or a
    // tumbling figure would turn about some other point.
    m = m * Matrix::translate(0, -30) * Matrix::rotateDegrees(pose.rot * 180 / kPi) *
        Matrix::translate(0, 30);
  }
  if (pose.lean != 0) m = m * Matrix::rotateDegrees(pose.lean * 180 / kPi);
  // Innermost, so the drawing is flipped before lean and rotation are applied. Both therefore keep
  // their direction on screen, and a left view is not tilted the opposite way by the mirror.
  if (mirror) m = m * Matrix::scale(-1, 1);
  Pen pen(g, m);
  Figure(look, pose).draw(pen);
}

// --- Poses ---------------------------------------------------------------------------

Pose standing(View v) {
  return Pose{.view = v};
}

// Eight steps make one full cycle and k = 8 would equal k = 0, so the loop closes without a jump.
Pose walking(View v, int k) {
  double t = 2 * kPi * k / 8;
  Pose p{.view = v};
  // The absolute value makes the body rise twice per cycle, once for each leg: highest at -1 when
  // the legs pass (k = 0 and 4), lowest at 0.5 at full stride (k = 2 and 6).
  p.bob = -1.5 * std::abs(std::cos(t)) + 0.5;
  if (v == View::Left || v == View::Right) {
    p.footL = 0.45 * std::sin(t);
    // The near arm swings against the near leg and the far arm with it, as in a natural walk.
    p.armR = -0.55 * std::sin(t);
    p.armL = 0.55 * std::sin(t);
    p.elbowR = p.elbowL = 0.35;
  } else {
    // Clipping at zero keeps one foot down while the other lifts: at k = 2 footL is 5 and footR 0,
    // and at k = 6 it is the reverse.
    p.footL = std::max(0.0, std::sin(t)) * 5;
    p.footR = std::max(0.0, -std::sin(t)) * 5;
    p.armL = 0.12 + 0.18 * std::sin(t);
    p.armR = 0.12 - 0.18 * std::sin(t);
    p.dx = (v == View::FrontLeft || v == View::BackLeft)     ? -0.6 * std::sin(t)
           : (v == View::FrontRight || v == View::BackRight) ? 0.6 * std::sin(t)
                                                             : 0;
  }
  return p;
}

// Punch: wind up, strike, hold, recover over eight frames.
constexpr double kPunch[8] = {0.15, -0.2, 0.55, 1.0, 1.0, 0.75, 0.4, 0.1};

// k must be 0 to 7, since it indexes kPunch directly. The negative entry at k = 1 is the pull back
// before the blow; where it would make no sense, for the elbow or the fist, it is clamped to 0.
Pose punching(View v, int k) {
  double e = kPunch[k];
  Pose p{.view = v};
  p.face = e > 0.5 ? Face::Shout : Face::Normal;
  p.spread = 3;
  if (v == View::Left || v == View::Right) {
    // At full strength the arm is raised to 1.7 with no elbow bend, a straight arm slightly above
    // level. During the pull back the elbow holds its full 1.4.
    p.armR = 1.2 + 0.5 * e;
    p.elbowR = 1.4 * (1 - std::max(0.0, e));
    p.armL = 0.9;
    p.elbowL = 1.6;
    p.lean = 0.12 * e;
    p.footL = 0.25;
  } else if (v == View::Front) {
    // Seen head on, the blow is shown by the growing fist while the arm itself drops towards the
    // body.
    p.fist = std::max(0.0, e);
    p.armR = 0.5 - 0.4 * std::max(0.0, e);
    p.elbowR = 1.8 * (1 - std::max(0.0, e));
    p.armL = 0.5;
    p.elbowL = 1.9;
    p.bob = 1.5 * std::max(0.0, e);
  } else {
    // Taken by the views not named above; playerFrame uses it for Back.
    p.armR = 1.6 + 0.9 * std::max(0.0, e);
    p.elbowR = 0.8 * (1 - std::max(0.0, e));
    p.armL = 0.6;
    p.elbowL = 1.7;
    p.lean = -0.08 * e;
  }
  return p;
}

// Knocked off the feet: arms and legs everywhere, the body turning over.
Pose flying(View v, int k, double spin) {
  // The different rates inside the sines keep the limbs from moving in step, yet the same k gives
  // the same pose, so cached frames are repeatable.
  Pose p{.view = v};
  p.face = Face::Dizzy;
  // The sign of spin picks the direction of the turn and its size the speed. With spin 1 the body
  // goes from 0.25 radians at k = 0 to 1.35 at k = 5, about 77 degrees.
  p.rot = spin * (0.25 + 0.22 * k);
  p.armL = 2.3 + 0.4 * std::sin(k * 1.7);
  p.armR = 2.1 + 0.4 * std::cos(k * 1.3);
  p.elbowL = p.elbowR = 0.5;
  if (v == View::Left || v == View::Right) {
    p.footL = 0.6 * std::sin(k * 1.9);
    // Side views replace both arm angles set above: one arm is thrown forward and one back.
    p.armL = 2.4;
    p.armR = -2.0 + 0.3 * std::sin(k * 1.5);
  } else {
    p.footL = 6 + 3 * std::sin(k * 1.9);
    p.footR = 3 + 3 * std::cos(k * 1.4);
    p.spread = 4;
  }
  return p;
}

// k must be 0 to 7. The table raises the cup, holds it for k = 3 and 4, and lowers it to where it
// began, so the sequence can repeat.
Pose drinking(View v, int k) {
  constexpr double lift[8] = {0, 0.35, 0.75, 1, 1, 0.7, 0.3, 0};
  double e = lift[k];
  Pose p{.view = v};
  p.cup = true;
  p.reachR = true;
  // The sipping face shows just in the two frames where the cup is at the mouth.
  p.face = e > 0.9 ? Face::Sip : Face::Normal;
  bool side = v == View::Left || v == View::Right;
  // From the rest at the hip up to the mouth.
  Point rest = side ? Point{6, -33} : Point{15, -36};
  // Follows the face, which head() shifts by 2.25 in the diagonal front views.
  double toward = v == View::FrontRight ? 2.0 : v == View::FrontLeft ? -2.0 : 0.0;
  Point mouth = side ? Point{10, -63} : Point{4 + toward, -62};
  // Straight line from rest to mouth. In the front view with e = 0.35 the hand aims at (11.15,
  // -45.1); reach() then finds the elbow.
  p.handR = {rest.x + (mouth.x - rest.x) * e, rest.y + (mouth.y - rest.y) * e};
  p.lean = -0.04 * e * (v == View::FrontLeft ? -1 : 1);
  return p;
}

Pose dancing(View v, int k) {
  // A cycle of nine steps, matching the nine-frame blocks in guestFrame; changing one without the
  // other would make the loop jump.
  double t = 2 * kPi * k / 9;
  Pose p{.view = v};
  p.face = Face::Smile;
  p.bob = 2 * std::abs(std::sin(t)) - 1;
  p.lean = 0.12 * std::sin(t);
  p.armL = 2.4 + 0.5 * std::sin(t);
  // The offset of 1 radian keeps this arm from being an exact counterpart of the other.
  p.armR = 2.4 - 0.5 * std::sin(t + 1);
  p.elbowL = 0.5 + 0.4 * std::cos(t);
  p.elbowR = 0.5 - 0.4 * std::cos(t);
  p.footL = std::max(0.0, std::sin(t)) * 5;
  p.footR = std::max(0.0, -std::sin(t)) * 5;
  p.spread = 2;
  p.dx = 1.5 * std::sin(t);
  return p;
}

Pose posing(View v) {
  // Hands on hips, weight on one leg.
  Pose p{.view = v};
  // The elbow's negative bend turns the forearm back in: 0.9 - 1.9 = -1.0. With build 1 the elbow
  // sticks out to about x = 21 and the hand returns to about (10, -38), at the waist.
  p.armL = p.armR = 0.9;
  p.elbowL = p.elbowR = -1.9;
  p.spread = 2;
  p.lean = v == View::FrontLeft || v == View::Left ? -0.04 : 0.04;
  return p;
}

// --- The looks ---------------------------------------------------------------------------

Color H(uint32_t rgb) {
  return Color::hex(rgb);
}

// tossFrame draws him into the guests' clips as well, so a change here also alters their toss
// frames.
const Look kRuro{H(0xe8b48a), H(0x3b2a20), H(0x3fa34d), H(0xf4f1e8), H(0x35507a), H(0xf2f2f2),
                 Hair::Spiky, Top::Tee,    false,       1.0,         1.0,         kStripe};
const Look kZevavavi{H(0xc98e68), H(0x1c1420), H(0x8e4fc7), H(0xff5a7e), H(0x2b2b3a),
                     H(0x8a2b4b), Hair::Long,  Top::Tank,   true,        0.9,
                     0.97,        kHeadband,   true};

// symbol becomes the clip's class name in the library.
struct GuestLook {
  const char* symbol;
  Look look;
};

const std::vector<GuestLook>& guestLooks() {
  // Built once and not changed afterwards. defineCharacters keeps pointers to the entries for
  // drawing frames later, so the list must stay static and must not grow once those are taken.
  static const std::vector<GuestLook> all = {
      // Party dude: backwards cap, orange tee, cargo shorts.
      {"NPCGeneric01MC",
       {H(0xf0c39b), H(0x6b4a2b), H(0xf08a24), H(0x2d6fb7), H(0x9b8a5c), H(0x5a4634), Hair::Short,
        Top::Tee, false, 1.05, 1.0, kCapBack, true}},
      // Plaid-ish shirt, blond, dark jeans.
      {"NPCGeneric02MC",
       {H(0xd9a47c), H(0xe3c25e), H(0x3d7fc1), H(0x1f4f80), H(0x2c2f3f), H(0x222222), Hair::Short,
        Top::Shirt, false, 1.0, 1.02, kNone}},
      // Party girl: pink dress, blonde ponytail.
      {"NPCGeneric03MC",
       {H(0xf3cba5), H(0xf0cf6a), H(0xf062a0), H(0xffffff), H(0xf062a0), H(0xd12f6f),
        Hair::Ponytail, Top::Dress, true, 0.88, 0.95, kNone}},
      // Party girl: teal tank, denim skirt, brown bob.
      {"NPCGeneric04MC",
       {H(0x8d5a3b), H(0x3a2418), H(0x1fb5a8), H(0xffd23f), H(0x4a6fa5), H(0xf4f4f4), Hair::Bob,
        Top::Tank, true, 0.88, 0.95, kNecklace, true}},
      // Zack, the streamer: grey hoodie, glasses, headset.
      {"NPCPuzzle01MC",
       {H(0xf1c9a8), H(0x5a3d2b), H(0x8a8f99), H(0xe94f37), H(0x3b3b4f), H(0x111111), Hair::Shaggy,
        Top::Hoodie, false, 0.95, 1.0, kGlasses | kHeadset}},
      // Phil, squinting without his lens: big blond curls, yellow shirt.
      {"NPCPuzzle02MC",
       {H(0xf5d0b5), H(0xe8b93c), H(0xf7d046), H(0x7a5c12), H(0x6a4f3a), H(0x3a2a1a), Hair::Curly,
        Top::Shirt, false, 1.05, 1.0, kNone}},
      // Janice, the dancer: neon top, purple leggings, afro puffs.
      {"NPCPuzzle03MC",
       {H(0x7a4a2e), H(0x1b1010), H(0x9ef01a), H(0xff3cac), H(0x7b2fbf), H(0xff3cac),
        Hair::AfroPuffs, Top::Tank, true, 0.86, 0.95, kNecklace}},
      // Edweird: pale, long black hair, a purple-trimmed black coat.
      {"NPCPuzzle04MC",
       {H(0xf2e6e0), H(0x120c18), H(0x1d1a26), H(0x8a3cc7), H(0x1d1a26), H(0x3a1f4a), Hair::Long,
        Top::Coat, false, 0.92, 1.05, kNone}},
      // Stacey, selfies: pink crop top, white skirt, shades.
      {"NPCPuzzle05MC",
       {H(0xf6d2b8), H(0xf7e07b), H(0xff8fb1), H(0xffffff), H(0xfafafa), H(0xff8fb1), Hair::Long,
        Top::Tank, true, 0.85, 0.95, kShades, true}},
      // Shaggy: tall and thin, goatee, green tee, brown trousers.
      {"NPCPuzzle06MC",
       {H(0xe9c09a), H(0x8a5a2b), H(0x6a9a3a), H(0xc9b26b), H(0x6b4a2f), H(0x3a2a1a), Hair::Shaggy,
        Top::Tee, false, 0.85, 1.12, kGoatee}},
      // Patrice, heartbroken: blue sweater, messy red bun.
      {"NPCPuzzle07MC",
       {H(0xf7d7c4), H(0xc2452d), H(0x3a6ea5), H(0xbcd4f0), H(0x3b3047), H(0x6b4a5a), Hair::Bun,
        Top::Hoodie, true, 0.9, 0.95, kNone}},
      // Jake, the gamer: red cap, black tee, headset.
      {"NPCPuzzle08MC",
       {H(0xc68f62), H(0x2a1a12), H(0x1c1c24), H(0xd7263d), H(0x4a5568), H(0xd7263d), Hair::Short,
        Top::Tee, false, 1.0, 1.0, kCap | kHeadset | kStripe}},
      // Lance, who loves his photo: slick hair, white jacket, shades.
      {"NPCPuzzle09MC",
       {H(0xe0b088), H(0x2e1e14), H(0xf4f4f0), H(0x2ec4b6), H(0x2b3a55), H(0x8a5a2b), Hair::Slick,
        Top::Coat, false, 1.0, 1.04, kShades}},
      // Nate, money man: bald, beard, blue shirt and tie.
      {"NPCPuzzle10MC",
       {H(0x8c5a3c), H(0x20140e), H(0x5b8fd9), H(0xf2b705), H(0x2f2f3a), H(0x111111), Hair::Bald,
        Top::Shirt, false, 1.15, 1.0, kBeard | kTie}},
      // Walter: grey, moustache, brown cardigan.
      {"NPCPuzzle11MC",
       {H(0xf0cdb0), H(0xb9b9c0), H(0x8a5a3b), H(0xe8d9b5), H(0x5a5f6b), H(0x3a2a1a), Hair::Short,
        Top::Coat, false, 1.1, 0.97, kMoustache | kGlasses}},
      // Theodore, the camera man: big, beard, beanie, red flannel.
      {"NPCPuzzle12MC",
       {H(0xe6b894), H(0x6e3b1e), H(0xc0392b), H(0x2c3e50), H(0x3d4a5c), H(0x4a3526), Hair::Short,
        Top::Shirt, false, 1.3, 1.06, kBeard | kBeanie}},
      // Gilbert, the cook: chef's whites and hat.
      {"NPCPuzzle13MC",
       {H(0xf2c6a0), H(0x3b2a20), H(0xf7f7f2), H(0xd7263d), H(0x2f2f35), H(0x111111), Hair::Short,
        Top::Chef, false, 1.12, 1.0, kChefHat | kMoustache}},
      // Cindy, high maintenance: red dress, big black hair, gold.
      {"NPCPuzzle14MC",
       {H(0xe8b996), H(0x111018), H(0xc8102e), H(0xf5c542), H(0xc8102e), H(0xf5c542), Hair::Big,
        Top::Dress, true, 0.88, 0.98, kNecklace}},
      // Burgerman: a burger from knees to chin.
      {"NPCPuzzle15MC",
       {H(0xf0c39b), H(0x4a2f1f), H(0xe0a050), H(0x7b3f1e), H(0xd9482b), H(0xd9482b), Hair::Short,
        Top::Burger, false, 1.2, 1.0, kNone}},
      // Hugo the Giant: huge, bald, beard, swim trunks.
      {"NPCPuzzle16MC",
       {H(0xd49a6a), H(0x2b1a10), H(0x2e86de), H(0xffffff), H(0x2e86de), H(0x2e86de), Hair::Bald,
        Top::Swimsuit, false, 1.55, 1.28, kBeard}},
      // Phoebe, Sha Sha and Lexy share one look: swimsuit, flower in the hair.
      {"NPCPuzzle17MC",
       {H(0xb97a56), H(0x241018), H(0x00b4d8), H(0xffffff), H(0x00b4d8), H(0xffb703), Hair::Long,
        Top::Swimsuit, true, 0.86, 0.95, kFlower}},
  };
  return all;
}

// --- Frame tables ------------------------------------------------------------------------

constexpr double kPlayerGround = 40;
// Height of the guests' soles in their clips, 9 above the player's line at 40.
constexpr double kGuestGround = 31;

using FrameArt = std::function<void(ShapeGeometry&, int frame)>;

// The tests run in ascending order, and each range relies on earlier frames having returned
// already. Walk blocks pass f minus their first frame, giving steps 0 to 7.
void playerFrame(ShapeGeometry& g, const Look& look, bool companion, int f) {
  auto fig = [&](Pose p) { drawFigure(g, look, p, kPlayerGround); };
  auto walkIn = [&](int first, View v) { fig(walking(v, f - first)); };
  // Frame 28 must be caught here: otherwise it would fall into the block starting at 29 with step
  // -1.
  if (f == 1 || f == 28) return fig(standing(View::Front));
  if (f <= 9) return walkIn(2, View::Front);
  if (f == 10) return fig(standing(View::Right));
  if (f <= 18) return walkIn(11, View::Right);
  if (f == 19) return fig(standing(View::Left));
  if (f <= 27) return walkIn(20, View::Left);
  if (f <= 36) return walkIn(29, View::FrontLeft);
  if (f == 37) return fig(standing(View::FrontLeft));
  if (f <= 45) return walkIn(38, View::FrontRight);
  // Frame 55 is caught ahead of the ranges for the same reason, as the next block starts at 56.
  if (f == 46 || f == 55) return fig(standing(View::Back));
  if (f <= 54) return walkIn(47, View::Back);
  if (f <= 63) return walkIn(56, View::BackLeft);
  if (f == 64) return fig(standing(View::BackLeft));
  if (f <= 72) return walkIn(65, View::BackRight);
  if (f <= 80) {
    // Her frames here are her being punched, facing away from the viewer.
    if (companion) return fig(flying(View::Back, std::min(f - 73, 5), 1));
    return fig(punching(View::Front, f - 73));
  }
  if (f <= 88) return fig(punching(View::Right, f - 81));
  if (f <= 96) return fig(punching(View::Back, f - 89));
  if (f <= 104) return fig(punching(View::Left, f - 97));
  // 105: invisible.
}

// The guest lifted over Ruro's head: Ruro stands 10 px behind the guest.
void tossFrame(ShapeGeometry& g, const Look& guest, int k) {
  // Both tables have eleven entries, for k from 0 to 10, and guest frames 88 to 98 use exactly
  // those. Lift is in clip units and tilt in radians; around 1.57 the guest lies level overhead.
  constexpr double lift[11] = {0, 12, 30, 52, 72, 78, 78, 78, 74, 70, 68};
  constexpr double tilt[11] = {0, 0.1, 0.3, 0.8, 1.45, 1.57, 1.5, 1.62, 1.75, 1.9, 2.0};
  Pose ruro{.view = View::Front};
  ruro.spread = 4;
  // The arms go up over the first four steps, from 0.4 to 2.9 radians, and then stay there.
  double up = std::min(1.0, k / 4.0);
  ruro.armL = ruro.armR = 0.4 + 2.5 * up;
  ruro.elbowL = ruro.elbowR = 0.3;
  ruro.face = k >= 3 ? Face::Shout : Face::Normal;
  // From k = 8 he leans further with each step, -0.1, -0.2, -0.3, as the throw begins.
  ruro.lean = k >= 8 ? -0.1 * (k - 7) : 0;
  ruro.bob = k == 1 ? 3 : 0;
  // Taken for its loose limbs; a spin of 0 leaves the turn to the tilt table, and the face is
  // replaced too.
  Pose held = flying(View::Front, k, 0);
  held.rot = -tilt[k];
  held.dy = -lift[k];
  held.face = k == 0 ? Face::Shout : Face::Dizzy;
  // Ruro's clip would stand at the guest's depth minus 10: his soles meet the guest's line.
  drawFigure(g, kRuro, ruro, kGuestGround - 1);
  // Painted second, so the guest is in front of Ruro. From k = 8 the guest also drifts 4 units
  // further left per step, reaching -12 at k = 10.
  drawFigure(g, guest, held, kGuestGround, k >= 8 ? -4.0 * (k - 7) : 0);
}

void guestFrame(ShapeGeometry& g, const Look& look, int f) {
  auto fig = [&](Pose p) { drawFigure(g, look, p, kGuestGround); };
  // Single still frames come first, standing in 1 to 7 and hands on hips in 8 to 12; the ranges
  // below can then assume f is at least 13.
  switch (f) {
    case 1:
    case 4:
      return fig(standing(View::Front));
    case 2:
      return fig(standing(View::Left));
    case 3:
      return fig(standing(View::FrontLeft));
    case 5:
      return fig(standing(View::Back));
    case 6:
      return fig(standing(View::Right));
    case 7:
      return fig(standing(View::FrontRight));
    case 8:
      return fig(posing(View::Front));
    case 9:
      return fig(posing(View::FrontLeft));
    case 10:
      return fig(posing(View::Left));
    case 11:
      return fig(posing(View::Right));
    case 12:
      return fig(posing(View::FrontRight));
    default:
      break;
  }
  // Drinking takes eight frames per view and dancing nine, the lengths of their cycles.
  if (f <= 20) return fig(drinking(View::Front, f - 13));
  if (f <= 28) return fig(drinking(View::FrontLeft, f - 21));
  if (f <= 36) return fig(drinking(View::FrontRight, f - 29));
  if (f <= 45) return fig(dancing(View::Front, f - 37));
  if (f <= 54) return fig(dancing(View::FrontLeft, f - 46));
  if (f <= 63) return fig(dancing(View::FrontRight, f - 55));
  // Capped at 5, so frames 69 and 70 show the same pose; the next range likewise holds its last
  // pose over 75 and 76.
  if (f <= 70) return fig(flying(View::Back, std::min(f - 64, 5), 1));
  if (f <= 76) return fig(flying(View::Left, std::min(f - 71, 4), 1));
  // The spin is opposite to that of the Left view. The mirror does not flip rotation, so the sign
  // has to change for the two to tumble in opposite directions.
  if (f <= 81) return fig(flying(View::Right, f - 77, -1));
  if (f <= 87) return fig(flying(View::Front, f - 82, 0.4));
  // Takes all frames left over, so kGuestFrames must stay at 98 unless tossFrame's tables grow as
  // well.
  return tossFrame(g, look, f - 88);
}

// A symbol whose one body Shape takes the frame's geometry when the frame is
// entered; each frame's geometry is made once, on first sight.
void defineAnimated(Library& library, std::string name, int frames, FrameArt art) {
  // Held by a shared pointer that the frame scripts capture, so it outlives this function and
  // serves all clips made from the symbol.
  struct Cache {
    FrameArt art;
    std::vector<std::shared_ptr<const ShapeGeometry>> frames;
    std::shared_ptr<const ShapeGeometry> at(int f) {
      // Frames count from 1 and slots from 0. An empty slot means the frame has not been drawn
      // yet.
      auto& slot = frames[f - 1];
      if (!slot) {
        auto g = std::make_shared<ShapeGeometry>();
        art(*g, f);
        // Stored as pointer to const: once shared between clips the geometry is not changed again.
        slot = std::move(g);
      }
      return slot;
    }
  };
  auto cache = std::make_shared<Cache>();
  cache->art = std::move(art);
  // Gives each frame its slot up front; at() does no growing of its own.
  cache->frames.resize(frames);
  ClipSymbol s;
  s.className = std::move(name);
  s.totalFrames = frames;
  // Each clip gets its own Shape, created without geometry; the script of the frame entered
  // supplies it.
  s.placements.push_back({"", 1, 0, [] { return std::make_shared<Shape>(); }});
  // Each frame has its own script, so a jump to an arbitrary frame shows the right picture without
  // passing through those between.
  for (int f = 1; f <= frames; ++f)
    s.frameScripts.push_back({f, [cache, f](MovieClip& clip) {
                                // The body must remain the child at index 0. If something that is
                                // not a Shape is there, the script does nothing.
                                if (auto* body = dynamic_cast<Shape*>(clip.getChildAt(0)))
                                  body->setGeometry(cache->at(f));
                              }});
  library.defineClip(std::move(s));
}

}  // namespace

void defineCharacters(Library& library) {
  defineAnimated(library, "MainCharacterMC", kPlayerFrames,
                 [](ShapeGeometry& g, int f) { playerFrame(g, kRuro, false, f); });
  // The flag makes frames 73 to 80 show her being knocked away instead of punching.
  defineAnimated(library, "ZevavaviMC", kPlayerFrames,
                 [](ShapeGeometry& g, int f) { playerFrame(g, kZevavavi, true, f); });
  for (const GuestLook& gl : guestLooks()) {
    // Points into the static list, so it stays valid when a frame is first drawn long after this
    // loop has ended.
    const Look* look = &gl.look;
    defineAnimated(library, gl.symbol, kGuestFrames,
                   [look](ShapeGeometry& g, int f) { guestFrame(g, *look, f); });
  }

  // The shadow's box is the player's teleport sensor: 50 x 14 about its origin.
  ClipSymbol shadow;
  shadow.className = "CharShadowSceneClip";
  auto g = std::make_shared<ShapeGeometry>();
  g->fill(Path().ellipse(0, 0, 25, 7), Color::hex(0x1a1024, 0.28));
  // One geometry is shared by all shadows, while the placement makes a new Shape for each clip.
  std::shared_ptr<const ShapeGeometry> sg = g;
  shadow.placements.push_back({"", 1, 0, [sg] { return std::make_shared<Shape>(sg); }});
  library.defineClip(std::move(shadow));
}

}  // namespace hc::assets
