// The runtime's figures: the cost of one tick of the clip runtime, of one frame of update and
// drawing with the software and the accelerated renderer, of one drawn picture next to SDL's own
// sprite benchmark, the time from start to the first frame, and the peak memory, on three
// screens: a busy made-up one, the shipped art's busiest page, and a room of the shipped Level 1
// played to a close-up with a drag in progress. Each figure is printed against its target at the
// end.
//
//   vantor-bench [--art DIR] [--no-startup] [--no-sprites] [Google Benchmark options]
//
// Every comparison with another program runs in pairs (ours, then theirs, again and again) and
// is shown as the least, median and greatest ratio of the pairs. The last line counts the
// figures within their targets.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/runtime/bench_screen.h"
#include "bench/runtime/draw_target.h"
#include "bench/runtime/first_frame.h"
#include "bench/runtime/level_growth.h"
#include "bench/runtime/level_screen.h"
#include "bench/runtime/paired.h"
#include "bench/runtime/sprite_reference.h"
#include "platform/display/display_list.h"

namespace vantor::bench {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSamplePictures = 150;
// Start-up runs per screen and renderer: one start alone says little on a busy machine.
constexpr int kStartupRuns = 5;
// Pairs of each comparison (ours, then the yardstick) and the seconds of one frame-rate run:
// testsprite2 reports its rate after five seconds.
constexpr int kPairs = 5;
constexpr double kRateSeconds = 5.0;
constexpr int kStartPairs = 9;

struct Targets {
  double tickMs = 0.1;
  double level1TickMs = 0.002;  // Level 1 in play
  double softwarePerPictureRatio = 1.0;
  double openGlPerPictureRatio = 1.2;
  double startupRatio = 1.5;        // the game's first frame over the bare SDL program's
  double grownStartupRatio = 1.05;  // ten levels' start-up over three levels'
  double levelArtMs = 100;          // a level's art read when it is chosen
  double peakMb = 80;
};

// Counts the figures that have a target, and those within it.
struct Tally {
  int met = 0;
  int total = 0;
  const char* verdict(bool within) {
    ++total;
    if (within) ++met;
    return within ? "met" : "NOT met";
  }
};

std::string loadAverage() {
  char buf[128] = {};
  std::FILE* f = std::fopen("/proc/loadavg", "r");
  if (!f) return "unknown";
  const bool read = std::fgets(buf, sizeof buf, f) != nullptr;
  std::fclose(f);
  std::string s = read ? buf : "unknown";
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s + " (" + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " processors)";
}

// A screen to measure: its name in the report, its art, and how to set it up afresh.
struct Measured {
  std::string name;
  const SymbolLibrary* library = nullptr;
  std::function<std::unique_ptr<BenchScreen>()> make;
};

// What the benchmarks leave for the summary, by benchmark name.
struct Figures {
  std::map<std::string, double> medianMs;
  std::map<std::string, double> cpuMs;  // processor time per frame, all threads
  std::map<std::string, double> perPictureUs;
  std::map<std::string, int> pictures;
  std::map<std::string, int> spriteSide;
  std::map<std::string, std::string> renderer;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Processor time of the whole process, every thread (an OpenGL driver that draws on the
// processor does its work in threads of its own).
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void tickBench(benchmark::State& state, const Measured& measured, Figures& figures,
               const std::string& name) {
  const std::unique_ptr<BenchScreen> screen = measured.make();
  if (!screen) {
    state.SkipWithError("the screen could not be set up");
    return;
  }
  for (int i = 0; i < 30; ++i) screen->nextFrame();  // past the first frames' set-up
  std::vector<double> times;
  for (auto _ : state) {
    const auto t = Clock::now();
    screen->nextFrame();
    times.push_back(msSince(t));
  }
  figures.medianMs[name] = median(times);
  state.counters["median_ms"] = median(times);
}

// Average picture area on the output, as the side of a square: the sprite size for testsprite2.
int averageSide(const DisplayList& list) {
  double area = 0;
  int n = 0;
  for (const DrawItem& item : list.items()) {
    area += item.rect.w * item.rect.h * (kWidth / 800.0) * (kHeight / 480.0);
    ++n;
  }
  return n ? static_cast<int>(std::lround(std::sqrt(area / n))) : 0;
}

// One frame as the window makes it while something moves: the clock moves one frame, the stage
// is flattened, drawn and shown. With `drawOnly` only the drawing and showing are timed.
void frameBench(benchmark::State& state, const Measured& measured, bool accelerated, bool drawOnly,
                bool finish, Figures& figures, const std::string& name) {
  const std::unique_ptr<BenchScreen> screen = measured.make();
  if (!screen) {
    state.SkipWithError("the screen could not be set up");
    return;
  }
  const SymbolLibrary& library = *measured.library;
  auto target = accelerated ? DrawTarget::accelerated(library, kWidth, kHeight)
                            : DrawTarget::software(library, kWidth, kHeight);
  if (!target) {
    state.SkipWithError("no such renderer here");
    return;
  }
  DisplayList list;
  list.build(screen->stage());
  int drawn = target->draw(list);  // rasterising every picture once is start-up, not a frame
  std::vector<double> times;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    const auto t = Clock::now();
    if (!drawOnly) {
      screen->nextFrame();
      list.build(screen->stage());
    }
    // Without waiting, the driver would queue frames without end; every eighth frame waits, as
    // the game's own loop is held to the frame rate anyway.
    drawn = target->draw(list, finish || times.size() % 8 == 7);
    times.push_back(msSince(t));
  }
  if (accelerated && !finish) target->draw(list, true);  // the queued frames count too
  const double cpu =
      (processCpuMs() - cpuBefore) / static_cast<double>(std::max<std::size_t>(times.size(), 1));
  const double m = median(times);
  state.counters["median_ms"] = m;
  state.counters["cpu_ms"] = cpu;
  figures.cpuMs[name] = cpu;
  state.counters["pictures"] = drawn;
  figures.medianMs[name] = m;
  figures.pictures[name] = drawn;
  figures.renderer[name] = target->rendererName();
  figures.spriteSide[name] = averageSide(list);
  if (drawn > 0) figures.perPictureUs[name] = m * 1000.0 / drawn;
}

struct Options {
  std::string artDir = VANTOR_ART_DIR;
  bool startup = true;
  bool sprites = true;
};

Options takeOptions(int& argc, char** argv) {
  Options o;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--art" && i + 1 < argc)
      o.artDir = argv[++i];
    else if (arg == "--no-startup")
      o.startup = false;
    else if (arg == "--no-sprites")
      o.sprites = false;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return o;
}

std::string selfPath(const char* argv0) {
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(argv0) : p.string();
}

int runAll(int argc, char** argv) {
  const Options options = takeOptions(argc, argv);
  benchmark::Initialize(&argc, argv);

  const std::string font = options.artDir + "/fonts/DejaVuSans.ttf";
  const ScreenArt sample = sampleArt(kSamplePictures, font);
  const std::optional<ScreenArt> shipped = shippedArt(options.artDir);
  Figures figures;

  const auto live = [](const ScreenArt& art) {
    return Measured{art.name, &art.library, [&art] { return std::make_unique<LiveScreen>(art); }};
  };
  std::vector<Measured> screens{live(sample)};
  bool level1 = false;  // the shipped art plays to the Level 1 screen
  if (shipped) {
    screens.push_back(live(*shipped));
    std::string why;
    level1 = Level1Screen::create(shipped->library, why) != nullptr;
    if (level1) {
      screens.push_back({Level1Screen::kName, &shipped->library, [&library = shipped->library] {
                           std::string unused;
                           return std::unique_ptr<BenchScreen>(
                               Level1Screen::create(library, unused));
                         }});
    } else {
      std::printf("the shipped art does not play to the Level 1 screen (%s); it is left out\n",
                  why.c_str());
    }
  }
  for (const Measured& screen : screens) {
    const Measured* measured = &screen;
    const std::string n = screen.name;
    benchmark::RegisterBenchmark(("tick/" + n).c_str(), [measured, &figures,
                                                         n](benchmark::State& s) {
      tickBench(s, *measured, figures, "tick/" + n);
    })->Unit(benchmark::kMicrosecond);
    struct Variant {
      const char* name;
      bool accelerated, drawOnly, finish;
    };
    // "finished" waits for the graphics driver each frame; without it the accelerated renderer
    // is timed as the game loop sees it (the driver draws while the loop goes on; the median
    // leaves out the frames that wait).
    const Variant variants[] = {{"frame/software/", false, false, false},
                                {"draw/software/", false, true, false},
                                {"frame/accelerated/", true, false, false},
                                {"draw/accelerated/", true, true, false},
                                {"frame/accelerated-finished/", true, false, true}};
    for (const Variant& v : variants) {
      const std::string name = v.name + n;
      benchmark::RegisterBenchmark(name.c_str(),
                                   [measured, v, &figures, name](benchmark::State& s) {
                                     frameBench(s, *measured, v.accelerated, v.drawOnly, v.finish,
                                                figures, name);
                                   })
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1.0);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // ---- SDL's sprite benchmark and our frame, paired, like for like
  std::vector<SpritePairs> spritePairs;
  const auto testsprite = options.sprites ? findTestsprite() : std::nullopt;
  if (options.sprites && !testsprite)
    std::printf("\ntestsprite2 is not installed (Debian: libsdl2-tests); no sprite comparison\n");
  if (testsprite)
    for (const bool accelerated : {false, true})
      if (auto pairs = pairSprites(selfPath(argv[0]), *testsprite, options.artDir, accelerated,
                                   kPairs, kRateSeconds))
        spritePairs.push_back(*pairs);

  // ---- the game's own start-up against a bare SDL program, paired
  std::vector<StartupPairs> gameStarts;
  if (options.startup)
    for (const bool xvfb : {false, true})
      if (auto pairs = pairStartup(VANTOR_GAME, VANTOR_BARE_FRAME, {"--art", options.artDir}, xvfb,
                                   kStartPairs))
        gameStarts.push_back(*pairs);

  // ---- start-up as the levels grow: one program over ten levels and over three, paired
  std::optional<StartupPairs> grownStarts;
  constexpr int kGrownLevels = 10;
  if (options.startup) {
    const std::string grown =
        (std::filesystem::temp_directory_path() / ("vantor-bench-art-" + std::to_string(getpid())))
            .string();
    if (writeGrownArt(options.artDir, kGrownLevels, grown))
      grownStarts = pairStartup(VANTOR_LEVELS_GAME, VANTOR_LEVELS_GAME,
                                {"--levels", std::to_string(kGrownLevels), "--art", grown}, false,
                                kStartPairs,
                                {"--report-startup", "--exit-after-first-frame", "--levels", "3",
                                 "--art", options.artDir});
    std::error_code ec;
    std::filesystem::remove_all(grown, ec);
  }
  // ---- each real level's art read when it is chosen
  constexpr int kLevelReads = 5;
  const std::vector<std::vector<double>> levelReads = levelArtReadMs(options.artDir, kLevelReads);

  // ---- start-up and memory, each in a fresh process
  std::map<std::string, std::vector<StartupRun>> startups;
  if (options.startup) {
    const std::string self = selfPath(argv[0]);
    for (const bool forceOpenGl : {false, true}) {
      for (const StartScreen start :
           {StartScreen::ShippedArt, StartScreen::Sample, StartScreen::Level1}) {
        if (start != StartScreen::Sample && !shipped) continue;
        if (start == StartScreen::Level1 && !level1) continue;
        const std::string key =
            std::string(forceOpenGl ? "OpenGL forced" : "as the game chooses") + ", " +
            (start == StartScreen::Sample       ? sample.name
             : start == StartScreen::ShippedArt ? std::string("shipped art")
                                                : std::string(Level1Screen::kName));
        for (int i = 0; i < kStartupRuns; ++i)
          if (auto run = measureStartup(self, options.artDir, start, forceOpenGl))
            startups[key].push_back(*run);
      }
    }
  }

  // ---- the figures against their targets
  const Targets targets;
  Tally tally;
  std::printf("\nVantor runtime figures (%dx%d output)\n", kWidth, kHeight);
  std::printf("  load average at the end: %s\n", loadAverage().c_str());
  for (const Measured& screen : screens) {
    const std::string n = screen.name;
    const double tick = figures.medianMs["tick/" + n];
    const double tickTarget = n == Level1Screen::kName ? targets.level1TickMs : targets.tickMs;
    std::printf("  one tick, %-50s %8.4f ms median   target <= %.3f ms: %s\n", (n + ":").c_str(),
                tick, tickTarget, tally.verdict(tick <= tickTarget));
    for (const bool accelerated : {false, true}) {
      const std::string kind = accelerated ? "accelerated" : "software";
      const std::string frame = "frame/" + kind + "/" + n;
      if (!figures.medianMs.count(frame) || !figures.pictures.count(frame)) {
        std::printf("  frame, %s, %s: no such renderer here\n", kind.c_str(), n.c_str());
        continue;
      }
      std::printf(
          "  frame (update + draw + present), %s (%s), %s, %d pictures: %.3f ms median wall, "
          "%.2f ms of processor time",
          kind.c_str(), figures.renderer[frame].c_str(), n.c_str(), figures.pictures[frame],
          figures.medianMs[frame], figures.cpuMs[frame]);
      if (accelerated) {
        std::printf("\n    (OpenGL: wall time on the game's thread; every 8th frame waits)");
        const std::string finished = "frame/accelerated-finished/" + n;
        if (figures.medianMs.count(finished))
          std::printf(
              "\n    waiting for the driver to finish each frame: %.3f ms median wall, "
              "%.2f ms of processor time",
              figures.medianMs[finished], figures.cpuMs[finished]);
      }
      std::printf("\n");
      const std::string draw = "draw/" + kind + "/" + n;
      if (figures.perPictureUs.count(draw))
        std::printf(
            "    draw only (no update), per drawn picture: %.2f us wall (average %d x %d px)\n",
            figures.perPictureUs[draw], figures.spriteSide[draw], figures.spriteSide[draw]);
    }
  }

  std::printf(
      "\n  Paired with testsprite2 (A B A B, %d pairs of %.0f s each; same sprite count, "
      "size, alpha blending, renderer and video driver; each frame updated, drawn and "
      "presented; OpenGL finished every frame by us, testsprite2's own throughput)\n",
      kPairs, kRateSeconds);
  for (const SpritePairs& p : spritePairs) {
    const Spread ratio = spreadOf(p.ratios());
    std::vector<double> oursFps, theirsFps, oursCpu, theirsCpu;
    for (const RateRun& r : p.ours) {
      oursFps.push_back(r.framesPerSecond);
      oursCpu.push_back(r.cpuMsPerFrame);
    }
    for (const RateRun& r : p.theirs) {
      theirsFps.push_back(r.framesPerSecond);
      theirsCpu.push_back(r.cpuMsPerFrame);
    }
    const Spread of = spreadOf(oursFps), tf = spreadOf(theirsFps);
    const Spread oc = spreadOf(oursCpu), tc = spreadOf(theirsCpu);
    const double target =
        p.renderer == "software" ? targets.softwarePerPictureRatio : targets.openGlPerPictureRatio;
    std::printf(
        "  %s, %d pictures of %d px: ours %.1f / %.1f / %.1f fps (%.2f / %.2f / %.2f ms wall, "
        "%.2f / %.2f / %.2f ms processor per frame)\n"
        "    testsprite2 %.1f / %.1f / %.1f fps (%.2f / %.2f / %.2f ms wall, %.2f / %.2f / %.2f "
        "ms processor per frame)\n"
        "    our cost per picture over testsprite2's, min / median / max: %.2f / %.2f / %.2f   "
        "target median <= %.1f: %s\n",
        p.renderer.c_str(), p.sprites, p.side, of.min, of.median, of.max, 1e3 / of.max,
        1e3 / of.median, 1e3 / of.min, oc.min, oc.median, oc.max, tf.min, tf.median, tf.max,
        1e3 / tf.max, 1e3 / tf.median, 1e3 / tf.min, tc.min, tc.median, tc.max, ratio.min,
        ratio.median, ratio.max, target, tally.verdict(ratio.median <= target));
  }

  if (!gameStarts.empty())
    std::printf(
        "\n  The game's start-up (vantor --report-startup --exit-after-first-frame, "
        "process start to first frame shown, all its services) paired with a bare SDL "
        "program that opens a window and presents one frame; %d pairs, A B A B:\n",
        kStartPairs);
  for (const StartupPairs& p : gameStarts) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < p.gameMs.size() && i < p.bareMs.size(); ++i)
      ratios.push_back(p.gameMs[i] / p.bareMs[i]);
    const Spread g = spreadOf(p.gameMs), b = spreadOf(p.bareMs), r = spreadOf(ratios);
    const Spread rep = spreadOf(p.gameReportedMs), cpu = spreadOf(p.gameCpuMs);
    std::printf(
        "  %s: game %.1f / %.1f / %.1f ms (it reports %.0f / %.0f / %.0f ms; %.0f / %.0f / %.0f "
        "ms of processor time to its exit), bare program %.1f / %.1f / %.1f ms\n"
        "    ratio min / median / max: %.2f / %.2f / %.2f   target median <= %.1f: %s\n",
        p.display.c_str(), g.min, g.median, g.max, rep.min, rep.median, rep.max, cpu.min,
        cpu.median, cpu.max, b.min, b.median, b.max, r.min, r.median, r.max, targets.startupRatio,
        tally.verdict(r.median <= targets.startupRatio));
  }

