/*
 * Builds the level from its row tables: each row's form is visited once, at construction, and
 * turned into the scripts its clip will run. Forms shared with the engine go through the inherited
 * overloads, while dials and clues get callbacks that wait for the actual clip.
 */
#include "levels/level2/level2.h"

#include "engine/hotspot_patterns.h"
#include "levels/level2/level2_data.h"
#include "levels/level2/level2_own_scripts.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_tables.h"

namespace vantor {
namespace {

// The scripts of a content clip that follows one of the engine's forms or the level's own.
struct InnerOf : shape::PatternForms {
  using PatternForms::operator();

  patterns::Inner operator()(const level2::Dials&) const {
    // The visitor is a temporary, so the callback copies the hotspot number and binds the level
    // itself; capturing the visitor would leave it dangling.
    return patterns::CustomScripts([&level = level, hotspot = hotspot](const ClipPtr& inner) {
      // The mechanic attaches all of the clip's labels itself.
      level2::attachDials(level, hotspot, inner);
      return LabelScripts{};
    });
  }

  patterns::Inner operator()(const level2::Clue& clue) const {
    return patterns::CustomScripts([&level = level, flag = clue.flag](const ClipPtr& inner) {
      return level2::clueScripts(level, inner, flag);
    });
  }
};

}  // namespace

Level2::Level2(const LevelPlace& place, ClipPtr root, LevelHost& main)
    : PatternLevel(level2::level2Data(), place, std::move(root), main) {
  for (const level2::HotspotRow& row : level2::hotspotRows())
    addHotspot(row.number, row.room, std::visit(InnerOf{{*this, row.number, {}}}, row.inner),
               row.roomState);
  // Windows have no hotspot number, so the visitor gets 0.
  for (const level2::WindowRow& row : level2::windowRows())
    addWindow(std::visit(InnerOf{{*this, 0, {}}}, row.content));
}

void Level2::setUpInRoomClip(const std::string& name, const ClipPtr& clip) {  // Z_26_FUN
  // Names other than the one in-room clip, and a null clip, are ignored without attaching
  // anything.
  if (name != level2::kInRoomClip || !clip) return;
  attachScripts(*clip, owner(), level2::inRoomClipScripts(*this, clip));
}

std::unique_ptr<LevelObject> makeLevel2(const LevelPlace& place, ClipPtr root, LevelHost& main) {
  return Level::create<Level2>(place, std::move(root), main);
}

}  // namespace vantor
