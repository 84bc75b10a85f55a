// The art the game's code relies on, checked against a small art set.
#include "platform/art/requirements.h"

#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::joined;

// Builds a small library in memory and compares the faults that Requirements reports on it with
// exact texts. A Requirements object gathers demands through chained calls without seeing any art;
// check then resolves each demand against a library and returns the faults in the order the
// demands were made. A path starts at a symbol id, "/" steps into a named child, and "@" picks the
// frame, by label or number, on which to look. The fixture gives the children limited frame
// ranges, so that the chosen frame decides whether a child is found.
SymbolLibrary loadFixture() {
  ArtFileMap files = testing::artSet(R"({ "symbols": {
    "Main": {
      "frames": 5,
      "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5 },
      "children": [
        { "name": "mainloadmc", "symbol": "Loader", "frame": "a1" },
        { "name": "rateBtn", "symbol": "Button", "frames": ["a2", "a3"] },
        { "name": "StartGameMc", "symbol": "Container", "frame": "a5" },
        { "name": "ext_level", "symbol": "Button", "frames": [1, 3] },
        { "name": "ext_level", "symbol": "Button", "frames": [5, 5] }
      ]
    },
    "Loader": { "frames": 60, "labels": { "a1": 1, "a2": 2, "a3": 20, "a5": 60 } },
    "Container": {
      "frames": 3, "labels": { "a1": 1, "a2": 2, "a3": 3 },
      "children": [ { "name": "MainGameMc1", "symbol": "Button", "frame": 1 },
                    { "name": "MainGameMc2", "symbol": "Button", "frame": 2 } ]
    },
    "Button": {}
  } })");
  files["stage.json"] = R"({ "font": "fonts/f.ttf", "files": ["shell/main.json"],
                             "sounds": { "Button": "sounds/b.wav" } })";
  // Gives the sound an entry, so the stage does not name a missing file. The bytes are only a
  // stub, which is enough for this load.
  files["sounds/b.wav"] = "RIFF";
  LoadResult result = loadArt(files);
  if (!result.ok()) {
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // library, so the failure is recorded and an empty library follows.
    ADD_FAILURE() << joined(result.errors);
    return {};
  }
  // Moved out because the result is local; the fixture then owns the library by value.
  return std::move(*result.library);
}

class RequirementsOnArt : public ::testing::Test {
 protected:
  std::vector<std::string> faults(const Requirements& r) const { return r.check(library_); }
  // GoogleTest builds a new fixture object for every test, so each test gets its own freshly
  // loaded library.
  const SymbolLibrary library_ = loadFixture();
};

TEST_F(RequirementsOnArt, PassWhenTheArtHasWhatTheCodeNeeds) {
  Requirements r;
  // The demands cover the different ways of asking. Labels need only be present and in order, so
  // "a1", "a3" passes although "a2" lies between them, and "Main@5" reaches the same frame as
  // "Main@a5".
  r.labels("Main", {"a1", "a2", "a3", "a4", "a5"})
      .labelAt("Main@a1/mainloadmc", "a1", 1)
      .labels("Main@a1/mainloadmc", {"a1", "a3"})
      .child("Main", "rateBtn", {"a2", "a3"})
      .child("Main", "mainloadmc")
      .frames("Main@a5/StartGameMc", 3)
      .framesAtLeast("Main@a1/mainloadmc", 60)
      .child("Main@a5/StartGameMc@a2", "MainGameMc2")
      .child("Main@5/StartGameMc", "MainGameMc2", {"a2"})
      .sound("Button");
  EXPECT_TRUE(faults(r).empty()) << joined(faults(r));
  // Each call counts as one demand however many labels it names: ten calls, ten demands.
  EXPECT_EQ(r.count(), 10u);
}

TEST_F(RequirementsOnArt, AMissingLabelIsNamedWithFileSymbolAndPath) {
  // The symbol has "a1", "a2", "a3" and "a5", so just one of the four labels asked for is missing
  // and one fault is expected.
  const auto f = faults(Requirements().labels("Main@a1/mainloadmc", {"a1", "a2", "a3", "a4"}));
  ASSERT_EQ(f.size(), 1u) << joined(f);
  EXPECT_EQ(f[0], R"(art/shell/main.json: symbol "Loader" (Main@a1/mainloadmc): no label "a4")");
}

