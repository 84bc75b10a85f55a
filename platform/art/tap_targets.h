#pragma once
// The tap-target check: every clip the game taps is big enough for a finger (56 x 56 stage
// units, about 48 dp on a landscape phone) and clear of the other targets live beside it. The
// hit area is what the runtime's input takes: the boxes of the clip's own picture and of every
// shown descendant that takes the pointer, on the frames the art stands on.
#include <ostream>
#include <string>
#include <vector>

#include "platform/art/requirements.h"

namespace vantor::art {

inline constexpr double kFingerSize = 56;

struct MeasuredTarget {
  std::string path;
  Rect area;  // in the stage units of the path's first symbol
  std::string symbol;
  std::string file;
};

struct TapTargetReport {
  std::vector<MeasuredTarget> checked;
  std::vector<MeasuredTarget> under;                                   // smaller than 56 x 56
  std::vector<std::pair<MeasuredTarget, MeasuredTarget>> overlapping;  // live together
  std::vector<std::string> faults;                                     // paths that lead nowhere
};

TapTargetReport checkTapTargets(const SymbolLibrary& library, const Requirements& requirements);

// The clip's hit area on a frame, in its own units.
Rect hitArea(const SymbolLibrary& library, const ClipSymbol& symbol, int frame);

// Prints each target under the bar and each overlap (then "tap targets overlapping: M"), and as
// its last line "tap targets: N checked, K under 56 x 56". 0 when no target is under the bar, no
// two live together overlap and every one is found; 1 otherwise.
int printTapTargetReport(const TapTargetReport& report, std::ostream& out);

}  // namespace vantor::art
