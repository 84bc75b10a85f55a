// Level 3's data and what it requires of the art, checked against a stand-in written from the
// level's text (and against the game's art once that holds the level).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "art_faults.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_data.h"
#include "stand_in_art.h"

namespace vantor::level3test {
namespace {

using levelstest::joined;
using levelstest::removeChild;
using levelstest::removeLabel;

// The faults are joined into one string and compared with the empty string, so a failure prints
// the faults themselves instead of a bare false.
TEST(Level3Data, TheEngineCanPlayIt) {
  EXPECT_EQ(joined(checkLevelData(level3::level3Data())), "");
}

TEST(Level3Art, TheStandInHoldsEverythingTheLevelNeeds) {
  const SymbolLibrary art = standInArt();
  ASSERT_TRUE(art.find("MainGameMc3.Root"));
  EXPECT_EQ(joined(level3ArtRequirements().check(art)), "");
}

TEST(Level3Art, TheGameArtHoldsEverythingTheLevelNeeds) {
  const Level3Art art = realArt();
  // Art that does not hold the level skips the test with its note as the reason, so a run without
  // it does not fail.
  if (!art.real) GTEST_SKIP() << art.note;
  EXPECT_EQ(joined(level3ArtRequirements().check(art.library)), "");
}

// Each piece of art that a script relies on, taken away, is reported by name.
TEST(Level3Art, RequirementsNameWhatTheScriptsWouldMiss) {
  struct Case {
    const char* what;
    std::function<void(SymbolLibrary&)> damage;
    // Text that at least one fault must contain. It names the place where the loss shows, which
    // need not be the piece removed: taking label "a2" from L3T.SlotPicture must be reported under
    // "s_14".
    const char* named;
  };
  const Case cases[] = {
      {"hotspot 5's room child", [](auto& a) { removeChild(a, "L3T.Hs5", "m5_2"); }, "m5_2"},
      {"the done look of hotspot 4 in the room", [](auto& a) { removeLabel(a, "L3T.Look4", "a3"); },
       "a3"},
      {"item 13's picture on hotspot 18", [](auto& a) { removeChild(a, "L3T.Look18", "obj13_0"); },
       "obj13_0"},
      {"the slot picture s_13 in the room", [](auto& a) { removeChild(a, "L3T.Look19", "s_13"); },
       "s_13"},
      {"the filled look of a slot picture",
       [](auto& a) { removeLabel(a, "L3T.SlotPicture", "a2"); }, "s_14"},
      {"the exit door", [](auto& a) { removeChild(a, "L3T.Look19", "door"); }, "door"},
      {"the slot s_14 of the close-up", [](auto& a) { removeChild(a, "L3T.In19", "s_14"); },
       "s_14"},
      {"the filled state of the slots", [](auto& a) { removeLabel(a, "L3T.Slot", "a3"); }, "s_13"},
      {"hotspot 15's tap area",
       [](auto& a) {
         auto& children = a.symbols.at("L3T.In15").children;
         std::erase_if(children, [](const Placement& p) { return p.name == "clickmc"; });
       },
       "clickmc"},
      {"hotspot 4's drop area for its second item",
       [](auto& a) {
         auto& children = a.symbols.at("L3T.In4").children;
         // Two placements can share the name "hitMc", so the start frame tells them apart: one
         // starting on frame 4 goes, one starting on frame 1 stays. The fault then has to come
         // from the later state alone.
         std::erase_if(children,
                       [](const Placement& p) { return p.name == "hitMc" && p.firstFrame > 3; });
       },
       "hitMc"},
      {"tile m3 of hotspot 1", [](auto& a) { removeChild(a, "L3T.In1", "m3"); }, "m3"},
      {"key c2 of hotspot 9", [](auto& a) { removeChild(a, "L3T.In9", "c2"); }, "c2"},
      {"the wrap frame of hotspot 13's wheels",
       [](auto& a) { a.symbols.at("L3T.Piece11").frames = 10; }, "c1"},
      {"a frame too many on hotspot 8's wheels",
       [](auto& a) { a.symbols.at("L3T.Piece3").frames = 4; }, "c6"},
      {"the board's animation", [](auto& a) { removeLabel(a, "L3T.Board", "a2"); }, "board"},
      {"item 18 in window 2", [](auto& a) { removeChild(a, "L3T.Win2", "obj18_0"); }, "obj18_0"},
      {"the tap area of window 1", [](auto& a) { removeChild(a, "L3T.Win1", "clickmc"); },
       "clickmc"},
      {"the loose item 16", [](auto& a) { removeChild(a, "L3T.Room2", "obj16_0"); }, "obj16_0"},
      {"hotspot 15's open state", [](auto& a) { removeLabel(a, "L3T.In15", "a5"); }, "a5"},
  };
  const SymbolLibrary whole = standInArt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one case's damage out of the next, so the faults found
    // belong to this edit.
    SymbolLibrary art = whole;
    c.damage(art);
    const std::vector<std::string> faults = level3ArtRequirements().check(art);
    // An empty list ends the whole test, leaving the later cases unrun, while a wrong name below
    // only marks this case and goes on.
    ASSERT_FALSE(faults.empty());
    // One edit may cause several faults, so a single match is enough and the others are ignored.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(c.named) != std::string::npos;
    })) << joined(faults);
  }
}

}  // namespace
}  // namespace vantor::level3test
