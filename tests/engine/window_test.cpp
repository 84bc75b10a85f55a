// The inspection window: opening by a window item, one at a time, closing, releasing.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

// A window opens on the press already; the lift only ends the gesture, so that the next press
// starts a new one.
void pressAndLift(LevelGame& g, int k) {
  g.press(k);
  g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(k)));
}

class WindowTest : public ::testing::Test {
 protected:
  // Leaves the player in room "a2" with no close-up open and the window items 3 and 7 in the
  // panel. The order matters: item 6 is accepted only at the state that follows item 4's drop, so
  // the first animation must end before the second drag.
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
    openWayToRoomThree(g);
    g.openHotspot(5);
    g.drag(4, g.inner(5)->child("hitMc"));
    letAnimationEnd(g);
    g.drag(6, g.inner(5)->child("hitMc"));
    letAnimationEnd(g);
    g.pickUp(g.inner(5), 7);
    g.down();
  }
  ClipPtr window() { return g.part("IN_WIN_PAN"); }
  LevelGame g;
};

TEST_F(WindowTest, AWindowItemOpensItsWindowAndStartsNoDrag) {
  g.press(3);
  EXPECT_EQ(window()->currentFrame(), 1);
  EXPECT_TRUE(g.part("CloseBtn")->visible());
  // The pointer is still down here, so a drag begun by the press would show.
  EXPECT_FALSE(g.level().PAN_PRESSED);
  EXPECT_TRUE(g.panelItem(3)->visible());
  g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(3)));
  g.tap(g.part("IN_WIN_PAN/in_1/clickmc"));
  letAnimationEnd(g);
  EXPECT_EQ(g.level().flag(8), 1);
  g.tap("CloseBtn");
  EXPECT_EQ(window()->currentLabel(), "empty");
  EXPECT_FALSE(g.part("CloseBtn")->visible());
}

TEST_F(WindowTest, AnotherWindowItemDoesNothingWhileAWindowIsOpen) {
  pressAndLift(g, 3);
  pressAndLift(g, 7);
  // Still window 1: the press on item 7 was ignored. The same press opens window 2 once the first
  // is closed.
  EXPECT_EQ(window()->currentFrame(), 1);
  g.tap("CloseBtn");
  pressAndLift(g, 7);
  EXPECT_EQ(window()->currentFrame(), 2);
}

TEST_F(WindowTest, TakingAContainersLastItemReleasesItWhileTheWindowStaysOpen) {
  pressAndLift(g, 7);
  g.tap(g.part("IN_WIN_PAN/in_2/clickmc"));
  letAnimationEnd(g);
  // Item 7 must still be in the panel before item 8 is taken, or the check for its release would
  // pass without proving anything.
  ASSERT_NE(std::find(g.level().GME_ARRAY.begin(), g.level().GME_ARRAY.end(), 7),
            g.level().GME_ARRAY.end());
  g.pickUp(g.part("IN_WIN_PAN/in_2"), 8);
  EXPECT_EQ(std::find(g.level().GME_ARRAY.begin(), g.level().GME_ARRAY.end(), 7),
            g.level().GME_ARRAY.end());
  // A newly taken item goes to the front of the panel.
  EXPECT_EQ(g.level().GME_ARRAY.front(), 8);
  EXPECT_EQ(window()->currentFrame(), 2);
  EXPECT_TRUE(g.part("CloseBtn")->visible());
}

// A released container's window is still open; its close button must stay, or it could never
// be closed again (no item is left to press).
TEST_F(WindowTest, TheCloseButtonStaysWhileAWindowIsOpenThroughRoomChanges) {
  pressAndLift(g, 7);
  g.tap(g.part("IN_WIN_PAN/in_2/clickmc"));
  letAnimationEnd(g);
  g.pickUp(g.part("IN_WIN_PAN/in_2"), 8);  // item 7 leaves the panel: nothing can reopen it
  // The way right was opened in SetUp. Going there and back checks the close button after a room
  // change in each direction.
  g.tap("RightBtn");
  ASSERT_EQ(g.root()->currentLabel(), "a3");
  EXPECT_TRUE(g.part("CloseBtn")->visible());
  g.tap("LeftBtn");
  EXPECT_TRUE(g.part("CloseBtn")->visible());
  g.tap("CloseBtn");
  EXPECT_EQ(window()->currentLabel(), "empty");
  EXPECT_FALSE(g.part("CloseBtn")->visible());
}

TEST_F(WindowTest, NoWindowOpensDuringTheHomeConfirmation) {
  g.tap("HOME_BTN");
  g.press(3);
  // Item 3 opens window 1 in the other tests, so an empty window here is down to the confirmation.
  EXPECT_EQ(window()->currentLabel(), "empty");
  g.t.stage().pointerUp({10, 10});
}

}  // namespace
}  // namespace vantor::enginetest
