// The inventory panel, pickups, and dragging items onto their targets.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

// Drives the inventory panel through simulated taps, presses and drags, and checks the game's item
// list together with where the clips stand. A pickup puts an item at the front of GME_ARRAY, and a
// drop on the right target takes it out, sets a flag and locks input until the animation ends.
// Refused or cancelled drags must leave both list and flag alone. The fixture starts a new game
// for each test, and items are collected through helpers.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  // Slot positions are read from the marker clips nn0, nn1 and so on, so the tests hold no layout
  // numbers of their own.
  Point slot(int s) {
    return {g.part("PAN_MC/CONT_MC/nn" + std::to_string(s))->x(),
            g.part("PAN_MC/CONT_MC/nn" + std::to_string(s))->y()};
  }
  bool inSlot(int k, int s) {
    ClipPtr item = g.panelItem(k);
    return item->x() == slot(s).x && item->y() == slot(s).y;
  }
  LevelGame g;
};

TEST_F(PanelTest, ItemsPickedUpShowNewestFirst) {
  takeRoomOneItems(g);  // 2, 3, then 1
  EXPECT_EQ(g.level().GME_ARRAY, (std::vector<int>{1, 3, 2}));
  EXPECT_TRUE(inSlot(1, 0));
  EXPECT_TRUE(inSlot(3, 1));
  EXPECT_TRUE(inSlot(2, 2));
  EXPECT_EQ(g.level().OBJECTTAKE_ARR[2], 1);
  EXPECT_FALSE(g.locked());  // a pickup flight never locks
}

TEST_F(PanelTest, APickupFliesFromTheFingerAndScrollsThePanelBack) {
  // Starts the panel one page down, so the return to 0 checked below can only come from the
  // pickup.
  g.part("PAN_MC/CONT_MC")->setY(-399);
  g.openHotspot(2);
  ClipPtr world = g.inner(2)->child("obj2_0");
  g.tap(world);
  EXPECT_FALSE(world->visible());
  EXPECT_EQ(g.part("called")->currentFrame(), 2);
  g.advance(250);
  EXPECT_EQ(g.part("PAN_MC/CONT_MC")->y(), 0);
  g.advance(300);
  // The flying clip's resting place; the drag tests check the same x to see that a drag has ended.
  EXPECT_EQ(g.part("called")->x(), 1000);
  EXPECT_EQ(g.part("called")->y(), 800);
  EXPECT_TRUE(inSlot(2, 0));
}

TEST_F(PanelTest, AnItemOnItsTargetSetsTheFlagLocksUntilTheAnimationEndsAndLeavesThePanel) {
  takeRoomOneItems(g);
  // Noted before the drag, since the used item's clip goes back to this position once it has left
  // the list.
  const Point home{g.panelItem(1)->dx, g.panelItem(1)->dy};
  g.openHotspot(3);
  g.drag(1, g.inner(3)->child("hitMc"));
  EXPECT_EQ(g.level().flag(3), 1);
  EXPECT_TRUE(g.locked());
  // With item 1 gone from 1, 3, 2, the others each move up one slot.
  EXPECT_EQ(g.level().GME_ARRAY, (std::vector<int>{3, 2}));
  EXPECT_TRUE(inSlot(3, 0));
  EXPECT_TRUE(inSlot(2, 1));
  EXPECT_EQ(g.panelItem(1)->x(), home.x);
  EXPECT_EQ(g.panelItem(1)->y(), home.y);
  EXPECT_TRUE(g.panelItem(1)->visible());
  letAnimationEnd(g);
  EXPECT_EQ(g.inner(3)->currentLabel(), "a3");
  EXPECT_TRUE(g.inner(3)->child("obj4_0")->buttonMode());  // the item it reveals can be taken
}

