#pragma once
// Level 3's art for the tests: the real art when it holds Level 3's root clip, otherwise a
// stand-in drawn from boxes, written here from the level's own text rather than from its code:
// every hotspot with its room child, close-up and window with their labels, tap areas, drop
// areas, world clips, slots and puzzle pieces, and the board, laid out so that a finger can
// reach each of them.
#include <string>

#include "level_art.h"
#include "platform/display/symbol.h"

namespace vantor::level3test {

using Level3Art = levelstest::LevelArt;

// The game's art; `real` is false, and `note` says why, while it does not hold Level 3 yet.
Level3Art realArt();

// The stand-in alone, over the shell art and the shared level root template.
SymbolLibrary standInArt();

}  // namespace vantor::level3test
