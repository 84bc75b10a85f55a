#pragma once
// Start-up as the player sees it: a fresh process that loads the art, opens the window and
// shows the first frame, timed from the moment it is started; and how much memory such a
// process holds at its peak.
#include <optional>
#include <string>

namespace vantor::bench {

// What the started process shows first.
enum class StartScreen {
  ShippedArt,  // the main timeline's first frame
  Sample,      // the made-up busy screen
  Level1,      // the game played to the Level 1 screen (a close-up open, a drag in progress)
};

struct StartupRun {
  double firstFrameMs = 0;  // from starting the process to its first frame presented
  double peakMb = 0;        // its peak resident memory after a second of play
  std::string renderer;
};

// Starts `self` (this benchmark) in child mode and measures it: with the renderer the game
// chooses here, or with OpenGL even where it is only emulated. For the Level 1 screen the child
// loads the art, plays the game there on its clock and only then opens the window, so the time
// holds all of that.
std::optional<StartupRun> measureStartup(const std::string& self, const std::string& artDir,
                                         StartScreen screen, bool forceOpenGl);

// The child's side: called with the arguments after "--startup-child". Returns the exit status.
int startupChild(int argc, char** argv);

}  // namespace vantor::bench
