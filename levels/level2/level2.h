#pragma once
// Level 2: four rooms in a chain, 25 hotspots and the in-room clip m26, 25 items, four
// inspection windows and six dial puzzles; the level ends at the exit door of hotspot 19 in the
// third room. Its root clip MainGameMc2 is the engine's GAME_LEVEL (GAME_LEVEL_2).
#include <memory>
#include <string>
#include <vector>

#include "engine/level.h"
#include "platform/art/requirements.h"

namespace vantor {

namespace patterns {
struct Hotspot;
}

class Level2 final : public Level {
 public:
  Level2(const LevelPlace& place, ClipPtr root, LevelHost& main);
  ~Level2() override;

 protected:
  void setUpHotspot(int hotspot, const ClipPtr& clip) override;
  void setUpInRoomClip(const std::string& name, const ClipPtr& clip) override;
  void setUpWindow(int window, const ClipPtr& content) override;

 private:
  // The hotspots and window contents as the engine's patterns run them, built once from the
  // level's rows.
  std::vector<patterns::Hotspot> hotspots_;
  struct WindowContent;
  std::vector<WindowContent> windows_;
};

// The level factory's entry for level 2: the level object over its root clip, on its play page.
std::unique_ptr<LevelObject> makeLevel2(const LevelPlace& place, ClipPtr root, LevelHost& main);

// What Level 2 requires of its art: the engine's needs for its data, and its scripts' own.
art::Requirements level2ArtRequirements();

}  // namespace vantor
