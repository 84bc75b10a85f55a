#include "levels/level1/level1_data.h"

#include <array>

#include "engine/level_data_builders.h"

namespace vantor::level1 {
namespace {

constexpr std::array<ZoomUse, 21> kZoomUses{{
    {2, 7, "a1", 9},    {4, 35, "a1", 43},  {5, 29, "a1", 37},  {6, 9, "a4", 66},
    {7, 11, "a1", 16},  {8, 20, "a1", 28},  {9, 12, "a1", 17},  {10, 37, "a1", 45},
    {13, 17, "a1", 24}, {14, 16, "a1", 22}, {16, 4, "a4", 7},   {20, 10, "a1", 14},
    {22, 16, "a3", 23}, {24, 12, "a3", 18}, {29, 13, "a1", 19}, {31, 28, "a1", 34},
    {32, 19, "a1", 26}, {33, 37, "a3", 46}, {39, 28, "a5", 35}, {40, 23, "a1", 30},
    {41, 31, "a1", 40},
}};

constexpr std::array<WindowUse, 5> kWindowUses{{
    {3, 8, "a1", 55},
    {12, 4, "a3", 52},
    {21, 5, "a1", 53},
    {34, 9, "a1", 56},
    {38, 9, "a3", 57},
}};

Numbered<DropRecord> OBJECT_PROC_ARR() {
  // Every other item has an empty record: window items, and the items never offered.
  return itemUseTable(kItems, kZoomUses, kWindowUses);
}

Numbered<int> GME_IN_WIN_ARR() {
  return {0, 19, 15, 23, 1, 11, 25, 18, 30};
}

Numbered<ReleaseRule> GME_IN_WIN_OBJ_ARR() {
  using R = ReleaseCondition;
  // Items 1, 19 and 30 serve a puzzle and stay until it is solved, which uses them up.
  return {{R::never()},       {R::never()},       {R::itemTaken(31)},
          {R::itemTaken(32)}, {R::never()},       {R::itemTaken(33)},
          {R::itemTaken(34)}, {R::itemTaken(38)}, {R::never()}};
}

// The spots that give items complete once they are taken (hotspot 32 once hotspot 33's is).
constexpr CompletesWithItems kCompletesWithItems[]{
    {3, {1, 41}}, {4, {2}},   {5, {3}},       {6, {4}},   {12, {6, 7}}, {14, {8}},
    {15, {9}},    {17, {10}}, {18, {11, 12}}, {20, {14}}, {21, {15}},   {22, {16}},
    {24, {18}},   {26, {19}}, {27, {40}},     {28, {20}}, {30, {22}},   {31, {21}},
    {32, {23}},   {33, {23}}, {34, {24}},     {36, {25}}, {37, {29}},   {38, {30}},
};

// The spots that hold only a clue or a gate complete with the puzzle that needs it: 1, 2 and 8
// with hotspot 8's dials (flag 11), 11 with hotspot 9's keypad (65), 13 with hotspot 27's dials
// (33), 16 with hotspot 6's keys (8), 23 with hotspot 14's tiles (20), 25 with hotspot 4's tiles
// (13), 35 with hotspot 26's dials (32); the others here, with their own last step.
constexpr CompletesWithFlag kCompletesWithFlag[]{
    {1, 11},  {2, 11}, {7, 9},   {8, 11},  {9, 66},  {10, 14}, {11, 65},
    {13, 33}, {16, 8}, {19, 26}, {23, 20}, {25, 13}, {29, 37}, {35, 32},
};

}  // namespace

LevelData level1Data() {
  // The root clip MainGameMc1, symbol MainGameMc1.Root.
  LevelData d = levelDataStart(1, kItems, kFlags, kHotspots);
  // A star around room "a1", which starts with no way out: hotspot 7 opens its right arrow,
  // hotspot 8 its left one, and hotspot 29 the right arrow of room "a3".
  // Per room: its hotspots first to last, in-room clips, loose items and whether they are laid
  // out before the hotspots' set-up, where the right and left arrows lead, whether each shows.
  d.rooms = {{
      {1, 9, {}, {}, false, "a2", "a3", false, false},
      {10, 18, {}, {39}, false, "a1", "", true, false},
      {19, 29, {}, {}, false, "a4", "a1", false, true},
      {30, 38, {}, {}, false, "", "a3", false, true},
  }};
  d.completionRules = completionTable(kHotspots, kCompletesWithItems, kCompletesWithFlag);
  d.dropRecords = OBJECT_PROC_ARR();
  d.windowItems = GME_IN_WIN_ARR();
  d.releaseRules = GME_IN_WIN_OBJ_ARR();
  // Hotspot 9 in Clip1: its room child m9_2 shows the door on "a3" once flag 67 is set; the
  // door's scripts (Z_9_CLIP_door_FUN_1 to Z_9_CLIP_door_FUN_4) set flag 68 as it starts to open.
  d.exitDoor = {1, 9, "m9_2", "a3", 67, 68};
  return d;
}

}  // namespace vantor::level1
