// The exit door, the end-of-level advert clip, the final page and its two buttons.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

// Plays the end of a level, from the open door through the advert clip to the final page, and then
// tries both ways off that page. Every test starts in a new game set up by the fixture and is
// brought to the door by a helper. The transitions are timed, so the tests advance the clock until
// a flag or label appears and assert that it did before reading the state behind it.
class ExitDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  // The root is tested first, so a poll made while there is none gives false.
  bool onFinalPage() { return g.root() && g.root()->currentLabel() == "FinalPage"; }
  LevelGame g;
};

TEST_F(ExitDoorTest, TheDoorLeadsThroughTheAdvertClipToTheFinalPageWithTheScore) {
  reachTheDoor(g);
  EXPECT_EQ(g.level().flag(11), 1);
  ASSERT_TRUE(g.advanceUntil([&] { return g.level().flag(13) == 1; }, 3000));
  EXPECT_TRUE(g.level().GameComplete);
  EXPECT_TRUE(g.main->LevelCompletbg);
  EXPECT_TRUE(g.locked());
  EXPECT_FALSE(g.part("RightBtn")->visible());
  EXPECT_FALSE(g.part("LeftBtn")->visible());
  ASSERT_TRUE(g.advanceUntil([&] { return g.main->ADSCLIP->currentLabel() == "a2"; }, 3000));
  EXPECT_TRUE(g.main->ADSCLIP->visible());
  ASSERT_TRUE(g.advanceUntil([&] { return onFinalPage(); }, 10000));
  const int score = g.level().Score;
  EXPECT_GT(score, 0);
  EXPECT_EQ(g.part("total_txt")->text(), std::to_string(score));
  EXPECT_FALSE(g.main->GAME_STARTED);
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.level().TIMECNT, 480);
  EXPECT_EQ(g.t.stores.open("Vantor01")->size(), 0u);
  // Were the clocks still running, three seconds would add to the score.
  g.advance(3000);
  EXPECT_EQ(g.level().Score, score);  // the clocks are over
}

TEST_F(ExitDoorTest, PlayAgainOffersOnlyANewGameAndKeepsTheScore) {
  reachTheDoor(g);
  ASSERT_TRUE(g.advanceUntil([&] { return onFinalPage(); }, 10000));
  const int score = g.level().Score;
  const int soundsBefore = g.t.sound.count("Button");
  g.tap("again_btn");
  EXPECT_EQ(g.t.sound.count("Button"), soundsBefore);  // the level's own buttons are silent
  EXPECT_EQ(g.root()->currentLabel(), "PLAYPAGE");
  EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 1);
  g.newGame();
  EXPECT_EQ(g.level().GME_ARRAY, std::vector<int>{});
  EXPECT_EQ(g.level().flag(13), 0);
  g.advance(1000);
  // One second of play adds 7 points to the kept score and takes the time from 480 to 479.
  EXPECT_EQ(g.level().Score, score + 7);
  EXPECT_EQ(g.level().TIMECNT, 479);
}

TEST_F(ExitDoorTest, NextLevelDropsTheLevelAndMovesOn) {
  reachTheDoor(g);
  ASSERT_TRUE(g.advanceUntil([&] { return onFinalPage(); }, 10000));
  const int soundsBefore = g.t.sound.count("Button");
  g.tap("NextLevel");
  EXPECT_FALSE(g.levelAlive());
  EXPECT_EQ(g.t.sound.count("Button"), soundsBefore);
  EXPECT_EQ(g.main->LEVEL_NUM, 2);
  EXPECT_FALSE(g.main->Obj(1));
}

TEST_F(ExitDoorTest, ADoorFoundOpenGoesStraightToTheFinalPage) {
  openWayToRoomThree(g);
  // Both flags are set by hand before the tap, so the page must change at once, without the clock
  // being advanced.
  g.level().setFlag(12, 1);
  g.level().setFlag(13, 1);
  g.tap("RightBtn");
  EXPECT_TRUE(onFinalPage());
  EXPECT_NE(g.main->ADSCLIP->currentLabel(), "a2");
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace vantor::enginetest
