#pragma once
// What every hotspot and window of Level 1 does, as one row each: the hotspot's room view, and
// the form that its close-up (or the window's content) follows with its flags and items. The
// scripts and the level's requirements on the art are both built from these rows.
#include <string>
#include <variant>
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/level_shape.h"
#include "engine/step_chain.h"
#include "puzzles/puzzle_instance.h"

namespace vantor::level1 {

// A close-up holding one of the level's puzzles (levels/level1/level1_puzzle_instances.h), and the
// level's own labels that follow its opening (an item to drop, a zoom view that closes itself).
struct Puzzle {
  PuzzleInstance instance;
  std::optional<patterns::StepChain> after;
};

// A close-up or window whose scripts the level writes out by hand (level1_own_scripts.h): its
// labels in order, and the children its scripts look for, each on the label where they do.
struct OwnScripts {
  std::vector<std::string> labels;
  LabelScripts (*scripts)(Level& level, const ClipPtr& content) = nullptr;
  std::vector<std::pair<std::string, std::string>> children;
};

using ContentForm = shape::ContentForm<Puzzle, OwnScripts>;

using HotspotRow = shape::HotspotRow<ContentForm>;
using WindowRow = shape::WindowRow<ContentForm>;

// Hotspots 1 to 38 and windows 1 to 9, in number order.
const std::vector<HotspotRow>& hotspotRows();
const std::vector<WindowRow>& windowRows();

// The labels of a content clip that follows `form`, in timeline order.
std::vector<std::string> contentLabels(const ContentForm& form);

}  // namespace vantor::level1
