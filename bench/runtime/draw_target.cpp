/*
 * Builds SDL drawing targets and draws display lists into them. Each factory fills an Impl one
 * step at a time and returns null at the first step that fails, leaving Impl's destructor to undo
 * the steps already done. A finished target has either a surface or a window, and draw() goes by
 * that: it hands the list to the StageRenderer, then presents a window or flushes a surface.
 */
#include "bench/runtime/draw_target.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backends/sdl/render/renderer_kind.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/backends/sdl/render/stage_renderer.h"

namespace vantor::bench {

// Owns the SDL objects. The destructor resets them by hand because members would otherwise be
// destroyed after its body, when the video subsystem is already shut down. The order matters as
// well: the stage draws with the renderer, and the renderer draws into the window or surface.
struct DrawTarget::Impl {
  ~Impl() {
    stage.reset();
    renderer.reset();
    window.reset();
    surface.reset();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // True only after a successful SDL_InitSubSystem. SDL counts these calls, so each success needs
  // exactly one quit.
  bool video = false;
  sdl::SurfacePtr surface;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::StageRenderer> stage;
  int width = 0;
  int height = 0;
};

// Needs an Impl whose renderer is set, which the factories check before they get here.
DrawTarget::DrawTarget(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  SDL_RendererInfo info{};
  name_ = SDL_GetRendererInfo(impl_->renderer.get(), &info) == 0 && info.name ? info.name : "?";
  if (const std::string gl = sdl::openGlDriverName(*impl_->renderer); !gl.empty())
    name_ += ", " + gl;
}
DrawTarget::~DrawTarget() = default;

std::unique_ptr<DrawTarget> DrawTarget::software(const SymbolLibrary& library, int width,
                                                 int height) {
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  // A plain memory surface needs no video driver, so `video` stays false here.
  impl->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!impl->surface) return nullptr;
  // The renderer draws into the surface without owning it, so the surface has to outlive it.
  impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
  if (!impl->renderer) return nullptr;
  impl->stage = std::make_unique<sdl::StageRenderer>(*impl->renderer, library);
  return std::unique_ptr<DrawTarget>(new DrawTarget(std::move(impl)));
}

std::unique_ptr<DrawTarget> DrawTarget::softwareWindow(const SymbolLibrary& library, int width,
                                                       int height) {
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  // The hint has to come before the init, which chooses the driver; a driver named in the
  // environment wins. If video is already running, the init only adds to its count and the driver
  // stays, so a target with another driver must be gone first.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  impl->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!impl->video) {
    std::fprintf(stderr, "vantor-bench: no video driver: %s\n", SDL_GetError());
    return nullptr;
  }
  // As the game's window does without a graphics card: its own pixels, no OpenGL behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  impl->window.reset(SDL_CreateWindow("vantor-bench", 0, 0, width, height, SDL_WINDOW_SHOWN));
  if (!impl->window) {
    std::fprintf(stderr, "vantor-bench: no window: %s\n", SDL_GetError());
    return nullptr;
  }
  impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!impl->renderer) {
    std::fprintf(stderr, "vantor-bench: no software renderer: %s\n", SDL_GetError());
    return nullptr;
  }
  impl->stage = std::make_unique<sdl::StageRenderer>(*impl->renderer, library);
  return std::unique_ptr<DrawTarget>(new DrawTarget(std::move(impl)));
}

std::unique_ptr<DrawTarget> DrawTarget::accelerated(const SymbolLibrary& library, int width,
                                                    int height) {
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  // Without a display, the offscreen driver gives OpenGL through EGL.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  impl->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!impl->video) {
    std::fprintf(stderr, "vantor-bench: no video driver for the accelerated renderer: %s\n",
                 SDL_GetError());
    return nullptr;
  }
  impl->window.reset(SDL_CreateWindow("vantor-bench", 0, 0, width, height, SDL_WINDOW_HIDDEN));
  if (!impl->window) {
    std::fprintf(stderr, "vantor-bench: no window: %s\n", SDL_GetError());
    return nullptr;
  }
  // The flag limits SDL's own choice to accelerated drivers, so where there is none this ends in
  // null and not in a software renderer.
  impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!impl->renderer) {
    std::fprintf(stderr, "vantor-bench: no accelerated renderer: %s\n", SDL_GetError());
    return nullptr;
  }
  impl->stage = std::make_unique<sdl::StageRenderer>(*impl->renderer, library);
  return std::unique_ptr<DrawTarget>(new DrawTarget(std::move(impl)));
}

int DrawTarget::draw(const DisplayList& list, bool finish) {
  const int drawn = impl_->stage->draw(list, impl_->width, impl_->height);
  // The read comes before the present, because the back buffer's content is no longer defined
  // afterwards. The last argument is the row length in bytes: one ARGB8888 pixel, 4 bytes. A
  // surface target ignores `finish`, as its flush does the drawing on the processor.
  if (impl_->window && finish) {
    // Reading a pixel back cannot happen before everything before it is drawn.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(impl_->renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  // SDL may hold drawing commands back in a queue. Presenting runs them for a window; a surface
  // has nothing to present, so the flush does it.
  if (impl_->window)
    SDL_RenderPresent(impl_->renderer.get());
  else
    SDL_RenderFlush(impl_->renderer.get());
  return drawn;
}

}  // namespace vantor::bench
