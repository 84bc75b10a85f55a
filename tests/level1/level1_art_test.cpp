// Level 1's data and what it requires of the art, checked against a stand-in written by hand
// from the level's design (and against the game's art once that holds the level).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "art_faults.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_data.h"
#include "stand_in_art.h"

namespace vantor::level1test {
namespace {

using levelstest::joined;
using levelstest::removeChild;

TEST(Level1Data, TheEngineCanPlayIt) {
  // The faults are joined into one string, so a failure prints them all and an empty string means
  // there are none.
  EXPECT_EQ(joined(checkLevelData(level1::level1Data())), "");
}

TEST(Level1Art, TheStandInHoldsEverythingTheLevelNeeds) {
  const SymbolLibrary art = standInArt();
  // Checked first and fatally: without the root symbol the requirements are not run at all.
  ASSERT_TRUE(art.find("MainGameMc1.Root"));
  EXPECT_EQ(joined(level1ArtRequirements().check(art)), "");
}

TEST(Level1Art, TheGameArtHoldsEverythingTheLevelNeeds) {
  const Level1Art art = level1Art();
  if (!art.real) GTEST_SKIP() << art.note;
  EXPECT_EQ(joined(level1ArtRequirements().check(art.library)), "");
}

// Each piece of art that a script relies on, taken away, is reported by name.
TEST(Level1Art, RequirementsNameWhatTheScriptsWouldMiss) {
  // One trial: damage spoils a copy of the art, and named is text that at least one reported fault
  // must contain.
  struct Case {
    const char* what;
    std::function<void(SymbolLibrary&)> damage;
    const char* named;
  };
  // A case need not remove a child. The dial keeps its clip but is cut to 5 frames, and three
  // others erase entries from a symbol's lists directly. A new requirement can be covered by
  // adding a row.
  const Case cases[] = {
      {"hotspot 2's dark picture", [](auto& a) { removeChild(a, "L1T.Hs2", "DarkMc"); }, "DarkMc"},
      {"the switch's second tap area", [](auto& a) { removeChild(a, "L1T.In1", "clickmc1"); },
       "clickmc1"},
      {"key 0 of the exit keypad", [](auto& a) { removeChild(a, "L1T.In9", "c0"); }, "c0"},
      {"tile 8 of hotspot 14", [](auto& a) { removeChild(a, "L1T.In14", "m8"); }, "m8"},
      {"a part of window 7", [](auto& a) { removeChild(a, "L1T.Win7", "mc3"); }, "mc3"},
      {"window 7's item", [](auto& a) { removeChild(a, "L1T.Win7", "obj34_0"); }, "obj34_0"},
      {"hotspot 22's picture in the room", [](auto& a) { removeChild(a, "L1T.Hs22", "obj16_0"); },
       "obj16_0"},
      {"item 5 lying on hotspot 10's done state",
       [](auto& a) { removeChild(a, "L1T.Hs10", "obj5_0"); }, "obj5_0"},
      {"the tap area of hotspot 13's second tap",
       [](auto& a) {
         auto& children = a.symbols.at("L1T.In13").children;
         // The name alone would not single out the second tap area, so the frame decides too: a
         // "clickmc" first placed on frame 11 goes, while one placed on frame 10 or earlier stays.
         std::erase_if(children,
                       [](const Placement& p) { return p.name == "clickmc" && p.firstFrame > 10; });
       },
       "clickmc"},
      {"the exit door", [](auto& a) { removeChild(a, "L1T.DoorHolder", "door"); }, "door"},
      {"hotspot 16's face between its items",
       [](auto& a) {
         auto& labels = a.symbols.at("L1T.In16").labels;
         // Only the label goes; the symbol's children and frames stay, so the fault has to come
         // from the missing state "p" itself.
         std::erase_if(labels, [](const FrameLabel& l) { return l.name == "p"; });
       },
       "p"},
      {"frames of hotspot 8's dial", [](auto& a) { a.symbols.at("L1T.Piece8").frames = 5; }, "c1"},
      {"the open state of hotspot 28",
       [](auto& a) {
         auto& labels = a.symbols.at("L1T.In28").labels;
         std::erase_if(labels, [](const FrameLabel& l) { return l.name == "a7"; });
       },
       "a7"},
  };
  const SymbolLibrary whole = standInArt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps damage from adding up; otherwise a fault left by an earlier
    // case could satisfy a later one.
    SymbolLibrary art = whole;
    c.damage(art);
    const std::vector<std::string> faults = level1ArtRequirements().check(art);
    // A fatal failure leaves the whole test, not just this round of the loop, so the cases after
    // it are not tried.
    ASSERT_FALSE(faults.empty());
    // One matching fault is enough, since a single removal may cause several. The name is looked
    // for anywhere in the text, so the wording around it is free to change.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(c.named) != std::string::npos;
    })) << joined(faults);
  }
}

}  // namespace
}  // namespace vantor::level1test
