/*
 * Stores 32-bit pictures as files in one folder, each a Header followed by its pixel rows. The
 * find and keep calls turn their key into a file name by hash, then share read and write. Since a
 * name is only a hash, read checks the header against the full key before it trusts the pixels. A
 * good read also renews the file's time, and tidy later uses that time to choose what to delete,
 * so the folder itself is the only index.
 */
#include "platform/backends/sdl/render/raster_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace vantor::sdl {
namespace {

// Compared as eight raw bytes, with no terminating zero. A change to Header or to the pixel layout
// needs a new value here, or files already on disk would be read in the wrong layout.
constexpr char kMagic[8] = {'V', 'R', 'A', 'S', 'T', 'E', 'R', '1'};
// Goes after the suffix, as in "x.raster.part-123", so an unfinished piece does not end in kSuffix
// and tidy can tell the two apart.
constexpr const char* kPartMark = ".part-";
constexpr const char* kSuffix = ".raster";
// No picture of the game is near this; a header saying more is damaged.
constexpr std::uint32_t kLargestSide = 16384;
// A piece being written is renamed within milliseconds; one this old was left by a run that
// stopped half way.
constexpr auto kLeftPieceAge = std::chrono::hours(1);

// What a raster file starts with: what it is of, so that a file of other art is never taken.
struct Header {
  char magic[8];
  std::uint64_t svgHash;  // a second hash of the text (the first is in the file's name)
  std::uint64_t svgSize;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;  // SDL's pixel format
  // Brings the fields to 40 bytes (8 + 8 + 8 + 4 * 4), a multiple of the 8-byte alignment. The
  // struct goes to disk as raw memory, so its size and field order are the file format.
  std::uint32_t unused;
};

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // alter the upper bits and so the file name.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// The first variable that is set and not empty decides; an empty one counts as unset.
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

// The size is part of the name, so one text can be kept at several sizes side by side: at 640 x
// 480 the name is sixteen hex digits and "-640x480.raster".
std::filesystem::path RasterStore::fileFor(std::string_view svg, int w, int h) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(fnv1a(svg)),
                w, h, kSuffix);
  return folder_ / name;
}

// Hashing lets the name be of any length and hold characters a file name cannot. The "named-"
// prefix keeps these files apart from those of fileFor, which start with a hex digit.
std::filesystem::path RasterStore::fileForName(std::string_view name) const {
  char file[64];
  std::snprintf(file, sizeof file, "named-%016llx%s", static_cast<unsigned long long>(fnv1a(name)),
                kSuffix);
  return folder_ / file;
}

SurfacePtr RasterStore::find(std::string_view svg, int w, int h) const {
  return read(fileFor(svg, w, h), svg, w, h);
}

// The zero sizes tell read to take the size from the header.
SurfacePtr RasterStore::findNamed(std::string_view name) const {
  return read(fileForName(name), name, 0, 0);
}

// Looks only for the file and does not open it, so findNamed can still return null after a true
// here. An error counts as false.
bool RasterStore::hasNamed(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(fileForName(name), ec);
}

void RasterStore::keep(std::string_view svg, SDL_Surface& surface) const {
  write(fileFor(svg, surface.w, surface.h), svg, surface);
}

void RasterStore::keepNamed(std::string_view name, SDL_Surface& surface) const {
  write(fileForName(name), name, surface);
}

