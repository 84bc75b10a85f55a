#pragma once
// Level 2's six dial puzzles, on hotspots 3, 6, 9, 10, 14 (twelve switches) and 25. Hotspots 9
// and 25 open only with both of their gate flags set. Tables count from 1; entry 0 is a
// placeholder never read.
// Each is written with its mechanic's builder (tilesOn, keysOn, dialsOn, wheelsOn): the
// hotspot's number, which names its handlers, then its tables, gate and solved flags, the items
// it lays out and what only it has. Every handler name stands written out in
// tests/puzzles/puzzle_names_test.cpp.
#include <array>

#include "puzzles/cycling_dials.h"

namespace vantor::level2 {

// Each check keeps its targets in FINAL_ARR1, named after the check.
namespace Z_3_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 8, 2, 5};
}
namespace Z_6_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 4, 2, 1, 3};
}
namespace Z_9_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 4, 2, 1, 5};
}
namespace Z_10_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 3, 2, 5};
}
namespace Z_14_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2};
}
namespace Z_25_CLIP_Function {
inline constexpr std::array FINAL_ARR1{0, 2, 3, 5, 4};
}

inline constexpr CyclingDialInstance Z_3_CLIP_DIALS =
    dialsOn<3>(Z_3_CLIP_Function::FINAL_ARR1, 12, 3, {2});

inline constexpr CyclingDialInstance Z_6_CLIP_DIALS =
    dialsOn<6>(Z_6_CLIP_Function::FINAL_ARR1, 17, 6, {5});

inline constexpr CyclingDialInstance Z_9_CLIP_DIALS =
    dialsOn<9>(Z_9_CLIP_Function::FINAL_ARR1, 29, 9, {7}, {.secondGateFlag = 2, .usedUpItem = 21});

inline constexpr CyclingDialInstance Z_10_CLIP_DIALS =
    dialsOn<10>(Z_10_CLIP_Function::FINAL_ARR1, 27, 10, {8}, {.usedUpItem = 14});

inline constexpr CyclingDialInstance Z_14_CLIP_DIALS = dialsOn<14>(
    Z_14_CLIP_Function::FINAL_ARR1, 26, 14, {11}, {.usedUpItem = 4, .opensOnDials = true});

inline constexpr CyclingDialInstance Z_25_CLIP_DIALS = dialsOn<25>(
    Z_25_CLIP_Function::FINAL_ARR1, 28, 25, {15, 16}, {.secondGateFlag = 7, .usedUpItem = 17});

}  // namespace vantor::level2