  if (grownStarts) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < grownStarts->gameMs.size() && i < grownStarts->bareMs.size(); ++i)
      ratios.push_back(grownStarts->gameMs[i] / grownStarts->bareMs[i]);
    const Spread ten = spreadOf(grownStarts->gameMs), three = spreadOf(grownStarts->bareMs);
    const Spread r = spreadOf(ratios);
    std::printf(
        "\n  Start-up as the levels grow (the game over %d levels, synthetic: the real three "
        "copied under other names, against the same program over the real three; dummy driver, "
        "%d pairs, A B A B): %d levels %.1f / %.1f / %.1f ms, 3 levels %.1f / %.1f / %.1f ms\n"
        "    ratio min / median / max: %.3f / %.3f / %.3f   target median <= %.2f: %s\n",
        kGrownLevels, kStartPairs, kGrownLevels, ten.min, ten.median, ten.max, three.min,
        three.median, three.max, r.min, r.median, r.max, targets.grownStartupRatio,
        tally.verdict(r.median <= targets.grownStartupRatio));
  }
  if (!levelReads.empty())
    std::printf(
        "\n  A level's art read when the level is chosen (after the shell's; %d reads each, "
        "each after the level was let go):\n",
        kLevelReads);
  for (std::size_t level = 0; level < levelReads.size(); ++level) {
    const Spread t = spreadOf(levelReads[level]);
    std::printf("  Level %zu: %.1f / %.1f / %.1f ms   target median < %.0f ms: %s\n", level + 1,
                t.min, t.median, t.max, targets.levelArtMs,
                tally.verdict(t.median < targets.levelArtMs));
  }

  if (!startups.empty())
    std::printf(
        "\n  The benchmark's own screens started in a fresh process (not the game: no "
        "services), for their memory:\n");
  for (const auto& [key, runs] : startups) {
    std::vector<double> shown, peak;
    for (const StartupRun& run : runs) {
      shown.push_back(run.firstFrameMs);
      peak.push_back(run.peakMb);
    }
    const double most = *std::max_element(peak.begin(), peak.end());
    const Spread first = spreadOf(shown);
    std::printf("  %s (%s): first frame %.0f / %.0f / %.0f ms; peak memory %.1f MB at most",
                key.c_str(), runs.front().renderer.c_str(), first.min, first.median, first.max,
                most);
    if (key.find("OpenGL forced") == std::string::npos)
      std::printf("   target < %.0f MB: %s", targets.peakMb, tally.verdict(most < targets.peakMb));
    std::printf("\n");
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "  peak memory of this benchmark process (all renderers and screens at once): %.1f MB\n",
      static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::printf("bench: %d of %d figures within target\n", tally.met, tally.total);
  return 0;
}

}  // namespace
}  // namespace vantor::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--frame-rate-child")
    return vantor::bench::frameRateChild(argc - 2, argv + 2);
  if (argc > 1 && std::string_view(argv[1]) == "--startup-child")
    return vantor::bench::startupChild(argc - 2, argv + 2);
  return vantor::bench::runAll(argc, argv);
}
