#include "levels/level2/level2_data.h"

#include <array>

#include "engine/level_data_builders.h"

namespace vantor::level2 {
namespace {

// The items used on a hotspot's open close-up while its inner clip waits on "a1"; each use sets
// the hotspot's flag, for in this level every such target flag is its hotspot's number.
constexpr std::array<ZoomUse, 17> kZoomUses{{
    {1, 11, "a1", 11},
    {2, 15, "a1", 15},
    {3, 17, "a1", 17},
    {5, 21, "a1", 21},
    {6, 20, "a1", 20},
    {7, 4, "a1", 4},
    {8, 16, "a1", 16},
    {9, 12, "a1", 12},
    {10, 2, "a1", 2},
    {11, 23, "a1", 23},
    {12, 5, "a1", 5},
    {13, 8, "a1", 8},
    {15, 13, "a1", 13},
    {16, 24, "a1", 24},
    {18, 1, "a1", 1},
    {20, 19, "a1", 19},
    {22, 18, "a1", 18},
}};

// Item 19 is used in window 2 while its content waits on "a1", setting flag 27.
constexpr std::array<WindowUse, 1> kWindowUses{{{19, 2, "a1", 27}}};

Numbered<DropRecord> OBJECT_PROC_ARR() {
  // Every other item has an empty record: the window items 4, 14, 17 and 21, which are pressed
  // rather than dragged, and 23 to 25, which are never offered.
  return itemUseTable(kItems, kZoomUses, kWindowUses);
}

Numbered<int> GME_IN_WIN_ARR() {
  return {4, 14, 17, 21};
}

Numbered<ReleaseRule> GME_IN_WIN_OBJ_ARR() {
  // No window holds items; each window item stays until the puzzle it unlocks uses it up.
  using R = ReleaseCondition;
  return {{R::never()}, {R::never()}, {R::never()}, {R::never()}};
}

// The spots that give items complete once they are taken.
constexpr CompletesWithItems kCompletesWithItems[]{
    {1, {1}},   {3, {2}},   {4, {3}},   {5, {4}},   {6, {5}},   {8, {6}},       {9, {7}},
    {10, {8}},  {11, {9}},  {13, {10}}, {14, {11}}, {15, {12}}, {16, {13}},     {18, {14}},
    {20, {17}}, {21, {18}}, {22, {19}}, {23, {20}}, {24, {21}}, {25, {15, 16}},
};

// The spots that hold only a clue or a gate complete with the puzzle that needs it: 2 with
// hotspot 9's dials (flag 9), 7 with hotspot 25's (25), 12 with hotspot 3's (3), 17 with hotspot
// 6's (6); the exit 19 once item 20 is used (19).
constexpr CompletesWithFlag kCompletesWithFlag[]{
    {2, 9}, {7, 25}, {12, 3}, {17, 6}, {19, 19},
};

}  // namespace

LevelData level2Data() {
  // The root clip MainGameMc2, symbol MainGameMc2.Root.
  LevelData d = levelDataStart(2, kItems, kFlags, kHotspots);
  // A chain "a1", "a2", "a3", "a4", all of it open from the start.
  // Per room: its hotspots first to last, in-room clips, loose items and whether they are laid
  // out before the hotspots' set-up, where the right and left arrows lead, whether each shows.
  d.rooms = {{
      {1, 6, {}, {}, false, "a2", "", true, false},
      {7, 11, {}, {22}, false, "a3", "a1", true, true},
      {12, 19, {kInRoomClip}, {}, false, "a4", "a2", true, true},
      {20, 25, {}, {}, false, "", "a3", false, true},
  }};
  d.completionRules = completionTable(kHotspots, kCompletesWithItems, kCompletesWithFlag);
  d.dropRecords = OBJECT_PROC_ARR();
  d.windowItems = GME_IN_WIN_ARR();
  d.releaseRules = GME_IN_WIN_OBJ_ARR();
  // Hotspot 19 in Clip3: once its close-up has closed itself (flag 31), its room child m19_2
  // shows the door on "a2"; the door's scripts (Z_19_CLIP_door_FUN_1 to Z_19_CLIP_door_FUN_4)
  // set flag 32 as it starts to open.
  d.exitDoor = {3, kExitHotspot, "m19_2", "a2", kDoorTriggerFlag, kDoorOpenedFlag};
  return d;
}

}  // namespace vantor::level2
