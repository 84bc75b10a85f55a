#pragma once
// Level 1's ten puzzles: tiles on hotspots 4 and 14, keys on hotspots 6, 9 and 34, dials on
// hotspots 3, 8, 18, 26 and 27. Tables count from 1; entry 0 is a placeholder never read.
#include <array>

#include "puzzles/cycling_dials.h"
#include "puzzles/number_list.h"
#include "puzzles/ordered_press.h"
#include "puzzles/tile_swap.h"

namespace vantor::level1 {

// ---- hotspot 4: four tiles, every other tile a partner; the gate is hotspot 25's clue
inline constexpr std::array Z_4_CLIP_frmArr{0, 3, 1, 4, 2};
inline constexpr std::array<NumberList, 5> Z_4_CLIP_nextArr{
    {{}, {2, 3, 4}, {1, 4, 3}, {1, 4, 2}, {2, 3, 1}}};
inline constexpr std::array Z4_FIN_ARR{0, 1, 2, 3, 4};

// After the tiles the close-up waits for item 16 on "a4": the level writes "a4" onwards.
inline constexpr TileSwapInstance Z_4_CLIP_TILES{
    .names = {.setUp = "Z_4_CLIP_MoveFun1",
              .tileClick = "Z_4_CLIP_fun1",
              .swapEnd = "Z_4_CLIP_endFun",
              .check = "Z_4_CLIP_checkFun",
              .closedFaceClick = "Z_4_CLIP_CLICK"},
    .startFrames = Z_4_CLIP_frmArr,
    .partners = Z_4_CLIP_nextArr,
    .targetFrames = Z4_FIN_ARR,
    .gateFlag = 31,
    .solvedFlag = 13,
    .form = TileSwapForm::Hold,
    .successLock = TileSwapSuccessLock::OnSuccessLabel,
    .setsSolvedFlagInCheck = true,
    .openingTapSelects = true,
    .openState = OpenState::ByLevel,
    .reveals = {},
};

// ---- hotspot 14: eight tiles with one-way partners; the gate is item 40 on hotspot 23
inline constexpr std::array Z_14_CLIP_frmArr{0, 7, 6, 4, 8, 3, 1, 5, 2};
inline constexpr std::array<NumberList, 9> Z_14_CLIP_nextArr{
    {{}, {3}, {3, 4}, {2, 5}, {2, 5}, {3, 4, 6, 8}, {4, 5}, {8}, {5, 7}}};
inline constexpr std::array Z14_FIN_ARR{0, 1, 2, 3, 4, 5, 6, 7, 8};

inline constexpr TileSwapInstance Z_14_CLIP_TILES{
    .names = {.setUp = "Z_14_CLIP_MoveFun1",
              .tileClick = "Z_14_CLIP_fun1",
              .swapEnd = "Z_14_CLIP_endFun",
              .check = "Z_14_CLIP_checkFun",
              .closedFaceClick = "Z_14_CLIP_CLICK"},
    .startFrames = Z_14_CLIP_frmArr,
    .partners = Z_14_CLIP_nextArr,
    .targetFrames = Z14_FIN_ARR,
    .gateFlag = 30,
    .solvedFlag = 20,
    .form = TileSwapForm::QuickReset,
    .successLock = TileSwapSuccessLock::OnSuccessLabel,
    .openingTapSelects = true,
    .openState = OpenState::LaysOutItems,
    .reveals = {8},
};

// ---- hotspot 6: key 1 once, key 2 three times, key 3 three times, key 4 five times
inline constexpr std::array Z6_ORDER_ARR{0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4};

// Its closed face lets go of the lock first, and a solved puzzle goes on through "a2".
inline constexpr OrderedPressInstance Z6_ORDER{
    .names = {.keyPress = "Z6_ORDER_CLICK",
              .responseStep = "",
              .closedFaceClick = "Z_6_CLIP_CLICK"},
    .firstKey = 1,
    .lastKey = 4,
    .sequence = Z6_ORDER_ARR,
    .gateFlag = 23,
    .solvedFlag = 8,
    .response = PressResponse::FrameWhenReleased,
    .responseMs = 200,
    .keysOn = KeysStandOn::PuzzleFace,
    .successLabel = "a3",
    .solvedGoesTo = "a2",
    .closedFaceUnlocksFirst = true,
    .openState = OpenState::LaysOutItems,
    .openLabel = "a4",
    .reveals = {4},
};

// ---- hotspot 9: the keypad of the exit, code 1, 6, 2, 3; the gate is item 7 on hotspot 11
inline constexpr std::array Z9_ORDER_ARR{0, 1, 6, 2, 3};

// After the code the close-up waits for item 6 on "a4": the level writes "a4" onwards.
inline constexpr OrderedPressInstance Z9_ORDER{
    .names = {.keyPress = "Z9_ORDER_CLICK",
              .responseStep = "checkFun",
              .closedFaceClick = "Z_9_CLIP_CLICK"},
    .firstKey = 0,
    .lastKey = 9,
    .sequence = Z9_ORDER_ARR,
    .gateFlag = 16,
    .solvedFlag = 65,
    .response = PressResponse::LastingGlow,
    .responseMs = 200,
    .keysOn = KeysStandOn::PuzzleFace,
    .successLabel = "a3",
    .solvedGoesTo = "a4",
    .openState = OpenState::ByLevel,
    .reveals = {},
};

// ---- hotspot 34: two buttons on the closed face; the gate is the clue in item 19's window
inline constexpr std::array Z34_ORDER_ARR{0, 1, 1, 2, 1, 2};

inline constexpr OrderedPressInstance Z34_ORDER{
    .names = {.keyPress = "Z34_ORDER_CLICK", .responseStep = "checkFun112", .closedFaceClick = ""},
    .firstKey = 1,
    .lastKey = 2,
    .sequence = Z34_ORDER_ARR,
    .gateFlag = 58,
    .solvedFlag = 47,
    .response = PressResponse::Frame,
    .responseMs = 200,
    .keysOn = KeysStandOn::ClosedFace,
    .successLabel = "a2",
    .solvedGoesTo = "a3",
    .usedUpItem = 19,
    .useUpAt = UseUpAt::SuccessLabel,
    .openState = OpenState::LaysOutItems,
    .openLabel = "a3",
    .reveals = {24},
};

// ---- dials. Each check keeps its targets in FINAL_ARR1, named after the check.
namespace Z_3_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 1, 2, 4, 3};
}
namespace Z_8_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 6};
}
namespace Z_18_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 3};
}
namespace Z_26_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 3, 1, 2};
}
namespace Z_27_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 3, 1, 4};
}

