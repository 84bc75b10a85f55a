// Motion drawn over the stage: each effect moves or fades only what it names, for its time, and
// leaves every clip as the game set it; with reduced motion the transitions are off.
#include "platform/display/motion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render_library.h"

namespace vantor {
namespace {

using testing::addRect;
using testing::container;
using testing::placed;

class MotionTest : public ::testing::Test {
 protected:
  MotionTest() {
    lib.frameRate = 30;
    addRect(lib, "Back", 800, 480, 0x202020);
    addRect(lib, "Tile", 50, 40, 0xff0000);
    addRect(lib, "Bar", 800, 40, 0x0000ff);
    lib.symbols["Room"] =
        container("Room", {placed("back", "Back"), placed("tile", "Tile", 100, 200)});
    room = Clip::create(lib, "Room", "room");
    bar = Clip::create(lib, "Bar", "bar");
    stage.root().addChild(room);
    stage.root().addChild(bar);
  }

  DisplayList shown() {
    DisplayList l;
    buildShown(stage, l);
    return l;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  static Rect rectOf(const DisplayList& l, const Clip& c) {
    for (const DrawItem& item : l.items())
      if (item.clip == &c) return item.rect;
    return {};
  }

  SymbolLibrary lib;
  Stage stage{lib};
  ClipPtr room, bar;
};

TEST_F(MotionTest, AShakeMovesOnlyThePictureForItsTime) {
  ClipPtr tile = room->child("tile");
  stage.motion().shake(*tile);
  frames(1);
  const DisplayList during = shown();
  EXPECT_NE(rectOf(during, *tile).x, 100);
  EXPECT_EQ(tile->x(), 100);                             // the clip itself never moves
  EXPECT_EQ(rectOf(during, *room->child("back")).x, 0);  // nor does anything else
  EXPECT_TRUE(stage.motion().active());
  frames(9);
  EXPECT_EQ(rectOf(shown(), *tile).x, 100);
  EXPECT_FALSE(stage.motion().active());
}

TEST_F(MotionTest, ARoomSlidesInFromItsSideOverTheOldPictureUnderTheBar) {
  stage.motion().captureOutgoing(*room);
  ClipPtr next = Clip::create(lib, "Room", "next");
  stage.root().removeChild(*room);
  stage.root().addChild(next);
  stage.root().setChildIndex(*next, 0);  // rooms lie under the bar
  stage.motion().slideIn(*next, Motion::Side::Left);
  frames(3);
  const DisplayList l = shown();
  // old room (2 pictures) + new room (2) + bar, in that order
  ASSERT_EQ(l.size(), 5u);
  const double newX = l.items()[2].rect.x, oldX = l.items()[0].rect.x;
  EXPECT_LT(newX, 0);  // coming in from the left
  EXPECT_GT(oldX, 0);  // the old room leaves to the right
  EXPECT_NEAR(oldX - newX, 800, 1e-6);
  EXPECT_EQ(l.items()[4].rect.x, 0);  // the bar stays
  frames(8);
  EXPECT_EQ(shown().size(), 3u);
}

TEST_F(MotionTest, EasesFadeInAndOutAndACrossFadeKeepsTheOldScreenOnTop) {
  stage.motion().easeIn(*bar);
  frames(2);
  DisplayList l = shown();
  EXPECT_GT(l.items().back().alpha, 0);
  EXPECT_LT(l.items().back().alpha, 1);
  frames(6);
  EXPECT_EQ(shown().items().back().alpha, 1);

  stage.motion().crossFade();
  bar->setVisible(false);
  frames(3);
  l = shown();
  ASSERT_EQ(l.size(), 5u);  // the room, then the old screen (room and bar) fading over it
  EXPECT_LT(l.items()[4].alpha, 1);
  frames(5);
  EXPECT_EQ(shown().size(), 2u);
}

// A lid: "a1" shut (frame 1, the lid at y 90), "a2" the lid lifting (frames 2 to 5, y 80 to
// 50), "a3" open (frame 6, y 0); and a dial whose frames are its states, one picture on each.
class StepTest : public MotionTest {
 protected:
  StepTest() {
    addRect(lib, "Lid", 60, 20, 0x00ff00);
    addRect(lib, "Hand", 10, 40, 0xffffff);
    ClipSymbol lid = container("LidClip", {});
    lid.frames = 6;
    lid.labels = {{"a1", 1}, {"a2", 2}, {"a3", 6}};
    for (int f = 1; f <= 6; ++f) {
      Placement p = placed("", "Lid", 0, f == 6 ? 0 : 100 - 10 * f);
      p.firstFrame = p.lastFrame = f;
      lid.children.push_back(p);
    }
    lib.symbols["LidClip"] = lid;
    ClipSymbol dial = container("Dial", {});
    dial.frames = 4;
    for (int f = 1; f <= 4; ++f) {
      Placement p = placed("", "Hand", 20 * f, 0);
      p.firstFrame = p.lastFrame = f;
      dial.children.push_back(p);
    }
    lib.symbols["Dial"] = dial;
    lidClip = Clip::create(lib, "LidClip", "lid");
    dialClip = Clip::create(lib, "Dial", "dial");
    lidClip->setPosition(300, 0);
    room->addChild(lidClip);
    room->addChild(dialClip);
  }
  // The stage rectangles of the pictures the clip draws now.
  std::vector<Rect> drawnBy(const DisplayList& l, const Clip& c) {
    std::vector<Rect> rects;
    for (const DrawItem& item : l.items())
      for (const Clip* p = item.clip; p; p = p->parent())
        if (p == &c) {
          rects.push_back(item.rect);
          break;
        }
    return rects;
  }
  ClipPtr lidClip, dialClip;
};

TEST_F(StepTest, AJumpOverTheArtsStretchDrawsItsFramesInTurnWhileTheStateIsTheNewOne) {
  gotoAndStopShown(*lidClip, "a3");
  EXPECT_EQ(lidClip->currentFrame(), 6);  // at once
  std::vector<double> heights;
  for (int tick = 0; tick < 4; ++tick) {
    frames(1);
    const std::vector<Rect> drawn = drawnBy(shown(), *lidClip);
    ASSERT_EQ(drawn.size(), 1u) << "one lid picture stands in for the clip's own";
    heights.push_back(drawn[0].y);
    EXPECT_EQ(drawn[0].x, 300);
  }
  // the frames of the stretch, in order: the lid rises from 80 to 50, never back
  EXPECT_EQ(heights, (std::vector<double>{80, 70, 60, 50}));
  frames(2);
  const std::vector<Rect> open = drawnBy(shown(), *lidClip);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].y, 0);
  EXPECT_FALSE(stage.motion().active());
  EXPECT_EQ(lidClip->currentFrame(), 6);
}

TEST_F(StepTest, AStepBetweenStatesDissolvesTheOldPictureOverTheNew) {
  gotoAndStopShown(*dialClip, 2);
  EXPECT_EQ(dialClip->currentFrame(), 2);
  frames(2);
  DisplayList l = shown();
  // the new hand (x 40) in full, the old one (frame 1, x 20) fading above it, both the dial's
  std::vector<const DrawItem*> hands;
  for (const DrawItem& item : l.items())
    if (item.clip == dialClip.get() || (item.clip && item.clip->parent() == dialClip.get()))
      hands.push_back(&item);
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_EQ(hands[0]->rect.x, 40);
  EXPECT_EQ(hands[0]->alpha, 1);
  EXPECT_EQ(hands[1]->rect.x, 20);
  EXPECT_GT(hands[1]->alpha, 0);
  EXPECT_LT(hands[1]->alpha, 1);
  // a second tap before the first step ends goes on from the state, not from the drawing: one
  // old hand fades, the one of frame 2
  gotoAndStopShown(*dialClip, 3);
  frames(1);
  l = shown();
  std::vector<double> fading;
  for (const DrawItem& item : l.items())
    if (item.alpha < 1) fading.push_back(item.rect.x);
  EXPECT_EQ(fading, std::vector<double>{40});
  frames(5);
  EXPECT_FALSE(stage.motion().active());
  EXPECT_EQ(shown().size(), 5u);  // back, tile, the lid, the dial's hand, bar: nothing kept
}

TEST_F(StepTest, AClipSentOnByTheGameOrOffTheStageDrawsNoStaleStep) {
  ClipPtr loose = Clip::create(lib, "Dial", "loose");
  gotoAndStopShown(*loose, 3);  // off the stage: a plain change
  EXPECT_EQ(loose->currentFrame(), 3);
  EXPECT_FALSE(stage.motion().active());

  gotoAndStopShown(*lidClip, "a3");
  lidClip->gotoAndStop(1);  // the game moved it again: its own picture shows
  frames(1);
  const std::vector<Rect> drawn = drawnBy(shown(), *lidClip);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].y, 90);
}