// Returns null at the first thing that does not fit, so the caller sees a damaged file just as it
// sees a missing one.
SurfacePtr RasterStore::read(const std::filesystem::path& path, std::string_view key, int w,
                             int h) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return nullptr;
  Header header{};
  if (std::fread(&header, sizeof header, 1, file.get()) != 1) return nullptr;
  const bool anySize = w == 0 && h == 0;
  // Clamping makes an oversized header fail the comparison below: a width of 20000 gives w =
  // 16384, which no longer equals header.width. A zero side fails the w <= 0 or h <= 0 test.
  if (anySize) {
    w = static_cast<int>(std::min<std::uint32_t>(header.width, kLargestSide));
    h = static_cast<int>(std::min<std::uint32_t>(header.height, kLargestSide));
  }
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.svgHash != std::hash<std::string_view>{}(key) || header.svgSize != key.size() ||
      w <= 0 || h <= 0 || header.width != static_cast<std::uint32_t>(w) ||
      header.height != static_cast<std::uint32_t>(h))
    return nullptr;
  // The format comes from the file, so SDL may refuse it or choose another pixel size; the rows
  // below are read as 4 bytes a pixel and would not fit such a surface.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, header.format));
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  // Rows lie in the file without padding, while the surface steps by its pitch, which may be
  // larger. At w = 100 each read takes 400 bytes, whatever the pitch.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < h; ++y)
    if (std::fread(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch, 1, row, file.get()) !=
        row)
      return nullptr;  // cut short
  // Marked used, so that tidying keeps what is in use.
  futimens(fileno(file.get()), nullptr);
  return surface;
}

// Best effort: the caller learns nothing of a failure, and the picture is simply not found next
// time.
void RasterStore::write(const std::filesystem::path& target, std::string_view key,
                        SDL_Surface& surface) const {
  if (surface.format->BytesPerPixel != 4) return;
  std::error_code ec;
  // The result is not examined here: without the folder the fopen below fails, and that is handled
  // as a failed write.
  std::filesystem::create_directories(folder_, ec);
  // Written aside and renamed, so that another run never reads half a file.
  const std::filesystem::path temporary =
      target.string() + kPartMark + std::to_string(static_cast<long>(getpid()));
  bool written = false;
  {
    // The inner block ends before the rename, so the file is closed and its buffer flushed by the
    // time it gets its final name.
    const File file(std::fopen(temporary.c_str(), "wb"));
    if (file) {
      Header header{};
      std::memcpy(header.magic, kMagic, sizeof kMagic);
      header.svgHash = std::hash<std::string_view>{}(key);
      header.svgSize = key.size();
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
  // Replaces a file already kept under this name.
  if (written) std::filesystem::rename(temporary, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    // One message per store, however many pictures fail; the flag is mutable because keeping is a
    // const operation.
    if (!warned_)
      log::info("pictures are not kept in " + folder_.string() +
                " (it cannot be written); they are rasterised at every start");
    warned_ = true;
  }
}

// Works in two passes: the first lists the rasters and clears old pieces, the second deletes from
// the list. A missing folder sets ec, so nothing is listed and both counts stay zero.
RasterStore::Tidied RasterStore::tidy(std::uintmax_t maxBytes) const {
  namespace fs = std::filesystem;
  struct Entry {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  Tidied result;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const auto used = fs::last_write_time(path, fileEc);
    const auto bytes = fs::file_size(path, fileEc);
    if (fileEc) continue;
    if (name.find(kPartMark) != std::string::npos) {
      // A younger piece may belong to a run that is writing at this moment, so it stays. Pieces
      // are not counted in bytesLeft.
      if (now - used > kLeftPieceAge && fs::remove(path, fileEc)) ++result.removed;
      continue;
    }
    if (!name.ends_with(kSuffix)) continue;  // not the store's
    entries.push_back({path, used, bytes});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used > b.used; });
  // Newest first until the bound; everything older than the first that does not fit goes.
  bool full = false;
  // With maxBytes 100 and files of 60, 50 and 10, newest first, 60 stays, 50 would make 110 and
  // goes, and 10 goes too although it would fit. That leaves bytesLeft = 60 and removed = 2.
  for (const Entry& e : entries) {
    std::error_code fileEc;
    full = full || result.bytesLeft + e.bytes > maxBytes;
    if (!full) {
      result.bytesLeft += e.bytes;
    } else if (fs::remove(e.path, fileEc)) {
      ++result.removed;
    } else {
      // A file that could not be deleted still takes up space, so bytesLeft can end above
      // maxBytes.
      result.bytesLeft += e.bytes;
    }
  }
  return result;
}

}  // namespace vantor::sdl
