// The game screen: the load panel plays once under the input lock, the level container stands
// on the chosen level's frame, and one level object is made per entry, the old one dropped first.
#include <string>
#include <vector>

#include "game_harness.h"

namespace vantor::shelltest {
namespace {

class EnteringALevel : public ::testing::TestWithParam<int> {};

TEST_P(EnteringALevel, CreatesItsObjectOverItsRootClip) {
  const int k = GetParam();
  Game g;
  g.toLevelSelect();
  g.enterLevel(k);

  const ClipPtr container = g.part("StartGameMc");
  ASSERT_TRUE(container);
  EXPECT_EQ(container->currentFrame(), k);
  EXPECT_FALSE(container->isPlaying());
  ASSERT_EQ(g.factoryCalls.size(), 1u);
  EXPECT_EQ(g.factoryCalls[0]->levelNum, k);
  const ClipPtr root = container->child("MainGameMc" + std::to_string(k));
  ASSERT_TRUE(root);
  EXPECT_EQ(g.factoryCalls[0]->root, root);
  EXPECT_EQ(g.main->GAME_MC_SUB_LEVEL(k), root);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(g.main->Obj(n) != nullptr, n == k) << "slot " << n;
  EXPECT_EQ(g.main->GAME_MC_SUB, container);
  EXPECT_EQ(g.main->LEVEL_NUM, k);
}

INSTANTIATE_TEST_SUITE_P(Shell, EnteringALevel, ::testing::Values(1, 2, 3));

TEST(GameScreen, TheLoadPanelPlaysOnceWithInputLockedFromItsA2ToItsA3) {
  Game g;
  g.toLevelSelect();
  for (int entry = 1; entry <= 2; ++entry) {
    g.enterLevel(1);
    const ClipPtr panel = g.part("Loadpan_mc");
    ASSERT_TRUE(panel);
    EXPECT_EQ(g.main->LOADPANCLIP, panel);
    std::vector<std::string> sections;
    bool lockMatchesSection = true;
    ASSERT_TRUE(g.advanceUntil([&] {
      const std::string& label = panel->currentLabel();
      if (sections.empty() || sections.back() != label) sections.push_back(label);
      lockMatchesSection = lockMatchesSection && g.main->inputLocked() == (label == "a2");
      return !panel->isPlaying();
    }));
    EXPECT_EQ(sections, (std::vector<std::string>{"a2", "a3", "a1"})) << "entry " << entry;
    EXPECT_TRUE(lockMatchesSection) << "entry " << entry;
    EXPECT_EQ(panel->currentFrame(), 1);
    g.t.advance(2000);
    EXPECT_EQ(panel->currentFrame(), 1) << "it plays once";
    EXPECT_FALSE(g.main->inputLocked());
    g.main->gotoAndStop("a4");  // home, for the second entry
  }
}

TEST(GameScreen, EnteringAgainDropsTheOldObjectFirstAndFreesItBetweenEvents) {
  Game g;
  g.toLevelSelect();
  g.enterLevel(1);
  g.main->gotoAndStop("a4");  // left without the level dropping itself
  const ClipPtr button = g.part("L1");
  button->dispatch(MouseEvent{MouseEventType::Tap, button.get(), nullptr, {}});
  EXPECT_EQ(g.levelLog, (std::vector<std::string>{"create 1", "drop 1", "create 1"}))
      << "quiet before its successor exists, and not freed inside the tap";
  g.main->collectDroppedLevels();
  EXPECT_EQ(g.levelLog.back(), "destroy 1");
  ASSERT_EQ(g.factoryCalls.size(), 2u);
  EXPECT_FALSE(g.factoryCalls[1]->destroyed);
  EXPECT_NE(g.main->liveLevel(), nullptr);
}

TEST(GameScreen, ALevelNotBuiltYetLeavesItsSlotEmpty) {
  Game g(GameOptions().unbuilt(2));
  g.toLevelSelect();
  g.enterLevel(2);
  EXPECT_EQ(g.factoryCalls.size(), 1u);
  EXPECT_EQ(g.main->liveLevel(), nullptr);
  g.t.advance(2000);
  EXPECT_FALSE(g.main->inputLocked()) << "the load panel still plays out";
}

}  // namespace
}  // namespace vantor::shelltest
