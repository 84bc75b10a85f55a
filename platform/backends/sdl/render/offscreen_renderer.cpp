/*
 * Draws through a StageRenderer into an SDL software surface and reads the result back from that
 * surface's memory. The surface is made first, then the renderer that draws on it, then the stage
 * renderer that uses both. A stage is turned into the display list kept in Impl and takes the same
 * path as a list handed in. pixel and savePng read whatever the last render left, so render has to
 * come first.
 */
#include "platform/backends/sdl/render/offscreen_renderer.h"

#include <SDL.h>

#include "platform/backends/sdl/render/fast_png.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/backends/sdl/render/stage_renderer.h"
#include "platform/core/log.h"

namespace vantor {

// The order of the members matters: they are destroyed last to first, so the stage renderer goes
// before the SDL renderer it was given, and that one before the surface it draws on.
struct OffscreenRenderer::Impl {
  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::StageRenderer> stage;
  DisplayList list;
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting Impl needs its full type, which the header only declares.
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(const SymbolLibrary& library,
                                                             int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!impl->surface) {
    log::warn("no " + std::to_string(width) + "x" + std::to_string(height) +
              " surface for screenshots: " + SDL_GetError());
    return nullptr;
  }
  impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
  if (!impl->renderer) {
    log::warn(std::string("no software renderer for screenshots: ") + SDL_GetError());
    return nullptr;
  }
  impl->stage = std::make_unique<sdl::StageRenderer>(*impl->renderer, library);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

int OffscreenRenderer::width() const {
  return impl_->surface->w;
}
int OffscreenRenderer::height() const {
  return impl_->surface->h;
}

int OffscreenRenderer::render(const Stage& stage) {
  impl_->list.build(stage);
  return render(impl_->list);
}

int OffscreenRenderer::render(const DisplayList& list) {
  const int drawn = impl_->stage->draw(list, width(), height());
  // SDL may queue drawing commands. The flush carries them out, so that the surface holds the
  // finished picture before its memory is read.
  SDL_RenderFlush(impl_->renderer.get());
  return drawn;
}

std::uint64_t OffscreenRenderer::picturesRasterised() const {
  return impl_->stage->pictures().rasterisations();
}

void OffscreenRenderer::setRasterStore(const sdl::RasterStore* store) {
  impl_->stage->setRasterStore(store);
}

std::uint32_t OffscreenRenderer::pixel(int x, int y) const {
  SDL_Surface& s = *impl_->surface;
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
  // A surface that cannot be locked also gives 0, the same value as a transparent black pixel.
  if (SDL_LockSurface(&s) != 0) return 0;
  const auto* row = reinterpret_cast<const std::uint32_t*>(
      static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
  const std::uint32_t value = row[x];
  SDL_UnlockSurface(&s);
  return value;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
  SDL_Surface& s = *impl_->surface;
  if (SDL_LockSurface(&s) != 0) {
    log::warn("screenshot " + path + " cannot be written: " + SDL_GetError());
    return false;
  }
  // The pixels are read in place, so the lock is held for the whole write. The result is kept in a
  // variable so that the surface is unlocked on failure too.
  const bool written =
      writeFastPng(path, static_cast<const std::uint32_t*>(s.pixels), s.w, s.h, s.pitch);
  SDL_UnlockSurface(&s);
  return written;
}

// Sets up a whole renderer and drops it again, carrying no rasters from one call to the next. For
// a series of screenshots, keep one OffscreenRenderer instead. The number of pictures drawn is not
// looked at, so a stage showing nothing is still saved.
bool saveStageScreenshot(const Stage& stage, const std::string& path, int width, int height) {
  auto renderer = OffscreenRenderer::create(stage.library(), width, height);
  if (!renderer) return false;
  renderer->render(stage);
  return renderer->savePng(path);
}

}  // namespace vantor
