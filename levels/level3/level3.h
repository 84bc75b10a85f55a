#pragma once
// Level 3: a chain of four rooms, 19 hotspots and an in-room board, 18 items, two inspection
// windows and five puzzles; two hotspots start closed and the first room's way out opens on
// entering it. The level ends at the exit door of hotspot 19 in the fourth room. Its root clip
// MainGameMc3 (GAME_LEVEL_3) is the engine's GAME_LEVEL.
#include <memory>
#include <vector>

#include "engine/pattern_level.h"
#include "platform/art/requirements.h"

namespace vantor {

// Its hotspots are set up from its rows (level3_tables.h); its windows, board and way out are
// its own.
class Level3 final : public PatternLevel {
 public:
  Level3(const LevelPlace& place, ClipPtr root, LevelHost& main);

 protected:
  void setUpInRoomClip(const std::string& name, const ClipPtr& clip) override;  // Board_FUN
  void setUpWindow(int window, const ClipPtr& content) override;
  void onRoomEntry(int room) override;
};

// The level factory's entry for level 3: the level object over its root clip, on its play page.
std::unique_ptr<LevelObject> makeLevel3(const LevelPlace& place, ClipPtr root, LevelHost& main);

// What Level 3 requires of its art: the engine's needs for its data, and its scripts' own.
art::Requirements level3ArtRequirements();

}  // namespace vantor
