// Frames, labels and label scripts: the rules every screen, room and close-up relies on.
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "test_library.h"

namespace vantor {
namespace {

using testing::timeline;

// Checks when label scripts run and where the playhead ends up. The fixture makes a ten-frame
// strip with labels on frames 1, 3, 6 and 9, and scripts append to runs, so a test can compare
// both which scripts ran and in what order. The clip starts on frame 1, which matters because a
// script attached to the current frame runs during the attaching call.
class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest() {
    lib.symbols["Strip"] = timeline("Strip", 10, {{"a1", 1}, {"a2", 3}, {"a3", 6}, {"a4", 9}});
    clip = Clip::create(lib, "Strip", "strip");
  }
  // Attaches a script to every label that records the label each time it runs.
  void recordAll() {
    // The a1 recorder runs while it is being attached if the clip is on frame 1, so tests clear
    // runs afterwards. Scripts already set on a label are replaced. The lambda keeps its own copy
    // of the name because it outlives the loop variable.
    for (const auto& l : clip->labels())
      clip->setLabelScript(l.name, owner, [this, n = l.name] { runs.push_back(n); });
  }
  SymbolLibrary lib;
  Owner owner;
  ClipPtr clip;
  std::vector<std::string> runs;
};

TEST_F(TimelineTest, AttachingToTheCurrentFrameRunsTheScriptOnceAtOnce) {
  clip->setLabelScript("a1", owner, [&] { runs.push_back("a1"); });
  EXPECT_EQ(runs, std::vector<std::string>{"a1"});
  clip->setLabelScript("a2", owner, [&] { runs.push_back("a2"); });  // not the current frame
  EXPECT_EQ(runs, std::vector<std::string>{"a1"});
}

TEST_F(TimelineTest, GotoRunsTheTargetScriptBeforeItReturnsAndTheSameFrameRunsNothing) {
  recordAll();
  runs.clear();
  // The jump from frame 1 to 6 passes a2 on frame 3 without running its script: only the target's
  // runs.
  clip->gotoAndStop("a3");
  EXPECT_EQ(runs, std::vector<std::string>{"a3"});
  EXPECT_EQ(clip->currentFrame(), 6);
  clip->gotoAndStop("a3");
  // Frame 6 is the frame of a3, so going there by number is no arrival either.
  clip->gotoAndPlay(6);
  EXPECT_EQ(runs, std::vector<std::string>{"a3"});
}

TEST_F(TimelineTest, ReplacedScriptIsTheOnlyOneThatRuns) {
  clip->setLabelScript("a2", owner, [&] { runs.push_back("old"); });
  clip->setLabelScript("a2", owner, [&] { runs.push_back("new"); });
  clip->gotoAndStop("a2");
  EXPECT_EQ(runs, std::vector<std::string>{"new"});
}

TEST_F(TimelineTest, PlayingRunsEachScriptOncePerArrivalAndWraps) {
  recordAll();
  runs.clear();
  clip->play();
  // Nine steps reach frame 10 and the tenth wraps to 1, which is why a1 comes last in the list.
  for (int i = 0; i < 10; ++i) clip->advanceFrame();  // frames 2..10, then 1
  EXPECT_EQ(runs, (std::vector<std::string>{"a2", "a3", "a4", "a1"}));
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(TimelineTest, AStopInsideTheScriptOfAGotoAndPlayWins) {
  // The clip can end up stopped only if gotoAndPlay sets it playing before the script runs, not
  // after. The empty script on a3 below is the counterpart that leaves it playing.
  clip->setLabelScript("a2", owner, [&] { clip->stop(); });
  clip->gotoAndPlay("a2");
  EXPECT_FALSE(clip->isPlaying());
  clip->setLabelScript("a3", owner, [] {});
  clip->gotoAndPlay("a3");
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(TimelineTest, CurrentLabelIsTheNearestLabelAtOrBefore) {
  struct Case {
    int frame;
    const char* label;
    const char* own;
  };
  // On frame 5 the nearest label behind is a2 on frame 3, since a3 only starts on 6; frameLabel()
  // is empty there because the frame has no label of its own.
  for (const Case& c : {Case{1, "a1", "a1"}, Case{2, "a1", ""}, Case{3, "a2", "a2"},
                        Case{5, "a2", ""}, Case{8, "a3", ""}, Case{10, "a4", ""}}) {
    clip->gotoAndStop(c.frame);
    EXPECT_EQ(clip->currentLabel(), c.label) << "frame " << c.frame;
    EXPECT_EQ(clip->frameLabel(), c.own) << "frame " << c.frame;
  }
}

TEST_F(TimelineTest, AScriptOfADroppedOwnerNeverRuns) {
  auto gone = std::make_unique<Owner>();
  clip->setLabelScript("a2", *gone, [&] { runs.push_back("a2"); });
  // The owner is dropped while the clip still exists and was told nothing, so the goto below does
  // reach the labelled frame and must skip the script.
  gone->drop();
  clip->gotoAndStop("a2");
  EXPECT_TRUE(runs.empty());
}

TEST_F(TimelineTest, UnknownLabelIsIgnored) {
  // Starting away from frame 1 tells an ignored label from one that sends the clip back to the
  // start.
  clip->gotoAndStop("a3");
  clip->gotoAndStop("nowhere");
  EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(TimelineTest, ASingleFrameClipRunsItsFrameOneScriptWhenAttached) {
  lib.symbols["One"] = timeline("One", 1, {{"a1", 1}});
  auto one = Clip::create(lib, "One");
  int n = 0;
  one->setLabelScript("a1", owner, [&] { ++n; });
  one->play();
  // Advancing a one-frame clip leaves it on frame 1, which is no new arrival, so the count stays
  // at the one run made by attaching.
  one->advanceFrame();
  EXPECT_EQ(n, 1);
}

TEST_F(TimelineTest, NestedGotoFromAScriptLeavesTheClipWhereTheInnerGotoSentIt) {
  clip->setLabelScript("a2", owner, [&] { clip->gotoAndStop("a4"); });
  recordAll();                             // replaces a2's script with a recorder...
  clip->setLabelScript("a2", owner, [&] {  // ...so attach the redirect again
    runs.push_back("a2");
    clip->gotoAndStop("a4");
  });
  runs.clear();
  clip->gotoAndStop("a2");
  // The a4 script runs inside the inner goto, while the a2 script has not yet returned; the outer
  // goto must not put the clip back on a2 when it resumes.
  EXPECT_EQ(runs, (std::vector<std::string>{"a2", "a4"}));
  EXPECT_EQ(clip->currentLabel(), "a4");
}

}  // namespace
}  // namespace vantor
