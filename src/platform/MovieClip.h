#pragma once
// Timeline clips. A clip symbol is a frame count, a label table and a list of
// placements (children that exist over a range of frames).
//
// When frames change (the timeline rule, in one place):
// - gotoAndStop / gotoAndPlay change the frame at once: when the call returns
//   the children of the new frame exist and those outside it are removed.
// - A playing clip advances one frame per nominal 1/30 s step of the stage
//   clock, before the frame callbacks run (Stage::tick). It wraps from the last
//   frame to frame 1.
// - A placed child that spans both the old and the new frame stays the same
//   object, with whatever the code did to it.
// - A frame script runs each time the playhead enters its frame from another.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayObject.h"

namespace hc {

class MovieClip;

struct FrameLabel {
  std::string name;
  int frame = 1;
};

// One timeline child: made by `make` when the clip enters `firstFrame`..`lastFrame`.
struct Placement {
  std::string name;  // instance name given to the made object (if not empty)
  int firstFrame = 1;
  int lastFrame = 0;  // 0: up to the clip's last frame
  std::function<std::shared_ptr<DisplayObject>()> make;
};

struct ClipSymbol {
  std::string className;
  int totalFrames = 1;
  std::vector<FrameLabel> labels;
  std::vector<Placement> placements;  // back to front
  std::vector<std::pair<int, std::function<void(MovieClip&)>>> frameScripts;
  bool autoPlay = false;  // plays from frame 1 when made (otherwise stopped)
  // Runs once on a new instance after its first frame is built (editor properties).
  std::function<void(MovieClip&)> init;
};

class MovieClip : public DisplayObjectContainer {
 public:
  // A clip without a symbol has one empty frame (a plain container).
  explicit MovieClip(std::shared_ptr<const ClipSymbol> symbol = nullptr);
  ~MovieClip() override;

  const ClipSymbol* symbol() const { return symbol_.get(); }
  std::string_view className() const;

  // --- Playhead ---------------------------------------------------------------------
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const;
  // The label of the current frame or the nearest labelled frame before it; empty if none.
  std::string_view currentLabel() const;
  // Frame number of a label, 0 when the clip has no such label.
  int frameOfLabel(std::string_view label) const;
  bool isPlaying() const { return playing_; }

  // Frames outside 1..totalFrames are clamped; an unknown label changes nothing
  // (traced on the "timeline" channel).
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play() { playing_ = totalFrames() > 1; }
  void stop() { playing_ = false; }
  void nextFrame();
  void prevFrame();

  // One nominal timeline step of a playing clip; the stage calls it.
  void advance();

 private:
  void enterFrame(int frame);
  void syncChildren();
  std::shared_ptr<const ClipSymbol> symbol_;
  std::vector<std::shared_ptr<DisplayObject>> placed_;  // per placement; null when absent
  int currentFrame_ = 1;
  bool playing_ = false;
};

// Called by the stage: every playing clip in the tree takes `steps` timeline steps.
void advanceTimelines(DisplayObjectContainer& root, int steps);

}  // namespace hc
