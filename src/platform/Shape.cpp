/*
 * Holds filled and stroked paths, and answers drawing, bounds and hit questions about them. add
 * flattens each path once, so bounds and hits work on polylines while drawing uses the path
 * itself. A Shape forwards to geometry it may share with others, and graphics gives it a copy of
 * its own before any edit.
 */
#include "platform/Shape.h"

#include <atomic>
#include <cmath>

namespace hc {
namespace {

// Nonzero winding number of a closed polyline around p.
int winding(const std::vector<Point>& poly, Point p) {
  int w = 0;
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Point a = poly[i], b = poly[(i + 1) % n];
    // An edge covers its smaller y but not its larger one, so a vertex at p's height is not
    // counted twice. In the square (0,0), (10,0), (10,10), (0,10) with p at (5,5), only the edge
    // at x = 10 counts, giving 1.
    if (a.y <= p.y) {
      if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++w;
    } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
      --w;
    }
  }
  return w;
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Clamped so that the nearest point stays between the ends; a segment of zero length uses a.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

uint64_t ShapeGeometry::nextId() {
  // Starts at 1, leaving 0 for artKey to use when there is no geometry. Relaxed order is enough,
  // as only uniqueness matters.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

ShapeGeometry& ShapeGeometry::add(Path path, std::optional<Color> fillColor,
                                  std::optional<Stroke> strokeStyle) {
  Item item{std::move(path), fillColor, strokeStyle, {}};
  item.polylines = item.path.flatten();
  items_.push_back(std::move(item));
  id_ = nextId();
  return *this;
}

void ShapeGeometry::accumulateBounds(const Matrix& m, BoundsBuilder& b) const {
  for (const Item& item : items_) {
    double half = item.stroke ? item.stroke->width / 2 : 0;
    for (const auto& poly : item.polylines)
      for (Point p : poly) {
        // Widened before the transform, so the stroke scales and turns with it. All four corners
        // are needed, as a rotation can make any of them outermost.
        if (half > 0) {
          b.add(m.apply({p.x - half, p.y - half}));
          b.add(m.apply({p.x + half, p.y + half}));
          b.add(m.apply({p.x - half, p.y + half}));
          b.add(m.apply({p.x + half, p.y - half}));
        } else {
          b.add(m.apply(p));
        }
      }
  }
}

bool ShapeGeometry::hit(Point p) const {
  for (const Item& item : items_) {
    if (item.fill) {
      int w = 0;
      // Summed over the polylines, so an inner contour running the other way cancels to 0 and
      // leaves a hole.
      for (const auto& poly : item.polylines) w += winding(poly, p);
      if (w != 0) return true;
    }
    if (item.stroke) {
      double half = item.stroke->width / 2;
      for (const auto& poly : item.polylines)
        for (size_t i = 0; i + 1 < poly.size(); ++i)
          if (segmentDistance(p, poly[i], poly[i + 1]) <= half) return true;
    }
  }
  return false;
}

void ShapeGeometry::draw(Painter& painter, double alpha) const {
  for (const Item& item : items_) {
    if (item.fill) painter.fillPath(item.path, item.fill->withAlpha(item.fill->a * alpha));
    if (item.stroke) {
      Stroke s = *item.stroke;
      s.color.a *= alpha;
      painter.strokePath(item.path, s);
    }
  }
}

ShapeGeometry& Shape::graphics() {
  // Copies when this shape has no copy yet or setGeometry has since put another in its place;
  // otherwise repeated edits reuse the copy. Other shapes keep the old geometry.
  if (!own_ || own_ != geometry_) {
    own_ =
        geometry_ ? std::make_shared<ShapeGeometry>(*geometry_) : std::make_shared<ShapeGeometry>();
    geometry_ = own_;
  }
  return *own_;
}

void Shape::accumulateBounds(const Matrix& m, BoundsBuilder& b) const {
  if (geometry_) geometry_->accumulateBounds(m, b);
}

bool Shape::hitLocal(Point local) const {
  return geometry_ && geometry_->hit(local);
}

void Shape::drawContent(Painter& painter, double alpha) const {
  if (geometry_) geometry_->draw(painter, alpha);
}

bool Shape::artKey(uint64_t& key) const {
  mixArtKey(key, geometry_ ? geometry_->id() : uint64_t{0});
  return true;
}

}  // namespace hc
