// The desktop game: its options, then the game over the game's levels (app/desktop_game.h).
#include <cstdio>
#include <string>

#include "app/desktop_game.h"
#include "app/game.h"
#include "app/startup_clock.h"

namespace {

constexpr const char* kHelp =
    R"(usage: vantor [--art DIR] [--fullscreen] [--software] [--size WxH] [--phone] [--mute]
              [--reduce-motion] [--record FILE.play] [--report-startup]
              [--exit-after-first-frame]

  --art DIR     the art folder (default: art)
  --fullscreen  full screen instead of a window
  --software    the software renderer
  --size WxH    the window's size (default 800x480)
  --phone       the game believes it runs on an Android phone: adverts and hint videos are
                simulated on screen
  --mute        start with the sound off (M turns it on and off)
  --reduce-motion
                no slides or fades between views (the state changes at once as always)
  --record FILE.play
                writes the play as a script of the runner as it goes: every input with its
                time on the game's clock, ending with the digest of the state reached when the
                game closes; vantor-play FILE.play replays it (start from no saved games, e.g.
                VANTOR_DATA_DIR set to an empty folder, so that the replay starts alike)
  --report-startup          prints "first frame: N ms", the time from the start of the
                            process to its first frame shown
  --exit-after-first-frame  quits (as closing the window does) once the first frame is shown

Keys: Escape or Backspace = back, F1 = menu, F3 = search, H = show the places a tap answers,
M = sound off / on.
)";

}  // namespace

int main(int argc, char** argv) {
  vantor::DesktopOptions options;
  // Read before anything else: the start is the monotonic clock less the processor time used so
  // far, so any waiting before this line would make it come out late.
  options.processStartMs = vantor::processStartMs();
  // Every word is tested against each option in turn, and one that matches nothing is passed over
  // without a message. That lets the window's options share the same argument list.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    // The bound leaves the default folder in place when --art is the last word. After ++i the copy
    // in `a` still holds the option's name, so the tests below do not take the folder for an
    // option.
    if (a == "--art" && i + 1 < argc) options.artDir = argv[++i];
    if (a == "--phone") options.phone = true;
    if (a == "--record" && i + 1 < argc) options.recordFile = argv[++i];
    if (a == "--report-startup") options.reportStartup = true;
    if (a == "--exit-after-first-frame") options.exitAfterFirstFrame = true;
    if (a == "--mute") options.mute = true;
    if (a == "--reduce-motion") options.reduceMotion = true;
  }
  // The window's options come from a second pass over the whole argument list, so their order
  // among the others does not matter here.
  options.window = vantor::parseWindowOptions(argc, argv);
  return vantor::runDesktopGame(options, vantor::gameLevels());
}
