#pragma once
// The bookkeeping a drawing backend keeps beside its native state, the same
// for every backend: whether drawing is hidden (under a transform that maps
// everything to nothing, or inside a layer of no opacity), saved with every
// save() and layer, and how each layer was opened, so that closing it undoes
// exactly that. `Saved` is kept and restored along (the canvas keeps its own
// copy of the transform; Cairo needs nothing).
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace hc {

// A transform, given as its six coefficients, under which nothing can show: it
// squashes the plane (a clip scaled to width 0) or is not finite.
inline bool HidesEverything(double a, double b, double c, double d, double tx, double ty) {
  double det = a * d - b * c;
  return !std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(tx) || !std::isfinite(ty);
}

// How a layer is opened: not at all (it shows nothing), as a plain save (fully
// opaque), or as a group composited at its alpha when it ends.
enum class LayerKind { Hidden, Save, Group };

struct ClosedLayer {
  LayerKind kind;
  double alpha;
};

template <class Saved = std::monostate>
class PainterState {
 public:
  bool hidden = false;
  Saved saved{};  // the backend's value of the moment, kept with each save

  void reset() {
    hidden = false;
    stack_.clear();
    layers_.clear();
  }
  bool balanced() const { return stack_.empty() && layers_.empty(); }

  void save() { stack_.emplace_back(hidden, saved); }

  // False when no save is open.
  bool restore() {
    if (stack_.empty()) return false;
    std::tie(hidden, saved) = stack_.back();
    stack_.pop_back();
    return true;
  }

  // Saves, and says how the backend opens the layer; one of no opacity, or
  // inside a hidden part, hides what is drawn until it ends.
  LayerKind beginLayer(double alpha) {
    save();
    if (hidden || !(alpha > 0)) {
      hidden = true;
      layers_.push_back(-1);
      return LayerKind::Hidden;
    }
    layers_.push_back(alpha >= 1 ? 1 : alpha);
    return alpha >= 1 ? LayerKind::Save : LayerKind::Group;
  }

  // The layer just closed, with what was saved at its start back; none when
  // no layer is open.
  std::optional<ClosedLayer> endLayer() {
    if (layers_.empty()) return std::nullopt;
    double alpha = layers_.back();
    layers_.pop_back();
    restore();
    LayerKind kind = alpha < 0    ? LayerKind::Hidden
                     : alpha >= 1 ? LayerKind::Save
                                  : LayerKind::Group;
    return ClosedLayer{kind, alpha};
  }

 private:
  std::vector<std::pair<bool, Saved>> stack_;  // hidden and saved at each open save or layer
  std::vector<double> layers_;                 // alpha of each open layer; < 0: hidden
};

}  // namespace hc
