#pragma once
// Level 1's ten puzzles: tiles on hotspots 4 and 14, keys on hotspots 6, 9 and 34, dials on
// hotspots 3, 8, 18, 26 and 27. Tables count from 1; entry 0 is a placeholder never read.
// Each is written with its mechanic's builder (tilesOn, keysOn, dialsOn, wheelsOn): the
// hotspot's number, which names its handlers, then its tables, gate and solved flags, the items
// it lays out and what only it has. Every handler name stands written out in
// tests/puzzles/puzzle_names_test.cpp.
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
inline constexpr TileSwapInstance Z_4_CLIP_TILES =
    tilesOn<4>(Z_4_CLIP_frmArr, Z_4_CLIP_nextArr, Z4_FIN_ARR, 31, 13, {},
               {.form = TileSwapForm::Hold,
                .setsSolvedFlagInCheck = true,
                .openingTapSelects = true,
                .openState = OpenState::ByLevel});

// ---- hotspot 14: eight tiles with one-way partners; the gate is item 40 on hotspot 23
inline constexpr std::array Z_14_CLIP_frmArr{0, 7, 6, 4, 8, 3, 1, 5, 2};
inline constexpr std::array<NumberList, 9> Z_14_CLIP_nextArr{
    {{}, {3}, {3, 4}, {2, 5}, {2, 5}, {3, 4, 6, 8}, {4, 5}, {8}, {5, 7}}};
inline constexpr std::array Z14_FIN_ARR{0, 1, 2, 3, 4, 5, 6, 7, 8};

inline constexpr TileSwapInstance Z_14_CLIP_TILES = tilesOn<14>(
    Z_14_CLIP_frmArr, Z_14_CLIP_nextArr, Z14_FIN_ARR, 30, 20, {8}, {.openingTapSelects = true});

// ---- hotspot 6: key 1 once, key 2 three times, key 3 three times, key 4 five times
inline constexpr std::array Z6_ORDER_ARR{0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4};

// Its closed face lets go of the lock first, and a solved puzzle goes on through "a2".
inline constexpr OrderedPressInstance Z6_ORDER =
    keysOn<6>("", 1, 4, Z6_ORDER_ARR, 23, 8, {4},
              {.response = PressResponse::FrameWhenReleased,
               .responseMs = 200,
               .solvedGoesTo = "a2",
               .closedFaceUnlocksFirst = true});

// ---- hotspot 9: the keypad of the exit, code 1, 6, 2, 3; the gate is item 7 on hotspot 11
inline constexpr std::array Z9_ORDER_ARR{0, 1, 6, 2, 3};

// After the code the close-up waits for item 6 on "a4": the level writes "a4" onwards.
inline constexpr OrderedPressInstance Z9_ORDER = keysOn<9>(
    "checkFun", 0, 9, Z9_ORDER_ARR, 16, 65, {},
    {.response = PressResponse::LastingGlow, .responseMs = 200, .openState = OpenState::ByLevel});

// ---- hotspot 34: two buttons on the closed face; the gate is the clue in item 19's window
inline constexpr std::array Z34_ORDER_ARR{0, 1, 1, 2, 1, 2};

inline constexpr OrderedPressInstance Z34_ORDER =
    keysOn<34>("checkFun112", 1, 2, Z34_ORDER_ARR, 58, 47, {24},
               {.responseMs = 200,
                .keysOn = KeysStandOn::ClosedFace,
                .successLabel = "a2",
                .solvedGoesTo = "a3",
                .usedUpItem = 19,
                .useUpAt = UseUpAt::SuccessLabel,
                .openLabel = "a3"});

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
inline constexpr CyclingDialInstance Z_3_CLIP_DIALS =
    dialsOn<3>(Z_3_CLIP_Function::FINAL_ARR1, 57, 6, {1, 41}, {.usedUpItem = 30});

// Hotspot 8: the gate is hotspot 2's clue; its open state closes the zoom view and opens the
// left arrow of the first room, which the level writes.
inline constexpr CyclingDialInstance Z_8_CLIP_DIALS =
    dialsOn<8>(Z_8_CLIP_Function::FINAL_ARR1, 2, 11, {}, {.openState = OpenState::ByLevel});

// Hotspot 18: the gate is item 21 in item 1's window; solving uses item 1 up. Its opening step
// lets go of the lock while "a3" takes it again.
inline constexpr CyclingDialInstance Z_18_CLIP_DIALS = dialsOn<18>(
    Z_18_CLIP_Function::FINAL_ARR1, 53, 25, {11, 12}, {.usedUpItem = 1, .opensUnlocked = true});

// Hotspot 26: the gate is item 4 on hotspot 35.
inline constexpr CyclingDialInstance Z_26_CLIP_DIALS =
    dialsOn<26>(Z_26_CLIP_Function::FINAL_ARR1, 43, 32, {19});

// Hotspot 27: the gate is the second tap in hotspot 13.
inline constexpr CyclingDialInstance Z_27_CLIP_DIALS =
    dialsOn<27>(Z_27_CLIP_Function::FINAL_ARR1, 72, 33, {40});

}  // namespace vantor::level1
