#pragma once
// What every hotspot and window of Level 2 does, as one row each: the hotspot's room view, and
// the form that its close-up (or the window's content) follows with its flags and items. The
// scripts and the level's requirements on the art are both built from these rows.
#include <string>
#include <variant>
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/level_shape.h"

namespace vantor::level2 {

// A close-up holding one of the level's six dial puzzles (level2_puzzles.h).
struct Dials {};

// A close-up that is a clue: showing it sets its flag, and it lets go of the lock.
struct Clue {
  int flag = 0;
};

using ContentForm = shape::ContentForm<Dials, Clue>;

using HotspotRow = shape::HotspotRow<ContentForm>;
using WindowRow = shape::WindowRow<ContentForm>;

// Hotspots 1 to 25 and windows 1 to 4, in number order. The in-room clip m26 has scripts of its
// own (level2_own_scripts.h).
const std::vector<HotspotRow>& hotspotRows();
const std::vector<WindowRow>& windowRows();

// The labels of a content clip that follows `form`, in timeline order.
std::vector<std::string> contentLabels(const ContentForm& form);

}  // namespace vantor::level2
