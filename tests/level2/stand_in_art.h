#pragma once
// Level 2's art for the tests: the real art when it holds Level 2's root clip, otherwise a
// stand-in drawn from boxes, written here from the level's own text rather than from its code:
// every hotspot, close-up, window and the in-room clip with its labels, tap areas, drop areas,
// world clips and dials, laid out so that a finger can reach each of them.
#include "level_art.h"
#include "platform/display/symbol.h"

namespace vantor::level2test {

using Level2Art = levelstest::LevelArt;

// The real art if it holds the level, otherwise the stand-in.
Level2Art level2Art();
// The game's art folder, or why it cannot serve (it does not load, or holds no Level 2 yet).
Level2Art realArt();

// The stand-in alone, over the shell art and the shared level root template.
SymbolLibrary standInArt();

}  // namespace vantor::level2test
