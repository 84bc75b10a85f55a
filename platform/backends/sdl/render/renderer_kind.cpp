/*
 * Finds out whether a graphics card does the drawing, from SDL's renderer flags, the OpenGL
 * driver's name and, on desktop Linux, the environment and device files. The device check needs no
 * renderer, so it can come before one is made; the driver's name needs a live one.
 */
#include "platform/backends/sdl/render/renderer_kind.h"

#include <cstdlib>
#include <filesystem>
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
  // Looked up at run time, so this code needs no link to an OpenGL library.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

// Matches parts of the name, case included; an empty name gives false.
bool isEmulatedOpenGl(const std::string& driverName) {
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (driverName.find(software) != std::string::npos) return true;
  return false;
}

bool mayHaveGraphicsCard() {
#if defined(__linux__) && !defined(__ANDROID__)
  // "1" or "true" ends the search here; unset, empty or starting with "0" goes on to the devices.
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
      forced && *forced && *forced != '0')
    return false;
  std::error_code ec;
  // If the folder cannot be opened, the loop has no entries and the NVIDIA check decides.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

}  // namespace vantor::sdl
