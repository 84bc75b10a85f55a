// A new level is one folder, one row of the level list and its art: the test level, added after
// the game's own levels, is offered, played and saved to its own store.
#include <algorithm>

#include "level_harness.h"
#include "shell/art_requirements.h"

namespace vantor::enginetest {
namespace {

TEST(LevelList, ALevelAddedAfterTheGamesLevelsIsOfferedAndPlayed) {
  LevelGame g(TestLevelRow::AfterTheGames);
  const int added = g.levelNumber();
  ASSERT_EQ(added, static_cast<int>(gameLevels().size()) + 1);
  EXPECT_EQ(g.main->levelCount(), added);
  for (int n = 1; n <= added; ++n) EXPECT_TRUE(g.main->levelPlayable(n)) << "level " << n;

  g.toPlayPage();
  EXPECT_EQ(g.main->LEVEL_NUM, added);
  EXPECT_NE(g.main->Obj(added), nullptr);
  EXPECT_EQ(g.main->GAME_MC_SUB_LEVEL(added), g.root());
  EXPECT_EQ(g.level().data().levelNumber, added);
  EXPECT_EQ(g.level().data().storeName, "VantorTest");

  g.newGame();
  g.advance(1000);
  // Its hint opens the walkthrough link of its own number.
  g.tap("HINT_BTN");
  g.tap("watch_vid/vid_Btn");
  EXPECT_EQ(g.t.browser.opened, std::vector<std::string>{g.t.settings.walkthroughUrl(added)});
  EXPECT_FALSE(g.t.settings.walkthroughUrl(added).empty());
  g.tap("HOME_BTN");
  g.tap("HomeMc/hmeYesBtn");
  EXPECT_EQ(g.main->Obj(added), nullptr);
  EXPECT_EQ(g.main->currentLabel(), "a4");
  ASSERT_TRUE(g.t.stores.saved("VantorTest")) << "saved to the store of its row";
  EXPECT_EQ(g.t.stores.saved("VantorTest")->at("Score"), StoreValue(7));
  for (const LevelEntry& row : gameLevels())
    EXPECT_FALSE(g.t.stores.saved(row.storeName)) << row.storeName;

  // The last level has no next one: the player stays on the level-select page.
  g.main->Level_next();
  EXPECT_EQ(g.main->currentLabel(), "a4");
  EXPECT_EQ(g.main->liveLevel(), nullptr);
}

TEST(LevelList, TheShellsArtRequirementsGrowWithTheList) {
  const int levels = static_cast<int>(gameLevels().size());
  const SymbolLibrary withAddedLevel = testArt(levels + 1);
  EXPECT_TRUE(shellArtRequirements(levels + 1).check(withAddedLevel).empty());
  const auto faults = shellArtRequirements(levels + 1).check(testArt());
  const std::string button = "L" + std::to_string(levels + 1);
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
    return fault.find(button) != std::string::npos;
  })) << "the art without the added level lacks its button";
}

}  // namespace
}  // namespace vantor::enginetest
