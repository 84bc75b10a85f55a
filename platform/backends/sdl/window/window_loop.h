#pragma once
// The game's window on the desktop: one step per frame, never a loop inside the game.
//
//   auto window = WindowLoop::open(player, system, parseWindowOptions(argc, argv));
//   if (!window) return 1;            // the fault was reported
//   window->setBetweenEvents([&] { mainObject.freeDroppedLevels(); });
//   window->run();                    // or, in a browser: one step() per animation frame
//
// Each step pumps the window's events (pointer and touch to the stage, keys and focus to the
// system), moves the game clock by the real time elapsed, and draws only when the screen
// changed. Closing the window (or an unhandled back key) deactivates the game first, as a phone
// sends an application to the background before it ends it. Between steps the desktop driver sleeps
// until the next event, frame or timer, so an idle screen costs next to no processor time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/player.h"
#include "platform/services/lifecycle_system.h"

namespace vantor {

struct WindowOptions {
  int width = 800;
  int height = 480;
  bool fullscreen = false;
  bool software = false;  // the software renderer even where an accelerated one exists
  bool hidden = false;    // no window on screen (benchmarks, checks)
  bool vsync = true;
  // Where the only OpenGL driver draws on the processor (Mesa's llvmpipe: virtual machines,
  // machines without a graphics card), SDL's software renderer costs far less and is used
  // instead, unless this is set.
  bool acceptEmulatedOpenGl = false;
  std::string title = "Vantor";
};

// Reads --fullscreen, --software, --opengl (OpenGL even where it is only emulated) and
// --size WxH (e.g. --size 1280x720); other arguments are left for the caller. An unreadable size
// is reported and the default kept.
WindowOptions parseWindowOptions(int argc, const char* const* argv);

class WindowLoop {
 public:
  // Opens the window. Null, after a message naming the fault, when there is no display.
  static std::unique_ptr<WindowLoop> open(Player& player, LifecycleSystem& system,
                                          WindowOptions options = {});
  // Opens the window before the game exists, so that start-up shows a picture at once: until
  // attach(), a step only takes the window's events (closing it, or the back key, ends the
  // game), the clock stands and nothing is drawn over the start picture.
  static std::unique_ptr<WindowLoop> openBeforeGame(LifecycleSystem& system,
                                                    WindowOptions options = {});
  void attach(Player& player);
  // The start picture: the first frame of an earlier run, kept in the raster folder under a
  // name that says what it shows (the art, the build, the options). Shown stretched to the
  // window; false when none is kept under `name`.
  bool showStartPicture(const std::string& name);
  static bool hasStartPicture(const std::string& name);
  // Keeps the next frame drawn as the start picture `name`.
  void keepFirstFrameAs(std::string name);
  // Keeps the raster folder within `maxBytes`, the rasters used least lately going first.
  void tidyRasters(std::uintmax_t maxBytes);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Runs after every input event and after the clock moved (the main object frees the level
  // objects it dropped here).
  void setBetweenEvents(std::function<void()> hook);
  // Letter keys the desktop gives a meaning of its own (M: sound off and on), as lower-case
  // letters; the phone's keys (back, menu, search) still go to the system.
  void setLetterKeys(std::function<void(char letter)> hook);

  // One frame. False once the window was closed or the system asked to exit.
  bool step();
  // Sleeps until there is something to do: an event, the next displayed frame or a due timer.
  void waitForNextStep();
  // The desktop driver: step and wait until the end.
  void run();
  // Ends the game as closing the window does: it goes to the background first.
  void close();

  // Frames actually drawn and presented (an unchanged screen is not drawn again).
  std::uint64_t framesDrawn() const;
  std::string rendererName() const;

 private:
  struct Impl;
  explicit WindowLoop(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantor
