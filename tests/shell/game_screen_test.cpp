// The game screen: the load panel plays once under the input lock, the level container stands
// on the chosen level's frame, and one level object is made per entry, the old one dropped first.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game_harness.h"

namespace vantor::shelltest {
namespace {

class EnteringALevel : public ::testing::TestWithParam<int> {};

// The level number picks everything: for k = 2 the container stands on frame 2, its child
// MainGameMc2 is the root handed to the factory, and slot 2 alone holds an object.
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
  for (int n = 1; n <= g.main->levelCount(); ++n)
    EXPECT_EQ(g.main->Obj(n) != nullptr, n == k) << "slot " << n;
  EXPECT_EQ(g.main->GAME_MC_SUB, container);
  EXPECT_EQ(g.main->LEVEL_NUM, k);
}

INSTANTIATE_TEST_SUITE_P(Shell, EnteringALevel, ::testing::Values(1, 2, 3));

TEST(GameScreen, TheLoadPanelPlaysOnceWithInputLockedFromItsA2ToItsA3) {
  Game g;
  g.toLevelSelect();
  // The second entry shows that the panel starts afresh each time the screen is entered, not just
  // the first time.
  for (int entry = 1; entry <= 2; ++entry) {
    g.enterLevel(1);
    const ClipPtr panel = g.part("Loadpan_mc");
    ASSERT_TRUE(panel);
    EXPECT_EQ(g.main->LOADPANCLIP, panel);
    std::vector<std::string> sections;
    bool lockMatchesSection = true;
    // Looked at before each millisecond step. A label is noted only when it changes, so the list
    // holds the order of sections, and it is noted before the stop check so that the final "a1" is
    // caught as well.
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
  // Sent straight to the button because Game::tap() ends with collectDroppedLevels(), which would
  // free the old object before the log could show that it outlives the tap.
  button->dispatch(MouseEvent{MouseEventType::Tap, button.get(), nullptr, {}});
  EXPECT_EQ(g.levelLog, (std::vector<std::string>{"create 1", "drop 1", "create 1"}))
      << "quiet before its successor exists, and not freed inside the tap";
  g.main->collectDroppedLevels();
  EXPECT_EQ(g.levelLog.back(), "destroy 1");
  ASSERT_EQ(g.factoryCalls.size(), 2u);
  EXPECT_FALSE(g.factoryCalls[1]->destroyed);
  EXPECT_NE(g.main->liveLevel(), nullptr);
}

// The factory is still called, and its probe recorded, but it returns null: one call and no live
// level.
TEST(GameScreen, ALevelNotBuiltYetLeavesItsSlotEmpty) {
  Game g(GameOptions().unbuilt(2));
  g.toLevelSelect();
  g.enterLevel(2);
  EXPECT_EQ(g.factoryCalls.size(), 1u);
  EXPECT_EQ(g.main->liveLevel(), nullptr);
  g.t.advance(2000);
  EXPECT_FALSE(g.main->inputLocked()) << "the load panel still plays out";
}

// ---- each level's art read when it is chosen

// Records what the game asks of the levels' art and answers as told.
class ScriptedLevelArt final : public LevelArt {
 public:
  // Unless later is set, the answer comes from inside this call, so the shell must cope with ready
  // running before prepare() returns. With later set the callback is kept for the test to run with
  // a result of its own choosing, failing is not consulted, and a second request would overwrite
  // the first.
  void prepare(const std::string& folder, std::function<void(bool ok)> ready) override {
    asked.push_back("prepare " + folder);
    if (later)
      pending = std::move(ready);
    else
      ready(!failing.count(folder));
  }
  void release(const std::string& folder) override { asked.push_back("release " + folder); }
  bool slowToPrepare(const std::string& folder) const override { return slow.count(folder); }

  std::vector<std::string> asked;
  std::set<std::string> failing;
  std::set<std::string> slow;  // reading would hold the game up
  bool later = false;          // answers when told, as a download would
  std::function<void(bool)> pending;
};

TEST(LevelArt, ChoosingALevelLetsTheOthersGoAndReadsItsArtBeforeTheGameScreen) {
  Game g;
  ScriptedLevelArt art;
  g.main->setLevelArt(&art);
  g.toLevelSelect();
  EXPECT_TRUE(art.asked.empty()) << "no level's art is asked for before one is chosen";
  g.enterLevel(2);
  // The other levels are released before the chosen one is read, so their art need not be held in
  // memory beside it.
  EXPECT_EQ(art.asked,
            (std::vector<std::string>{"release level1", "release level3", "prepare level2"}));
  EXPECT_TRUE(g.onScreen("a5"));
  ASSERT_EQ(g.factoryCalls.size(), 1u);
  EXPECT_EQ(g.factoryCalls[0]->levelNum, 2);
}

TEST(LevelArt, ALevelWhoseArtCannotBeReadIsNotEntered) {
  Game g;
  ScriptedLevelArt art;
  art.failing.insert("level1");
  g.main->setLevelArt(&art);
  g.toLevelSelect();
  g.tap("L1");
  EXPECT_TRUE(g.onScreen("a4")) << "the player stays on level select";
  EXPECT_TRUE(g.factoryCalls.empty());
  // A failed read must not block the next choice: level 3 is not in the failing set and enters as
  // usual.
  g.enterLevel(3);
  EXPECT_TRUE(g.onScreen("a5"));
}

TEST(LevelArt, ArtThatArrivesLaterEntersTheLevelUnlessThePlayerLeftMeanwhile) {
  for (const bool leave : {false, true}) {
    Game g;
    ScriptedLevelArt art;
    art.later = true;
    g.main->setLevelArt(&art);
    g.toLevelSelect();
    g.tap("L3");
    EXPECT_TRUE(g.onScreen("a4")) << "it waits for the art";
    EXPECT_TRUE(g.part("levelLoading")) << "with the loading shown";
    // Leaving does not withdraw the request. The answer still arrives, and must then remove the
    // loading without making a level or changing the screen.
    if (leave) g.main->gotoAndStop("a2");
    ASSERT_TRUE(art.pending);
    art.pending(true);
    EXPECT_EQ(g.onScreen("a5"), !leave);
    EXPECT_EQ(g.factoryCalls.size(), leave ? 0u : 1u);
    EXPECT_FALSE(g.part("levelLoading")) << "the loading goes with the answer";
  }
}

TEST(LevelArt, ArtSlowToReadHasTheLoadingDrawnBeforeItIsRead) {
  // Each row: whether the read fails, and whether the player leaves level select before it.
  struct Row {
    bool fails, leaves;
  };
  for (const Row row : {Row{false, false}, Row{true, false}, Row{false, true}}) {
    SCOPED_TRACE(std::string(row.fails ? "failing" : "read") + (row.leaves ? ", left" : ""));
    Game g;
    ScriptedLevelArt art;
    art.slow.insert("level2");
    if (row.fails) art.failing.insert("level2");
    g.main->setLevelArt(&art);
    g.toLevelSelect();
    g.tap("L2");
    EXPECT_TRUE(g.onScreen("a4")) << "the page answers with the loading, not with a stall";
    const ClipPtr loading = g.part("levelLoading");
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->currentLabel(), "a2") << "the game screen's load panel, closed";
    // Choosing level 2 releases levels 1 and 3 in that order, so "release level3" standing last
    // means that prepare() has not been called yet.
    EXPECT_EQ(art.asked.back(), "release level3") << "not read until the loading is drawn";
    g.t.advance(34);  // a step of the loop after a slow frame: the loading is still on screen
    EXPECT_EQ(art.asked.back(), "release level3");
    if (row.leaves) g.main->gotoAndStop("a2");
    // The loading disappears in all three rows, whether the read succeeds, fails or is given up,
    // so it serves as the sign that the choice is settled. The limit of 200 ms keeps the wait
    // short.
    ASSERT_TRUE(g.advanceUntil([&] { return !g.part("levelLoading"); }, 200));
    EXPECT_EQ(art.asked.back(), row.leaves ? "release level3" : "prepare level2")
        << "a choice the player left is not read";
    // Only the first row, read in full with the player still on level select, reaches the game
    // screen.
    EXPECT_EQ(g.onScreen("a5"), !row.fails && !row.leaves);
  }
}

TEST(LevelArt, AnotherLevelChosenWhileOneIsSlowToReadLetsTheFirstGoUnread) {
  Game g;
  ScriptedLevelArt art;
  art.slow.insert("level1");
  g.main->setLevelArt(&art);
  g.toLevelSelect();
  g.tap("L1");
  ASSERT_TRUE(g.part("levelLoading"));
  // The choice changes under the loading (as the back of a phone and a new tap could make it).
  const ClipPtr l3 = g.part("L3");
  ASSERT_TRUE(l3);
  // Called directly with the button's clip, so the new choice is made while the loading for level
  // 1 is still up. Level 3 is not in the slow set and is therefore read within this call.
  g.main->SELECT_LEVEL_FUN(*l3);
  EXPECT_TRUE(g.onScreen("a5")) << "level 3 reads at once";
  // Gives the put-off read of level 1 time to happen if it was not given up. The search through
  // everything asked then proves that it never was read, early or late.
  g.t.advance(200);
  for (const std::string& asked : art.asked) EXPECT_NE(asked, "prepare level1");
  EXPECT_EQ(art.asked.back(), "prepare level3");
  EXPECT_FALSE(g.part("levelLoading"));
}

}  // namespace
}  // namespace vantor::shelltest
