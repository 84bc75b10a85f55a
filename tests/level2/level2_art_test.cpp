// Level 2's tables checked against one another, and what the level requires of the art checked
// against a stand-in written from the level's text (and against the game's art once that holds
// the level).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "art_faults.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_data.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_tables.h"
#include "stand_in_art.h"

namespace vantor::level2test {
namespace {

using levelstest::joined;
using levelstest::removeChild;
using levelstest::removeLabel;

TEST(Level2Data, TheEngineCanPlayIt) {
  EXPECT_EQ(joined(checkLevelData(level2::level2Data())), "");
}

// The flag that a hotspot's close-up waits on, and the items it lays out, from its row or its
// dial instance.
struct Close {
  int waitsOn = 0;  // the flag whose drop opens it; 0 for no drop
  std::vector<int> reveals;
};

Close closeUpOf(const level2::HotspotRow& row) {
  if (const auto* d = std::get_if<patterns::Drop>(&row.inner)) return {d->flag, d->reveal};
  if (const auto* d = std::get_if<patterns::DropAutoClose>(&row.inner)) return {d->flag, {}};
  if (const auto* t = std::get_if<patterns::Tap>(&row.inner)) return {0, t->reveal};
  return {0, level2::dialReveals(row.number)};
}

// A drop that sets a flag no close-up waits on would leave the item used and nothing opened.
TEST(Level2Data, EveryItemUseOpensTheCloseUpThatWaitsForIt) {
  const auto records = level2::level2Data().dropRecords;
  for (int k = 1; k <= records.count(); ++k) {
    if (records[k].form != DropRecord::Form::ZoomView) continue;
    const DropTarget& t = records[k].targets.at(0);
    SCOPED_TRACE("item " + std::to_string(k) + " on hotspot " + std::to_string(t.hotspot));
    const auto& row = level2::hotspotRows().at(static_cast<std::size_t>(t.hotspot - 1));
    ASSERT_EQ(row.number, t.hotspot);
    EXPECT_EQ(closeUpOf(row).waitsOn, t.flag);
    EXPECT_EQ(t.innerLabel, "a1");
  }
}

// Every item is offered once, by one close-up (or the room), and then has a use: a drop, or its
// window. Items 23 to 25 are never offered.
TEST(Level2Data, EveryOfferedItemHasOneSourceAndAUse) {
  std::map<int, int> sources;
  for (const auto& row : level2::hotspotRows())
    for (int k : closeUpOf(row).reveals) ++sources[k];
  for (const auto& r : level2::level2Data().rooms)
    for (int k : r.looseItems) ++sources[k];
  const auto records = level2::level2Data().dropRecords;
  const auto windows = level2::level2Data().windowItems;
  for (int k = 1; k <= level2::kItems; ++k) {
    SCOPED_TRACE("item " + std::to_string(k));
    const bool used =
        records[k].kind() != 0 || std::find(windows.begin(), windows.end(), k) != windows.end();
    if (k >= 23) {
      EXPECT_EQ(sources[k], 0);
      EXPECT_FALSE(used);
      continue;
    }
    EXPECT_EQ(sources[k], 1);
    EXPECT_TRUE(used);
    // A window item cannot be dragged as well.
    if (std::find(windows.begin(), windows.end(), k) != windows.end()) {
      EXPECT_EQ(records[k].kind(), 0);
    }
  }
}

// A hotspot that completes on items taken must be the one that lays them out, with their
// pictures on its done state; otherwise it would close for good too early or never.
TEST(Level2Data, HotspotsCompleteOnTheirOwnItems) {
  const auto rules = level2::level2Data().completionRules;
  for (const auto& row : level2::hotspotRows()) {
    SCOPED_TRACE("hotspot " + std::to_string(row.number));
    std::vector<int> items;
    for (const Condition& c : rules[row.number])
      if (c.kind == Condition::Kind::ItemTaken) items.push_back(c.number);
    std::vector<int> reveals = closeUpOf(row).reveals;
    std::sort(reveals.begin(), reveals.end());
    if (!items.empty()) {
      EXPECT_EQ(items, reveals);
    }
    if (const auto* room = std::get_if<patterns::RoomState>(&row.room)) {
      EXPECT_EQ(room->pictures, reveals);
    }
  }
}

TEST(Level2Art, TheStandInHoldsEverythingTheLevelNeeds) {
  const SymbolLibrary art = standInArt();
  ASSERT_TRUE(art.find("MainGameMc2.Root"));
  EXPECT_EQ(joined(level2ArtRequirements().check(art)), "");
}

TEST(Level2Art, TheGameArtHoldsEverythingTheLevelNeeds) {
  const Level2Art art = realArt();
  if (!art.real) GTEST_SKIP() << art.note;
  EXPECT_EQ(joined(level2ArtRequirements().check(art.library)), "");
}

// Each piece of art that a script relies on, taken away, is reported by name.
TEST(Level2Art, RequirementsNameWhatTheScriptsWouldMiss) {
  struct Case {
    const char* what;
    std::function<void(SymbolLibrary&)> damage;
    const char* named;
  };
  const Case cases[] = {
      {"the in-room clip's tap area", [](auto& a) { removeChild(a, "L2T.InRoom26", "clickmc"); },
       "clickmc"},
      {"where the in-room clip rests", [](auto& a) { removeLabel(a, "L2T.InRoom26", "a4"); }, "a4"},
      {"the exit door", [](auto& a) { removeChild(a, "L2T.DoorHolder", "door"); }, "door"},
      {"the room child's door label", [](auto& a) { removeLabel(a, "L2T.DoorHolder", "a2"); },
       "a2"},
      {"the last switch of hotspot 14", [](auto& a) { removeChild(a, "L2T.In14", "c12"); }, "c12"},
      {"frames of hotspot 3's first dial", [](auto& a) { a.symbols.at("L2T.Piece8").frames = 7; },
       "c1"},
      {"window 2's drop area", [](auto& a) { removeChild(a, "L2T.Win2", "hitMc"); }, "hitMc"},
      {"window 3's tap area", [](auto& a) { removeChild(a, "L2T.Win3", "clickmc"); }, "clickmc"},
      {"item 19 in hotspot 22's open close-up",
       [](auto& a) { removeChild(a, "L2T.In22", "obj19_0"); }, "obj19_0"},
      {"item 16's picture on hotspot 25's done state",
       [](auto& a) { removeChild(a, "L2T.Hs25", "obj16_0"); }, "obj16_0"},
      {"the loose item of room a2", [](auto& a) { removeChild(a, "L2T.Room2", "obj22_0"); },
       "obj22_0"},
      {"hotspot 7's clue", [](auto& a) { removeChild(a, "L2T.Hs7", "m7_1"); }, "m7_1"},
      {"the open state of hotspot 10", [](auto& a) { removeLabel(a, "L2T.In10", "a4"); }, "a4"},
      {"hotspot 12's done state", [](auto& a) { removeLabel(a, "L2T.Hs12", "a3"); }, "a3"},
  };
  const SymbolLibrary whole = standInArt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymbolLibrary art = whole;
    c.damage(art);
    const std::vector<std::string> faults = level2ArtRequirements().check(art);
    ASSERT_FALSE(faults.empty());
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(c.named) != std::string::npos;
    })) << joined(faults);
  }
}

}  // namespace
}  // namespace vantor::level2test
