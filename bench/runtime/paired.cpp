/*
 * Sets our own programs against yardsticks by running both as child processes, in turn. For
 * frames, runOurs starts this same binary again; frameRateChild draws in that process and prints
 * its figures, which the parent reads back with after(). Our run has to come first in a pair,
 * because the sprite count and side it reports are what testsprite2 is then told to draw. For
 * start-up, pairStartup times a program from its spawn until its "first frame:" text is seen. One
 * failed run gives up the whole comparison, so a returned result holds complete pairs.
 */
#include "bench/runtime/paired.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "bench/runtime/bench_screen.h"
#include "bench/runtime/child_process.h"
#include "bench/runtime/draw_target.h"
#include "bench/runtime/sprite_reference.h"
#include "platform/display/display_list.h"

namespace vantor::bench {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSamplePictures = 150;

using Clock = std::chrono::steady_clock;

// Whole process, all threads, in milliseconds: 2 s and 500,000,000 ns give 2500. The value means
// something only as a difference between two calls.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The pictures testsprite2 should draw to match ours: all but a backdrop that covers the whole
// stage (it stands for testsprite2's clearing of the screen), as squares of their average area.
std::pair<int, int> spritesLike(const DisplayList& list) {
  // Averages the areas, not the sides, so the pixels filled stay alike: pictures of 100x100 and
  // 50x50 average 6250 pixels, which gives a side of 79.
  double area = 0;
  int n = 0;
  for (const DrawItem& item : list.items()) {
    if (item.rect.w >= kWidth && item.rect.h >= kHeight) continue;
    area += item.rect.w * item.rect.h;
    ++n;
  }
  // With no pictures left the division is skipped and the count is 0, which pairSprites takes as a
  // failure.
  return {n, n ? static_cast<int>(std::lround(std::sqrt(area / n))) : 0};
}

// Reads the number behind the first occurrence of `key`; "fps " in "fps 61.250 cpu-ms 3.1000"
// gives 61.25. A missing key or text that is no number gives 0, so callers that must tell 0 from
// absent look for the key themselves, as runOurs does.
double after(const std::string& out, const char* key) {
  const auto at = out.find(key);
  double v = 0;
  if (at != std::string::npos) std::sscanf(out.c_str() + at + std::string(key).size(), "%lf", &v);
  return v;
}

std::optional<RateRun> runOurs(const std::string& self, const std::string& artDir, bool accelerated,
                               double seconds, const std::string& driver, int& sprites, int& side) {
  // The limit leaves twenty seconds beyond the drawing time for loading and warming up: 5 seconds
  // of drawing may take 25000 ms in all.
  const auto run = runChild({self, "--frame-rate-child", accelerated ? "accelerated" : "software",
                             std::to_string(seconds), artDir},
                            {{"SDL_VIDEODRIVER", driver}},
                            std::chrono::milliseconds(static_cast<long>(seconds * 1000) + 20000));
  if (!run || run->exitStatus != 0 || run->output.find("fps ") == std::string::npos) {
    std::printf("our frame-rate run failed%s%s\n", run ? ":\n" : "",
                run ? run->output.c_str() : "");
    return std::nullopt;
  }
  sprites = static_cast<int>(after(run->output, "sprites "));
  side = static_cast<int>(after(run->output, "side "));
  return RateRun{after(run->output, "fps "), after(run->output, "cpu-ms ")};
}

}  // namespace

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 10, 12, 15, 20 has the median 15. No values give three zeros.
Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

// Both sides draw the same number of sprites per frame, so the count cancels out and the cost
// ratio is the frame rates turned round: ours at 50 and theirs at 100 give 2, twice the cost. A
// pair in which ours has no rate is left out, so an index here need not be the pair's number.
std::vector<double> SpritePairs::ratios() const {
  std::vector<double> r;
  for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i)
    if (ours[i].framesPerSecond > 0)
      r.push_back(theirs[i].framesPerSecond / ours[i].framesPerSecond);
  return r;
}

std::optional<SpritePairs> pairSprites(const std::string& self, const std::string& testsprite,
                                       const std::string& artDir, bool accelerated, int pairs,
                                       double seconds) {
  SpritePairs result;
  result.renderer = accelerated ? "opengl" : "software";
  // A driver set in the environment wins over both defaults. The same name goes to both programs,
  // or the ratio would compare drivers as well as drawing.
  const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER")
                             : accelerated                  ? "offscreen"
                                                            : "dummy";
  for (int i = 0; i < pairs; ++i) {
    int sprites = 0, side = 0;
    const auto ours = runOurs(self, artDir, accelerated, seconds, driver, sprites, side);
    if (!ours || sprites <= 0) return std::nullopt;
    result.sprites = sprites;
    result.side = side;
    // Its first rate comes after five seconds of drawing.
    const auto theirs = runTestsprite(testsprite, result.renderer, driver, sprites, side, kWidth,
                                      kHeight, seconds + 10);
    if (!theirs) {
      std::printf("testsprite2 did not report a rate for the %s renderer\n",
                  result.renderer.c_str());
      return std::nullopt;
    }
    // Stored only once both halves have succeeded, so that ours[i] and theirs[i] belong to the
    // same pair.
    result.ours.push_back(*ours);
    result.theirs.push_back({theirs->framesPerSecond, theirs->cpuMsPerFrame});
  }
  return result;
}

