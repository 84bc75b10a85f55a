// The play page, the instructions, level select and moving on to the next level.
#include <string>
#include <vector>

#include "game_harness.h"

namespace vantor::shelltest {
namespace {

// Taps and direct calls on the main object take a fresh Game through the shell's screens, and the
// tests read the outcome from the harness: the screen shown, the sounds played, the links opened,
// the advert requests and the level factory's calls. Steps within a test build on one another, so
// their order matters. NextLevel runs one test body for several starting levels, the last level
// included.
TEST(ScreenFlow, EveryShellButtonButTheLevelButtonsPlaysTheClickSound) {
  Game g;
  g.toPlayPage();
  struct Step {
    const char* button;
    const char* screenAfter;
    int clicksAfter;
  };
  // rateBtn stands on both pages and is wired on each: one click, one sound.
  const std::vector<Step> road = {
      {"rateBtn", "a2", 1},     {"play_btn", "a3", 2},  {"rateBtn", "a3", 3},
      {"PrivacyClip", "a3", 4}, {"next_btns", "a4", 5}, {"L1", "a5", 5},
  };
  // Each tap starts from the screen the one before it left, and clicksAfter is a running total: L1
  // leaves it at 5 because a level button adds no click.
  for (const Step& step : road) {
    g.tap(step.button);
    EXPECT_TRUE(g.onScreen(step.screenAfter)) << step.button;
    EXPECT_EQ(g.t.sound.count("Button"), step.clicksAfter) << step.button;
  }
  EXPECT_EQ(g.t.sound.played.size(), 5u) << "the click sound is the only one";
  EXPECT_EQ(g.t.browser.opened, (std::vector<std::string>{g.t.settings.privacyPolicyUrl}));
}

TEST(ScreenFlow, TheInputLockDoesNotNestAndKeepsTapsOffTheScreen) {
  Game g;
  g.toPlayPage();
  g.main->Main_DisabledFunc();
  g.main->Main_DisabledFunc();
  g.tap("play_btn");
  EXPECT_TRUE(g.onScreen("a2"));
  EXPECT_EQ(g.t.sound.count("Button"), 0);
  g.main->Main_EnabledFunc();  // one release ends both
  g.tap("play_btn");
  EXPECT_TRUE(g.onScreen("a3"));
}

TEST(ScreenFlow, EachShowingOfLevelSelectClearsTheHintAndPlayFlags) {
  Game g(GameOptions::phone());
  g.toPlayPage();
  g.tap("play_btn");
  // Both flags are raised before each showing, so finding them false afterwards proves that the
  // showing cleared them.
  auto dirty = [&] { g.main->GAME_STARTED = g.main->SCREEN_DISMISS = true; };
  auto expectClean = [&](const char* how) {
    EXPECT_FALSE(g.main->GAME_STARTED) << how;
    EXPECT_FALSE(g.main->SCREEN_DISMISS) << how;
  };

  EXPECT_FALSE(g.main->GAME_ONCE);
  dirty();
  g.tap("next_btns");
  expectClean("from the instructions");
  EXPECT_TRUE(g.main->GAME_ONCE) << "the banner was asked for";

  g.enterLevel(1);
  g.t.advance(1000);  // the load panel has played out
  dirty();
  g.main->gotoAndStop("a4");  // what a level's home does
  expectClean("home from a level");

  g.enterLevel(1);
  dirty();
  g.main->dropLevel(1);
  g.main->Level_next();
  expectClean("on the way to the next level");
  // Level select has been reached three times by now, and at most one of those may have asked for
  // a banner.
  EXPECT_LE(g.adCalls("bannerLoad"), 1) << "the banner is asked for once in a run";
}

TEST(ScreenFlow, LevelSelectPreloadsAnInterstitialDisposedSinceTheLastPreload) {
  Game g(GameOptions::phone());
  g.toPlayPage();
  g.tap("play_btn");
  g.main->addisposed = true;
  // Earlier screens may already have asked for an interstitial, so only the difference counts.
  const int loadsBefore = g.adCalls("interstitialLoad");
  g.tap("next_btns");
  EXPECT_FALSE(g.main->addisposed);
  EXPECT_EQ(g.adCalls("interstitialLoad"), loadsBefore + 1);
}

TEST(ScreenFlow, ALevelButtonWiredTwiceStartsOneLevelPerTap) {
  Game g;
  g.toLevelSelect();
  g.main->LEVEL_SELECT_PAGE_FUN();  // the page refreshes itself
  g.tap("L2");
  // Fatal on a mismatch, because the next line indexes the first call.
  ASSERT_EQ(g.factoryCalls.size(), 1u);
  EXPECT_EQ(g.factoryCalls[0]->levelNum, 2);
}

struct NextLevelCase {
  int from;
  const char* screenAfter;
  int levelStarted;  // 0: none
};

class NextLevel : public ::testing::TestWithParam<NextLevelCase> {};

TEST_P(NextLevel, MovesOnToTheFollowingLevelOrStaysOnLevelSelectAfterTheLast) {
  const NextLevelCase& c = GetParam();
  Game g;
  g.toLevelSelect();
  g.enterLevel(c.from);
  // The level's next-level button: the level drops itself, then asks the main object.
  g.main->dropLevel(c.from);
  g.main->Level_next();
  g.main->collectDroppedLevels();

  EXPECT_TRUE(g.onScreen(c.screenAfter));
  // The number goes up even after the last level: from 3 it becomes 4, while the screen is a4 and
  // no level starts.
  EXPECT_EQ(g.main->LEVEL_NUM, c.from + 1);
  if (c.levelStarted == 0) {
    // The one call comes from enterLevel; moving on added none.
    EXPECT_EQ(g.factoryCalls.size(), 1u);
    EXPECT_EQ(g.main->liveLevel(), nullptr);
    return;
  }
  ASSERT_EQ(g.factoryCalls.size(), 2u);
  EXPECT_EQ(g.factoryCalls[1]->levelNum, c.levelStarted);
  ASSERT_TRUE(g.main->SELECT_CLIP);
  EXPECT_EQ(g.main->SELECT_CLIP->name(), "L" + std::to_string(c.levelStarted));
  EXPECT_EQ(g.main->SELECT_CLIP->num, c.levelStarted);
  EXPECT_NE(g.main->liveLevel(), nullptr);
}

// The row from 3 expects a4 because the test art holds three levels; a fourth would need this row
// changed.
INSTANTIATE_TEST_SUITE_P(Shell, NextLevel,
                         ::testing::Values(NextLevelCase{1, "a5", 2}, NextLevelCase{2, "a5", 3},
                                           NextLevelCase{3, "a4", 0}));

}  // namespace
}  // namespace vantor::shelltest
