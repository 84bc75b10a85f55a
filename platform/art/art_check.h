#pragma once
// The art checker: loads the whole art set, checks it against what the game requires of it and
// prints every fault. Used by the vantor-artcheck command and by tests.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/art/requirements.h"

namespace vantor::art {

// Opens a font file as the game's font library does and draws with it; the fault, or nothing.
using FontCheck = std::function<std::optional<std::string>(const std::string& file)>;

// 0 when the art loads, meets every requirement, has no picture reaching far beyond the stage
// and every font passes `fontCheck` (when given); 1 otherwise. Warnings are printed too but do
// not fail the check.
int runArtCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                std::ostream& out, const FontCheck& fontCheck = {});

// The tap-target check of the art against the targets the requirements name: each target under
// 56 x 56 stage units with its size, each overlap, and the count as the last line. 0 when none
// is under the bar or overlapping, 1 otherwise (also when the art does not load).
int runTapTargetCheck(const std::filesystem::path& artDir, const Requirements& requirements,
                      std::ostream& out);

// The input lock's stretches the requirements name: each answer that holds it longer than
// 200 ms, and as the last line "locked stretches: N checked, K over 200 ms" (rewards the player
// watches are counted, not measured against the bar). 0 when K is 0.
inline constexpr double kLongestAnswerMs = 200;
int printLockedStretches(const Requirements& requirements, std::ostream& out);

}  // namespace vantor::art
