#pragma once
// Comparisons run in pairs: ours and the yardstick one after the other, A B A B, so that both
// see the same moment of a shared, busy machine. Each pair gives one ratio; the report shows
// their least, median and greatest.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::bench {

struct Spread {
  double min = 0, median = 0, max = 0;
};
Spread spreadOf(std::vector<double> values);

// ---- frames against testsprite2

// One run of a frame loop for a fixed wall time: frames shown per second and processor time per
// frame (every thread of the process, as the kernel counted it).
struct RateRun {
  double framesPerSecond = 0;
  double cpuMsPerFrame = 0;
};

struct SpritePairs {
  std::string renderer;  // SDL's name: "software", "opengl"
  int sprites = 0;       // drawn per frame by both
  int side = 0;          // the sprites' side, our pictures' average
  std::vector<RateRun> ours, theirs;
  // Our cost per drawn picture over testsprite2's per sprite, one per pair.
  std::vector<double> ratios() const;
};

// Runs our sample screen (update, draw, present; OpenGL finished every frame) in a child
// process and testsprite2 at the same sprite count, size, blending, renderer and video driver,
// `pairs` times each, interleaved. Nothing (after a message) when either cannot run.
std::optional<SpritePairs> pairSprites(const std::string& self, const std::string& testsprite,
                                       const std::string& artDir, bool accelerated, int pairs,
                                       double seconds);

// The child side of pairSprites: `vantor-bench --frame-rate-child software|accelerated SECONDS
// ART_DIR`. Prints "sprites N side S" and "fps F cpu-ms C".
int frameRateChild(int argc, char** argv);

// ---- the game's start-up against a bare SDL program

struct StartupPairs {
  std::string display;  // "dummy driver", "Xvfb"
  // Process start to first frame shown, seen from outside (spawn to the line on its output).
  std::vector<double> gameMs, bareMs;
  std::vector<double> gameReportedMs;  // what `--report-startup` printed
  std::vector<double> gameCpuMs;       // processor time of the whole game run
};

// `vantor --report-startup --exit-after-first-frame` and the bare program, `pairs` times each,
// interleaved, under the dummy video driver or under a private Xvfb display. The game gets
// `gameArgs` too, the bare program `bareArgs`, both a fresh data folder. Nothing (after a
// message) when it cannot run.
std::optional<StartupPairs> pairStartup(const std::string& game, const std::string& bare,
                                        const std::vector<std::string>& gameArgs, bool xvfb,
                                        int pairs, const std::vector<std::string>& bareArgs = {});

}  // namespace vantor::bench
