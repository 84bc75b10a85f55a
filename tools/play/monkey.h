#pragma once
// The monkey: a seeded random player over the whole game. Each run starts a fresh game, on a
// desktop or on a phone with the simulated adverts, from the loading screen or from a point
// along one of the given playthroughs, and plays random events: taps mostly on what answers
// input now, sometimes anywhere, drags from the panel's items, the back key, the background and
// back, the network off and on, waits. After every event the invariant watch looks at the game,
// and once a run the level is left and continued in a fresh game. A failing run prints its seed
// and writes a shortened script that the runner replays to the same fault.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/symbol.h"
#include "tools/play/play_script.h"

namespace vantor::play {

struct MonkeyStart {
  std::string name;  // the playthrough's file name
  std::vector<Step> steps;
};

struct MonkeyOptions {
  int runs = 200;
  int events = 1000;
  std::uint64_t seed = 1;  // run r plays seed + r
  int phoneEvery = 3;      // every run whose seed says so plays as a phone (0: never)
  bool phoneOnly = false;  // every run plays as a phone
  std::vector<MonkeyStart> starts;
  std::filesystem::path outDir = ".";  // where the scripts of failing runs go
};

// Plays the runs; prints a line per failure and the summary line
// "monkey: R runs x N events, F failures". Returns F.
int runMonkey(const SymbolLibrary& library, const MonkeyOptions& options, std::ostream& out);

}  // namespace vantor::play
