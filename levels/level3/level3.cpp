#include "levels/level3/level3.h"

#include "engine/hotspot_patterns.h"
#include "levels/level3/level3_data.h"
#include "levels/level3/level3_own_scripts.h"
#include "levels/level3/level3_tables.h"
#include "puzzles/puzzle_instance.h"

namespace vantor {
namespace {

// The scripts of an inner clip that follows one of the engine's forms or the level's own.
struct InnerOf : shape::PatternForms {
  using PatternForms::operator();

  patterns::Inner operator()(const level3::Puzzle& puzzle) const {
    return patterns::CustomScripts([&level = level, puzzle](const ClipPtr& inner) {
      // The mechanic attaches the whole clip itself, the level's labels after it included.
      LabelScripts after;
      if (puzzle.openScript)
        after.emplace_back("a4", puzzle.openScript(level, hotspotOf(inner), inner));
      attachPuzzle(level, inner, puzzle.instance, byLabel(std::move(after)));
      return LabelScripts{};
    });
  }

  patterns::Inner operator()(const level3::OwnScripts& own) const {
    return patterns::CustomScripts([&level = level, scripts = own.scripts](const ClipPtr& inner) {
      return scripts ? scripts(level, hotspotOf(inner), inner) : LabelScripts{};
    });
  }

  // The hotspot clip an inner clip stands in.
  static ClipPtr hotspotOf(const ClipPtr& inner) {
    Clip* hotspotClip = inner->parent();
    return hotspotClip ? hotspotClip->shared_from_this() : nullptr;
  }
};

}  // namespace

Level3::Level3(const LevelPlace& place, ClipPtr root, LevelHost& main)
    : PatternLevel(level3::level3Data(), place, std::move(root), main) {
  for (const level3::HotspotRow& row : level3::hotspotRows())
    addHotspot(
        row.number, row.room,
        std::visit(InnerOf{{*this, row.number, shape::hotspotTapHandler(row.number)}}, row.inner),
        row.roomState);
}

void Level3::setUpInRoomClip(const std::string& name, const ClipPtr& clip) {
  if (name == "board" && clip) attachScripts(*clip, owner(), level3::boardScripts(*this, clip));
}

void Level3::setUpWindow(int w, const ClipPtr& content) {
  const auto& rows = level3::windowRows();
  if (w < 1 || w > static_cast<int>(rows.size()) || !content) return;
  const level3::WindowRow& row = rows[static_cast<std::size_t>(w - 1)];
  attachScripts(*content, owner(),
                patterns::contentScripts(*this, 0, nullptr, content, row.content, row.tapHandler));
}

void Level3::onRoomEntry(int room) {
  // Room "a1" opens its way out at the first entry after item 5 is used on hotspot 5.
  if (room == 1 && flag(level3::kWayOutTrigger) == 1 && flag(level3::kWayOutOpened) == 0) {
    setFlag(level3::kWayOutOpened, 1);
    openWay(level3::kRoom1Frame, RightArrow);
  }
}

std::unique_ptr<LevelObject> makeLevel3(const LevelPlace& place, ClipPtr root, LevelHost& main) {
  return Level::create<Level3>(place, std::move(root), main);
}

}  // namespace vantor
