#pragma once
// Draws a display list with an SDL renderer, the stage stretched to the output (exact fit).
// Pictures are rasterised at the output size and text is laid out at it, so both stay sharp;
// a glowing clip gets its halo behind it. The window and the headless screenshots both draw
// through this.
#include "platform/backends/sdl/render/exact_fit.h"
#include "platform/backends/sdl/render/picture_cache.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/backends/sdl/render/text_cache.h"
#include "platform/display/display_list.h"
#include "platform/display/symbol.h"

namespace vantor::sdl {

class StageRenderer {
 public:
  // The renderer must outlive this object (it owns the textures made with it).
  StageRenderer(SDL_Renderer& renderer, const SymbolLibrary& library);
  // The same, saying whether pictures share atlas pages. By default only an accelerated renderer
  // uses them: the software renderer copies one picture at a time whatever texture it comes
  // from, and the pages would only cost it memory.
  StageRenderer(SDL_Renderer& renderer, const SymbolLibrary& library, bool useAtlas);

  // Clears the output and draws the list; does not present. Returns the items drawn.
  int draw(const DisplayList& list, int outputWidth, int outputHeight);

  const PictureCache& pictures() const { return pictures_; }
  // Where rasters are kept between runs (null: nowhere); it must outlive this renderer.
  void setRasterStore(const RasterStore* store) { pictures_.setRasterStore(store); }
  const TextCache& texts() const { return texts_; }

 private:
  void drawHalo(const DrawItem& item, const ExactFit& fit);
  bool drawItem(const DrawItem& item, const ExactFit& fit);
  bool drawPicture(const DrawItem& item, const ExactFit& fit);
  bool drawText(const DrawItem& item, const ExactFit& fit);
  double enlargement(const DrawItem& item) const;

  TtfSession ttf_;  // the text cache's fonts need it from first to last
  SDL_Renderer& renderer_;
  const SymbolLibrary& library_;
  PictureCache pictures_;
  TextCache texts_;
  bool software_;
  std::uint64_t seenReleases_ = 0;
};

}  // namespace vantor::sdl
