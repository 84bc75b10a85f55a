#pragma once
// Level 2's six dial puzzles, on hotspots 3, 6, 9, 10, 14 (twelve switches) and 25. Hotspots 9
// and 25 open only with both of their gate flags set. Tables count from 1; entry 0 is a
// placeholder never read.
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

inline constexpr CyclingDialInstance Z_3_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_3_CLIP_FUNCTION",
              .check = "Z_3_CLIP_Function",
              .closedFaceClick = "Z_3_CLIP_CLICK"},
    .targetFrames = Z_3_CLIP_Function::FINAL_ARR1,
    .gateFlag = 12,
    .solvedFlag = 3,
    .reveals = {2},
};

inline constexpr CyclingDialInstance Z_6_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_6_CLIP_FUNCTION",
              .check = "Z_6_CLIP_Function",
              .closedFaceClick = "Z_6_CLIP_CLICK"},
    .targetFrames = Z_6_CLIP_Function::FINAL_ARR1,
    .gateFlag = 17,
    .solvedFlag = 6,
    .reveals = {5},
};

inline constexpr CyclingDialInstance Z_9_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_9_CLIP_FUNCTION",
              .check = "Z_9_CLIP_Function",
              .closedFaceClick = "Z_9_CLIP_CLICK"},
    .targetFrames = Z_9_CLIP_Function::FINAL_ARR1,
    .gateFlag = 29,
    .secondGateFlag = 2,
    .solvedFlag = 9,
    .usedUpItem = 21,
    .reveals = {7},
};

inline constexpr CyclingDialInstance Z_10_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_10_CLIP_FUNCTION",
              .check = "Z_10_CLIP_Function",
              .closedFaceClick = "Z_10_CLIP_CLICK"},
    .targetFrames = Z_10_CLIP_Function::FINAL_ARR1,
    .gateFlag = 27,
    .solvedFlag = 10,
    .usedUpItem = 14,
    .reveals = {8},
};

inline constexpr CyclingDialInstance Z_14_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_14_CLIP_FUNCTION",
              .check = "Z_14_CLIP_Function",
              .closedFaceClick = "Z_14_CLIP_CLICK"},
    .targetFrames = Z_14_CLIP_Function::FINAL_ARR1,
    .gateFlag = 26,
    .solvedFlag = 14,
    .usedUpItem = 4,
    .opensOnDials = true,
    .reveals = {11},
};

inline constexpr CyclingDialInstance Z_25_CLIP_DIALS{
    .names = {.dialTap = "CLICK_Z_25_CLIP_FUNCTION",
              .check = "Z_25_CLIP_Function",
              .closedFaceClick = "Z_25_CLIP_CLICK"},
    .targetFrames = Z_25_CLIP_Function::FINAL_ARR1,
    .gateFlag = 28,
    .secondGateFlag = 7,
    .solvedFlag = 25,
    .usedUpItem = 17,
    .reveals = {15, 16},
};

}  // namespace vantor::level2
