#include "tools/play/screenshot.h"

#include <memory>

#include "platform/backends/sdl/render/offscreen_renderer.h"
#include "platform/backends/sdl/render/raster_store.h"
#include "platform/display/motion.h"

namespace vantor::play {

ScreenshotWriter pngScreenshotWriter(const std::filesystem::path&) {
  // One offscreen renderer for the whole run, made on the first screenshot: its picture and
  // text caches then serve every later one.
  auto renderer = std::make_shared<std::unique_ptr<OffscreenRenderer>>();
  // Rasters kept between runs, as the game's window keeps them.
  std::shared_ptr<sdl::RasterStore> rasters;
  if (const auto folder = sdl::RasterStore::defaultFolder())
    rasters = std::make_shared<sdl::RasterStore>(*folder);
  return [renderer, rasters](Stage& stage, const std::filesystem::path& file, std::string& why) {
    if (!*renderer) {
      *renderer = OffscreenRenderer::create(stage.library());
      if (*renderer) (*renderer)->setRasterStore(rasters.get());
    }
    if (!*renderer) {
      why = "no offscreen renderer could be made";
      return false;
    }
    // What the window would show at this moment, motion included.
    DisplayList shown;
    buildShown(stage, shown);
    (*renderer)->render(shown);
    if ((*renderer)->savePng(file.string())) return true;
    why = "could not write " + file.string();
    return false;
  };
}

}  // namespace vantor::play
