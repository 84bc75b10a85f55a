// The whole of Level 3 played through the stage from the loading screen to its final page, in
// the order of its walkthrough, each step made possible by the ones before it. Every step is
// checked and leaves input free.
//
// With VANTOR_PLAY_TRANSCRIPT set to a file name, the run is also written down there in the
// scripted-play language, ready for the runner; and its road from room a1 to the final page
// beside it in roads/level3_from_room_a1.play, for scripts that play level 3 after reaching its
// first room their own way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "level3_game.h"
#include "walkthrough.h"

namespace vantor::level3test {
namespace {

class Level3Walkthrough
    : public levelstest::Walkthrough<Level3Game, ::testing::TestWithParam<ArtKind>> {
 protected:
  Level3Walkthrough() : Walkthrough(GetParam()) {}

  void SetUp() override {
    if (!g.playable()) GTEST_SKIP() << g.note();
    g.recordTo(&transcript);
    g.toPlayPage();
    g.screenshot("play_page");
    g.log("a new game in room a1, which has no way out yet");
    g.newGame();
    roadStart_ = transcript.str().size();
  }
  void TearDown() override {
    const char* file = std::getenv("VANTOR_PLAY_TRANSCRIPT");
    // The runner plays the game's art: once that holds the level, the stand-in's run is not
    // written down.
    if (!file || !g.playable() || (GetParam() == ArtKind::StandIn && realArt().real)) return;
    std::ofstream out(file);
    out << "# Level 3 from the level-select page to its final page, in the order of its\n"
           "# walkthrough. Written down by level3_tests (Level3Walkthrough) on "
        << (g.art.real ? "the game's art" : "the stand-in art") << ".\n"
        << transcript.str();
    const std::filesystem::path roads = std::filesystem::path(file).parent_path() / "roads";
    std::filesystem::create_directories(roads);
    std::ofstream road(roads / "level3_from_room_a1.play");
    road << "# Level 3 from a new game in room a1 to its final page, in the order of its\n"
            "# walkthrough: the road of level3_playthrough.play after its first room. Written\n"
            "# down by level3_tests (Level3Walkthrough).\n"
         << transcript.str().substr(roadStart_);
  }
  std::size_t roadStart_ = 0;  // where the transcript reaches room a1

  // A puzzle's close-up opens on its pieces: nothing to tap first, and input free at once.
  void onPuzzleFace(int n) {
    ASSERT_TRUE(g.settle());
    g.expectLabel(g.inner(n), "a2");
  }

  // Wheels from position 1: `turns` taps each, as dials turn.
  void wheels(int n, const std::vector<int>& turns) { dials(n, turns); }
};

TEST_P(Level3Walkthrough, FromThePlayPageToTheFinalPage) {
  g.expectArrow("RightBtn", false);
  g.expectArrow("LeftBtn", false);
  g.screenshot("room_a1");
  g.log("the taps in hotspots 7 and 2, the loose item 15 on hotspot 4");
  open(7);
  tapArea(7);
  g.expectFlag(10, 1);
  take(7, 5);
  take(7, 17);
  close();
  open(2);
  tapArea(2);
  take(2, 2);
  close();
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 15));
  open(4);
  use(15, 4, 4);
  close();

  g.log("item 5 on hotspot 5: the zoom view closes itself and room a1 opens to the right");
  open(5);
  use(5, 5, 6);
  g.expectFlag(7, 1);
  g.expectOpen(0);
  g.expectFlag(12, 1);
  g.expectArrow("RightBtn", true);

