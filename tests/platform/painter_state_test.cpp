// The save and layer bookkeeping both drawing backends share.
#include <gtest/gtest.h>

#include <limits>

#include "platform/PainterState.h"

namespace {

using hc::LayerKind;

TEST(PainterState, EachLayerOpensAndClosesAsItsAlphaSays) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    double alpha;
    LayerKind kind;
    bool hidesInside;
  } cases[] = {
      {1, LayerKind::Save, false},  {2, LayerKind::Save, false},   {0.5, LayerKind::Group, false},
      {0, LayerKind::Hidden, true}, {-1, LayerKind::Hidden, true}, {kNaN, LayerKind::Hidden, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    hc::PainterState<int> s;
    // 7 is the value in force when the outer layer opens. The 8 written inside must be gone once
    // that layer closes.
    s.saved = 7;
    EXPECT_EQ(s.beginLayer(c.alpha), c.kind);
    EXPECT_EQ(s.hidden, c.hidesInside);
    s.saved = 8;
    // Anything opened inside a hidden layer is hidden too.
    EXPECT_EQ(s.beginLayer(1), c.hidesInside ? LayerKind::Hidden : LayerKind::Save);
    // Layers close innermost first: this call ends the inner layer, and the next one returns the
    // outer layer, whose kind is compared.
    s.endLayer();
    auto closed = s.endLayer();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->kind, c.kind);
    if (c.kind == LayerKind::Group) EXPECT_EQ(closed->alpha, 0.5);
    EXPECT_FALSE(s.hidden);
    EXPECT_EQ(s.saved, 7);
    EXPECT_TRUE(s.balanced());
  }
}

TEST(PainterState, ARestoreUndoesAHideAndUnmatchedClosesAreRefused) {
  hc::PainterState<> s;
  s.save();
  s.hidden = true;  // a transform that squashed the plane
  EXPECT_TRUE(s.restore());
  EXPECT_FALSE(s.hidden);
  // The single save was used up by the restore above, so both closes here find nothing to match.
  EXPECT_FALSE(s.restore());
  EXPECT_FALSE(s.endLayer());
  EXPECT_TRUE(s.balanced());
  // The determinant is 0 * 1 - 0 * 0 = 0, so the plane collapses. The quarter turn below also has
  // zeros on its diagonal, but its determinant is 1.
  EXPECT_TRUE(hc::HidesEverything(0, 0, 0, 1, 0, 0));
  EXPECT_TRUE(hc::HidesEverything(1, 0, 0, 1, std::numeric_limits<double>::infinity(), 0));
  EXPECT_FALSE(hc::HidesEverything(0, 1, -1, 0, 5, 5));  // a quarter turn
}

}  // namespace
