// Walking the rooms, opening and closing zoom views, sub-views and completion.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

bool shown(LevelGame& g, const char* arrow) {
  return g.part(arrow)->visible();
}

class RoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  LevelGame g;
};

TEST_F(RoomsTest, ArrowsShowWhatTheNavigationTableAllowsAndLeadWhereItSays) {
  // Room "a1" is frame 2 of the root clip and "a2" is frame 3, which is why the label and
  // `GME_FRAME` differ by one.
  EXPECT_TRUE(shown(g, "RightBtn"));
  EXPECT_FALSE(shown(g, "LeftBtn"));
  EXPECT_FALSE(shown(g, "UpBtn"));
  EXPECT_FALSE(shown(g, "DownBtn"));
  g.tap("RightBtn");
  EXPECT_EQ(g.root()->currentLabel(), "a2");
  EXPECT_EQ(g.level().GME_FRAME, 3);
  EXPECT_FALSE(shown(g, "RightBtn"));  // the way on is still closed
  EXPECT_TRUE(shown(g, "LeftBtn"));
  g.tap("LeftBtn");
  EXPECT_EQ(g.root()->currentLabel(), "a1");
}

TEST_F(RoomsTest, OpeningAZoomViewBringsItToTheFrontAndShowsOnlyTheDownArrow) {
  ClipPtr room = g.room();
  ClipPtr spot = g.hotspot(1);
  const int depthBefore = room->childIndex(*spot);
  // A hotspot already in front would make the later check on its depth pass without anything
  // having moved.
  ASSERT_LT(depthBefore, room->numChildren() - 1);
  g.openHotspot(1);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 1);
  // `GME_ID` remembers the depth from before the opening, and closing puts the hotspot back there.
  EXPECT_EQ(g.level().GME_ID, depthBefore);
  EXPECT_EQ(spot->currentFrame(), 2);
  EXPECT_EQ(room->childIndex(*spot), room->numChildren() - 1);
  EXPECT_FALSE(shown(g, "RightBtn"));
  EXPECT_TRUE(shown(g, "DownBtn"));
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(room->childIndex(*spot), depthBefore);
  EXPECT_EQ(spot->currentFrame(), 1);
  EXPECT_TRUE(shown(g, "RightBtn"));
  EXPECT_FALSE(shown(g, "DownBtn"));
}

TEST_F(RoomsTest, ACompletedHotspotCanNoLongerBeOpenedAndKeepsItsDepth) {
  ClipPtr room = g.room();
  const int depthBefore = room->childIndex(*g.hotspot(2));
  g.openHotspot(2);
  g.pickUp(g.inner(2), 2);
  g.pickUp(g.inner(2), 3);
  EXPECT_EQ(g.level().COMPLETE_ARR[2], 0);  // complete only from the next room entry
  // Taking both items is not enough: the completion entry turns to 1 with the closing of the zoom
  // view.
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[2], 1);
  EXPECT_EQ(room->childIndex(*g.hotspot(2)), depthBefore);
  EXPECT_FALSE(g.hotspot(2)->buttonMode());
  // The tap on the completed hotspot has no effect, so no zoom view is counted as open.
  g.openHotspot(2);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(g.hotspot(2)->currentFrame(), 1);
}

TEST_F(RoomsTest, ASubViewStepsBackToItsFaceFirstAndClosesOnTheSecondPress) {
  openWayToRoomThree(g);
  g.tap("RightBtn");
  ASSERT_EQ(g.root()->currentLabel(), "a3");
  g.openHotspot(6);
  g.tap(g.inner(6)->child("clickmc"));
  EXPECT_EQ(g.inner(6)->currentLabel(), "a2");
  // `DOWN_CLIP` names the clip that the next press of the down arrow steps back. While it is set,
  // the press returns that clip to "a1" and keeps hotspot 6 open; once it is empty, the press
  // closes the view.
  EXPECT_EQ(g.level().DOWN_CLIP, g.inner(6));
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 6);
  EXPECT_EQ(g.inner(6)->currentLabel(), "a1");
  EXPECT_FALSE(g.level().DOWN_CLIP);
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(g.hotspot(6)->currentFrame(), 1);
}

TEST_F(RoomsTest, AnAutoCloseShutsTheZoomViewAndOpensTheWayOnce) {
  takeRoomOneItems(g);
  g.tap("RightBtn");
  g.openHotspot(4);
  g.drag(2, g.inner(4)->child("hitMc"));
  // The drop sets its own flag and locks input at once, whereas flag 5, which opens the way,
  // follows with the auto-close.
  EXPECT_EQ(g.level().flag(4), 1);
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.advanceUntil([&] { return g.inner(4)->currentLabel() == "a3"; }, 1000));
  EXPECT_EQ(g.level().GME_TOPCOUNT, 4);  // the change shows for 120 ms first
  // The wait above ends at most 10 ms after the label change. So the view is still open at that
  // point, and 130 ms more are sure to pass the 120 ms mark.
  g.advance(130);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.level().flag(5), 1);
  EXPECT_TRUE(shown(g, "RightBtn"));
  EXPECT_EQ(g.hotspot(4)->currentLabel(), "a3");
  EXPECT_FALSE(g.hotspot(4)->buttonMode());  // complete with its flag
}

TEST_F(RoomsTest, APuzzleBehindAFaceOpensAsASubViewAndItsSolutionUsesUpItsItem) {
  openWayToRoomThree(g);
  g.tap("RightBtn");
  g.openHotspot(6);
  g.tap(g.inner(6)->child("clickmc"));
  g.pickUp(g.inner(6), 5);
  // Two presses are needed: the first leaves the sub-view in which item 5 lay, the second closes
  // the zoom view.
  g.down();
  g.down();
  // Opens the way from frame 4, room "a3", directly, so the test need not play the exit hotspot.
  // The walk to "a2" and back then enters the room anew before its right arrow is used.
  g.level().openWay(4, RightArrow);
  g.tap("LeftBtn");
  g.tap("RightBtn");
  g.tap("RightBtn");
  ASSERT_EQ(g.root()->currentLabel(), "a4");
  g.openHotspot(8);
  g.tap(g.inner(8)->child("clickmc"));
  EXPECT_EQ(g.inner(8)->currentLabel(), "a2");
  EXPECT_EQ(g.level().DOWN_CLIP, g.inner(8));
  // Stepping back to the face must not spoil the puzzle, so it is opened a second time before it
  // is solved.
  g.down();
  EXPECT_EQ(g.inner(8)->currentLabel(), "a1");
  g.tap(g.inner(8)->child("clickmc"));
  g.tap(g.inner(8)->child("c1"));
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.level().flag(14), 1);
  // The solution gives up the sub-view at once, while its animation still holds the lock. That is
  // why a single press of the down arrow closes the view afterwards.
  EXPECT_FALSE(g.level().DOWN_CLIP);
  EXPECT_EQ(std::count(g.level().GME_ARRAY.begin(), g.level().GME_ARRAY.end(), 5), 0);
  letAnimationEnd(g);
  EXPECT_EQ(g.inner(8)->currentLabel(), "a4");
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(g.level().COMPLETE_ARR[8], 1);
}

}  // namespace
}  // namespace vantor::enginetest
