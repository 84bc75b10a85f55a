// Going to the background and coming back: the animations that carry the loading and advert
// flow freeze and resume, the live level is saved, and a drag under way is let go first.
#include <string>
#include <vector>

#include "in_level.h"

namespace vantor::shelltest {
namespace {

// Both dispose checks are made against a count taken first, because entering the level may already
// have raised it.
TEST(Lifecycle, TheBackgroundSavesTheLiveLevelAfterLettingGoOfADrag) {
  InLevel d;
  const int disposedBefore = d.g.adCalls("interstitialDispose");
  d.g.t.system.deactivate();
  EXPECT_TRUE(d.g.main->GAME_DEACTIVE);
  // The whole list is compared, so order and number count too: a save before cancelDrag, or a
  // second save, would fail here.
  EXPECT_EQ(d.level->asked, (std::vector<std::string>{"cancelDrag", "save"}));
  EXPECT_EQ(d.g.t.sound.stopAllCalls, 1);
  EXPECT_GT(d.g.adCalls("interstitialDispose"), disposedBefore);

  // Back on the game screen, outside the end of the level: the disposed interstitial is
  // preloaded again.
  const int loadsBefore = d.g.adCalls("interstitialLoad");
  d.g.t.system.stageActivate();
  EXPECT_FALSE(d.g.main->GAME_DEACTIVE);
  EXPECT_EQ(d.g.adCalls("interstitialLoad"), loadsBefore + 1);
  EXPECT_FALSE(d.g.main->addisposed);
  // Still the one save made on the way out; coming back does not write the level again.
  EXPECT_EQ(d.level->saves, 1);
}

TEST(Lifecycle, OffTheGameScreenNothingIsSavedAndTheSoundsPlayOn) {
  Game g;
  g.toLevelSelect();
  g.t.system.deactivate();
  EXPECT_EQ(g.t.sound.stopAllCalls, 0);
  // No level was ever made, so there was nothing that could have been asked to save.
  EXPECT_TRUE(g.factoryCalls.empty());
}

TEST(Lifecycle, TheLoadPanelFreezesInTheBackgroundAndPlaysOnAfterwards) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  g.enterLevel(1);
  const ClipPtr panel = g.main->LOADPANCLIP;
  // Stops the panel partway, at a3, so that the freeze has something to interrupt.
  ASSERT_TRUE(g.advanceUntil([&] { return panel->currentLabel() == "a3"; }));
  g.t.system.deactivate();
  const int frozenOn = panel->currentFrame();
  g.t.advance(2000);
  EXPECT_EQ(panel->currentFrame(), frozenOn);
  EXPECT_EQ(g.factoryCalls.at(0)->saves, 1);

  g.t.system.stageActivate();
  // The panel rests on frame 1 once played out, so reaching that frame and standing still there
  // marks its end, with the input lock let go.
  ASSERT_TRUE(g.advanceUntil([&] { return panel->currentFrame() == 1; }, 2000));
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_FALSE(g.main->inputLocked());
}

TEST(Lifecycle, TheEndOfLevelAdvertFreezesInTheBackgroundAndPlaysOnAfterwards) {
  InLevel d;
  startEndOfLevelAdvert(d.g);
  const ClipPtr ins = d.g.main->ADS_SUBCLIP;
  d.g.t.system.deactivate();
  EXPECT_TRUE(d.g.main->adStatus);
  const int frozenOn = ins->currentFrame();
  d.g.t.advance(3000);
  EXPECT_EQ(ins->currentFrame(), frozenOn);
  // The final page follows the advert's end, so none may have come while the clip stood still.
  EXPECT_EQ(d.level->finalPages, 0);

  d.g.t.system.stageActivate();
  EXPECT_FALSE(d.g.main->adStatus);
  EXPECT_TRUE(ins->isPlaying());
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }, 3000));
}

TEST(Lifecycle, TheEndOfLevelAdvertStaysFrozenWhenTheFinalPageCameMeanwhile) {
  InLevel d;
  startEndOfLevelAdvert(d.g);
  const ClipPtr ins = d.g.main->ADS_SUBCLIP;
  d.g.t.system.deactivate();
  // Set between leaving and returning, so activation finds it already true; in the test above it
  // is left alone and the same clip plays on.
  d.g.main->adIsshowed = true;  // what the final page does
  d.g.t.system.stageActivate();
  EXPECT_FALSE(ins->isPlaying());
}

TEST(Lifecycle, TheLoaderFreezesWhileItWaitsForItsAdvertAndPlaysOnAfterwards) {
  Game g;
  g.start();
  const ClipPtr loader = g.part("mainloadmc");
  ASSERT_TRUE(g.advanceUntil([&] { return loader->currentLabel() == "a4"; }));
  g.t.system.deactivate();
  EXPECT_TRUE(g.main->OnLoaderComplete);
  const int frozenOn = loader->currentFrame();
  // Longer than the 3000 allowed below for reaching a2 after activation, so staying on a1 comes
  // from the freeze and not from a slow loader.
  g.t.advance(5000);
  EXPECT_TRUE(g.onScreen("a1"));
  EXPECT_EQ(loader->currentFrame(), frozenOn);

  g.t.system.stageActivate();
  EXPECT_FALSE(g.main->OnLoaderComplete);
  ASSERT_TRUE(g.advanceUntil([&] { return g.onScreen("a2"); }, 3000));
}

TEST(Lifecycle, ActivationKeepsTheScreenAwake) {
  Game g;
  g.start();
  g.t.system.activate();
  EXPECT_TRUE(g.t.system.keptAwake());
}

}  // namespace
}  // namespace vantor::shelltest
