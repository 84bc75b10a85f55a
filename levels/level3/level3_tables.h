#pragma once
// What every hotspot and window of Level 3 does, as one row each: the hotspot's room view (the
// room child "m" + n + "_2" and the label it shows by the flags), and the form that its close-up
// (or the window's content) follows with its flags and items. The scripts and the level's
// requirements on the art are both built from these rows.
#include <string>
#include <variant>
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/level_shape.h"
#include "engine/step_chain.h"
#include "puzzles/puzzle_instance.h"

namespace vantor::level3 {

// A close-up holding one of the level's puzzles (levels/level3/level3_puzzle_instances.h). The
// mechanics keep each instance's run-time state (the keys' Z9_CLICK_COUNT and Z9_ORDER_COUNT, the
// tiles' selection), set up afresh on every entry of the puzzle face. Hotspot 9's open state is the
// level's own (its auto-close); the others' open states are the mechanics'.
struct Puzzle {
  PuzzleInstance instance;
  // The level's own script of the open state "a4" (hotspot 9's auto-close), if any.
  Script (*openScript)(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner) = nullptr;
};

// A close-up whose scripts the level writes out by hand, with its labels in order, and the slots
// that stand on its "a1" and fill by labels of their own (the exit's, pictured in the room too).
struct OwnScripts {
  std::vector<std::string> labels;
  LabelScripts (*scripts)(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner) = nullptr;
  std::vector<std::string> slots;
};

using ContentForm = shape::ContentForm<Puzzle, OwnScripts>;

using HotspotRow = shape::HotspotRow<ContentForm>;

struct WindowRow {
  int number = 0;
  patterns::Tap content;
  std::string tapHandler;  // the handler of its clickmc
};

// Hotspots 1 to 19 and windows 1 and 2, in number order.
const std::vector<HotspotRow>& hotspotRows();
const std::vector<WindowRow>& windowRows();

// The labels of a content clip that follows `form`, in timeline order.
std::vector<std::string> contentLabels(const ContentForm& form);

}  // namespace vantor::level3
