/*
 * Makes an enlarged copy of the art and times how long the levels' art takes to load.
 * writeGrownArt adds levels after the third by repeating the first three, both as folders and as
 * entries in stage.json. levelArtReadMs loads and releases the game's levels in turn through one
 * ArtParts; when a load fails it returns an empty result.
 */
#include "bench/runtime/level_growth.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "platform/art/art_parts.h"

namespace vantor::bench {

namespace fs = std::filesystem;

bool writeGrownArt(const std::string& artDir, int levels, const std::string& into) {
  std::error_code ec;
  // Everything in `into` is deleted first, so it must not be the art folder itself or a folder
  // above it.
  fs::remove_all(into, ec);
  fs::copy(artDir, into, fs::copy_options::recursive, ec);
  if (ec) {
    std::printf("the grown art cannot be written to %s: %s\n", into.c_str(), ec.message().c_str());
    return false;
  }
  std::ifstream in(fs::path(into) / "stage.json");
  std::stringstream text;
  text << in.rdbuf();
  // Parses without exceptions and accepts comments; a failure shows as a discarded value.
  nlohmann::json stage = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (stage.is_discarded() || !stage.contains("files")) {
    std::printf("the art's stage.json cannot be read for the grown art\n");
    return false;
  }
  // A copy, because the loop below appends to stage["files"] while it walks this list.
  const nlohmann::json real = stage["files"];
  for (int n = 4; n <= levels; ++n) {
    // Levels 4, 5 and 6 repeat 1, 2 and 3, and 7 starts again at 1. With `levels` at 3 or less
    // nothing is added.
    const std::string from = "level" + std::to_string((n - 1) % 3 + 1);
    const std::string to = "level" + std::to_string(n);
    fs::copy(fs::path(artDir) / from, fs::path(into) / to, fs::copy_options::recursive, ec);
    if (ec) {
      std::printf("the grown art's %s cannot be written: %s\n", to.c_str(), ec.message().c_str());
      return false;
    }
    for (const auto& file : real) {
      const std::string path = file.get<std::string>();
      // The slash keeps "level1" from also matching "level10/". For level 4, "level1/a.png" is
      // added as "level4/a.png".
      if (path.starts_with(from + "/")) stage["files"].push_back(to + path.substr(from.size()));
    }
  }
  std::ofstream(fs::path(into) / "stage.json") << stage.dump(2) << "\n";
  return true;
}

std::vector<std::vector<double>> levelArtReadMs(const std::string& artDir, int reads) {
  const LevelList levels = gameLevels();
  art::ArtParts parts(std::make_unique<art::DiskArtFiles>(artDir), artFoldersOf(levels));
  std::vector<std::vector<double>> times(levels.size());
  // The shell is loaded before the clock starts, so its cost is in none of the times.
  if (!parts.loadShell()) return {};
  for (int i = 0; i < reads; ++i) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const auto started = std::chrono::steady_clock::now();
      if (!parts.loadLevel(levels[level].artFolder)) return {};
      times[level].push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
              .count());
      // Released after the time is taken, so the release is not measured and the next level starts
      // without this one held.
      parts.releaseLevel(levels[level].artFolder);
    }
  }
  return times;
}

}  // namespace vantor::bench
