#pragma once
// The one drawing interface of the display tree. Backends: Cairo (desktop and
// headless screenshots), the browser canvas (web), and RecordingPainter (tests).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace hc {

// A vector path in local coordinates: subpaths of lines and cubic curves.
class Path {
 public:
  enum class Verb : uint8_t { Move, Line, Cubic, Close };
  struct Cmd {
    Verb verb;
    Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
  };

  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& close();
  // Closed shapes, each its own subpath.
  Path& rect(double x, double y, double w, double h);
  Path& roundRect(double x, double y, double w, double h, double radius);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  Path& polygon(std::initializer_list<Point> points);
  // Maps every point of the path through `m`, as if it had been drawn there.
  Path& transform(const Matrix& m);

  const std::vector<Cmd>& cmds() const { return cmds_; }
  bool empty() const { return cmds_.empty(); }

  // Subpaths as polylines, curves cut into segments no longer than about
  // `tolerance` off the curve. Used for hit tests and bounds.
  std::vector<std::vector<Point>> flatten(double tolerance = 0.5) const;

 private:
  std::vector<Cmd> cmds_;
  Point start_{};
  Point current_{};
};

struct Stroke {
  Color color;
  double width = 1;
};

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextStyle {
  std::string font = "DejaVu Sans";
  double size = 12;  // pixels
  Color color = Color::hex(0x000000);
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double leading = 2;  // extra pixels between lines
};

// The box a text is laid out in, in local coordinates from (0, 0).
struct TextBox {
  double width = 100;
  double height = 20;
  bool wordWrap = false;   // break long lines at spaces to fit `width`
  bool multiline = false;  // honour '\n'; without it the text is one line
};

class Painter {
 public:
  virtual ~Painter() = default;

  // --- State -------------------------------------------------------------------
  // save/restore nest; restore undoes transforms and clips since its save.
  virtual void save() = 0;
  virtual void restore() = 0;
  // Concatenates m to the current transform (m applies first).
  virtual void transform(const Matrix& m) = 0;
  virtual void clipRect(const Rect& r) = 0;

  // --- Group opacity -----------------------------------------------------------
  // Everything drawn between beginLayer and endLayer is composited once at
  // `alpha`, so overlapping parts of a faded clip do not show through each other.
  virtual void beginLayer(double alpha) = 0;
  virtual void endLayer() = 0;

  // --- Drawing -----------------------------------------------------------------
  // Nonzero winding fill.
  virtual void fillPath(const Path& path, const Color& color) = 0;
  virtual void strokePath(const Path& path, const Stroke& stroke) = 0;
  // Lays the text out in the box (wrapping as the box says) and draws it.
  virtual void drawText(std::string_view text, const TextStyle& style, const TextBox& box) = 0;
  // Clears the whole target to a colour (the stage background). A frame of
  // the stage starts with it.
  virtual void clear(const Color& color) = 0;

  // --- Cached art ----------------------------------------------------------------
  // The renderer offers each piece of art it could reuse (an object and its
  // subtree) by `key`, a digest of everything that piece draws relative to its
  // own origin, at the current transform. `contentAlpha` is the alpha its
  // colours carry, `alpha` the opacity it is composited at (a faded group).
  // A painter without a cache answers Direct and the renderer simply draws it.
  enum class ArtLookup : uint8_t {
    Drawn,   // the painter drew the piece from its cache: skip it
    Record,  // draw it, with its colours at contentAlpha (which the painter may
             // have changed), between beginArt and endArt; the painter keeps it
    Direct,  // draw it as usual
  };
  virtual ArtLookup lookupArt(uint64_t key, double& contentAlpha, double alpha) {
    return ArtLookup::Direct;
  }
  // After Record: `bounds` holds everything the piece draws, in local coordinates.
  virtual void beginArt(const Rect& bounds) {}
  virtual void endArt() {}
};

}  // namespace hc
