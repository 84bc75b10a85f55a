#pragma once
// The runner's screenshots: the stage drawn by the game's own renderer into a PNG file.
#include <filesystem>

#include "tools/play/play_runner.h"

namespace vantor::play {

ScreenshotWriter pngScreenshotWriter(const std::filesystem::path& artDir);

}  // namespace vantor::play
