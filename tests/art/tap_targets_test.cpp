// The tap-target check on a small art set: sizes through placements and scales, hit shapes,
// frames, targets that let taps through, overlaps within a view and the report's last line.
#include "platform/art/tap_targets.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/art/art_check.h"
#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::joined;

// Loads one small art set and measures tap targets in it. Each test names its targets in a
// Requirements object, passes that with the library to checkTapTargets, and then reads the
// report's lists or its printed form. The fixture's symbols cover the ways an area can change:
// placement, scale, padding, frames and children that ignore the mouse. Locked stretches are
// tested at the end and need no art, since they are printed straight from the Requirements.
SymbolLibrary loadFixture() {
  const ArtFileMap files = testing::artSet(R"({ "symbols": {
    "Room": {
      "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "children": [
        { "name": "small", "symbol": "Dot", "x": 100, "y": 100, "frame": "a1" },
        { "name": "scaled", "symbol": "Dot", "x": 300, "y": 100, "scaleX": 3, "scaleY": 3 },
        { "name": "padded", "symbol": "PaddedDot", "x": 500, "y": 100 },
        { "name": "door", "symbol": "Door", "x": 100, "y": 300 },
        { "name": "ghost", "symbol": "Ghost", "x": 600, "y": 300 },
        { "name": "left", "symbol": "Big", "x": 0, "y": 200 },
        { "name": "right", "symbol": "Big", "x": 50, "y": 200 }
      ]
    },
    "Dot": { "draw": [ { "rect": [0, 0, 20, 20], "fill": "#ffffff" } ] },
    "PaddedDot": { "children": [
      { "draw": [ { "rect": [-20, -20, 60, 60], "fill": "#ffffff", "opacity": 0.01 } ] },
      { "symbol": "Dot" } ] },
    "Door": {
      "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "children": [ { "symbol": "Dot", "frame": "a1" },
                    { "symbol": "Big", "frame": "a2" } ]
    },
    "Ghost": { "children": [ { "symbol": "Big", "mouse": false }, { "symbol": "Dot" } ] },
    "Big": { "draw": [ { "rect": [0, 0, 80, 80], "fill": "#ffffff" } ] }
  } })");
  LoadResult result = loadArt(files);
  if (!result.ok()) {
    // ADD_FAILURE records the failure without returning, so it can be used in a function that
    // returns a value; the ASSERT macros cannot. The caller then goes on with an empty library.
    ADD_FAILURE() << joined(result.errors);
    return {};
  }
  return std::move(*result.library);
}

// A target's area is its symbol's drawing carried through the placement. For "scaled" the 20 x 20
// dot at scale 3 gives 60 x 60 at 300, 100. For "padded" the nearly transparent rectangle starts
// 20 left of and above 500, 100, so the area is 60 x 60 at 480, 80.
TEST(TapTargets, MeasuresEachTargetThroughItsPlacementAndFrame) {
  const SymbolLibrary library = loadFixture();
  struct Case {
    std::string path;
    Rect area;
    // Whether the area falls short of the 56 x 56 bar: 20 x 20 does, 60 x 60 does not.
    bool under;
  };
  // A label after "Room" picks the room's frame, and one after "door" picks the door's own frame.
  // The door is thus measured twice, as a 20 x 20 dot on a1 and as an 80 x 80 square on a2.
  const std::vector<Case> cases = {
      {"Room@a1/small", {100, 100, 20, 20}, true},
      {"Room@a2/scaled", {300, 100, 60, 60}, false},
      {"Room/padded", {480, 80, 60, 60}, false},
      {"Room/door@a1", {100, 300, 20, 20}, true},
      {"Room/door@a2", {100, 300, 80, 80}, false},
      {"Room/ghost", {600, 300, 20, 20}, true},  // the big picture lets taps through
  };
  for (const Case& c : cases) {
    // A fresh object for each case keeps the report to a single target, which the size check below
    // relies on before front() is read.
    Requirements req;
    req.tapTarget(c.path, {"room"});
    const TapTargetReport report = checkTapTargets(library, req);
    ASSERT_EQ(report.checked.size(), 1u) << c.path << "\n" << joined(report.faults);
    const Rect& a = report.checked.front().area;
    EXPECT_DOUBLE_EQ(a.x, c.area.x) << c.path;
    EXPECT_DOUBLE_EQ(a.y, c.area.y) << c.path;
    EXPECT_DOUBLE_EQ(a.w, c.area.w) << c.path;
    EXPECT_DOUBLE_EQ(a.h, c.area.h) << c.path;
    EXPECT_EQ(report.under.size(), c.under ? 1u : 0u) << c.path;
  }
}

