#include "bench/runtime/first_frame.h"

#include <chrono>
#include <cstdio>
#include <string_view>

#include "bench/runtime/bench_screen.h"
#include "bench/runtime/child_process.h"
#include "platform/backends/sdl/window/window_loop.h"
#include "platform/services/lifecycle_system.h"

namespace vantor::bench {
namespace {

constexpr std::string_view kShown = "first frame shown";

// The process's own peak (VmHWM). getrusage's ru_maxrss would not do: Linux carries it over
// from the parent across exec, so a child started by a big benchmark would report the parent.
double peakResidentMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  std::fclose(f);
  return kb / 1024.0;
}

}  // namespace

int startupChild(int argc, char** argv) {
  std::string artDir, font;
  bool sample = false, forceOpenGl = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--art" && i + 1 < argc) artDir = argv[++i];
    if (arg == "--sample") sample = true;
    if (arg == "--opengl") forceOpenGl = true;
  }
  // The game's first screen: the main timeline on its first frame.
  std::optional<ScreenArt> art;
  if (sample)
    art = sampleArt(150, artDir + "/fonts/DejaVuSans.ttf");
  else
    art = shippedArt(artDir);
  if (!art) return 1;
  art->frame.clear();
  LiveScreen screen(*art);
  LifecycleSystem system(false);
  WindowOptions options;
  options.acceptEmulatedOpenGl = forceOpenGl;
  auto window = WindowLoop::open(screen.player(), system, options);
  if (!window) return 1;
  while (window->framesDrawn() == 0)
    if (!window->step()) return 1;
  std::printf("%s\n", kShown.data());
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

std::optional<StartupRun> measureStartup(const std::string& self, const std::string& artDir,
                                         bool sample, bool forceOpenGl) {
  std::vector<std::string> argv{self, "--startup-child", "--art", artDir};
  if (sample) argv.push_back("--sample");
  if (forceOpenGl) argv.push_back("--opengl");
  std::map<std::string, std::string> env;
  if (!std::getenv("SDL_VIDEODRIVER")) env["SDL_VIDEODRIVER"] = "offscreen";

  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> shown;
  const Clock::time_point started = Clock::now();
  const auto run = runChild(argv, env, std::chrono::seconds(20), [&](const std::string& out) {
    if (!shown && out.find(kShown) != std::string::npos) shown = Clock::now();
    return false;  // it ends by itself
  });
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
    result.renderer = run->output.substr(at + 9, end - at - 9);
  }
  return result;
}

}  // namespace vantor::bench
