#pragma once
// Level 1's ten puzzles plugged into their close-ups: dials on hotspots 3, 8, 18, 26 and 27,
// tiles on 4 and 14, keys on 6, 9 and 34, each with the level's own scripts for the labels that
// follow the puzzle (an item to drop, a zoom view that closes itself).
#include <string>
#include <vector>

#include "engine/clip_wiring.h"
#include "platform/art/requirements.h"
#include "puzzles/puzzle_host.h"

namespace vantor::level1 {

bool hasPuzzle(int hotspot);

// Attaches hotspot n's puzzle to its inner clip, with `after` for the labels that follow it.
void attachPuzzle(PuzzleHost& host, int hotspot, const ClipPtr& inner, LabelScripts after);

// The labels the puzzle's part of the inner clip has, in timeline order, up to its open state
// when the mechanic writes it, or up to the label where it leaves the clip to the level.
std::vector<std::string> puzzleLabels(int hotspot);

// What hotspot n's puzzle needs of its inner clip at `innerPath`: the tap area of the closed
// face, the pieces with enough frames, and the items its open state lays out.
void addPuzzleRequirements(art::Requirements& req, int hotspot, const std::string& innerPath);

}  // namespace vantor::level1
