/*
 * Builds the level 1 object by walking its hotspot and window rows and turning the content form of
 * each into clip scripts. The visitor InnerOf makes that choice: the engine's forms go to the
 * overloads it inherits, puzzles and the level's own scripts to the two here. Both return a
 * callable that does its work once it is handed the content clip.
 */
#include "levels/level1/level1.h"

#include "engine/hotspot_patterns.h"
#include "levels/level1/level1_data.h"
#include "levels/level1/level1_own_scripts.h"
#include "levels/level1/level1_tables.h"
#include "puzzles/puzzle_instance.h"

namespace vantor {
namespace {

using level1::ContentForm;

// The scripts of a content clip that follows one of the engine's forms or the level's own.
struct InnerOf : shape::PatternForms {
  using PatternForms::operator();

  patterns::Inner operator()(const level1::Puzzle& puzzle) const {
    // The puzzle and handler name are copied because the visitor is a temporary, gone before the
    // callable runs; the level is held by reference and must outlive it.
    return patterns::CustomScripts(
        [&level = level, hotspot = hotspot, puzzle, handler = tapHandler](const ClipPtr& inner) {
          // The mechanic attaches the whole clip itself, the level's labels after it included.
          LabelScripts after;
          if (puzzle.after)
            after = patterns::chainScripts(level, hotspot, inner, *puzzle.after, handler);
          attachPuzzle(level, inner, puzzle.instance, byLabel(std::move(after)));
          // Empty because attachPuzzle has already been given the later labels, and `after` is
          // moved from.
          return LabelScripts{};
        });
  }

  patterns::Inner operator()(const level1::OwnScripts& own) const {
    return patterns::CustomScripts([&level = level, scripts = own.scripts](const ClipPtr& content) {
      // A row with no script function yields no label scripts instead of calling an empty one.
      return scripts ? scripts(level, content) : LabelScripts{};
    });
  }
};

patterns::Inner innerOf(Level& level, int hotspot, const ContentForm& form) {
  return std::visit(InnerOf{{level, hotspot, shape::hotspotTapHandler(hotspot)}}, form);
}

// Hotspot 0 marks a window's clip; its number survives only in the tap handler's name.
patterns::Inner contentOf(Level& level, int window, const ContentForm& form) {
  return std::visit(InnerOf{{level, 0, shape::windowTapHandler(window)}}, form);
}

}  // namespace

Level1::Level1(const LevelPlace& place, ClipPtr root, LevelHost& main)
    : PatternLevel(level1::level1Data(), place, std::move(root), main) {
  for (const level1::HotspotRow& row : level1::hotspotRows())
    addHotspot(row.number, row.room, innerOf(*this, row.number, row.inner), row.roomState);
  for (const level1::WindowRow& row : level1::windowRows())
    addWindow(contentOf(*this, row.number, row.content));
}

std::unique_ptr<LevelObject> makeLevel1(const LevelPlace& place, ClipPtr root, LevelHost& main) {
  return Level::create<Level1>(place, std::move(root), main);
}

}  // namespace vantor
