#include "platform/backends/sdl/render/renderer_kind.h"

#include <string_view>

namespace vantor::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

}  // namespace

bool isSoftwareRenderer(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::string openGlDriverName(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name) return {};
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return {};
  // The renderer's context is current once it has been made or has drawn.
  SDL_RenderFlush(&renderer);
  if (!SDL_GL_GetCurrentContext()) return {};
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

bool isEmulatedOpenGl(const std::string& driverName) {
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (driverName.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace vantor::sdl