TEST_F(MotionTest, SpotMarksFrameEachSpotOverEverythingUntilTheirTimeOrTheViewEnds) {
  const int corner = addRect(lib, "Corner", 10, 10, 0xffc95a);
  ClipPtr tile = room->child("tile");
  bool sameView = true;
  stage.motion().markSpots({tile}, corner, 200, [&] { return sameView; });
  frames(1);
  DisplayList l = shown();
  ASSERT_EQ(l.size(), 3u + 4u) << "four corners over the back, tile and bar";
  // the tile stands at 100, 200, 50 x 40: the marks sit just outside its corners, mirrored
  const DrawItem& topLeft = l.items()[3];
  const DrawItem& bottomRight = l.items()[6];
  EXPECT_EQ(topLeft.rect.x, 97);
  EXPECT_EQ(topLeft.rect.y, 197);
  EXPECT_FALSE(topLeft.flipX || topLeft.flipY);
  EXPECT_EQ(bottomRight.rect.x + bottomRight.rect.w, 153);
  EXPECT_EQ(bottomRight.rect.y + bottomRight.rect.h, 243);
  EXPECT_TRUE(bottomRight.flipX && bottomRight.flipY);
  EXPECT_TRUE(stage.motion().active());
  // the marks follow the spot, and a hidden one has none
  tile->setX(300);
  EXPECT_EQ(shown().items()[3].rect.x, 297);
  tile->setVisible(false);
  EXPECT_EQ(shown().size(), 2u);
  tile->setVisible(true);
  // another view ends them at once; their time ends them too
  sameView = false;
  EXPECT_EQ(shown().size(), 3u);
  EXPECT_FALSE(stage.motion().active());
  stage.motion().markSpots({tile}, corner, 200, {});
  stage.motion().setReduced(true);  // no transition: they stay
  frames(5);
  EXPECT_EQ(shown().size(), 7u);
  frames(1);
  EXPECT_EQ(shown().size(), 3u);
  EXPECT_FALSE(stage.motion().active());
}

TEST_F(MotionTest, ReducedMotionTurnsTransitionsOffButKeepsTheShake) {
  stage.motion().setReduced(true);
  stage.motion().crossFade();
  stage.motion().easeIn(*bar);
  stage.motion().captureOutgoing(*room);
  stage.motion().slideIn(*room, Motion::Side::Right);
  ClipPtr tile = room->child("tile");
  stage.motion().stepped(*tile, 2, stage.motion().pictureOf(*tile));
  frames(2);
  EXPECT_FALSE(stage.motion().active());
  EXPECT_EQ(shown().size(), 3u);
  stage.motion().shake(*bar);
  EXPECT_TRUE(stage.motion().active());
}

}  // namespace
}  // namespace vantor
