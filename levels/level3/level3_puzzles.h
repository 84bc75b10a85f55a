#pragma once
// Level 3's five puzzles plugged into their close-ups: tiles on hotspot 1, keys on hotspot 9 and
// number wheels on hotspots 8, 13 and 16. Hotspot 9's open state is the level's own (its
// auto-close); the others' open states are the mechanics'. The mechanics keep each instance's
// run-time state (the keys' Z9_CLICK_COUNT and Z9_ORDER_COUNT, the tiles' selection), set up
// afresh on every entry of the puzzle face.
#include <string>
#include <vector>

#include "engine/clip_wiring.h"
#include "platform/art/requirements.h"
#include "puzzles/puzzle_host.h"

namespace vantor::level3 {

bool hasPuzzle(int hotspot);

// Attaches hotspot n's puzzle to its inner clip, with `after` for the labels the level writes.
void attachPuzzle(PuzzleHost& host, int hotspot, const ClipPtr& inner, LabelScripts after);

// What hotspot n's puzzle needs of its inner clip at `innerPath`: the tap area of the closed
// face, the pieces with their frames on the puzzle face, and the item its open state lays out.
void addPuzzleRequirements(art::Requirements& req, int hotspot, const std::string& innerPath);

}  // namespace vantor::level3
