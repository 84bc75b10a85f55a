#pragma once
// Symbols built on another ("extends"): read once every file is read, each after its base, so a
// template may stand in any file and a base may itself extend another. A cycle is refused.
#include "platform/art/art_set.h"

namespace vantor::art {

void readExtendingSymbols(ArtSet& set);

}  // namespace vantor::art
