// The level bar: home and hint with their confirmations, and the connection watch.
#include "level_roads.h"

namespace vantor::enginetest {
namespace {

// Exercises the home and hint buttons with their popups, and the reaction to a lost connection.
// Losing the network pauses play at once but shows the popup only when a one-second delay ends
// with the connection still off. The tests set the fake network's state and fire the change report
// separately, so they can also cover a change that nobody reports. The score serves as proof that
// play runs, as it grows by 7 for each second.
class LevelBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  int clicks() const { return g.t.sound.count("Button"); }
  LevelGame g;
};

TEST_F(LevelBarTest, EveryButtonOfTheBarAndItsPopupsPlaysTheClick) {
  // The order matters: each popup has to be opened by its button before the No button inside it
  // can be tapped.
  const char* buttons[] = {"HOME_BTN", "HomeMc/hmeNoBtn", "HINT_BTN", "watch_vid/vidNo_Btn"};
  for (const char* button : buttons) {
    SCOPED_TRACE(button);
    const int before = clicks();
    g.tap(button);
    EXPECT_EQ(clicks(), before + 1);
  }
  EXPECT_FALSE(g.main->HOME_PRESSED);
  EXPECT_FALSE(g.main->HINT_PRESSED);
  EXPECT_FALSE(g.part("HomeMc")->visible());
  EXPECT_FALSE(g.part("watch_vid")->visible());
}

TEST_F(LevelBarTest, HomeYesSavesTheLevelAndShowsTheLevelSelectPage) {
  g.tap("HOME_BTN");
  EXPECT_TRUE(g.part("HomeMc")->visible());
  EXPECT_TRUE(g.main->HOME_PRESSED);
  g.tap("HomeMc/hmeYesBtn");
  EXPECT_FALSE(g.levelAlive());
  EXPECT_FALSE(g.main->Obj(1));
  EXPECT_FALSE(g.main->HOME_PRESSED);
  EXPECT_FALSE(g.main->GAME_STARTED);
  EXPECT_EQ(g.main->currentLabel(), "a4");
  ASSERT_TRUE(g.t.stores.saved("Vantor01"));
  EXPECT_EQ(g.t.stores.saved("Vantor01")->at("GME_FRAME"), StoreValue(2));
}

TEST_F(LevelBarTest, LosingTheNetworkPausesAtOnceAndShowsThePopupASecondLater) {
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  EXPECT_TRUE(g.main->gameInterPause);
  EXPECT_FALSE(g.part("popUp")->visible());
  // Counted before the delay runs out, so the rise checked below belongs to the popup's
  // appearance.
  const int stops = g.t.sound.stopAllCalls;
  // One millisecond short of the delay, there is no popup yet and the score is still 0 because
  // play is paused.
  g.advance(999);
  EXPECT_FALSE(g.part("popUp")->visible());
  EXPECT_EQ(g.level().Score, 0);
  g.advance(1);
  EXPECT_TRUE(g.part("popUp")->visible());
  EXPECT_GT(g.t.sound.stopAllCalls, stops);

  g.t.network.setOnline(true);
  g.t.network.fireChange();
  EXPECT_FALSE(g.part("popUp")->visible());
  EXPECT_FALSE(g.main->gameInterPause);
  g.advance(1000);
  EXPECT_EQ(g.level().Score, 7);
}

TEST_F(LevelBarTest, ADropShorterThanTheDelayShowsNoPopupAndPlayGoesOn) {
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  g.advance(100);
  g.t.network.setOnline(true);
  g.t.network.fireChange();
  // Taken after the connection is back, so any later stop of the sounds would come from the delay
  // that is still due.
  const int stops = g.t.sound.stopAllCalls;
  g.advance(5000);
  EXPECT_FALSE(g.part("popUp")->visible());
  EXPECT_FALSE(g.main->gameInterPause);
  EXPECT_EQ(g.t.sound.stopAllCalls, stops) << "the sounds play on";
  // Five full seconds at 7 points each.
  EXPECT_EQ(g.level().Score, 35);
}

TEST_F(LevelBarTest, AConnectionBackWithoutAChangeReportIsFoundWhenTheDelayEnds) {
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  g.advance(500);
  // The platform reports no change: the delayed step looks at the connection itself.
  g.t.network.setOnline(true);
  // Completes the 1000 ms since the loss.
  g.advance(500);
  EXPECT_FALSE(g.part("popUp")->visible());
  EXPECT_FALSE(g.main->gameInterPause);
  g.advance(1000);
  EXPECT_EQ(g.level().Score, 7);
}

TEST_F(LevelBarTest, ADropThatOutlastsTheDelayStillShowsThePopup) {
  // Off, on, and off again inside the second: the first delay finds the connection off.
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  g.advance(300);
  g.t.network.setOnline(true);
  g.t.network.fireChange();
  g.advance(300);
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  // This is 1000 ms after the first loss but only 400 after the second, so the popup shows that
  // the return in between did not restart the delay.
  g.advance(400);
  EXPECT_TRUE(g.part("popUp")->visible());
  EXPECT_TRUE(g.main->gameInterPause);
}

TEST_F(LevelBarTest, TheConnectionPopupsButtonSavesAndQuits) {
  g.t.network.setOnline(false);
  g.t.network.fireChange();
  g.advance(1000);
  g.tap("popUp/okBtn");
  EXPECT_TRUE(g.t.system.exitRequested());
  EXPECT_TRUE(g.t.stores.saved("Vantor01"));
}

// Uses no fixture, because the network has to be unsupported before the play page is reached, and
// the fixture would already have started a game.
TEST(LevelBar, WithoutANetworkThePlayPageWaitsAndTheStartOfPlayPauses) {
  LevelGame g;
  g.t.network.setSupported(false);
  g.toPlayPage();
  EXPECT_FALSE(g.main->gameInterPause);
  g.newGame();
  EXPECT_TRUE(g.main->gameInterPause);
  g.advance(1000);
  EXPECT_TRUE(g.part("popUp")->visible());
}

}  // namespace
}  // namespace vantor::enginetest