TEST_F(PanelTest, RefusedDropsLeaveTheFlagAndTheItemInItsPlace) {
  struct Refusal {
    const char* why;
    // Brings the game into the refusing state, as the last step before the drag.
    std::function<void(LevelGame&)> before;
    int item;
    int hotspot;
    int flag;
  };
  const Refusal refusals[] = {
      {"the inner clip in another state", [](LevelGame& g) { g.openHotspot(5); }, 6, 5, 7},
      {"an inspection window open",
       [](LevelGame& g) {
         g.openHotspot(5);
         g.press(3);  // item 3 opens window 1
         // Lifts the finger again, so that the drag under test begins with a press of its own.
         g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(3)));
       },
       4, 5, 6},
      {"the entry used already",
       [](LevelGame& g) {
         g.openHotspot(5);
         g.level().setFlag(6, 1);
       },
       4, 5, 6},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.why);
    // A new game for each case hides the fixture's one, so no flag or open window carries over.
    LevelGame g;
    g.toPlayPage();
    g.newGame();
    takeRoomOneItems(g);
    useItemOneOnHotspotThree(g);
    g.tap("RightBtn");
    g.pickUp(g.room(), 6);
    r.before(g);
    // Read after the setup step, because the last case sets this very flag to 1; the drop must
    // leave it as it was then.
    const int flagBefore = g.level().flag(r.flag);
    const std::vector<int> panel = g.level().GME_ARRAY;
    g.drag(r.item, g.inner(r.hotspot)->child("hitMc"));
    EXPECT_EQ(g.level().flag(r.flag), flagBefore);
    EXPECT_EQ(g.level().GME_ARRAY, panel);
    EXPECT_TRUE(g.panelItem(r.item)->visible());
    EXPECT_FALSE(g.locked());
    EXPECT_EQ(g.part("called")->x(), 1000);
  }
}

TEST_F(PanelTest, ADragReachingTheStageEdgeIsCancelledAtOnce) {
  takeRoomOneItems(g);
  g.openHotspot(3);
  g.press(1);
  EXPECT_TRUE(g.level().PAN_PRESSED);
  EXPECT_FALSE(g.panelItem(1)->visible());
  // The move alone ends the drag once time advances; no pointer-up has been sent yet.
  g.t.stage().pointerMove({805, 200});
  g.advance(100);
  EXPECT_FALSE(g.level().PAN_PRESSED);  // before the finger lifts
  EXPECT_TRUE(g.panelItem(1)->visible());
  EXPECT_EQ(g.part("called")->x(), 1000);
  // Coming back over the target and letting go there finds nothing: the drag was over.
  const Point target = LevelGame::centre(*g.inner(3)->child("hitMc"));
  g.t.stage().pointerMove(target);
  g.advance(100);
  g.t.stage().pointerUp(target);
  EXPECT_EQ(g.level().flag(3), 0);
  EXPECT_EQ(g.level().GME_ARRAY, (std::vector<int>{1, 3, 2}));
}

TEST_F(PanelTest, PressingAnItemWithNoUseOrDuringTheHomeConfirmationStartsNoDrag) {
  takeRoomOneItems(g);
  g.tap("RightBtn");
  g.openHotspot(5);  // item 5 is nowhere yet; use a non-window item without a use instead
  // Opens the home confirmation; the press that follows must neither start a drag nor hide the
  // item.
  g.tap("HOME_BTN");
  g.press(1);
  EXPECT_FALSE(g.level().PAN_PRESSED);
  EXPECT_TRUE(g.panelItem(1)->visible());
  g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(1)));
}

TEST_F(PanelTest, ScrollingMovesAPageUnderTheLockAndStopsAtBothEnds) {
  ClipPtr content = g.part("PAN_MC/CONT_MC");
  g.tap("PAN_MC/Down_Arr");
  EXPECT_FALSE(g.locked());  // at the first page: nothing
  g.tap("PAN_MC/Up_Arr");
  EXPECT_TRUE(g.locked());
  g.advance(300);
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(content->y(), -399);
  // Jumps to the last page: 3192 is eight steps of 399. Another tap there must neither move the
  // content nor take the lock.
  content->setY(-3192);
  g.tap("PAN_MC/Up_Arr");
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(content->y(), -3192);
}

}  // namespace
}  // namespace vantor::enginetest
