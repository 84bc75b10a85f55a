#pragma once
// Level 3's puzzles: three tiles on hotspot 1, two keys on hotspot 9, number wheels on hotspots
// 8, 13 and 16. Tables count from 1; entry 0 is a placeholder never read.
// Every one opens straight on its puzzle face: their closed faces showed the same tiles, keys
// and wheels, so a first tap on a piece only opened the face and seemed lost.
// Each is written with its mechanic's builder (tilesOn, keysOn, dialsOn, wheelsOn): the
// hotspot's number, which names its handlers, then its tables, gate and solved flags, the items
// it lays out and what only it has. Every handler name stands written out in
// tests/puzzles/puzzle_names_test.cpp.
#include <array>

#include "puzzles/number_list.h"
#include "puzzles/number_wheels.h"
#include "puzzles/ordered_press.h"
#include "puzzles/tile_swap.h"

namespace vantor::level3 {

// ---- hotspot 1: three tiles in a row, neighbours swap; the gate is item 11 on hotspot 11
inline constexpr std::array Z_1_CLIP_frmArr{0, 1, 2, 3};
inline constexpr std::array<NumberList, 4> Z_1_CLIP_nextArr{{{}, {2}, {1, 3}, {2}}};
inline constexpr std::array Z1_FIN_ARR{0, 2, 3, 1};

// The check itself takes the lock here; "a3" only records the solution.
inline constexpr TileSwapInstance Z_1_CLIP_TILES =
    tilesOn<1>(Z_1_CLIP_frmArr, Z_1_CLIP_nextArr, Z1_FIN_ARR, 18, 1, {1},
               {.successLock = TileSwapSuccessLock::InCheck, .opensOnPuzzleFace = true});

// ---- hotspot 9: key 1 six times, then key 2 four times; the gate is the tap in window 1
inline constexpr std::array Z9_ORDER_ARR{0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};

// Solving uses item 9 up at once; the open state closes the zoom view, which the level writes.
inline constexpr OrderedPressInstance Z9_ORDER =
    keysOn<9>("checkfun2", 1, 2, Z9_ORDER_ARR, 36, 13, {},
              {.response = PressResponse::Glow,
               .responseMs = 200,
               .opensOnPuzzleFace = true,
               .usedUpItem = 9,
               .useUpAt = UseUpAt::Success,
               .openState = OpenState::ByLevel});

// ---- number wheels
inline constexpr std::array Z8_FIN_ARR{0, 1, 2, 2, 1, 2, 1};
inline constexpr std::array Z13_FIN_ARR{0, 6, 4};
inline constexpr std::array Z16_FIN_ARR{0, 1, 3, 4};

// Hotspot 8: six wheels of two positions; the gate is item 1 on hotspot 12.
inline constexpr NumberWheelInstance Z_8_CLIP_WHEELS =
    openingOnWheels(wheelsOn<8>(2, Z8_FIN_ARR, 19, 11, 6));

// Hotspot 13: two wheels of ten positions; the gate is item 3 on hotspot 6. Its wheel handler
// carries the number 14, not its own.
inline constexpr NumberWheelInstance Z_13_CLIP_WHEELS =
    openingOnWheels(wheelsOn<13, 14>(10, Z13_FIN_ARR, 9, 20, 9));

// Hotspot 16: three wheels of four positions; the gate is hotspot 10's clue.
inline constexpr NumberWheelInstance Z_16_CLIP_WHEELS =
    openingOnWheels(wheelsOn<16>(4, Z16_FIN_ARR, 17, 26, 11));

}  // namespace vantor::level3