// The two squares share a strip in every case: "left" spans x 0 to 80 and "right" 50 to 130, both
// from y 200. Only the views and the placed-by-code mark decide whether that counts.
TEST(TapTargets, OverlapsCountOnlyBetweenTargetsLiveTogether) {
  const SymbolLibrary library = loadFixture();
  struct Case {
    std::vector<std::string> leftViews, rightViews;
    bool placedByCode;
    bool overlap;
  };
  const std::vector<Case> cases = {
      {{"room a"}, {"room a"}, false, true},
      {{"room a"}, {"room b"}, false, false},
      {{"room *"}, {"room b"}, false, true},  // live in every room
      {{"room a"}, {"room a"}, true, false},  // the code places it
  };
  for (const Case& c : cases) {
    Requirements req;
    // Only the left target gets the mark, so one marked target is enough to take the pair out of
    // the overlap check.
    req.tapTarget("Room/left", c.leftViews, c.placedByCode).tapTarget("Room/right", c.rightViews);
    EXPECT_EQ(checkTapTargets(library, req).overlapping.size(), c.overlap ? 1u : 0u)
        << c.leftViews.front() << " / " << c.rightViews.front();
  }
}

TEST(TapTargets, ReportNamesTargetsUnderTheBarAndEndsWithTheCount) {
  const SymbolLibrary library = loadFixture();
  Requirements req;
  req.tapTarget("Room@a1/small", {"room"}).tapTarget("Room/padded", {"room"});
  // A path that leads nowhere is reported as a fault and is not counted as checked, hence "2
  // checked" below for three targets.
  req.tapTarget("Room/nothing", {"room"});
  std::ostringstream out;
  EXPECT_EQ(printTapTargetReport(checkTapTargets(library, req), out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("under 56 x 56: Room@a1/small (symbol \"Dot\""), std::string::npos) << text;
  EXPECT_NE(text.find(": 20 x 20 at 100, 100"), std::string::npos) << text;
  EXPECT_NE(text.find("no child \"nothing\""), std::string::npos) << text;
  // The text ends in a newline, so the search starts one character before it and finds the newline
  // that closes the line above; what follows is the last line.
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
            "tap targets: 2 checked, 1 under 56 x 56\n");

  Requirements fine;
  fine.tapTarget("Room/padded", {"room"});
  std::ostringstream ok;
  EXPECT_EQ(printTapTargetReport(checkTapTargets(library, fine), ok), 0);
  EXPECT_EQ(ok.str(), "tap targets: 1 checked, 0 under 56 x 56\n");
}

// Both squares are 80 x 80 and so clear the size bar; the result of 1 comes from the overlap
// alone. The output is compared whole, so wording, order and indentation are all fixed here.
TEST(TapTargets, OverlapsAreNamedCountedAndFailTheReport) {
  const SymbolLibrary library = loadFixture();
  Requirements req;
  req.tapTarget("Room/left", {"room"}).tapTarget("Room/right", {"room"});
  std::ostringstream out;
  EXPECT_EQ(printTapTargetReport(checkTapTargets(library, req), out), 1);
  EXPECT_EQ(out.str(),
            "overlap: Room/left (symbol \"Big\", art/shell/main.json): 80 x 80 at 0, 200\n"
            "    and Room/right (symbol \"Big\", art/shell/main.json): 80 x 80 at 50, 200\n"
            "tap targets overlapping: 1\n"
            "tap targets: 2 checked, 0 under 56 x 56\n");
}

}  // namespace
}  // namespace vantor::art

namespace vantor::art {
namespace {

// The bar is 200 ms and a stretch of exactly 200 passes. The 900 ms stretch is exempt through its
// third argument yet still counted, which gives 3 checked and 1 over.
TEST(LockedStretches, AnswersOverTheBarAreNamedAndRewardsAreNot) {
  Requirements req;
  req.lockedStretch("a key's answer", 300)
      .lockedStretch("a quick answer", 200)
      .lockedStretch("a door swinging open", 900, true);
  std::ostringstream out;
  EXPECT_EQ(printLockedStretches(req, out), 1);
  EXPECT_EQ(out.str(),
            "locked over 200 ms: a key's answer: 300 ms\n"
            "locked stretches: 3 checked, 1 over 200 ms\n");
  Requirements fine;
  fine.lockedStretch("a quick answer", 150);
  std::ostringstream ok;
  EXPECT_EQ(printLockedStretches(fine, ok), 0);
}

}  // namespace
}  // namespace vantor::art
