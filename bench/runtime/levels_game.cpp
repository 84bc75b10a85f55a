// The desktop game over a level list of any length, for the benchmark's start-up figure as the
// levels grow: `vantor-levels-game --levels N --art DIR [vantor's options]`. Row n plays the
// content of the real level (n - 1) % 3 + 1 over the art in DIR/level<n> (the benchmark writes
// such an art folder, the real levels copied under other names), with its own saved store.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/desktop_game.h"
#include "app/game.h"
#include "app/startup_clock.h"

int main(int argc, char** argv) {
  vantor::DesktopOptions options;
  options.processStartMs = vantor::processStartMs();
  int count = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--levels" && i + 1 < argc) count = std::atoi(argv[++i]);
    if (a == "--art" && i + 1 < argc) options.artDir = argv[++i];
    if (a == "--report-startup") options.reportStartup = true;
    if (a == "--exit-after-first-frame") options.exitAfterFirstFrame = true;
  }
  options.window = vantor::parseWindowOptions(argc, argv);
  const vantor::LevelList real = vantor::gameLevels();
  if (count < 1) {
    std::fprintf(stderr, "vantor-levels-game: --levels wants a count of 1 or more\n");
    return 2;
  }
  vantor::LevelList levels;
  for (int n = 1; n <= count; ++n) {
    vantor::LevelEntry row = real[static_cast<std::size_t>(n - 1) % real.size()];
    char store[24];
    std::snprintf(store, sizeof store, "Vantor%02d", n);
    row.name = "Level" + std::to_string(n);
    row.storeName = store;
    row.artFolder = "level" + std::to_string(n);
    levels.push_back(row);
  }
  return vantor::runDesktopGame(options, std::move(levels));
}