  g.log("room a2: the loose items 8 and 16; item 16 on hotspot 4; window 2 gives item 18");
  g.goTo(2);
  g.screenshot("room_a2");
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 8));
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 16));
  g.goTo(1);
  open(4);
  use(16, 4, 5);
  take(4, 4);
  close();
  openWindow(8, 2);
  tapWindow(2);
  g.expectFlag(37, 1);
  g.screenshot("window_2");
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(2), 18));
  EXPECT_FALSE(g.inPanel(8));  // emptied, the window's own item leaves the panel
  closeWindow();

  g.log("room a3: item 17 on hotspot 14 opens hotspot 15; item 4 and the tap there");
  g.goTo(3);
  g.screenshot("room_a3");
  open(14);
  use(17, 14, 21);
  g.expectFlag(22, 1);
  g.expectOpen(0);
  g.expectFlag(23, 1);
  open(15);
  use(4, 15, 24);
  tapArea(15);
  g.expectFlag(25, 1);
  take(15, 10);
  close();

  g.log("room a4: items 2 and 18 on hotspot 17; item 12 on hotspot 3");
  g.goTo(4);
  g.expectArrow("RightBtn", false);
  g.expectArrow("LeftBtn", true);
  g.screenshot("room_a4");
  open(17);
  use(2, 17, 27);
  use(18, 17, 28);
  take(17, 12);
  close();
  g.goTo(1);
  open(3);
  use(12, 3, 3);
  take(3, 3);
  close();

  g.log("items 10 and 3 on hotspot 6; hotspot 13's wheels give item 9");
  open(6);
  use(10, 6, 8);
  use(3, 6, 9);
  close();
  g.goTo(3);
  open(13);
  onPuzzleFace(13);
  wheels(13, {5, 3});
  g.expectFlag(20, 1);
  take(13, 9);
  close();

  g.log("window 1's tap; hotspot 9's keys use item 9 up, the board runs and opens hotspot 10");
  openWindow(9, 1);
  tapWindow(1);
  g.expectFlag(36, 1);
  closeWindow();
  g.goTo(2);
  open(9);
  onPuzzleFace(9);
  pieces(9, "c", {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, 300);
  EXPECT_FALSE(g.inPanel(9));
  ASSERT_TRUE(g.settle());
  g.expectFlag(13, 1);
  g.expectFlag(14, 1);
  g.expectOpen(0);
  g.expectFlag(15, 1);
  g.expectFlag(16, 1);
  g.expectLabel(g.part("Clip2/board"), "a3");
  g.screenshot("board_done");
  open(10);
  g.expectFlag(17, 1);
  close();

  g.log("hotspot 16's wheels give item 11; item 11 on hotspot 11");
  g.goTo(4);
  open(16);
  onPuzzleFace(16);
  wheels(16, {0, 2, 3});
  g.expectFlag(26, 1);
  take(16, 11);
  close();
  g.goTo(2);
  open(11);
  use(11, 11, 18);
  close();

  g.log("hotspot 1's tiles give item 1; item 1 on hotspot 12; hotspot 8's wheels give item 6");
  g.goTo(1);
  open(1);
  onPuzzleFace(1);
  pieces(1, "m", {1, 2}, 450);
  pieces(1, "m", {2, 3}, 450);
  ASSERT_TRUE(g.settle());
  g.expectFlag(1, 1);
  take(1, 1);
  close();
  g.goTo(3);
  open(12);
  use(1, 12, 19);
  close();
  g.goTo(1);
  open(8);
  onPuzzleFace(8);
  wheels(8, {0, 1, 1, 0, 1, 0});
  g.expectFlag(11, 1);
  take(8, 6);
  close();

  g.log("item 6 on hotspot 18 gives items 13 and 14");
  g.goTo(4);
  open(18);
  use(6, 18, 29);
  take(18, 13);
  take(18, 14);
  close();

  g.log("the exit: items 13 and 14 into their slots, and the door");
  open(19);
  g.dragOnto(13, g.inner(19));
  g.expectFlag(31, 1);
  ASSERT_TRUE(g.settle());
  g.dragOnto(14, g.inner(19));
  g.expectFlag(32, 1);
  // The zoom view closes itself, the room shows the door, the door opens, the end-of-level
  // advert runs and the final page follows.
  for (int i = 0; i < 1000 && g.root()->currentLabel() != "FinalPage"; ++i) g.advance(10);
  g.advance(100);
  g.expectFlag(33, 1);
  g.expectFlag(34, 1);
  g.expectFlag(35, 1);
  g.expectLabel(g.root(), "FinalPage");
  g.expectText(g.part("total_txt"), std::to_string(g.level().Score));
  ASSERT_TRUE(g.settle());
  g.screenshot("final_page");
}

INSTANTIATE_TEST_SUITE_P(Art, Level3Walkthrough, ::testing::Values(ArtKind::StandIn, ArtKind::Real),
                         [](const auto& info) { return artName(info.param); });

}  // namespace
}  // namespace vantor::level3test
