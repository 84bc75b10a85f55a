#pragma once
// Level 1: four rooms in a star around the first, 38 hotspots, 41 items, nine inspection windows
// and ten puzzles; the level ends at the exit door of hotspot 9 in the first room.
#include <memory>
#include <vector>

#include "engine/level.h"
#include "platform/art/requirements.h"

namespace vantor {

namespace patterns {
struct Hotspot;
}
namespace level1 {
struct WindowContent;
}

class Level1 final : public Level {
 public:
  Level1(const LevelPlace& place, ClipPtr root, LevelHost& main);
  ~Level1() override;

 protected:
  void setUpHotspot(int hotspot, const ClipPtr& clip) override;
  void setUpWindow(int window, const ClipPtr& content) override;

 private:
  // The hotspots as the engine's patterns run them, built once from the level's rows.
  std::vector<patterns::Hotspot> hotspots_;
  std::vector<level1::WindowContent> windows_;
};

// The level factory's entry for level 1: the level object over its root clip, on its play page.
std::unique_ptr<LevelObject> makeLevel1(const LevelPlace& place, ClipPtr root, LevelHost& main);

// What Level 1 requires of its art: the engine's needs for its data, and its scripts' own.
art::Requirements level1ArtRequirements();

}  // namespace vantor
