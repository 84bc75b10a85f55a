// The play page, the start of play and the two clocks.
#include "level_harness.h"

namespace vantor::enginetest {
namespace {

// The score gains 7 for each second of play and the countdown loses 1 from 480: after 3 seconds
// they stand at 21 and 477.
TEST(LevelLifecycle, NewGameStartsInRoomOneWithBothClocksRunning) {
  LevelGame g;
  g.toPlayPage();
  EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 1);  // nothing saved yet
  g.newGame();
  EXPECT_TRUE(g.main->GAME_STARTED);
  EXPECT_EQ(g.level().GME_FRAME, 2);
  EXPECT_EQ(g.part("IN_WIN_PAN")->currentLabel(), "empty");
  for (const char* popup : {"HomeMc", "watch_vid", "popUp"}) EXPECT_FALSE(g.part(popup)->visible());

  g.advance(1000);
  EXPECT_EQ(g.level().Score, 7);
  EXPECT_EQ(g.part("Scoretxt")->text(), "7");
  EXPECT_EQ(g.part("TimeTxt")->text(), "479");
  g.advance(2000);
  EXPECT_EQ(g.level().Score, 21);
  EXPECT_EQ(g.level().TIMECNT, 477);
}

// The display goes from 1 straight back to 480 without showing 0. The score does not start over
// with it: 479 + 1 + 1 seconds give 481 * 7 = 3367.
TEST(LevelLifecycle, CountdownRunsDownToOneThenShowsFourHundredEightyAgain) {
  LevelGame g;
  g.toPlayPage();
  g.newGame();
  g.advance(479 * 1000);
  EXPECT_EQ(g.part("TimeTxt")->text(), "1");
  g.advance(1000);
  EXPECT_EQ(g.part("TimeTxt")->text(), "480");
  g.advance(1000);
  EXPECT_EQ(g.part("TimeTxt")->text(), "479");
  EXPECT_EQ(g.level().Score, 481 * 7);
}

TEST(LevelLifecycle, ClocksStandStillWhilePlayIsPaused) {
  struct Pause {
    const char* what;
    std::function<void(LevelGame&)> on, off;
  };
  const Pause pauses[] = {
      {"home confirmation", [](LevelGame& g) { g.tap("HOME_BTN"); },
       [](LevelGame& g) { g.tap("HomeMc/hmeNoBtn"); }},
      {"hint offer", [](LevelGame& g) { g.tap("HINT_BTN"); },
       [](LevelGame& g) { g.tap("watch_vid/vidNo_Btn"); }},
      {"background", [](LevelGame& g) { g.main->GAME_DEACTIVE = true; },
       [](LevelGame& g) { g.main->GAME_DEACTIVE = false; }},
  };
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    LevelGame g;
    g.toPlayPage();
    g.newGame();
    g.advance(1000);
    p.on(g);
    // Five seconds pass without effect, and the one second after the pause counts once: 7 to 14
    // and 479 to 478. Time missed is not made up for.
    g.advance(5000);
    EXPECT_EQ(g.level().Score, 7);
    EXPECT_EQ(g.level().TIMECNT, 479);
    p.off(g);
    g.advance(1000);
    EXPECT_EQ(g.level().Score, 14);
    EXPECT_EQ(g.level().TIMECNT, 478);
  }
}

}  // namespace
}  // namespace vantor::enginetest
