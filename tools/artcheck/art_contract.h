#pragma once
// The art contract: every name, label, frame and sound the game's code requires of the art,
// written as a document (docs/art-contract.md) from the same requirements the art checker checks,
// so that the document cannot drift from the code.
#include <ostream>
#include <vector>

#include "app/game.h"

namespace vantor::art {

void writeArtContract(const std::vector<ArtRequirementSection>& sections, std::ostream& out);

}  // namespace vantor::art
