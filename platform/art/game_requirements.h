#pragma once
// Everything the game's code requires of the art, gathered from all its layers (the shell, the
// advert flow, the engine, the puzzles, the levels). Defined by the application, which knows
// every layer; the art checker and the tests check the art against it.
#include "platform/art/requirements.h"

namespace vantor {

art::Requirements gameArtRequirements();

}  // namespace vantor
