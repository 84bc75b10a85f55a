#pragma once
// Rasters of the art's pictures kept on disk between runs: a picture is rasterised once on a
// machine rather than at every start, which is most of what the first frame and a new room
// cost. A raster is found by its SVG text and its size, so changed art is rasterised afresh;
// a file that is damaged, cut short or of another size is ignored and written again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/backends/sdl/render/sdl_handles.h"

namespace vantor::sdl {

class RasterStore {
 public:
  explicit RasterStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // $VANTOR_RASTER_CACHE, else $XDG_CACHE_HOME/vantor/rasters, else ~/.cache/vantor/rasters;
  // nothing when VANTOR_RASTER_CACHE is "off" or no folder can be named.
  static std::optional<std::filesystem::path> defaultFolder();

  // The raster of `svg` at w x h, or null when none is kept.
  SurfacePtr find(std::string_view svg, int w, int h) const;
  // Keeps the raster (best effort: a folder that cannot be written is left alone, once warned).
  void keep(std::string_view svg, SDL_Surface& surface) const;

  // A picture kept under a name of any length (the window's start picture, named by what it
  // shows), of whatever size it was kept at; null when there is none for exactly this name.
  SurfacePtr findNamed(std::string_view name) const;
  bool hasNamed(std::string_view name) const;
  void keepNamed(std::string_view name, SDL_Surface& surface) const;

  // Keeps the folder within `maxBytes`: the files used least lately go first (every find marks
  // its file used), and pieces left by a run that stopped while writing go once an hour old.
  // Returns the files removed. Files that are not the store's are left alone.
  struct Tidied {
    int removed = 0;
    std::uintmax_t bytesLeft = 0;
  };
  Tidied tidy(std::uintmax_t maxBytes) const;

 private:
  std::filesystem::path fileFor(std::string_view svg, int w, int h) const;
  std::filesystem::path fileForName(std::string_view name) const;
  // The pixels of the file if it holds the raster of `key` (at w x h, or any size when 0).
  static SurfacePtr read(const std::filesystem::path& file, std::string_view key, int w, int h);
  void write(const std::filesystem::path& target, std::string_view key, SDL_Surface& surface) const;
  std::filesystem::path folder_;
  mutable bool warned_ = false;
};

}  // namespace vantor::sdl
