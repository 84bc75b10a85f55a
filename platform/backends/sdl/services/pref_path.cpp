/*
 * Picks the save folder: a non-empty environment variable wins, and SDL's per-user path is asked
 * for only without one.
 */
#include "platform/backends/sdl/services/pref_path.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/printable.h"

namespace vantor {

namespace fs = std::filesystem;

std::optional<fs::path> prefPath() {
  if (const char* override = std::getenv("VANTOR_DATA_DIR"); override && *override) {
    std::error_code error;
    // A relative path is resolved against the working directory now, so a later change of
    // directory cannot move it.
    const fs::path folder = fs::absolute(fs::path(override), error).lexically_normal();
    if (!error) return folder;
    log::warn("VANTOR_DATA_DIR \"" + printable(override) +
              "\" is not a usable folder: " + error.message());
    // A failed override ends the search; it does not fall back to the system's folder.
    return std::nullopt;
  }
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("vantor", "Vantor"),
                                                        &SDL_free);
  if (!path) {
    log::warn(std::string("no folder for saved progress (") + SDL_GetError() +
              "): progress will not be kept");
    return std::nullopt;
  }
  return fs::path(path.get());
}

}  // namespace vantor
