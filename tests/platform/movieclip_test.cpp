#include "platform/MovieClip.h"

#include <gtest/gtest.h>

#include "platform/Shape.h"
#include "platform/Stage.h"

using namespace hc;

namespace {

int gMade = 0;

Placement placed(std::string name, int first, int last) {
  return {std::move(name), first, last, [] {
            ++gMade;
            return std::make_shared<MovieClip>();
          }};
}

std::shared_ptr<const ClipSymbol> timeline() {
  auto s = std::make_shared<ClipSymbol>();
  s->className = "TestTimelineMC";
  s->totalFrames = 4;
  s->labels = {{"loader", 1}, {"TitleScreen", 3}, {"gameboard", 4}};
  s->placements = {placed("background", 1, 0), placed("loader_bar", 1, 2),
                   placed("audio_icon", 3, 4), placed("gamemap", 4, 4)};
  return s;
}

}  // namespace

TEST(MovieClip, FramesLabelsAndClamping) {
  MovieClip clip(timeline());
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(clip.totalFrames(), 4);
  EXPECT_EQ(clip.currentLabel(), "loader");
  clip.gotoAndStop("TitleScreen");
  EXPECT_EQ(clip.currentFrame(), 3);
  clip.gotoAndStop("no such label");  // ignored
  EXPECT_EQ(clip.currentFrame(), 3);
  clip.gotoAndStop(99);
  EXPECT_EQ(clip.currentFrame(), 4);
  clip.gotoAndStop(-3);
  EXPECT_EQ(clip.currentFrame(), 1);
  clip.gotoAndStop(2);
  EXPECT_EQ(clip.currentLabel(), "loader");  // nearest label before
}

TEST(MovieClip, PlacedChildrenComeGoAndPersist) {
  MovieClip clip(timeline());
  EXPECT_NE(clip.getChildByName("loader_bar"), nullptr);
  EXPECT_EQ(clip.getChildByName("audio_icon"), nullptr);

  clip.gotoAndStop(3);
  EXPECT_EQ(clip.getChildByName("loader_bar"), nullptr);
  auto* icon = clip.getChildByName("audio_icon");
  ASSERT_NE(icon, nullptr);
  icon->alpha = 0.5;  // what the code did survives the frame change

  clip.gotoAndStop(4);
  EXPECT_EQ(clip.getChildByName("audio_icon"), icon);
  EXPECT_EQ(icon->alpha, 0.5);
  // Placement order is depth order, whatever order frames were entered in.
  EXPECT_LT(clip.getChildIndex(clip.getChildByName("background")), clip.getChildIndex(icon));
  EXPECT_LT(clip.getChildIndex(icon), clip.getChildIndex(clip.getChildByName("gamemap")));

  clip.gotoAndStop(1);
  clip.gotoAndStop(3);
  EXPECT_NE(clip.getChildByName("audio_icon"), icon);  // left its range: a new instance
}

TEST(MovieClip, CodeAddedChildrenStayOnTopAndMovedChildrenAreNotTakenBack) {
  MovieClip clip(timeline());
  auto mine = std::make_shared<MovieClip>();
  mine->name = "mine";
  clip.addChild(mine);
  clip.gotoAndStop(4);  // gamemap and audio_icon appear below the code's child
  EXPECT_EQ(clip.getChildAt(clip.numChildren() - 1), mine.get());

  // A placed child moved elsewhere by the code is not removed when its range ends.
  auto elsewhere = std::make_shared<MovieClip>();
  auto* gamemap = clip.getChildByName("gamemap");
  elsewhere->addChild(gamemap->shared_from_this());
  clip.gotoAndStop(3);
  EXPECT_EQ(elsewhere->numChildren(), 1);
}

TEST(MovieClip, PlayingClipsStepAtNominalRateWhateverTheFrameRate) {
  auto sym = std::make_shared<ClipSymbol>();
  sym->className = "SpinnerMC";
  sym->totalFrames = 10;
  sym->autoPlay = true;

  // Over one second of clock a playing clip takes 30 steps at any tick rate.
  for (int dt : {10, 16, 33, 50, 100}) {
    Stage stage;
    auto clip = std::make_shared<MovieClip>(sym);
    stage.root().addChild(clip);
    int steps = 0, last = clip->currentFrame();
    for (int t = dt; t <= 1000; t += dt) {
      stage.tick(t);
      int f = clip->currentFrame();
      steps += (f - last + 10) % 10;
      last = f;
    }
    EXPECT_EQ(steps, 30 * (1000 / dt) * dt / 1000) << "dt " << dt;
  }
}

TEST(MovieClip, StopPlayAndFrameScripts) {
  auto sym = std::make_shared<ClipSymbol>();
  sym->className = "ScriptedMC";
  sym->totalFrames = 3;
  std::vector<int> ran;
  sym->frameScripts = {{2, [&](MovieClip&) { ran.push_back(2); }}, {3, [&](MovieClip& c) {
                                                                      ran.push_back(3);
                                                                      c.stop();
                                                                    }}};
  Stage stage;
  auto clip = std::make_shared<MovieClip>(sym);
  stage.root().addChild(clip);
  EXPECT_FALSE(clip->isPlaying());  // symbols do not play unless they say so
  clip->play();
  for (int t = 34; t < 400; t += 34) stage.tick(t);
  EXPECT_EQ(ran, (std::vector<int>{2, 3}));
  EXPECT_EQ(clip->currentFrame(), 3);
  clip->gotoAndStop(3);  // same frame: no script
  EXPECT_EQ(ran.size(), 2u);

  // Clips off the stage do not advance.
  auto loose = std::make_shared<MovieClip>(sym);
  loose->play();
  stage.tick(1000);
  EXPECT_EQ(loose->currentFrame(), 1);
}
