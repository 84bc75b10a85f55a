// Level 1 played in the order of its walkthrough, left by the home button in the middle with a
// close-up open, chosen again from the level-select page and continued from its play page: the
// continued game stands where it was left (the room, the open zoom view and its state, the
// arrows, the panel order, the flags, the score) and plays on to the final page. Every step is
// checked and leaves input free.
//
// With VANTOR_RESUME_TRANSCRIPT set to a file name, the run is also written down there in the
// scripted-play language, ready for the runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "level1_walkthrough_steps.h"

namespace vantor::level1test {
namespace {

// What a continued game must bring back, taken when the player leaves.
struct LeftState {
  int frame = 0;
  int open = 0;
  int depth = 0;
  int score = 0;
  int countdown = 0;
  std::vector<int> panel;
  Numbered<int> flags, taken, complete;
  ArrowTable arrows;
  std::string innerLabel;
};

class Level1Resume : public Level1Steps {
 protected:
  Level1Resume() : Level1Steps(/*sightseeing=*/false) {}

  void TearDown() override {
    EXPECT_FALSE(g.locked()) << "input was left locked";
    const char* file = std::getenv("VANTOR_RESUME_TRANSCRIPT");
    if (!file) return;
    std::ofstream out(file);
    out << "# Level 1 from the level-select page in the order of its walkthrough, left by the\n"
           "# home button with a close-up open, continued from its play page and played to its\n"
           "# final page. Written down by level1_tests (Level1Resume) on "
        << (g.art.real ? "the game's art" : "the stand-in art") << ".\n"
        << transcript.str();
  }

  LeftState leftState() {
    Level1& level = g.level();
    LeftState s;
    s.frame = level.GME_FRAME;
    s.open = level.GME_TOPCOUNT;
    s.depth = level.GME_ID;
    s.score = level.Score;
    s.countdown = level.TIMECNT;
    s.panel = level.GME_ARRAY;
    s.flags = level.HIT_ID_ARR;
    s.taken = level.OBJECTTAKE_ARR;
    s.complete = level.COMPLETE_ARR;
    s.arrows = level.GME_BTNARR;
    s.innerLabel = g.inner(s.open)->currentLabel();
    return s;
  }

  // The continued game's fields against what was left, each written down as a check.
  void expectFields(const LeftState& s) {
    g.expectField("GME_FRAME", -1, s.frame);
    g.expectField("GME_TOPCOUNT", -1, s.open);
    g.expectField("GME_ID", -1, s.depth);
    g.expectField("Score", -1, s.score);
    g.expectField("TIMECNT", -1, s.countdown);
    g.expectPanelCount();
    for (std::size_t i = 0; i < s.panel.size(); ++i)
      g.expectField("GME_ARRAY", static_cast<int>(i), s.panel[i]);
    for (int k = 1; k <= s.flags.count(); ++k)
      if (s.flags[k]) g.expectFlag(k, 1);
    for (int k = 1; k <= s.taken.count(); ++k)
      if (s.taken[k]) g.expectTaken(k);
    for (int k = 1; k <= s.complete.count(); ++k)
      if (s.complete[k]) g.expectField("COMPLETE_ARR", k, 1);
    // Nothing more than was left, either.
    EXPECT_EQ(g.level().HIT_ID_ARR, s.flags);
    EXPECT_EQ(g.level().OBJECTTAKE_ARR, s.taken);
    EXPECT_EQ(g.level().COMPLETE_ARR, s.complete);
    EXPECT_TRUE(g.level().GME_BTNARR == s.arrows);
  }
};

TEST_F(Level1Resume, LeftByHomeWithACloseUpOpenAndContinuedToTheFinalPage) {
  ASSERT_NO_FATAL_FAILURE(firstRoom());
  ASSERT_NO_FATAL_FAILURE(thirdRoom());
  ASSERT_NO_FATAL_FAILURE(wayRight());
  ASSERT_NO_FATAL_FAILURE(secondRoom());
  ASSERT_NO_FATAL_FAILURE(wayToTheFourthRoom());
  ASSERT_NO_FATAL_FAILURE(fourthRoom());

  g.log("hotspot 3's dials with window 9's clue; item 1 taken, item 41 still lying there");
  ASSERT_NO_FATAL_FAILURE(hotspot3Dials());
  g.expectVisible(g.inner(3)->child("obj41_0"), true);
  g.screenshot("left_with_hotspot3_open");

  g.log("home, with hotspot 3's close-up open: the level is saved and left");
  g.tap("HOME_BTN");
  g.expectVisible(g.part("HomeMc"), true);
  const LeftState left = leftState();
  ASSERT_EQ(left.open, 3);
  g.tap("HomeMc/hmeYesBtn");
  g.expectLabel(g.main, "a4");
  ASSERT_EQ(g.main->liveLevel(), nullptr) << "the level was not dropped";
  ASSERT_TRUE(g.t.stores.saved("Vantor01")) << "nothing was saved";
  EXPECT_FALSE(g.t.stores.saved("Vantor01")->empty());
  ASSERT_TRUE(g.settle());

  g.log("level 1 chosen again: its play page offers to continue");
  ASSERT_NO_FATAL_FAILURE(g.chooseLevel());
  g.expectFrame(g.part("LOADBTN"), 2);
  g.screenshot("play_page_continue");

  g.log("continued: room a1 with hotspot 3's close-up open as it was left");
  g.continueGame();
  g.expectLabel(g.root(), "a1");
  g.expectFrame(g.hotspot(3), 2);
  g.expectLabel(g.inner(3), left.innerLabel);
  g.expectVisible(g.inner(3)->child("obj41_0"), true);
  g.expectVisible(g.inner(3)->child("obj1_0"), false);
  g.expectVisible(g.part("DownBtn"), true);
  g.expectVisible(g.part("RightBtn"), false);
  g.expectVisible(g.part("LeftBtn"), false);
  g.expectVisible(g.part("UpBtn"), false);
  g.expectLabel(g.part("IN_WIN_PAN"), "empty");
  expectFields(left);
  ASSERT_TRUE(g.settle());
  // The first tick of the clocks goes on from the saved score and countdown.
  g.advance(1000);
  EXPECT_EQ(g.level().Score, left.score + 7);
  g.expectText(g.part("Scoretxt"), std::to_string(left.score + 7));
  g.expectText(g.part("TimeTxt"), std::to_string(left.countdown - 1));
  g.screenshot("continued_with_hotspot3_open");

  g.log("item 41 taken; closed, the room shows both ways that were open");
  ASSERT_NO_FATAL_FAILURE(hotspot3Item41());
  g.expectArrow("RightBtn", true);
  g.expectArrow("LeftBtn", true);

  g.log("item 41 on hotspot 31; item 21 in window 5");
  ASSERT_NO_FATAL_FAILURE(hotspot31AndWindow5());
  ASSERT_NO_FATAL_FAILURE(hotspot18AndWindows());
  ASSERT_NO_FATAL_FAILURE(hotspots19To37());
  ASSERT_NO_FATAL_FAILURE(hotspots13To23());
  ASSERT_NO_FATAL_FAILURE(hotspot14Tiles());
  ASSERT_NO_FATAL_FAILURE(keysAndDials());
  ASSERT_NO_FATAL_FAILURE(hotspots12And11());
  ASSERT_NO_FATAL_FAILURE(theExit());
  // The score went on from the one that was saved.
  EXPECT_GT(g.level().Score, left.score);
  ASSERT_NO_FATAL_FAILURE(finalPage());
}

}  // namespace
}  // namespace vantor::level1test
