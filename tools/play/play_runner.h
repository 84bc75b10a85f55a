#pragma once
// Plays the game from a script on a virtual clock, with controllable services, and writes
// screenshots. A failed check stops the run with the script line.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/level_art_reader.h"
#include "platform/display/stage.h"
#include "tools/play/play_script.h"

namespace vantor::play {

// Renders the stage to a PNG file; false (with a message) when it could not.
using ScreenshotWriter = std::function<bool(Stage&, const std::filesystem::path&, std::string&)>;

struct RunOptions {
  std::filesystem::path outDir = ".";
  bool phone = false;  // the system says it is Android: the advert flow runs
  // The advert services are the desktop's simulated ones, which fill their requests by
  // themselves and draw on the stage; implies `phone`. "ad" and "video" steps then fail.
  bool simulatedAds = false;
  // Prints the stage point each clip path of a step stands for ("point level/DownBtn @350,422"),
  // to drive the real window through the same play.
  bool tracePoints = false;
  // No slides, fades or in-between frames, as the desktop's --reduce-motion: a screenshot shows
  // the picture a step leads to at once. What the checks see is the same either way.
  bool reduceMotion = false;
  // Where the game's file store keeps the saved games; empty: they stay in memory.
  std::filesystem::path dataDir;
  ScreenshotWriter screenshot;
  // Where each level's art comes from when it is read per level, as the game reads it; null
  // when the whole art was read at start. A fault in it is told over the level select, as in
  // the game.
  LevelArtReader* levelArt = nullptr;
};

struct RunSummary {
  int steps = 0;
  int checks = 0;
  int screenshots = 0;
  long long gameTimeMs = 0;
  bool ok = false;
};

// Runs the steps against a fresh game over `library`; messages go to `out`.
RunSummary runScript(const SymbolLibrary& library, const std::vector<Step>& steps,
                     const std::string& fileName, const RunOptions& options, std::ostream& out);

}  // namespace vantor::play
