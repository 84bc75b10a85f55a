#pragma once
// Level 3's puzzles: three tiles on hotspot 1, two keys on hotspot 9, number wheels on hotspots
// 8, 13 and 16. Tables count from 1; entry 0 is a placeholder never read.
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
inline constexpr TileSwapInstance Z_1_CLIP_TILES{
    .names = {.setUp = "Z_1_CLIP_MoveFun1",
              .tileClick = "Z_1_CLIP_fun1",
              .swapEnd = "Z_1_CLIP_endFun",
              .check = "Z_1_CLIP_checkFun",
              .closedFaceClick = "Z_1_CLIP_CLICK"},
    .startFrames = Z_1_CLIP_frmArr,
    .partners = Z_1_CLIP_nextArr,
    .targetFrames = Z1_FIN_ARR,
    .gateFlag = 18,
    .solvedFlag = 1,
    .form = TileSwapForm::QuickReset,
    .successLock = TileSwapSuccessLock::InCheck,
    .openState = OpenState::LaysOutItems,
    .reveals = {1},
};

// ---- hotspot 9: key 1 six times, then key 2 four times; the gate is the tap in window 1
inline constexpr std::array Z9_ORDER_ARR{0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};

// Solving uses item 9 up at once; the open state closes the zoom view, which the level writes.
inline constexpr OrderedPressInstance Z9_ORDER{
    .names = {.keyPress = "Z9_ORDER_CLICK",
              .responseStep = "checkfun2",
              .closedFaceClick = "Z_9_CLIP_CLICK"},
    .firstKey = 1,
    .lastKey = 2,
    .sequence = Z9_ORDER_ARR,
    .gateFlag = 36,
    .solvedFlag = 13,
    .response = PressResponse::Glow,
    .responseMs = 200,
    .keysOn = KeysStandOn::PuzzleFace,
    .successLabel = "a3",
    .solvedGoesTo = "a4",
    .usedUpItem = 9,
    .useUpAt = UseUpAt::Success,
    .openState = OpenState::ByLevel,
    .reveals = {},
};

// ---- number wheels
inline constexpr std::array Z8_FIN_ARR{0, 1, 2, 2, 1, 2, 1};
inline constexpr std::array Z13_FIN_ARR{0, 6, 4};
inline constexpr std::array Z16_FIN_ARR{0, 1, 3, 4};

// Hotspot 8: six wheels of two positions; the gate is item 1 on hotspot 12.
inline constexpr NumberWheelInstance Z_8_CLIP_WHEELS{
    .names = {.wheelTap = "NUM_CHANGE_FUN_8",
              .closedFaceClick = "Z_8_CLIP_CLICK",
              .labelScripts = {"Z_8_CLIP_SUB_FUN_1", "Z_8_CLIP_SUB_FUN_2", "Z_8_CLIP_SUB_FUN_3",
                               "Z_8_CLIP_SUB_FUN_4"}},
    .positions = 2,
    .targets = Z8_FIN_ARR,
    .gateFlag = 19,
    .solvedFlag = 11,
    .revealedItem = 6,
};

// Hotspot 13: two wheels of ten positions; the gate is item 3 on hotspot 6. Its wheel handler
// carries the number 14, not its own.
inline constexpr NumberWheelInstance Z_13_CLIP_WHEELS{
    .names = {.wheelTap = "NUM_CHANGE_FUN_14",
              .closedFaceClick = "Z_13_CLIP_CLICK",
              .labelScripts = {"Z_13_CLIP_SUB_FUN_1", "Z_13_CLIP_SUB_FUN_2", "Z_13_CLIP_SUB_FUN_3",
                               "Z_13_CLIP_SUB_FUN_4"}},
    .positions = 10,
    .targets = Z13_FIN_ARR,
    .gateFlag = 9,
    .solvedFlag = 20,
    .revealedItem = 9,
};

// Hotspot 16: three wheels of four positions; the gate is hotspot 10's clue.
inline constexpr NumberWheelInstance Z_16_CLIP_WHEELS{
    .names = {.wheelTap = "NUM_CHANGE_FUN_16",
              .closedFaceClick = "Z_16_CLIP_CLICK",
              .labelScripts = {"Z_16_CLIP_SUB_FUN_1", "Z_16_CLIP_SUB_FUN_2", "Z_16_CLIP_SUB_FUN_3",
                               "Z_16_CLIP_SUB_FUN_4"}},
    .positions = 4,
    .targets = Z16_FIN_ARR,
    .gateFlag = 17,
    .solvedFlag = 26,
    .revealedItem = 11,
};

}  // namespace vantor::level3
