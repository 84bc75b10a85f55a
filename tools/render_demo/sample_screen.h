#pragma once
// A busy made-up screen for looking at the renderer and measuring it: a backdrop, panels, many
// pictures of assorted sizes (rounded plates, discs, curves), a few playing clips, a glowing tile
// and two text fields, about as much as a room with its close-ups and inventory shows at once.
#include <string>

#include "platform/display/symbol.h"

namespace vantor::sample {

// The screen is the symbol "Main". `pictures` is the number of pictures it draws; the same
// count gives the same screen every time.
SymbolLibrary makeSampleScreen(int pictures = 150, std::string fontFile = {});

}  // namespace vantor::sample
