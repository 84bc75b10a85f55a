#include "levels/level3/level3_data.h"

#include <array>

#include "engine/level_data_builders.h"

namespace vantor::level3 {
namespace {

constexpr std::array<ZoomUse, 13> kZoomUses{{
    {1, 12, "a1", 19},
    {2, 17, "a1", 27},
    {3, 6, "a3", 9},  // the second step of hotspot 6, after item 10
    {4, 15, "a1", 24},
    {5, 5, "a1", 6},
    {6, 18, "a1", 29},
    {10, 6, "a1", 8},
    {11, 11, "a1", 18},
    {12, 3, "a1", 3},
    {15, 4, "a1", 4},
    {16, 4, "a3", 5},  // the second step of hotspot 4, after item 15
    {17, 14, "a1", 21},
    {18, 17, "a3", 28},  // the second step of hotspot 17, after item 2
}};

// Items 13 and 14 into their slots of hotspot 19's close-up standing on "a1", the slot on "a1".
constexpr std::array<SlotUse, 2> kSlotUses{{{13, 19, "a1", "a1", 31}, {14, 19, "a1", "a1", 32}}};

Numbered<DropRecord> OBJECT_PROC_ARR() {
  // Items 7, 8 and 9 keep empty records: 7 is never offered, 8 and 9 open windows.
  return itemUseTable(kItems, kZoomUses, {}, kSlotUses);
}

Numbered<int> GME_IN_WIN_ARR() {
  return {9, 8};
}

Numbered<ReleaseRule> GME_IN_WIN_OBJ_ARR() {
  using R = ReleaseCondition;
  // Item 9 holds the clue of hotspot 9's keys and leaves when they use it up; item 8 holds
  // item 18 and leaves once that is taken.
  return {{R::never()}, {R::itemTaken(18)}};
}

// The spots that give items complete once they are taken.
constexpr CompletesWithItems kCompletesWithItems[]{
    {1, {1}},  {2, {2}},   {3, {3}},   {4, {4}},   {7, {5, 17}},   {8, {6}},
    {13, {9}}, {15, {10}}, {16, {11}}, {17, {12}}, {18, {13, 14}},
};

// The spots that hold only a clue or a gate complete with the puzzle that needs it: 6 with
// hotspot 13's wheels (flag 20), 10 with hotspot 16's wheels (26), 11 with hotspot 1's tiles (1),
// 12 with hotspot 8's wheels (11); the others here, with their own last step.
constexpr CompletesWithFlag kCompletesWithFlag[]{
    {5, 6}, {6, 20}, {9, 14}, {10, 26}, {11, 1}, {12, 11}, {14, 21}, {19, 33},
};

}  // namespace

LevelData level3Data() {
  // The root clip MainGameMc3, symbol MainGameMc3.Root.
  LevelData d = levelDataStart(3, kItems, kFlags, kHotspots);
  // A chain "a1" to "a4"; room "a1" starts with no way out (its right arrow opens on entry, see
  // kWayOutTrigger). Its loose items are laid out before the hotspots' set-up routines run.
  // Per room: its hotspots first to last, in-room clips, loose items and whether they are laid
  // out before the hotspots' set-up, where the right and left arrows lead, whether each shows.
  d.rooms = {{
      {1, 8, {}, {15}, true, "a2", "", false, false},
      {9, 11, {"board"}, {8, 16}, true, "a3", "a1", true, true},
      {12, 15, {}, {}, true, "a4", "a2", true, true},
      {16, 19, {}, {}, true, "", "a3", false, true},
  }};
  d.startComplete = {kClueHotspot, kLateHotspot};
  d.completionRules = completionTable(kHotspots, kCompletesWithItems, kCompletesWithFlag);
  d.dropRecords = OBJECT_PROC_ARR();
  d.windowItems = GME_IN_WIN_ARR();
  d.releaseRules = GME_IN_WIN_OBJ_ARR();
  // Hotspot 19 in Clip4: its room child m19_2 shows the door on "a2" once flag 34 is set; the
  // door's scripts (Z_19_CLIP_door_FUN_1 to Z_19_CLIP_door_FUN_4) set flag 35 as it starts to
  // open.
  d.exitDoor = {4, 19, "m19_2", "a2", 34, 35};
  return d;
}

}  // namespace vantor::level3
