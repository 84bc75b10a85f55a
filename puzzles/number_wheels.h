#pragma once
// The number wheel puzzle: wheels "c1".."cN" of P positions on the puzzle face. A wheel shows
// position k on frame k; its frame P + 1 only stands for "past the last position" and is never
// shown, the wheel going on to frame 1 instead. When every wheel shows its target while the gate
// flag is set, the wheels freeze and the close-up opens 300 ms later.
#include <array>
#include <span>
#include <string_view>

#include "puzzles/inner_clip_scripts.h"
#include "puzzles/name_with_number.h"
#include "puzzles/puzzle_faces.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

struct NumberWheelNames {
  std::string_view wheelTap;                     // NUM_CHANGE_FUN_8: the handler on every wheel
  std::string_view closedFaceClick;              // Z_8_CLIP_CLICK: the handler on `clickmc`
  std::array<std::string_view, 4> labelScripts;  // Z_8_CLIP_SUB_FUN_1 to _4, "a1" to "a4"
};

struct NumberWheelInstance {
  NumberWheelNames names{};
  int positions = 0;               // P
  std::span<const int> targets{};  // entry k is wheel k's target position; entry 0 is not read
  int gateFlag = 0;
  int solvedFlag = 0;
  int revealedItem = 0;  // lies in the open state "a4"
  // The close-up opens on the wheels, with no closed face to tap first (a box whose closed face
  // would show the same wheels).
  bool opensOnPuzzleFace = false;

  constexpr int wheelCount() const { return static_cast<int>(targets.size()) - 1; }
};

// Hotspot n's wheels as a level's table writes them: the handlers NUM_CHANGE_FUN_t (every wheel;
// t is n unless the close-up's handler carries another number) and Z_n_CLIP_CLICK (`clickmc`),
// the label scripts Z_n_CLIP_SUB_FUN_1 to _4, then the positions, targets, gate and solved flags
// and the item the open state holds.
template <int Hotspot, int TapNumber = Hotspot>
constexpr NumberWheelInstance wheelsOn(int positions, std::span<const int> targets, int gateFlag,
                                       int solvedFlag, int revealedItem) {
  return {.names = {.wheelTap = nameWithNumber<"NUM_CHANGE_FUN_", TapNumber>,
                    .closedFaceClick = nameWithNumber<"Z_", Hotspot, "_CLIP_CLICK">,
                    .labelScripts = {nameWithNumber<"Z_", Hotspot, "_CLIP_SUB_FUN_1">,
                                     nameWithNumber<"Z_", Hotspot, "_CLIP_SUB_FUN_2">,
                                     nameWithNumber<"Z_", Hotspot, "_CLIP_SUB_FUN_3">,
                                     nameWithNumber<"Z_", Hotspot, "_CLIP_SUB_FUN_4">}},
          .positions = positions,
          .targets = targets,
          .gateFlag = gateFlag,
          .solvedFlag = solvedFlag,
          .revealedItem = revealedItem};
}

// The same wheels opening straight on their puzzle face.
constexpr NumberWheelInstance openingOnWheels(NumberWheelInstance instance) {
  instance.opensOnPuzzleFace = true;
  return instance;
}

inline constexpr Millis kWheelOpeningMs = 300;

// Attaches the four label scripts "a1" to "a4"; `levelScripts` add or replace labels.
void attachNumberWheels(PuzzleHost& host, const ClipPtr& inner, const NumberWheelInstance& instance,
                        InnerClipScripts levelScripts = {});

}  // namespace vantor
