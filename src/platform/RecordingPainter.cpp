/*
 * Records painter calls instead of drawing. Methods that change the tracked transform do so first,
 * then hand a Call to push, which counts it and, unless countOnly is set, stamps it with the
 * current matrix and stores it.
 */
#include "platform/RecordingPainter.h"

namespace hc {
namespace {
// Flattened points lie on the curve, so distant control points do not widen the bounds; nor does a
// stroke's width.
Rect pathBounds(const Path& path) {
  BoundsBuilder b;
  for (const auto& poly : path.flatten())
    for (Point p : poly) b.add(p);
  return b.rect();
}
}  // namespace

void RecordingPainter::push(Call c) {
  ++count_;
  if (countOnly) return;
  c.matrix = current_;
  calls_.push_back(std::move(c));
}

void RecordingPainter::save() {
  stack_.push_back(current_);
  push({Op::Save});
}

void RecordingPainter::restore() {
  // An unmatched restore is still recorded, with the transform unchanged.
  if (!stack_.empty()) {
    current_ = stack_.back();
    stack_.pop_back();
  }
  push({Op::Restore});
}

void RecordingPainter::transform(const Matrix& m) {
  current_ = current_ * m;
  push({Op::Transform});
}

void RecordingPainter::clipRect(const Rect& r) {
  push({Op::Clip, {}, {}, {}, r});
}

void RecordingPainter::beginLayer(double alpha) {
  push({Op::BeginLayer, {}, Color{0, 0, 0, alpha}});
}

void RecordingPainter::endLayer() {
  push({Op::EndLayer});
}

void RecordingPainter::fillPath(const Path& path, const Color& color) {
  // Flattening is skipped when only counting, as push would drop the rect.
  push({Op::Fill, {}, color, {}, countOnly ? Rect{} : pathBounds(path)});
}

void RecordingPainter::strokePath(const Path& path, const Stroke& stroke) {
  push({Op::Stroke, {}, stroke.color, {}, countOnly ? Rect{} : pathBounds(path)});
}

void RecordingPainter::drawText(std::string_view text, const TextStyle& style, const TextBox& box) {
  push({Op::Text, {}, style.color, std::string(text), Rect{0, 0, box.width, box.height}});
}

void RecordingPainter::clear(const Color& color) {
  push({Op::Clear, {}, color});
}

// Leaves countOnly as it is.
void RecordingPainter::reset() {
  calls_.clear();
  stack_.clear();
  current_ = Matrix{};
  count_ = 0;
}

std::vector<std::string> RecordingPainter::texts() const {
  std::vector<std::string> out;
  for (const Call& c : calls_)
    if (c.op == Op::Text) out.push_back(c.text);
  return out;
}

}  // namespace hc
