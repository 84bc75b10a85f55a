#pragma once
// The name of the desktop game's start picture: its loading screen's first frame, kept by an
// earlier run and shown at once, before the art is read. The name says everything that picture
// depends on (this build of the program, the options that change the window or the screen, and
// every file of the art outside the levels' folders by path, size and time of change), so
// changed art, another build or other options show nothing kept and draw afresh.
#include <string>
#include <vector>

#include "app/desktop_game.h"

namespace vantor {

std::string startPictureName(const DesktopOptions& options,
                             const std::vector<std::string>& levelFolders);

}  // namespace vantor