int frameRateChild(int argc, char** argv) {
  // The arguments start at the mode word, not at a program name. Any non-zero return makes runOurs
  // report a failure in the parent.
  if (argc < 3) return 2;
  const bool accelerated = std::string(argv[0]) == "accelerated";
  const double seconds = std::atof(argv[1]);
  const std::string artDir = argv[2];
  const ScreenArt art = sampleArt(kSamplePictures, artDir + "/fonts/DejaVuSans.ttf");
  LiveScreen screen(art);
  auto target = accelerated ? DrawTarget::accelerated(art.library, kWidth, kHeight)
                            : DrawTarget::softwareWindow(art.library, kWidth, kHeight);
  if (!target) return 1;
  DisplayList list;
  // Rasterising every picture once is start-up, not a frame.
  for (int i = 0; i < 10; ++i) {
    screen.nextFrame();
    list.build(screen.stage());
    target->draw(list, accelerated);
  }
  // The list of the last warm-up frame stands for the whole run; counting it here keeps the work
  // out of the timed part.
  const auto [sprites, side] = spritesLike(list);
  std::printf("sprites %d side %d\n", sprites, side);
  const double cpuBefore = processCpuMs();
  const auto started = Clock::now();
  const auto end = started + std::chrono::duration<double>(seconds);
  long frames = 0;
  // Each frame as the window makes one while something moves: the clock moves a frame, the
  // stage is flattened, drawn and presented; OpenGL waits for the driver to finish it.
  while (Clock::now() < end) {
    screen.nextFrame();
    list.build(screen.stage());
    target->draw(list, accelerated);
    ++frames;
  }
  // The loop looks at the clock before a frame, so the last one may end late. Dividing by the time
  // really taken allows for that: 300 frames in 5.02 s are 59.761 per second.
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  // If the time was up before the first frame, the divisor is 1 instead of 0.
  std::printf("fps %.3f cpu-ms %.4f\n", static_cast<double>(frames) / wall,
              (processCpuMs() - cpuBefore) / static_cast<double>(std::max<long>(frames, 1)));
  std::fflush(stdout);
  return 0;
}

std::optional<StartupPairs> pairStartup(const std::string& game, const std::string& bare,
                                        const std::vector<std::string>& gameArgs, bool xvfb,
                                        int pairs, const std::vector<std::string>& bareArgs) {
  StartupPairs result;
  result.display = xvfb ? "Xvfb" : "dummy driver";
  std::map<std::string, std::string> env{{"SDL_AUDIODRIVER", "dummy"}};
  std::unique_ptr<BackgroundProcess> server;
  if (xvfb) {
    // A display of our own, numbered from the process id so that parallel runs do not meet.
    const int number = 70 + static_cast<int>(getpid() % 200);
    const std::string name = ":" + std::to_string(number);
    server = BackgroundProcess::start(
        {"/usr/bin/Xvfb", name, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    // Waits at most 300 times 10 ms, about three seconds, and stops early when the socket appears
    // or the server ends.
    for (int i = 0; i < 300 && server && server->running() && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!server || !std::filesystem::exists(socket)) {
      std::printf("Xvfb could not be started (Debian: xvfb); no start-up figure under Xvfb\n");
      return std::nullopt;
    }
    env["DISPLAY"] = name;
    env["SDL_VIDEODRIVER"] = "x11";
  } else {
    env["SDL_VIDEODRIVER"] = "dummy";
  }
  // One folder serves both programs and all pairs of this call. It is made after the Xvfb checks,
  // so giving up there leaves nothing to remove.
  const auto data =
      std::filesystem::temp_directory_path() / ("vantor-bench-data-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  env["VANTOR_DATA_DIR"] = data.string();

  // The time from spawning the program to its "first frame:" line, and what the line says.
  const auto timeOne = [&](std::vector<std::string> argv, double& seen, double& reported,
                           double& cpu) {
    // Empty until the text is seen, and set once, so later output cannot move the time.
    std::optional<Clock::time_point> shown;
    const auto started = Clock::now();
    const auto run = runChild(argv, env, std::chrono::seconds(20), [&](const std::string& out) {
      if (!shown && out.find("first frame:") != std::string::npos) shown = Clock::now();
      return false;  // it ends by itself
    });
    // All three must hold: a program that shows its frame and then exits with an error does not
    // count.
    if (!run || !shown || run->exitStatus != 0) {
      std::printf("%s did not show its first frame%s%s\n", argv[0].c_str(), run ? ":\n" : "",
                  run ? run->output.c_str() : "");
      return false;
    }
    seen = std::chrono::duration<double, std::milli>(*shown - started).count();
    reported = after(run->output, "first frame:");
    cpu = run->cpuMs;
    return true;
  };
  std::vector<std::string> gameArgv{game, "--report-startup", "--exit-after-first-frame"};
  gameArgv.insert(gameArgv.end(), gameArgs.begin(), gameArgs.end());
  bool ok = true;
  for (int i = 0; i < pairs && ok; ++i) {
    double seen = 0, reported = 0, cpu = 0;
    ok = timeOne(gameArgv, seen, reported, cpu);
    if (!ok) break;
    result.gameMs.push_back(seen);
    result.gameReportedMs.push_back(reported);
    result.gameCpuMs.push_back(cpu);
    std::vector<std::string> bareArgv{bare};
    bareArgv.insert(bareArgv.end(), bareArgs.begin(), bareArgs.end());
    // The game's figures are already stored, so the variables are used again; of the bare
    // program's three figures only the time seen from outside is kept.
    ok = timeOne(bareArgv, seen, reported, cpu);
    if (ok) result.bareMs.push_back(seen);
  }
  // Reached after a failed run too. With the error code, a folder that cannot be removed does not
  // throw away the measurements.
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  if (!ok) return std::nullopt;
  return result;
}

}  // namespace vantor::bench