TEST_F(RequirementsOnArt, AMissingChildIsNamedWithTheFrameItWasLookedFor) {
  const auto f = faults(Requirements()
                            .child("Main@a5/StartGameMc", "MainGameMc3", {"a3"})
                            .child("Main", "play_btn", {"a2"}));
  ASSERT_EQ(f.size(), 2u) << joined(f);
  // The label belongs to the symbol the path leads to: "a3" is looked up in "Container", where it
  // stands on frame 3. The fault gives both the label and the frame.
  EXPECT_EQ(f[0], R"(art/shell/main.json: symbol "Container" (Main@a5/StartGameMc): )"
                  R"(no child "MainGameMc3" on "a3" (frame 3))");
  EXPECT_EQ(f[1],
            R"(art/shell/main.json: symbol "Main" (Main): no child "play_btn" on "a2" (frame 2))");
}

TEST_F(RequirementsOnArt, APathThatBreaksOffNamesWhereItStops) {
  // The four paths fail in different ways: the child is not on the chosen frame, the first symbol
  // is unknown, the label is unknown, and the frame number is too high. The frame count asked for
  // at the end is never reached.
  const auto f = faults(Requirements()
                            .frames("Main@a2/mainloadmc", 60)
                            .frames("Nowhere/x", 1)
                            .frames("Main@a9/mainloadmc", 60)
                            .frames("Main@7/mainloadmc", 60));
  ASSERT_EQ(f.size(), 4u) << joined(f);
  EXPECT_EQ(f[0], R"(art/shell/main.json: symbol "Main" (Main@a2/mainloadmc): )"
                  R"(no child "mainloadmc" on "a2" (frame 2))");
  // An unknown symbol belongs to no art file, so the fault opens with "art:" instead of a file's
  // path.
  EXPECT_EQ(f[1], R"(art: no symbol "Nowhere" (Nowhere/x))");
  EXPECT_EQ(f[2], R"(art/shell/main.json: symbol "Main" (Main@a9/mainloadmc): no label "a9")");
  EXPECT_EQ(f[3], R"(art/shell/main.json: symbol "Main" (Main@7/mainloadmc): )"
                  R"(no frame 7 (it has 5 frames))");
}

TEST_F(RequirementsOnArt, LabelOrderAndLabelFramesAreChecked) {
  // The symbol has "a2" on frame 2, "a3" on 20 and no "a4". The first demand names them in the
  // wrong order, the second is one frame off, and the third has no label to compare, so it reports
  // the missing label rather than a wrong frame.
  const auto f = faults(Requirements()
                            .labels("Main@a1/mainloadmc", {"a3", "a2"})
                            .labelAt("Main@a1/mainloadmc", "a3", 21)
                            .labelAt("Main@a1/mainloadmc", "a4", 40));
  ASSERT_EQ(f.size(), 3u) << joined(f);
  EXPECT_NE(f[0].find(R"(label "a2" (frame 2) does not come after "a3" (frame 20))"),
            std::string::npos);
  EXPECT_NE(f[1].find(R"(label "a3" stands on frame 20, not 21)"), std::string::npos);
  EXPECT_NE(f[2].find(R"(no label "a4")"), std::string::npos);
}

TEST_F(RequirementsOnArt, FrameCountsAndChildrenOnEveryFrame) {
  // Each demand just misses: 4 frames against 3, at least 61 against 60, and two children that are
  // absent on some frames.
  const auto f = faults(Requirements()
                            .frames("Main@a5/StartGameMc", 4)
                            .framesAtLeast("Main@a1/mainloadmc", 61)
                            .childOnEveryFrame("Main", "ext_level")
                            .childOnEveryFrame("Main", "rateBtn")
                            .sound("Click"));
  ASSERT_EQ(f.size(), 5u) << joined(f);
  EXPECT_NE(f[0].find(R"(symbol "Container" (Main@a5/StartGameMc): has 3 frames, not 4)"),
            std::string::npos);
  EXPECT_NE(f[1].find("has 60 frames, fewer than 61"), std::string::npos);
  // Two placements share this name, on frames 1-3 and frame 5. They count together, which leaves
  // frame 4 as the one gap.
  EXPECT_NE(f[2].find(R"(no child "ext_level" on frame 4)"), std::string::npos);
  // The child stands on frames 2-3 of 5, so 1, 4 and 5 are missing, and neighbouring frames are
  // joined into a range.
  EXPECT_NE(f[3].find(R"(no child "rateBtn" on frames 1, 4-5)"), std::string::npos);
  EXPECT_EQ(f[4], R"(art/stage.json: no sound "Click")");
}

TEST(RequirementsSets, AddGathersAnotherSet) {
  Requirements shell;
  shell.frames("Main", 5);
  Requirements all;
  // The added set's demands join those already held, and repeats are not merged: one sound plus
  // the single frame demand twice makes 3.
  all.sound("Button").add(shell).add(shell);
  EXPECT_EQ(all.count(), 3u);
}

}  // namespace
}  // namespace vantor::art
