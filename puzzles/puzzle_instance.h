#pragma once
// One puzzle of a level's tables, whichever mechanic it is, and its attachment to the close-up's
// inner clip that holds it.
#include <variant>

#include "puzzles/cycling_dials.h"
#include "puzzles/inner_clip_scripts.h"
#include "puzzles/number_wheels.h"
#include "puzzles/ordered_press.h"
#include "puzzles/puzzle_host.h"
#include "puzzles/tile_swap.h"

namespace vantor {

// The instances are the constant tables of each level's levels/levelN/levelN_puzzle_instances.h, so
// a pointer is all a level's row holds.
using PuzzleInstance = std::variant<const TileSwapInstance*, const OrderedPressInstance*,
                                    const CyclingDialInstance*, const NumberWheelInstance*>;

// Attaches the mechanic's scripts to `inner`; `levelScripts` add the labels that follow the
// puzzle or replace any of the mechanic's.
void attachPuzzle(PuzzleHost& host, const ClipPtr& inner, const PuzzleInstance& instance,
                  InnerClipScripts levelScripts);

}  // namespace vantor
