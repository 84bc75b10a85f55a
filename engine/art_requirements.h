#pragma once
// What the level engine requires of a level's art: the level root clip's frames and labels, the
// play page, rooms, hotspots, level bar, panel, drag image, inspection window and final page, and
// the drop areas and exit door that the level's data names.
#include "engine/level_data.h"
#include "platform/art/requirements.h"

namespace vantor {

art::Requirements levelArtRequirements(const LevelData& data);

// What the engine draws over any level: the burst over a solved puzzle and the spot-reveal
// aid's corner mark.
art::Requirements overTheLevelArtRequirements();

}  // namespace vantor
