// Motion drawn over the stage: each effect moves or fades only what it names, for its time, and
// leaves every clip as the game set it; with reduced motion the transitions are off.
#include "platform/display/motion.h"

#include <gtest/gtest.h>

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

TEST_F(MotionTest, ReducedMotionTurnsTransitionsOffButKeepsTheShake) {
  stage.motion().setReduced(true);
  stage.motion().crossFade();
  stage.motion().easeIn(*bar);
  stage.motion().captureOutgoing(*room);
  stage.motion().slideIn(*room, Motion::Side::Right);
  frames(2);
  EXPECT_FALSE(stage.motion().active());
  EXPECT_EQ(shown().size(), 3u);
  stage.motion().shake(*bar);
  EXPECT_TRUE(stage.motion().active());
}

}  // namespace
}  // namespace vantor
