/*
 * Times a start-up across two processes. measureStartup runs this same program again through
 * runChild and notes when the kShown line arrives; startupChild is what runs in the new process,
 * where it prepares the chosen screen and passes it to showAndPlay. The two sides talk only
 * through printed text and the exit status, so the "renderer" and "peak-mb" lines must keep the
 * form that measureStartup looks for.
 */
#include "bench/runtime/first_frame.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "bench/runtime/bench_screen.h"
#include "bench/runtime/child_process.h"
#include "bench/runtime/level_screen.h"
#include "platform/art/art_loader.h"
#include "platform/backends/sdl/window/window_loop.h"
#include "platform/services/lifecycle_system.h"

namespace vantor::bench {
namespace {

// Printed by the child and searched for by the parent. It goes to printf through data(), so it
// must stay a whole literal with its terminating zero.
constexpr std::string_view kShown = "first frame shown";

// The process's own peak (VmHWM). getrusage's ru_maxrss would not do: Linux carries it over
// from the parent across exec, so a child started by a big benchmark would report the parent.
double peakResidentMb() {
  // Where there is no such file or no VmHWM line the result is 0. The value is in kB: 51200
  // becomes 50.0 MB.
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  std::fclose(f);
  return kb / 1024.0;
}

// Opens the window over `player`, shows the first frame and then a second of play.
int showAndPlay(Player& player, LifecycleSystem& system, const WindowOptions& options,
                const std::function<void()>& betweenEvents) {
  auto window = WindowLoop::open(player, system, options);
  if (!window) return 1;
  if (betweenEvents) window->setBetweenEvents(betweenEvents);
  // A step that fails before the first frame fails the run; in the second of play below it only
  // ends the play early, and the results are still printed.
  while (window->framesDrawn() == 0)
    if (!window->step()) return 1;
  std::printf("%s\n", kShown.data());
  // Output to a pipe is buffered in blocks. Without the flush the line would reach the parent late
  // and the measured time would be too long.
  std::fflush(stdout);
  // A second of play, so that the peak includes what the running screen holds.
  for (int i = 0; i < 30; ++i) {
    window->waitForNextStep();
    if (!window->step()) break;
  }
  std::printf("renderer %s\npeak-mb %.1f\n", window->rendererName().c_str(), peakResidentMb());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int startupChild(int argc, char** argv) {
  std::string artDir;
  StartScreen start = StartScreen::ShippedArt;
  WindowOptions options;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "--art" takes the next argument as its value, and only if there is one. Unknown arguments
    // are passed over, and the later of two screen flags wins.
    if (arg == "--art" && i + 1 < argc) artDir = argv[++i];
    if (arg == "--sample") start = StartScreen::Sample;
    if (arg == "--level1") start = StartScreen::Level1;
    if (arg == "--opengl") options.acceptEmulatedOpenGl = true;
  }
  if (start == StartScreen::Level1) {
    art::LoadResult loaded = art::loadArt(artDir);
    if (!loaded.ok()) return 1;
    std::string why;
    auto screen = Level1Screen::create(*loaded.library, why);
    if (!screen) {
      // The parent reads this output and repeats it in its own message when the run fails.
      std::printf("the Level 1 screen: %s\n", why.c_str());
      return 1;
    }
    const int status = showAndPlay(screen->player(), screen->system(), options,
                                   [&screen] { screen->betweenEvents(); });
    // Checked after the play: a drag that ended early makes the whole run count as failed.
    if (status == 0 && !screen->intact()) {
      std::printf("the drag did not last through the second of play\n");
      return 1;
    }
    return status;
  }
  // The game's first screen: the main timeline on its first frame.
  std::optional<ScreenArt> art;
  if (start == StartScreen::Sample)
    art = sampleArt(150, artDir + "/fonts/DejaVuSans.ttf");
  else
    art = shippedArt(artDir);
  if (!art) return 1;
  // shippedArt chose its busiest page; with the label empty, LiveScreen does not move the timeline
  // away from its first frame.
  art->frame.clear();
  LiveScreen screen(*art);
  LifecycleSystem system(false);
  return showAndPlay(screen.player(), system, options, {});
}

std::optional<StartupRun> measureStartup(const std::string& self, const std::string& artDir,
                                         StartScreen screen, bool forceOpenGl) {
  std::vector<std::string> argv{self, "--startup-child", "--art", artDir};
  if (screen == StartScreen::Sample) argv.push_back("--sample");
  if (screen == StartScreen::Level1) argv.push_back("--level1");
  if (forceOpenGl) argv.push_back("--opengl");
  std::map<std::string, std::string> env;
  if (!std::getenv("SDL_VIDEODRIVER")) env["SDL_VIDEODRIVER"] = "offscreen";

  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> shown;
  // Taken just before the spawn, so the time includes creating the process.
  const Clock::time_point started = Clock::now();
  const auto run = runChild(argv, env, std::chrono::seconds(20), [&](const std::string& out) {
    // Called again as output arrives; only the first sighting sets the time.
    if (!shown && out.find(kShown) != std::string::npos) shown = Clock::now();
    return false;  // it ends by itself
  });
  // No marker or a non-zero status, which includes the -1 of a child ended by a signal, gives no
  // result.
  if (!run || !shown || run->exitStatus != 0) {
    std::fprintf(stderr, "vantor-bench: the start-up run failed%s%s\n", run ? ":\n" : "",
                 run ? run->output.c_str() : "");
    return std::nullopt;
  }
  StartupRun result;
  result.firstFrameMs = std::chrono::duration<double, std::milli>(*shown - started).count();
  if (const auto at = run->output.find("peak-mb "); at != std::string::npos)
    std::sscanf(run->output.c_str() + at, "peak-mb %lf", &result.peakMb);
  if (const auto at = run->output.find("renderer "); at != std::string::npos) {
    const auto end = run->output.find('\n', at);
    // 9 is the length of "renderer ". For "renderer opengl" at position 0 the line ends at 15,
    // which leaves 6 characters: "opengl".
    result.renderer = run->output.substr(at + 9, end - at - 9);
  }
  return result;
}

}  // namespace vantor::bench
