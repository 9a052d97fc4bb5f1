/*
 * Runs clip timelines: a playhead moves over numbered frames, and the child list is matched to the
 * placements that cover the current frame. Jumps and timed steps both go through enterFrame, which
 * updates the children before running that frame's scripts, so a script finds its frame already
 * built. The stage-wide step first gathers the playing clips and then advances them.
 */
#include "platform/MovieClip.h"

#include <algorithm>

#include "platform/Debug.h"

namespace hc {

MovieClip::MovieClip(std::shared_ptr<const ClipSymbol> symbol) : symbol_(std::move(symbol)) {
  if (!symbol_) return;
  placed_.resize(symbol_->placements.size());
  syncChildren();
  playing_ = symbol_->autoPlay && totalFrames() > 1;
  // Frame 1 scripts are run by hand, since enterFrame returns early when the frame does not change
  // and the playhead starts at 1. playing_ is already set, so a script can stop the clip.
  for (const auto& [frame, script] : symbol_->frameScripts)
    if (frame == 1 && script) script(*this);
  if (symbol_->init) symbol_->init(*this);
}

MovieClip::~MovieClip() {
  // A child may outlive the clip through another reference, so its pointer back to this clip is
  // cleared.
  for (auto& c : placed_)
    if (c && c->timelineOwner_ == this) c->timelineOwner_ = nullptr;
}

std::string_view MovieClip::className() const {
  return symbol_ ? std::string_view(symbol_->className) : std::string_view{};
}

int MovieClip::totalFrames() const {
  return symbol_ ? std::max(1, symbol_->totalFrames) : 1;
}

std::string_view MovieClip::currentLabel() const {
  if (!symbol_) return {};
  const FrameLabel* best = nullptr;
  // Labels may be in any order. With labels at frames 9, 1 and 5, frame 7 gives the one at 5; of
  // two on the same frame, the first listed wins.
  for (const FrameLabel& l : symbol_->labels)
    if (l.frame <= currentFrame_ && (!best || l.frame > best->frame)) best = &l;
  return best ? std::string_view(best->name) : std::string_view{};
}

int MovieClip::frameOfLabel(std::string_view label) const {
  if (!symbol_) return 0;
  for (const FrameLabel& l : symbol_->labels)
    if (l.name == label) return l.frame;
  return 0;
}

void MovieClip::gotoAndStop(int frame) {
  // Cleared before the frame is entered, so a frame script that calls play() keeps the clip
  // running.
  playing_ = false;
  enterFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
  enterFrame(frame);
  playing_ = totalFrames() > 1;
}

void MovieClip::gotoAndStop(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    debug::trace("timeline", "no label '", label, "' on ", className(), " '", name, "'");
    return;
  }
  gotoAndStop(f);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    debug::trace("timeline", "no label '", label, "' on ", className(), " '", name, "'");
    return;
  }
  gotoAndPlay(f);
}

void MovieClip::nextFrame() {
  gotoAndStop(std::min(currentFrame_ + 1, totalFrames()));
}
void MovieClip::prevFrame() {
  gotoAndStop(std::max(currentFrame_ - 1, 1));
}

void MovieClip::advance() {
  if (!playing_) return;
  enterFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void MovieClip::enterFrame(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == currentFrame_) return;
  currentFrame_ = frame;
  syncChildren();
  if (!symbol_) return;
  for (const auto& [f, script] : symbol_->frameScripts)
    if (f == frame && script) script(*this);
}

void MovieClip::syncChildren() {
  const auto& placements = symbol_->placements;
  const int last = totalFrames();
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    // With 10 frames, firstFrame 4 and lastFrame 0, the child exists on frames 4 to 10.
    int to = p.lastFrame > 0 ? p.lastFrame : last;
    bool inRange = currentFrame_ >= p.firstFrame && currentFrame_ <= to;
    auto& inst = placed_[i];
    if (!inRange) {
      if (inst) {
        // A child the code moved elsewhere is no longer the timeline's to remove.
        if (inst->parent() == this && inst->timelineOwner_ == this) removeChild(inst.get());
        if (inst->timelineOwner_ == this) inst->timelineOwner_ = nullptr;
        inst.reset();
      }
      continue;
    }
    // A child that code moved elsewhere still fills its slot, so no second one is made until the
    // playhead leaves the range and returns.
    if (inst || !p.make) continue;
    inst = p.make();
    if (!inst) {
      assertFailed(__FILE__, __LINE__,
                   "placement '" + p.name + "' of " + std::string(className()) + " made nothing");
      continue;
    }
    if (!p.name.empty()) inst->name = p.name;
    inst->timelineOwner_ = this;
    inst->timelineDepth_ = static_cast<int>(i);
    // Keep placed children in placement order; code-added children stay above
    // the placed ones they were added above.
    int at = 0;
    const auto& kids = children();
    // With children [placement 0, code-added, placement 2], placement 1 goes in at index 2, just
    // below placement 2 and above the code-added child.
    for (int k = 0; k < numChildren(); ++k) {
      const DisplayObject* c = kids[k].get();
      if (c->timelineOwner_ != this) continue;
      if (c->timelineDepth_ > static_cast<int>(i)) {
        at = k;
        break;
      }
      at = k + 1;
    }
    addChildAt(inst, at);
  }
}

namespace {
void collectPlaying(DisplayObjectContainer& c, std::vector<std::shared_ptr<MovieClip>>& out) {
  for (const auto& child : c.children()) {
    if (auto* clip = dynamic_cast<MovieClip*>(child.get()); clip && clip->isPlaying())
      out.push_back(std::static_pointer_cast<MovieClip>(child));
    if (auto* sub = child->asContainer()) collectPlaying(*sub, out);
  }
}
}  // namespace

void advanceTimelines(DisplayObjectContainer& root, int steps) {
  if (steps <= 0) return;
  // Collected first: a frame change adds and removes children under the walk.
  static thread_local std::vector<std::shared_ptr<MovieClip>> playing;
  for (int s = 0; s < steps; ++s) {
    // Gathered anew for each step, so a clip created in one step first advances in the next. The
    // shared pointers keep a clip alive if an earlier one removes it.
    playing.clear();
    collectPlaying(root, playing);
    for (auto& clip : playing) clip->advance();
  }
  playing.clear();
}

}  // namespace hc
