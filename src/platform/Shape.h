#pragma once
// Vector art: filled and stroked paths. The geometry is immutable once shared,
// so many instances of a library symbol can point to one copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Painter.h"

namespace hc {

class ShapeGeometry {
 public:
  ShapeGeometry() = default;
  ShapeGeometry(const ShapeGeometry& other) : items_(other.items_) {}
  ShapeGeometry(ShapeGeometry&& other) noexcept : items_(std::move(other.items_)) {
    other.id_ = nextId();
  }
  ShapeGeometry& operator=(const ShapeGeometry& other) {
    items_ = other.items_;
    id_ = nextId();
    return *this;
  }

  struct Item {
    Path path;
    std::optional<Color> fill;
    std::optional<Stroke> stroke;
    std::vector<std::vector<Point>> polylines;  // flattened path, for hits and bounds
  };

  ShapeGeometry& fill(Path path, Color color) { return add(std::move(path), color, std::nullopt); }
  ShapeGeometry& stroke(Path path, Stroke s) { return add(std::move(path), std::nullopt, s); }
  ShapeGeometry& fillStroke(Path path, Color color, Stroke s) {
    return add(std::move(path), color, s);
  }
  const std::vector<Item>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  // Names this exact content: unique in the process, new after every edit and
  // for every copy, so a drawing cache may key on it.
  uint64_t id() const { return id_; }

  void accumulateBounds(const Matrix& m, BoundsBuilder& b) const;
  bool hit(Point local) const;
  void draw(Painter& painter, double alpha) const;

 private:
  ShapeGeometry& add(Path path, std::optional<Color> fill, std::optional<Stroke> stroke);
  static uint64_t nextId();
  std::vector<Item> items_;
  uint64_t id_ = nextId();
};

class Shape : public DisplayObject {
 public:
  Shape() = default;
  explicit Shape(std::shared_ptr<const ShapeGeometry> geometry) : geometry_(std::move(geometry)) {}

  // Mutable geometry of this instance; a shared one is copied first.
  ShapeGeometry& graphics();
  const ShapeGeometry* geometry() const { return geometry_.get(); }
  void setGeometry(std::shared_ptr<const ShapeGeometry> g) { geometry_ = std::move(g); }

  void accumulateBounds(const Matrix& m, BoundsBuilder& b) const override;
  bool hitLocal(Point local) const override;
  void drawContent(Painter& painter, double alpha) const override;
  bool artKey(uint64_t& key) const override;

 private:
  std::shared_ptr<const ShapeGeometry> geometry_;
  std::shared_ptr<ShapeGeometry> own_;  // set when this instance edits its own copy
};

}  // namespace hc
