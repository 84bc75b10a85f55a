#include "platform/backends/sdl/render/raster_store.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/log.h"

namespace vantor::sdl {
namespace {

constexpr char kMagic[8] = {'V', 'R', 'A', 'S', 'T', 'E', 'R', '1'};

// What a raster file starts with: what it is of, so that a file of other art is never taken.
struct Header {
  char magic[8];
  std::uint64_t svgHash;  // a second hash of the text (the first is in the file's name)
  std::uint64_t svgSize;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;  // SDL's pixel format
  std::uint32_t unused;
};

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::filesystem::path> RasterStore::defaultFolder() {
  if (const char* own = std::getenv("VANTOR_RASTER_CACHE"); own && *own)
    return std::string_view(own) == "off" ? std::nullopt
                                          : std::optional<std::filesystem::path>(own);
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vantor" / "rasters";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "vantor" / "rasters";
  return std::nullopt;
}

std::filesystem::path RasterStore::fileFor(std::string_view svg, int w, int h) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster",
                static_cast<unsigned long long>(fnv1a(svg)), w, h);
  return folder_ / name;
}

SurfacePtr RasterStore::find(std::string_view svg, int w, int h) const {
  const File file(std::fopen(fileFor(svg, w, h).c_str(), "rb"));
  if (!file) return nullptr;
  Header header{};
  if (std::fread(&header, sizeof header, 1, file.get()) != 1) return nullptr;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.svgHash != std::hash<std::string_view>{}(svg) || header.svgSize != svg.size() ||
      header.width != static_cast<std::uint32_t>(w) ||
      header.height != static_cast<std::uint32_t>(h))
    return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, header.format));
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < h; ++y)
    if (std::fread(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch, 1, row, file.get()) !=
        row)
      return nullptr;  // cut short
  return surface;
}

void RasterStore::keep(std::string_view svg, SDL_Surface& surface) const {
  if (surface.format->BytesPerPixel != 4) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path target = fileFor(svg, surface.w, surface.h);
  // Written aside and renamed, so that another run never reads half a file.
  const std::filesystem::path temporary =
      target.string() + ".part-" + std::to_string(static_cast<long>(getpid()));
  bool written = false;
  {
    const File file(std::fopen(temporary.c_str(), "wb"));
    if (file) {
      Header header{};
      std::memcpy(header.magic, kMagic, sizeof kMagic);
      header.svgHash = std::hash<std::string_view>{}(svg);
      header.svgSize = svg.size();
      header.width = static_cast<std::uint32_t>(surface.w);
      header.height = static_cast<std::uint32_t>(surface.h);
      header.format = surface.format->format;
      written = std::fwrite(&header, sizeof header, 1, file.get()) == 1;
      const std::size_t row = static_cast<std::size_t>(surface.w) * 4;
      const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
      for (int y = 0; written && y < surface.h; ++y)
        written = std::fwrite(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch, 1, row,
                              file.get()) == row;
    }
  }
  if (written) std::filesystem::rename(temporary, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    if (!warned_)
      log::info("pictures are not kept in " + folder_.string() +
                " (it cannot be written); they are rasterised at every start");
    warned_ = true;
  }
}

}  // namespace vantor::sdl
