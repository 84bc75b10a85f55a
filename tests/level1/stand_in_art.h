#pragma once
// Level 1's art for the tests: the real art when it holds Level 1's root clip, otherwise a
// stand-in drawn from boxes, written down by hand from the level's design rather than derived
// from its code: every hotspot, close-up and window with its labels, tap areas, drop areas,
// world clips and puzzle pieces, laid out so that a finger can reach each of them.
#include <string>

#include "level_art.h"
#include "platform/art/art_files.h"
#include "platform/display/symbol.h"

namespace vantor::level1test {

using Level1Art = levelstest::LevelArt;

Level1Art level1Art();

// The stand-in alone, over the shell art and the shared level root template; and its files, as
// an art folder would hold them.
SymbolLibrary standInArt();
art::ArtFileMap standInArtFiles();

}  // namespace vantor::level1test
