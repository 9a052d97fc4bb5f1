#pragma once
// A painter that keeps every call as a plain struct, for tests ("the score
// field drew 120") and for counting work in benchmarks.
#include <string>
#include <vector>

#include "platform/Painter.h"

namespace hc {

class RecordingPainter : public Painter {
 public:
  enum class Op { Save, Restore, Transform, Clip, BeginLayer, EndLayer, Fill, Stroke, Text, Clear };
  struct Call {
    Op op;
    Matrix matrix;     // current transform when the call was made
    Color color;       // fill, stroke or text colour; layer alpha in color.a
    std::string text;  // Text only
    Rect rect;         // Clip: the rect; Fill/Stroke: path bounds in local space
  };

  void save() override;
  void restore() override;
  void transform(const Matrix& m) override;
  void clipRect(const Rect& r) override;
  void beginLayer(double alpha) override;
  void endLayer() override;
  void fillPath(const Path& path, const Color& color) override;
  void strokePath(const Path& path, const Stroke& stroke) override;
  void drawText(std::string_view text, const TextStyle& style, const TextBox& box) override;
  void clear(const Color& color) override;

  const std::vector<Call>& calls() const { return calls_; }
  void reset();
  // Only record the count of calls (benchmarks).
  bool countOnly = false;
  size_t count() const { return count_; }
  // The texts drawn, in order.
  std::vector<std::string> texts() const;

 private:
  void push(Call c);
  std::vector<Matrix> stack_;
  Matrix current_;
  std::vector<Call> calls_;
  size_t count_ = 0;
};

}  // namespace hc
