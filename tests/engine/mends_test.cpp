// Where the game holds over the letter of its rules: a dropped level is silent, delayed steps
// that outlive their zoom view do nothing, drags end however play is interrupted, and a start of
// play leaves no pause or advert flag behind.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

class MendsTest : public ::testing::Test {
 protected:
  // Brings the shared game into room "a1". Tests that loop over cases declare their own `g`, which
  // hides this one, so that each case starts from a fresh game.
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  LevelGame g;
};

TEST_F(MendsTest, ADroppedLevelStopsItsClocksNetworkWatchDelaysAndTweens) {
  // Fetched while the level lives, because `part` finds clips through the level's root clip, which
  // cannot be relied on after the drop.
  ClipPtr popup = g.part("popUp");
  ClipPtr dragImage = g.part("called");
  g.t.network.setOnline(false);
  g.t.network.fireChange();  // the popup is due in 1000 ms
  g.openHotspot(2);
  g.tap(g.inner(2)->child("obj2_0"));  // a pickup flight is under way
  g.advance(100);
  // The position 100 ms into the flight. The same position 5 seconds later shows that the tween
  // stopped where it was, neither finishing nor jumping back.
  const Point flying{dragImage->x(), dragImage->y()};
  g.level().HOME_YES_FUN();
  // The level's function was called directly, without a tap that would collect afterwards, so the
  // collection is asked for here.
  g.main->collectDroppedLevels();
  EXPECT_FALSE(g.t.network.hasSubscribers());
  g.advance(5000);
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(dragImage->x(), flying.x);
  EXPECT_EQ(dragImage->y(), flying.y);
  // Nothing at all is left in the scheduler, which also covers delayed steps that would have had
  // no visible effect.
  EXPECT_EQ(g.t.player.scheduler().nextDue(), std::nullopt);
}

TEST_F(MendsTest, AnAutoCloseWhoseZoomViewWentMeanwhileDoesNothingButLeavesNoLock) {
  struct Meanwhile {
    const char* what;
    std::function<void(LevelGame&)> act;
  };
  const Meanwhile cases[] = {
      {"the zoom view was closed", [](LevelGame& g) { g.level().DOWN_SET_FUN(); }},
      {"the room was left", [](LevelGame& g) { g.level().BTN_PROC_ARR(LeftArrow); }},
  };
  for (const Meanwhile& m : cases) {
    SCOPED_TRACE(m.what);
    LevelGame g;
    g.toPlayPage();
    g.newGame();
    takeRoomOneItems(g);
    g.tap("RightBtn");
    g.openHotspot(4);
    g.drag(2, g.inner(4)->child("hitMc"));
    // Stops within 10 ms of the label change, while the auto-close is still waiting out its 120
    // ms, so the act below falls in that gap.
    ASSERT_TRUE(g.advanceUntil([&] { return g.inner(4)->currentLabel() == "a3"; }, 1000));
    m.act(g);
    // Read after the act, since leaving the room changes the label; the late step must not change
    // it again.
    const std::string label = g.root()->currentLabel();
    g.advance(200);
    EXPECT_FALSE(g.locked());
    // Flag 5 is what the auto-close sets when its view is still open, so 0 means that the way
    // stayed closed.
    EXPECT_EQ(g.level().flag(5), 0);
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(g.root()->currentLabel(), label);
  }
}

TEST_F(MendsTest, InterruptionsCancelADragAndAReleaseAnywhereEndsIt) {
  struct Interruption {
    const char* what;
    std::function<void(LevelGame&)> act;
  };
  const Interruption cases[] = {
      {"the main object cancels it", [](LevelGame& g) { g.level().cancelDrag(); }},
      {"the home confirmation opens", [](LevelGame& g) { g.level().HOME_CLICK_FUN(); }},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.what);
    LevelGame g;
    g.toPlayPage();
    g.newGame();
    takeRoomOneItems(g);
    g.openHotspot(3);
    g.press(1);
    // The very spot where item 1 would be accepted. If the cancelled drag were still alive, the
    // release there would count as a drop and set flag 3.
    const Point target = LevelGame::centre(*g.inner(3)->child("hitMc"));
    g.t.stage().pointerMove(target);
    g.advance(100);
    c.act(g);
    EXPECT_FALSE(g.level().PAN_PRESSED);
    EXPECT_TRUE(g.panelItem(1)->visible());
    EXPECT_EQ(g.part("called")->x(), 1000);
    g.main->Main_DisabledFunc();  // the exit dialog locks the game; the finger lifts
    g.t.stage().pointerUp(target);
    g.main->Main_EnabledFunc();
    EXPECT_EQ(g.level().flag(3), 0);
    // A frame listener left on the root clip would go on running after the drag, so its removal is
    // checked apart from the flag.
    EXPECT_FALSE(
        g.root()->hasListener(MouseEventType::EnterFrame, g.level().owner(), "PAN_ENTER_FUN"));
  }
}

TEST_F(MendsTest, AReleaseWhileInputIsLockedStillEndsTheDrag) {
  takeRoomOneItems(g);
  g.openHotspot(3);
  g.press(1);
  g.main->Main_DisabledFunc();
  // The release arrives between locking and unlocking, the moment at which a handler that obeys
  // the lock would miss it and leave the item hanging on the finger.
  g.t.stage().pointerUp({400, 200});
  g.main->Main_EnabledFunc();
  EXPECT_FALSE(g.level().PAN_PRESSED);
  EXPECT_TRUE(g.panelItem(1)->visible());
  EXPECT_FALSE(
      g.root()->hasListener(MouseEventType::EnterFrame, g.level().owner(), "PAN_ENTER_FUN"));
}

TEST_F(MendsTest, TheEndOfAPickupFlightLeavesTheLockAsItFindsIt) {
  g.openHotspot(2);
  g.tap(g.inner(2)->child("obj2_0"));
  // Locks again in the middle of the flight. If the end of the flight simply unlocked, it would
  // lift a lock that belongs to something else; the item still has to reach the panel.
  g.main->Main_DisabledFunc();  // an animation started while the item flies
  g.advance(600);
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.level().GME_ARRAY, std::vector<int>{2});
  g.main->Main_EnabledFunc();
}

TEST(Mends, AStartOfPlayClearsTheAdvertFlagAndThePopupFlags) {
  LevelGame g;
  g.toPlayPage();
  // Set after the play page is reached, so that the start of play and no earlier step has to clear
  // them. The score of 7 a second later shows that the clocks are not held.
  g.main->adIsshowed = true;
  g.main->HINT_PRESSED = true;
  g.main->HOME_PRESSED = true;
  g.newGame();
  EXPECT_FALSE(g.main->adIsshowed);
  EXPECT_FALSE(g.main->HINT_PRESSED);
  EXPECT_FALSE(g.main->HOME_PRESSED);
  g.advance(1000);
  EXPECT_EQ(g.level().Score, 7);
}

}  // namespace
}  // namespace vantor::enginetest
