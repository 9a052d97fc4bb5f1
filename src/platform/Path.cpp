/*
 * Builds vector paths as a list of move, line, cubic and close commands and turns them into
 * polylines. The shape builders all go through moveTo, lineTo, cubicTo and close, which make the
 * first command a Move and track the subpath's start and the current point. Curves stay cubic
 * until flatten samples them, which leaves the path itself unchanged.
 */
#include <cmath>

#include "platform/Painter.h"

namespace hc {

Path& Path::moveTo(double x, double y) {
  cmds_.push_back({Verb::Move, {{x, y}}});
  start_ = current_ = {x, y};
  return *this;
}

Path& Path::lineTo(double x, double y) {
  if (cmds_.empty()) return moveTo(x, y);
  cmds_.push_back({Verb::Line, {{x, y}}});
  current_ = {x, y};
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  // On an empty path the first control point becomes the start, since a cubic needs a point to
  // leave from.
  if (cmds_.empty()) moveTo(c1x, c1y);
  cmds_.push_back({Verb::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
  current_ = {x, y};
  return *this;
}

// Raises the quadratic to a cubic tracing the same curve: each new control point lies two thirds
// of the way from an end to the old one. From (0,0) by (3,3) to (6,0) gives (2,2) and (4,2).
Path& Path::quadTo(double cx, double cy, double x, double y) {
  Point p0 = current_;
  return cubicTo(p0.x + 2.0 / 3.0 * (cx - p0.x), p0.y + 2.0 / 3.0 * (cy - p0.y),
                 x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}

Path& Path::close() {
  if (!cmds_.empty()) cmds_.push_back({Verb::Close, {}});
  current_ = start_;
  return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
  return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path& Path::roundRect(double x, double y, double w, double h, double radius) {
  // Capped at half of each side so that opposite corners cannot overlap: 100 by 20 with radius 15
  // gets 10. A zero or negative result falls back to the plain rectangle.
  double r = std::min({radius, w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h);
  constexpr double k = 0.5522847498;  // cubic approximation of a quarter circle
  double kr = k * r;
  moveTo(x + r, y);
  lineTo(x + w - r, y);
  cubicTo(x + w - r + kr, y, x + w, y + r - kr, x + w, y + r);
  lineTo(x + w, y + h - r);
  cubicTo(x + w, y + h - r + kr, x + w - r + kr, y + h, x + w - r, y + h);
  lineTo(x + r, y + h);
  cubicTo(x + r - kr, y + h, x, y + h - r + kr, x, y + h - r);
  lineTo(x, y + r);
  cubicTo(x, y + r - kr, x + r - kr, y, x + r, y);
  return close();
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  constexpr double k = 0.5522847498;
  double kx = k * rx, ky = k * ry;
  moveTo(cx + rx, cy);
  cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  return close();
}

Path& Path::polygon(std::initializer_list<Point> points) {
  bool first = true;
  for (Point p : points) {
    if (first)
      moveTo(p.x, p.y);
    else
      lineTo(p.x, p.y);
    first = false;
  }
  return close();
}

Path& Path::transform(const Matrix& m) {
  for (Cmd& c : cmds_) {
    const int points = c.verb == Verb::Cubic ? 3 : c.verb == Verb::Close ? 0 : 1;
    for (int i = 0; i < points; ++i) c.p[i] = m.apply(c.p[i]);
  }
  // These move along, so a quadTo or close added later continues from the transformed points.
  start_ = m.apply(start_);
  current_ = m.apply(current_);
  return *this;
}

std::vector<std::vector<Point>> Path::flatten(double tolerance) const {
  std::vector<std::vector<Point>> out;
  Point cur{};
  for (const Cmd& c : cmds_) {
    switch (c.verb) {
      case Verb::Move:
        out.push_back({c.p[0]});
        cur = c.p[0];
        break;
      case Verb::Line:
        if (out.empty()) out.push_back({cur});
        out.back().push_back(c.p[0]);
        cur = c.p[0];
        break;
      case Verb::Cubic: {
        if (out.empty()) out.push_back({cur});
        // Enough segments that the chord error stays near the tolerance.
        double len = std::hypot(c.p[0].x - cur.x, c.p[0].y - cur.y) +
                     std::hypot(c.p[1].x - c.p[0].x, c.p[1].y - c.p[0].y) +
                     std::hypot(c.p[2].x - c.p[1].x, c.p[2].y - c.p[1].y);
        // The control polygon is at least as long as the curve, so its length sets the count:
        // length 100 at tolerance 0.25 gives sqrt(400) = 20 segments. The 0.01 floor avoids a
        // division by zero, and 64 bounds the work.
        int n = std::clamp(static_cast<int>(std::sqrt(len / std::max(tolerance, 0.01))), 2, 64);
        for (int i = 1; i <= n; ++i) {
          double t = static_cast<double>(i) / n, u = 1 - t;
          double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
          out.back().push_back({w0 * cur.x + w1 * c.p[0].x + w2 * c.p[1].x + w3 * c.p[2].x,
                                w0 * cur.y + w1 * c.p[0].y + w2 * c.p[1].y + w3 * c.p[2].y});
        }
        // Moved only after the loop, as every sample needs the curve's start.
        cur = c.p[2];
        break;
      }
      case Verb::Close:
        if (!out.empty() && !out.back().empty()) cur = out.back().front();
        break;
    }
  }
  return out;
}

}  // namespace hc
