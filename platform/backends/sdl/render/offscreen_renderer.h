#pragma once
// Screenshots without a display: the stage drawn into a software surface by the same code that
// draws the window, then read pixel by pixel or saved as PNG. The scripted-play runner and the
// tests use it; it needs no window, no video driver and no SDL_Init.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backends/sdl/render/raster_store.h"
#include "platform/display/display_list.h"
#include "platform/display/stage.h"
#include "platform/display/symbol.h"

namespace vantor {

class OffscreenRenderer {
 public:
  // Null, after a message naming the fault, when the surface or the renderer cannot be made.
  static std::unique_ptr<OffscreenRenderer> create(const SymbolLibrary& library, int width = 800,
                                                   int height = 480);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  int width() const;
  int height() const;

  // Draws what the stage shows now. Returns the number of pictures and texts drawn.
  int render(const Stage& stage);
  int render(const DisplayList& list);

  // How many times a picture was rasterised so far (each is drawn from its cache afterwards).
  std::uint64_t picturesRasterised() const;
  // Where rasters are kept between runs (null: nowhere); it must outlive this renderer.
  void setRasterStore(const sdl::RasterStore* store);

  // The pixel as 0xAARRGGBB; 0 outside the surface.
  std::uint32_t pixel(int x, int y) const;
  // Writes the last rendering as PNG; false, after a message naming the file, when it fails.
  bool savePng(const std::string& path) const;

 private:
  struct Impl;
  explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// One screenshot of the stage as it stands, for callers that need just one.
bool saveStageScreenshot(const Stage& stage, const std::string& path, int width = 800,
                         int height = 480);

}  // namespace vantor
