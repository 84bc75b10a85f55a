// The whole of Level 2 played through the stage from the level-select page to its final page,
// in the order of its walkthrough, each step made possible by the ones before it. Every step is
// checked and leaves input free.
//
// With VANTOR_PLAY_TRANSCRIPT set to a file name, the run on the game's art is also written down
// there in the scripted-play language, ready for the runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "level2_game.h"
#include "levels/level2/level2_puzzles.h"
#include "walkthrough.h"

namespace vantor::level2test {
namespace {

class Level2Walkthrough
    : public levelstest::Walkthrough<Level2Game, ::testing::TestWithParam<ArtKind>> {
 protected:
  Level2Walkthrough() : Walkthrough(GetParam()) {}

  void SetUp() override {
    if (!g.playable()) GTEST_SKIP() << g.note();
    g.recordTo(&transcript);
    g.toPlayPage();
    g.screenshot("play_page");
    g.log("a new game in room a1, the first of a chain of four rooms");
    g.newGame();
  }
  void TearDown() override {
    const char* file = std::getenv("VANTOR_PLAY_TRANSCRIPT");
    if (!file || !g.playable() || !g.art.real) return;
    std::ofstream out(file);
    out << "# Level 2 from the level-select page to its final page, in the order of its\n"
           "# walkthrough. Written down by level2_tests (Level2Walkthrough) on the game's art.\n"
        << transcript.str();
  }

  // Drops item k on hotspot n's open close-up, which sets flag n, and lets its animation run.
  void use(int k, int n) { Walkthrough::use(k, n, n); }
  // Hotspot n's closed face (unless it opens on its dials), then its dials from frame 1 to their
  // targets; the puzzle opens and uses up the window item `usedUp`, if any.
  void solveDials(int n, const std::vector<int>& targets, int usedUp = 0) {
    if (!level2::opensOnDials(n)) tapArea(n);
    g.expectLabel(g.inner(n), "a2");
    std::vector<int> turns;
    for (int target : targets) turns.push_back(target - 1);
    dials(n, turns);
    g.expectFlag(n, 1);
    g.expectLabel(g.inner(n), "a4");
    if (usedUp) {
      EXPECT_FALSE(g.inPanel(usedUp)) << "item " << usedUp << " was not used up";
      g.expectPanelCount();
    }
  }
};

TEST_P(Level2Walkthrough, FromThePlayPageToTheFinalPage) {
  g.expectArrow("RightBtn", true);
  g.expectArrow("LeftBtn", false);
  g.screenshot("room_a1");

  g.log("room a4: the tap in hotspot 22 gives item 19");
  g.goTo(4);
  g.expectArrow("RightBtn", false);
  g.expectArrow("LeftBtn", true);
  g.screenshot("room_a4");
  open(22);
  tapArea(22);
  g.expectFlag(22, 1);
  take(22, 19);
  close();

  g.log("the loose item 22 in room a2 on hotspot 18; item 19 in window 2; hotspot 10's dials");
  g.goTo(2);
  g.screenshot("room_a2");
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 22));
  g.goTo(3);
  g.screenshot("room_a3");
  open(18);
  use(22, 18);
  take(18, 14);
  close();
  openWindow(14, 2);
  g.dragOnto(19, g.window(2));
  g.expectFlag(27, 1);
  EXPECT_FALSE(g.inPanel(19));
  ASSERT_TRUE(g.settle());
  g.expectLabel(g.window(2), "a3");
  g.screenshot("window_2");
  closeWindow();
  g.goTo(2);
  open(10);
  solveDials(10, {3, 2, 5}, 14);
  take(10, 8);
  close();

  g.log("item 8 on hotspot 16, item 13 on hotspot 8, item 6 on hotspot 20; window 3's tap");
  g.goTo(3);
  open(16);
  use(8, 16);
  take(16, 13);
  close();
  g.goTo(2);
  open(8);
  use(13, 8);
  take(8, 6);
  close();
  g.goTo(4);
  open(20);
  use(6, 20);
  take(20, 17);
  close();
  openWindow(17, 3);
  tapWindow(3);
  g.expectFlag(28, 1);
  g.expectLabel(g.window(3), "a3");
  closeWindow();

