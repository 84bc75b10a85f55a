// The end-of-level advert clip: from the exit door to the level's final page, with and without
// an interstitial, handing over exactly once per door.
#include <string>

#include "game_harness.h"

namespace vantor::shelltest {
namespace {

// A game standing in level 1, its exit door just opened.
struct AtTheDoor {
  explicit AtTheDoor(GameOptions options) : g(options) {
    g.toLevelSelect();
    g.enterLevel(1);
    g.t.advance(1000);  // the load panel has played out
    level = g.factoryCalls.at(0);
    g.runExitDoor();
    ins = g.main->ADS_SUBCLIP;
  }
  Game g;
  std::shared_ptr<LevelProbe> level;
  ClipPtr ins;
};

TEST(EndOfLevelAdvert, WithoutAnAdvertServiceItPlaysThroughToTheFinalPage) {
  AtTheDoor d(GameOptions{});
  EXPECT_TRUE(d.g.main->inputLocked());
  EXPECT_TRUE(d.g.main->FinalAdShow);
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }));
  EXPECT_EQ(d.ins->currentLabel(), "a4");
  EXPECT_FALSE(d.ins->isPlaying());
  EXPECT_EQ(d.g.main->ADSCLIP->currentLabel(), "a1");
  EXPECT_FALSE(d.g.main->inputLocked());
  EXPECT_FALSE(d.g.main->FinalAdShow);
  d.g.t.advance(2000);
  EXPECT_EQ(d.level->removeLists, 1);
  EXPECT_EQ(d.level->finalPages, 1);
  EXPECT_TRUE(d.g.t.ads.calls().all().empty());
}

TEST(EndOfLevelAdvert, AnInterstitialHandsTheLevelOver700MsAfterItWasAskedFor) {
  AtTheDoor d(GameOptions::phone());
  const int shownBefore = d.g.adCalls("interstitialShow");
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.g.adCalls("interstitialShow") > shownBefore; }));
  const Millis askedAt = d.g.t.now();
  EXPECT_EQ(d.ins->currentLabel(), "a3");

  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }));
  EXPECT_EQ(d.g.t.now() - askedAt, 700);
  EXPECT_EQ(d.level->removeLists, 1);
  EXPECT_TRUE(d.g.main->adIsshowed);
  EXPECT_FALSE(d.g.main->ADSCLIP->visible());
  EXPECT_EQ(d.g.main->ADSCLIP->currentLabel(), "a1");
  EXPECT_FALSE(d.g.main->FinalAdShow);
  EXPECT_FALSE(d.g.main->adStatus);
  EXPECT_FALSE(d.g.main->OnAdComplete);

  // ins arriving at "a4" after all does not end the level a second time.
  const int loadsBefore = d.g.adCalls("interstitialLoad");
  d.g.t.advance(2000);
  d.ins->gotoAndStop("a4");
  EXPECT_EQ(d.level->removeLists, 1);
  EXPECT_EQ(d.level->finalPages, 1);
  EXPECT_EQ(d.g.adCalls("interstitialLoad"), loadsBefore);
}

TEST(EndOfLevelAdvert, ALateContinuationLeavesTheNextLevelAlone) {
  // ins reaches "a4" 100 ms after its interstitial was asked for; the player goes straight on.
  AtTheDoor d(GameOptions::phone().advertAfterInterstitial(3));
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }, 500));
  // The final page's next-level button: the level drops itself and asks for the next one.
  d.g.main->dropLevel(1);
  d.g.main->Level_next();
  ASSERT_EQ(d.g.factoryCalls.size(), 2u);
  const auto next = d.g.factoryCalls[1];
  EXPECT_EQ(next->levelNum, 2);

  d.g.t.advance(1000);
  EXPECT_EQ(next->removeLists, 0);
  EXPECT_EQ(next->finalPages, 0);
  EXPECT_EQ(d.level->finalPages, 1);
  EXPECT_TRUE(d.g.onScreen("a5"));
}

TEST(EndOfLevelAdvert, ALevelThatDropsItselfInItsOwnCodeIsFreedOnlyAfterwards) {
  AtTheDoor d(GameOptions{});
  d.level->onFinalPage = [&] {
    d.g.main->dropLevel(1);
    EXPECT_EQ(d.level->drops, 1) << "quiet at once";
    EXPECT_FALSE(d.level->destroyed) << "still running its own code";
  };
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }));
  EXPECT_EQ(d.g.main->Obj(1), nullptr);
  EXPECT_TRUE(d.level->destroyed) << "freed between events";
}

TEST(EndOfLevelAdvert, InsIsBoundAgainOnlyAfterTheFinalPageFlagIsCleared) {
  AtTheDoor d(GameOptions::phone());
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }));
  const ClipPtr first = d.g.main->ADS_SUBCLIP;

  d.g.main->ADSCLIP->gotoAndStop("a2");
  EXPECT_EQ(d.g.main->ADS_SUBCLIP, first) << "the final page stands: ins is left alone";
  d.g.main->ADSCLIP->gotoAndStop("a1");

  d.g.main->adIsshowed = false;  // what playing the level again does
  d.g.runExitDoor();
  EXPECT_NE(d.g.main->ADS_SUBCLIP, first);
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 1; }));
  EXPECT_EQ(d.level->removeLists, 2);
}

}  // namespace
}  // namespace vantor::shelltest
