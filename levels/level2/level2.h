#pragma once
// Level 2: four rooms in a chain, 25 hotspots and the in-room clip m26, 25 items, four
// inspection windows and six dial puzzles; the level ends at the exit door of hotspot 19 in the
// third room. Its root clip MainGameMc2 is the engine's GAME_LEVEL (GAME_LEVEL_2).
#include <memory>
#include <string>
#include <vector>

#include "engine/pattern_level.h"
#include "platform/art/requirements.h"

namespace vantor {

// Its hotspots and windows are set up from its rows (level2_tables.h); the in-room clip m26 has
// scripts of its own.
class Level2 final : public PatternLevel {
 public:
  Level2(const LevelPlace& place, ClipPtr root, LevelHost& main);

 protected:
  void setUpInRoomClip(const std::string& name, const ClipPtr& clip) override;
};

// The level factory's entry for level 2: the level object over its root clip, on its play page.
std::unique_ptr<LevelObject> makeLevel2(const LevelPlace& place, ClipPtr root, LevelHost& main);

// What Level 2 requires of its art: the engine's needs for its data, and its scripts' own.
art::Requirements level2ArtRequirements();

}  // namespace vantor