// Hotspot 3: the gate is item 38 in item 30's window; solving uses item 30 up.
inline constexpr CyclingDialInstance Z_3_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_3_CLIP_FUNCTION",
              .check = "Z_3_CLIP_Function",
              .closedFaceClick = "Z_3_CLIP_CLICK"},
    .targetFrames = Z_3_CLIP_Function::FINAL_ARR1,
    .gateFlag = 57,
    .solvedFlag = 6,
    .usedUpItem = 30,
    .openState = OpenState::LaysOutItems,
    .reveals = {1, 41},
};

// Hotspot 8: the gate is hotspot 2's clue; its open state closes the zoom view and opens the
// left arrow of the first room, which the level writes.
inline constexpr CyclingDialInstance Z_8_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_8_CLIP_FUNCTION",
              .check = "Z_8_CLIP_Function",
              .closedFaceClick = "Z_8_CLIP_CLICK"},
    .targetFrames = Z_8_CLIP_Function::FINAL_ARR1,
    .gateFlag = 2,
    .solvedFlag = 11,
    .openState = OpenState::ByLevel,
    .reveals = {},
};

// Hotspot 18: the gate is item 21 in item 1's window; solving uses item 1 up. Its opening step
// lets go of the lock while "a3" takes it again.
inline constexpr CyclingDialInstance Z_18_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_18_CLIP_FUNCTION",
              .check = "Z_18_CLIP_Function",
              .closedFaceClick = "Z_18_CLIP_CLICK"},
    .targetFrames = Z_18_CLIP_Function::FINAL_ARR1,
    .gateFlag = 53,
    .solvedFlag = 25,
    .usedUpItem = 1,
    .opensUnlocked = true,
    .openState = OpenState::LaysOutItems,
    .reveals = {11, 12},
};

// Hotspot 26: the gate is item 4 on hotspot 35.
inline constexpr CyclingDialInstance Z_26_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_26_CLIP_FUNCTION",
              .check = "Z_26_CLIP_Function",
              .closedFaceClick = "Z_26_CLIP_CLICK"},
    .targetFrames = Z_26_CLIP_Function::FINAL_ARR1,
    .gateFlag = 43,
    .solvedFlag = 32,
    .openState = OpenState::LaysOutItems,
    .reveals = {19},
};

// Hotspot 27: the gate is the second tap in hotspot 13.
inline constexpr CyclingDialInstance Z_27_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_27_CLIP_FUNCTION",
              .check = "Z_27_CLIP_Function",
              .closedFaceClick = "Z_27_CLIP_CLICK"},
    .targetFrames = Z_27_CLIP_Function::FINAL_ARR1,
    .gateFlag = 72,
    .solvedFlag = 33,
    .openState = OpenState::LaysOutItems,
    .reveals = {40},
};

}  // namespace vantor::level1
