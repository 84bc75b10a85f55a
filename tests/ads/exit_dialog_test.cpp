// The back key and the exit dialog: quitting before loading has begun, the dialog afterwards
// (after an interstitial during play), yes and no, and the input lock around the dialog.
#include <string>
#include <vector>

#include "in_level.h"

namespace vantor::shelltest {
namespace {

// Until onLoaderStart is set there is no dialog to open: Back exits at once, while Menu and Search
// are left to the platform, as defaultPrevented staying false shows.
TEST(BackKey, BeforeTheLoadersA3TheBackKeyQuitsAtOnceAndTheOtherKeysDoNothing) {
  Game g;
  g.start();
  ASSERT_FALSE(g.main->onLoaderStart);
  EXPECT_FALSE(g.t.system.key(Key::Menu).defaultPrevented);
  EXPECT_FALSE(g.t.system.key(Key::Search).defaultPrevented);
  EXPECT_EQ(g.t.system.exitCalls(), 0);
  g.t.system.key(Key::Back);
  EXPECT_EQ(g.t.system.exitCalls(), 1);
  EXPECT_FALSE(dialogShown(g));
}

class DialogKey : public ::testing::TestWithParam<Key> {};

// Once onLoaderStart is set, all three keys act alike. The default action is prevented, and the
// dialog and isBackground are both there before the clock moves.
TEST_P(DialogKey, FromTheLoadersA3OnItOpensTheDialogInsteadOfQuitting) {
  Game g;
  g.start();
  ASSERT_TRUE(g.advanceUntil([&] { return g.main->onLoaderStart; }));
  EXPECT_TRUE(g.t.system.key(GetParam()).defaultPrevented);
  EXPECT_TRUE(dialogShown(g));
  EXPECT_TRUE(g.main->isBackground);
  EXPECT_EQ(g.t.system.exitCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shell, DialogKey, ::testing::Values(Key::Back, Key::Menu, Key::Search));

TEST(BackKey, OtherKeysNeverOpenTheDialog) {
  InLevel d;
  EXPECT_FALSE(d.g.t.system.key(Key::Other).defaultPrevented);
  // More than twice the 900 ms that the dialog waits during play, so a dialog that was merely
  // delayed would have shown by now.
  d.g.t.advance(2000);
  EXPECT_FALSE(dialogShown(d.g));
  EXPECT_FALSE(d.g.main->BackPressed);
}

// The press asks for the interstitial at once and sets ExitAdShow, which stays set until the
// dialog opens 900 ms later. The level is saved once, and the sounds are stopped by then.
TEST(BackKey, DuringPlayTheDialogOpens900MsAfterTheBackKeyBehindAnInterstitial) {
  InLevel d;
  const int shownBefore = d.g.adCalls("interstitialShow");
  d.g.t.system.key(Key::Back);
  const Millis pressedAt = d.g.t.now();
  EXPECT_EQ(d.g.adCalls("interstitialShow"), shownBefore + 1);
  EXPECT_TRUE(d.g.main->ExitAdShow);
  EXPECT_FALSE(dialogShown(d.g));

  ASSERT_TRUE(d.g.advanceUntil([&] { return dialogShown(d.g); }));
  EXPECT_EQ(d.g.t.now() - pressedAt, 900);
  EXPECT_FALSE(d.g.main->ExitAdShow);
  EXPECT_EQ(d.level->saves, 1);
  EXPECT_GE(d.g.t.sound.stopAllCalls, 1);
}

// A way of bringing a running level to its end. begin puts the game in that state just before the
// back key is pressed.
struct LevelEnd {
  const char* name;
  void (*begin)(Game&);
};

class BackAtTheLevelsEnd : public ::testing::TestWithParam<LevelEnd> {};

// The clock does not move between the key and the checks, so the dialog has to open inside the key
// event, with no interstitial and no 900 ms wait.
TEST_P(BackAtTheLevelsEnd, OpensTheDialogAtOnceWithoutAnInterstitial) {
  InLevel d;
  GetParam().begin(d.g);
  const int shownBefore = d.g.adCalls("interstitialShow");
  d.g.t.system.key(Key::Back);
  EXPECT_TRUE(dialogShown(d.g));
  EXPECT_EQ(d.g.adCalls("interstitialShow"), shownBefore);
  EXPECT_FALSE(d.g.main->ExitAdShow);
  EXPECT_EQ(d.level->saves, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, BackAtTheLevelsEnd,
    ::testing::Values(LevelEnd{"TheExitDoor", [](Game& g) { g.main->LevelCompletbg = true; }},
                      LevelEnd{"TheEndOfLevelAdvert", [](Game& g) { startEndOfLevelAdvert(g); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackKey, WithoutAnAdvertServiceTheBackKeyDuringPlayOpensNoDialog) {
  InLevel d(GameOptions{});
  d.g.t.system.key(Key::Back);
  // Well past the 900 ms delay, so the dialog is absent and not just late. The level is not saved
  // either, since saving goes with the dialog's opening.
  d.g.t.advance(3000);
  EXPECT_FALSE(dialogShown(d.g));
  EXPECT_EQ(d.level->saves, 0);
}

// The second press sets ExitAdShow again, but with the dialog already open nothing follows from
// it: after 2000 ms there is no new interstitial and no second save.
TEST(BackKey, AgainWhileTheDialogIsOpenDuringPlayItOnlyLeavesTheExitAdvertAsked) {
  InLevel d;
  d.g.t.system.key(Key::Back);
  ASSERT_TRUE(d.g.advanceUntil([&] { return dialogShown(d.g); }));
  const int shownBefore = d.g.adCalls("interstitialShow");
  d.g.t.system.key(Key::Back);
  d.g.t.advance(2000);
  EXPECT_TRUE(d.g.main->ExitAdShow);
  EXPECT_EQ(d.g.adCalls("interstitialShow"), shownBefore);
  EXPECT_EQ(d.level->saves, 1);
}

TEST(ExitDialog, YesSavesTheLiveLevelAndExits) {
  InLevel d;
  // With LevelCompletbg set the dialog opens inside the key event, so the test need not wait out
  // the interstitial.
  d.g.main->LevelCompletbg = true;
  d.g.t.system.key(Key::Back);
  ASSERT_TRUE(dialogShown(d.g));
  d.g.tap("ext_level/exYes");
  EXPECT_EQ(d.level->saves, 2) << "once as the dialog opened, once before the exit";
  EXPECT_EQ(d.g.t.system.exitCalls(), 1);
  EXPECT_FALSE(dialogShown(d.g));
  EXPECT_FALSE(d.g.main->onLoaderStart);
}

TEST(ExitDialog, YesOffTheGameScreenExitsWithoutSaving) {
  Game g;
  g.toLevelSelect();
  g.t.system.key(Key::Back);
  g.tap("ext_level/exYes");
  EXPECT_EQ(g.t.system.exitCalls(), 1);
  // No level object was ever made, so there was nothing to save, and answering yes did not make
  // one.
  EXPECT_TRUE(g.factoryCalls.empty());
}

TEST(ExitDialog, NoClosesItAndPreloadsTheInterstitialItDisposed) {
  InLevel d;
  d.g.t.system.key(Key::Back);
  ASSERT_TRUE(d.g.advanceUntil([&] { return dialogShown(d.g); }));
  // Counted with the dialog already open, so the one extra load belongs to the tap on no.
  const int loadsBefore = d.g.adCalls("interstitialLoad");
  d.g.tap("ext_level/exNo");
  EXPECT_FALSE(dialogShown(d.g));
  // The closed dialog stays on the timeline, parked above the visible area.
  EXPECT_EQ(d.g.part("ext_level")->y(), -800);
  EXPECT_FALSE(d.g.main->isBackground);
  EXPECT_FALSE(d.g.main->BackPressed);
  EXPECT_EQ(d.g.adCalls("interstitialLoad"), loadsBefore + 1);
  EXPECT_EQ(d.g.t.system.exitCalls(), 0);
  EXPECT_TRUE(gameTakesTaps(d.g));
}

// The key is pressed while the loader waits on "a4". Its frame must not change during 3000 ms
// behind the dialog, and after no it must go on to "a2" by itself.
TEST(ExitDialog, OnTheLoadingScreenItFreezesTheWaitingLoaderUntilNo) {
  Game g;
  g.start();
  const ClipPtr loader = g.part("mainloadmc");
  ASSERT_TRUE(g.advanceUntil([&] { return loader->currentLabel() == "a4"; }));
  g.t.system.key(Key::Back);
  const int frozenOn = loader->currentFrame();
  g.t.advance(3000);
  EXPECT_EQ(loader->currentFrame(), frozenOn);
  g.tap("ext_level/exNo");
  ASSERT_TRUE(g.advanceUntil([&] { return g.onScreen("a2"); }, 3000));
}

TEST(ExitDialog, ItsBackdropKeepsTapsFromTheGameBeneath) {
  Game g;
  g.toLevelSelect();
  g.t.system.key(Key::Back);
  // The same tap is made twice. The second one, after no, enters the level, which shows that the
  // first failed because of the backdrop and not for want of a working button.
  g.tap("L1");
  EXPECT_TRUE(g.onScreen("a4"));
  g.tap("ext_level/exNo");
  g.tap("L1");
  EXPECT_TRUE(g.onScreen("a5"));
}

TEST(ExitDialog, OpeningItLetsGoOfADragBeforeSaving) {
  InLevel d;
  d.g.main->LevelCompletbg = true;
  d.g.t.system.key(Key::Back);
  // The comparison is exact and ordered: a save before cancelDrag, or any further call on the
  // level, fails it.
  EXPECT_EQ(d.level->asked, (std::vector<std::string>{"cancelDrag", "save"}));
}

// ---- the input lock around the dialog

TEST(ExitDialog, TakesTapsWhenTheGameLocksInputWhileItIsOpen) {
  InLevel d;
  d.g.main->LevelCompletbg = true;  // the door has begun to open
  d.g.t.system.key(Key::Back);
  ASSERT_TRUE(dialogShown(d.g));
  d.g.runExitDoor();  // the end-of-level advert locks input behind the dialog
  // The lock is recorded although the dialog is open. applyInputLock works out off as inputLocked_
  // && !exitDialogOpen_, here true && !true = false, so the timeline still takes taps and the no
  // button can be reached.
  ASSERT_TRUE(d.g.main->inputLocked());
  d.g.tap("ext_level/exNo");
  EXPECT_FALSE(dialogShown(d.g));
}

TEST(ExitDialog, NoLeavesTheLockOfAnAnimationThatIsStillRunning) {
  InLevel d(GameOptions{});  // no interstitial: the advert's own last script ends its lock
  startEndOfLevelAdvert(d.g);
  ASSERT_FALSE(gameTakesTaps(d.g));
  d.g.t.system.key(Key::Back);
  ASSERT_TRUE(dialogShown(d.g));
  d.g.tap("ext_level/exNo");
  ASSERT_FALSE(dialogShown(d.g));
  EXPECT_TRUE(d.g.main->ADS_SUBCLIP->isPlaying());
  // Closing the dialog brings the kept lock back into force: off is now true && !false = true. If
  // closing released the lock instead, the player could tap the game beneath the running advert.
  EXPECT_FALSE(gameTakesTaps(d.g)) << "the advert still runs under its lock";
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }, 3000));
  EXPECT_TRUE(gameTakesTaps(d.g));
}

// The opposite case to the test above: the advert locks and releases input while the dialog is
// open, so inputLocked_ is already false when no is tapped and closing must not bring an old lock
// back.
TEST(ExitDialog, NoLeavesInputFreeWhenTheLockingAnimationEndedWhileItWasOpen) {
  InLevel d;
  d.g.main->LevelCompletbg = true;
  d.g.t.system.key(Key::Back);
  d.g.runExitDoor();
  ASSERT_TRUE(d.g.advanceUntil([&] { return d.level->finalPages > 0; }, 3000));
  // The end of the advert does not close the dialog; only the player's answer does.
  EXPECT_TRUE(dialogShown(d.g));
  d.g.tap("ext_level/exNo");
  EXPECT_TRUE(gameTakesTaps(d.g));
}

}  // namespace
}  // namespace vantor::shelltest
