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

struct Level2::WindowContent {
  patterns::Inner content;
};

Level2::Level2(const LevelPlace& place, ClipPtr root, LevelHost& main)
    : Level(level2::level2Data(), place, std::move(root), main) {
  for (const level2::HotspotRow& row : level2::hotspotRows())
    hotspots_.push_back(
        {row.number, row.room, std::visit(InnerOf{{*this, row.number, {}}}, row.inner)});
  for (const level2::WindowRow& row : level2::windowRows())
    windows_.push_back({std::visit(InnerOf{{*this, 0, {}}}, row.content)});
}

Level2::~Level2() = default;

void Level2::setUpHotspot(int n, const ClipPtr& clip) {
  if (n < 1 || n > static_cast<int>(hotspots_.size())) return;
  patterns::setUpHotspot(*this, clip, hotspots_[static_cast<std::size_t>(n - 1)]);
}

void Level2::setUpInRoomClip(const std::string& name, const ClipPtr& clip) {  // Z_26_FUN
  if (name != level2::kInRoomClip || !clip) return;
  attachScripts(*clip, owner(), level2::inRoomClipScripts(*this, clip));
}

void Level2::setUpWindow(int w, const ClipPtr& content) {
  if (w < 1 || w > static_cast<int>(windows_.size())) return;
  patterns::setUpWindowContent(*this, w, content,
                               windows_[static_cast<std::size_t>(w - 1)].content);
}

std::unique_ptr<LevelObject> makeLevel2(const LevelPlace& place, ClipPtr root, LevelHost& main) {
  return Level::create<Level2>(place, std::move(root), main);
}

}  // namespace vantor
