#pragma once
// Start-up as the player sees it: a fresh process that loads the art, opens the window and
// shows the first frame, timed from the moment it is started; and how much memory such a
// process holds at its peak.
#include <optional>
#include <string>

namespace vantor::bench {

struct StartupRun {
  double firstFrameMs = 0;  // from starting the process to its first frame presented
  double peakMb = 0;        // its peak resident memory after a second of play
  std::string renderer;
};

// Starts `self` (this benchmark) in child mode and measures it: with the renderer the game
// chooses here, or with OpenGL even where it is only emulated.
std::optional<StartupRun> measureStartup(const std::string& self, const std::string& artDir,
                                         bool sample, bool forceOpenGl);

// The child's side: called with the arguments after "--startup-child". Returns the exit status.
int startupChild(int argc, char** argv);

}  // namespace vantor::bench
