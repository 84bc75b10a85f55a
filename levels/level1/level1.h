#pragma once
// Level 1: four rooms in a star around the first, 38 hotspots, 41 items, nine inspection windows
// and ten puzzles; the level ends at the exit door of hotspot 9 in the first room.
#include <memory>
#include <vector>

#include "engine/pattern_level.h"
#include "platform/art/requirements.h"

namespace vantor {

// Its hotspots and windows are all set up from its rows (level1_tables.h).
class Level1 final : public PatternLevel {
 public:
  Level1(const LevelPlace& place, ClipPtr root, LevelHost& main);
};

// The level factory's entry for level 1: the level object over its root clip, on its play page.
std::unique_ptr<LevelObject> makeLevel1(const LevelPlace& place, ClipPtr root, LevelHost& main);

// What Level 1 requires of its art: the engine's needs for its data, and its scripts' own.
art::Requirements level1ArtRequirements();

}  // namespace vantor