  g.log("hotspot 7 seen; hotspot 25's dials give items 15 and 16");
  g.goTo(2);
  open(7);
  g.expectFlag(7, 1);
  close();
  g.expectComplete(7, 0);  // a gate stays open until its puzzle is solved
  g.goTo(4);
  open(25);
  solveDials(25, {2, 3, 5, 4}, 17);
  take(25, 15);
  take(25, 16);
  close();
  g.expectComplete(25, 1);

  g.log("item 15 on hotspot 13, item 16 on hotspot 24, item 10 on hotspot 2; window 4's tap");
  g.goTo(3);
  open(13);
  use(15, 13);
  take(13, 10);
  close();
  g.goTo(4);
  open(24);
  use(16, 24);
  take(24, 21);
  close();
  g.goTo(1);
  open(2);
  use(10, 2);
  close();
  g.expectComplete(2, 0);
  openWindow(21, 4);
  tapWindow(4);
  g.expectFlag(29, 1);
  closeWindow();

  g.log("hotspot 9's dials; item 7 on hotspot 4, item 3 on hotspot 17; hotspot 6's dials");
  g.goTo(2);
  g.expectComplete(7, 1);  // its clue served hotspot 25
  open(9);
  solveDials(9, {4, 2, 1, 5}, 21);
  take(9, 7);
  close();
  g.goTo(1);
  g.expectComplete(2, 1);  // its gate served hotspot 9
  open(4);
  use(7, 4);
  take(4, 3);
  close();
  g.goTo(3);
  open(17);
  use(3, 17);
  close();
  g.expectComplete(17, 0);
  g.goTo(1);
  open(6);
  solveDials(6, {4, 2, 1, 3});
  take(6, 5);
  close();

  g.log("item 5 on hotspot 21, item 18 on hotspot 1, item 1 on hotspot 11, item 9 on 12");
  g.goTo(4);
  open(21);
  use(5, 21);
  take(21, 18);
  close();
  g.goTo(1);
  open(1);
  use(18, 1);
  take(1, 1);
  close();
  g.goTo(2);
  open(11);
  use(1, 11);
  take(11, 9);
  close();
  g.goTo(3);
  g.expectComplete(17, 1);  // its gate served hotspot 6
  open(12);
  use(9, 12);
  close();
  g.expectComplete(12, 0);

  g.log("hotspot 3's dials; item 2 on hotspot 15, item 12 on hotspot 5");
  g.goTo(1);
  open(3);
  solveDials(3, {8, 2, 5});
  take(3, 2);
  close();
  g.goTo(3);
  g.expectComplete(12, 1);  // its gate served hotspot 3
  open(15);
  use(2, 15);
  take(15, 12);
  close();
  g.goTo(1);
  open(5);
  use(12, 5);
  take(5, 4);
  close();

  g.log("window 1 seen; hotspot 14's switches; item 11 on hotspot 23");
  openWindow(4, 1);
  g.expectFlag(26, 1);
  closeWindow();
  g.goTo(3);
  g.log("the tap on the in-room clip m26, which plays once");
  g.tap(g.part("Clip3/m26/clickmc"));
  g.expectFlag(30, 1);
  ASSERT_TRUE(g.settle());
  g.playTo(g.part("Clip3/m26"), "a4");
  open(14);
  solveDials(14, {1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2}, 4);
  take(14, 11);
  close();
  g.goTo(4);
  open(23);
  use(11, 23);
  take(23, 20);
  close();

  g.log("the exit: item 20 on hotspot 19, the zoom view closes itself, the door opens");
  g.goTo(3);
  open(19);
  g.dragOnto(20, g.inner(19));
  g.expectFlag(19, 1);
  // The end-of-level advert runs and the final page follows.
  for (int i = 0; i < 1000 && labelOf(g.root()) != "FinalPage"; ++i) g.advance(10);
  g.advance(100);
  g.expectFlag(31, 1);
  g.expectFlag(32, 1);
  g.expectLabel(g.root(), "FinalPage");
  g.expectText(g.part("total_txt"), std::to_string(g.level().Score));
  ASSERT_TRUE(g.settle());
  g.screenshot("final_page");
  for (int k = 1; k <= 22; ++k) EXPECT_TRUE(g.taken(k)) << "item " << k;
  EXPECT_TRUE(g.level().GME_ARRAY.empty()) << "every item was used";
}

INSTANTIATE_TEST_SUITE_P(Art, Level2Walkthrough, ::testing::Values(ArtKind::StandIn, ArtKind::Real),
                         [](const auto& info) { return artName(info.param); });

}  // namespace
}  // namespace vantor::level2test
