#pragma once
// Level 1's ten puzzles plugged into their close-ups: dials on hotspots 3, 8, 18, 26 and 27,
// tiles on 4 and 14, keys on 6, 9 and 34, each with the level's own scripts for the labels that
// follow the puzzle (an item to drop, a zoom view that closes itself).
//
// This side of the level sees the mechanics only; the hotspot patterns stay on the other side.
#include <string>
#include <utility>
#include <vector>

#include "platform/art/requirements.h"
#include "platform/display/clip.h"
#include "puzzles/puzzle_host.h"

namespace vantor::level1 {

// Label scripts by label, in the order the level gives them.
using ScriptsAfterPuzzle = std::vector<std::pair<std::string, Script>>;

bool hasPuzzle(int hotspot);

// Attaches hotspot n's puzzle to its inner clip, with `after` for the labels that follow it.
void attachPuzzle(PuzzleHost& host, int hotspot, const ClipPtr& inner, ScriptsAfterPuzzle after);

// The labels the puzzle's part of the inner clip has, in timeline order, up to its open state
// when the mechanic writes it, or up to the label where it leaves the clip to the level.
std::vector<std::string> puzzleLabels(int hotspot);

// What hotspot n's puzzle needs of its inner clip at `innerPath`: the tap area of the closed
// face, the pieces with enough frames, and the items its open state lays out.
void addPuzzleRequirements(art::Requirements& req, int hotspot, const std::string& innerPath);

}  // namespace vantor::level1
