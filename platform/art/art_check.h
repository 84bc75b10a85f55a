#pragma once
// The art checker: loads the whole art set, checks it against what the game requires of it and
// prints every fault. Used by the vantor-artcheck command and by tests.
#include <filesystem>
#include <ostream>

#include "platform/art/requirements.h"

namespace vantor::art {

// 0 when the art loads and meets every requirement; 1 otherwise. Warnings are printed too but
// do not fail the check.
int runArtCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                std::ostream& out);

// The tap-target check of the art against the targets the requirements name: each target under
// 56 x 56 stage units with its size, each overlap, and the count as the last line. 0 when none
// is under the bar or overlapping, 1 otherwise (also when the art does not load).
int runTapTargetCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                      std::ostream& out);

}  // namespace vantor::art
