#pragma once
// The cycling dial puzzle: dials "c1".."cN" on the puzzle face, each turned one frame on per tap
// and from its last frame back to frame 1 (a dial of two frames is a switch). When every dial
// shows its target frame and the gate flags are set, the close-up opens 100 ms later.
// How many frames a dial has is the art's business; only the targets are data.
#include <span>
#include <string_view>

#include "puzzles/inner_clip_scripts.h"
#include "puzzles/name_with_number.h"
#include "puzzles/number_list.h"
#include "puzzles/puzzle_faces.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

struct CyclingDialNames {
  std::string_view dialTap;          // CLICK_Z_3_CLIP_FUNCTION: the handler on every dial
  std::string_view check;            // Z_3_CLIP_Function: compares the dials with FINAL_ARR1
  std::string_view closedFaceClick;  // Z_3_CLIP_CLICK: the handler on `clickmc`
};

struct CyclingDialInstance {
  CyclingDialNames names{};
  std::span<const int> targetFrames{};  // entry k is dial k's target; entry 0 is not read
  int gateFlag = 0;
  int secondGateFlag = 0;  // 0: the puzzle has one gate
  int solvedFlag = 0;
  int usedUpItem = 0;  // 0: the solution uses nothing up
  // The opening step lets go of the lock as it starts the animation, whose "a3" takes it again.
  bool opensUnlocked = false;
  // The close-up opens on the dials, with no closed face to tap first (a board whose closed
  // face would show the same dials).
  bool opensOnDials = false;
  OpenState openState = OpenState::LaysOutItems;
  NumberList reveals{};

  constexpr int dialCount() const { return static_cast<int>(targetFrames.size()) - 1; }
};

// Hotspot n's dials as a level's table writes them: the handlers CLICK_Z_n_CLIP_FUNCTION (every
// dial), Z_n_CLIP_Function (the check) and Z_n_CLIP_CLICK (`clickmc`), the targets, the gate and
// solved flags, the items the open state lays out, and in `rest` what only some dials have.
template <int Hotspot>
constexpr CyclingDialInstance dialsOn(std::span<const int> targetFrames, int gateFlag,
                                      int solvedFlag, NumberList reveals,
                                      CyclingDialInstance rest = {}) {
  rest.names = {.dialTap = nameWithNumber<"CLICK_Z_", Hotspot, "_CLIP_FUNCTION">,
                .check = nameWithNumber<"Z_", Hotspot, "_CLIP_Function">,
                .closedFaceClick = nameWithNumber<"Z_", Hotspot, "_CLIP_CLICK">};
  rest.targetFrames = targetFrames;
  return gatedPuzzle(rest, gateFlag, solvedFlag, reveals);
}

inline constexpr Millis kDialOpeningMs = 100;

// Attaches "a1" closed face, "a2" dials (all back to frame 1 on every entry), "a3" solved and,
// when the mechanic writes it, "a4" open state; `levelScripts` add or replace labels.
void attachCyclingDials(PuzzleHost& host, const ClipPtr& inner, const CyclingDialInstance& instance,
                        InnerClipScripts levelScripts = {});

}  // namespace vantor
