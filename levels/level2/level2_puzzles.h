#pragma once
// Level 2's six dial puzzles plugged into their close-ups: hotspots 3, 6, 9, 10, 14 (twelve
// switches) and 25, each an inner clip with a closed face on "a1", its dials on "a2", the
// opening from "a3" and the open state "a4" that lays out what it held.
//
// This side of the level sees the mechanic only; the hotspot patterns stay on the other side.
#include <string>
#include <vector>

#include "platform/art/requirements.h"
#include "platform/display/clip.h"
#include "puzzles/puzzle_host.h"

namespace vantor::level2 {

bool hasDials(int hotspot);

// Whether hotspot n's close-up opens straight on its dials (the star board, whose closed face
// would show the same stars), with no closed face to tap first.
bool opensOnDials(int hotspot);

// Attaches hotspot n's dials to its inner clip: all four labels' scripts.
void attachDials(PuzzleHost& host, int hotspot, const ClipPtr& inner);

// The items that hotspot n's open state lays out.
std::vector<int> dialReveals(int hotspot);

// The labels of a dial close-up, in timeline order.
std::vector<std::string> dialLabels();

// What hotspot n's dials need of its inner clip at `innerPath`: the tap area of the closed face
// (unless it opens on its dials),
// the dials with at least their target frames, and the items its open state lays out.
void addDialRequirements(art::Requirements& req, int hotspot, const std::string& innerPath);

}  // namespace vantor::level2
