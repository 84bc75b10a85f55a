#pragma once
// The desktop game from its art folder to its window's last frame: the shell's art, the
// desktop's phone facilities, the main object over a level list, each level's art read when
// the level is chosen, and the window. The game binary runs it with the game's levels; the
// benchmark runs it with longer lists to show that start-up does not grow with them.
#include <string>

#include "platform/backends/sdl/window/window_loop.h"
#include "seam/level_list.h"

namespace vantor {

struct DesktopOptions {
  std::string artDir = "art";
  bool phone = false;
  std::string recordFile;            // --record: the play written there as a runner script
  bool mute = false;                 // start with the sound off (M switches it)
  bool reduceMotion = false;         // no room slides or eased openings
  bool reportStartup = false;        // print "first frame: N ms"
  bool exitAfterFirstFrame = false;  // and quit right after it
  double processStartMs = 0;         // processStartMs() taken first thing in main
  WindowOptions window;
};

// The process's exit status.
int runDesktopGame(const DesktopOptions& options, LevelList levels);

}  // namespace vantor
