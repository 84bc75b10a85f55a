#pragma once
// What the shell and the end-of-level advert need of the art: the main timeline's five screens
// with their children, the loader clip, the load panel, the level container, the end-of-level
// advert clip, the exit dialog and the click sound.
#include "platform/art/requirements.h"

namespace vantor {

// With a button on the level-select page and a frame of the level container for each of
// `levelCount` levels.
art::Requirements shellArtRequirements(int levelCount);

}  // namespace vantor
