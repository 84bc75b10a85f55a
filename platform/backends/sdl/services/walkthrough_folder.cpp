/*
 * Tries the candidate folders in order and returns the first that holds the first level's page,
 * collecting the others for the warning.
 */
#include "platform/backends/sdl/services/walkthrough_folder.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace vantor {

namespace fs = std::filesystem;

std::optional<fs::path> walkthroughFolder(const fs::path& artDir) {
  std::vector<fs::path> places{artDir / "walkthrough"};
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  // SDL's base path ends in a separator, which the first parent_path() strips: "/b/app/" gives
  // "/b/app", then "/b", then "/b/walkthrough".
  if (base) places.push_back(fs::path(base.get()).parent_path().parent_path() / "walkthrough");
  std::string looked;
  for (const fs::path& place : places) {
    // With an error code, a place that cannot be examined counts as a miss instead of throwing.
    std::error_code error;
    if (fs::is_regular_file(place / "level-1.html", error)) return place;
    looked += (looked.empty() ? "" : ", ") + place.lexically_normal().string();
  }
  log::warn("no walkthrough pages of the game's own (looked in " + looked +
            "; the test suite writes them): the hint opens only published pages");
  return std::nullopt;
}

}  // namespace vantor
