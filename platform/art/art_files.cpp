/*
 * Serves art files by their path inside the art folder, from disk or from a map in memory. On
 * disk, reads, sizes and existence tests first go through inside(), which resolves links and
 * compares the result with the folder's own resolved path; a file that fails there is treated as
 * missing. Reading then ends in readUpTo, with the byte count set by the caller.
 */
#include "platform/art/art_files.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace vantor::art {

namespace fs = std::filesystem;

namespace {
// No art file comes near this; anything larger is not art and is not read into memory.
constexpr std::uintmax_t kLargestArtFile = 64u * 1024u * 1024u;
}  // namespace

DiskArtFiles::DiskArtFiles(fs::path artDir) : dir_(std::move(artDir)) {
  std::error_code ec;
  // Resolved once here, because inside() compares it with resolved file paths; a folder reached
  // through a link would otherwise match none of its own files.
  canonicalDir_ = fs::weakly_canonical(dir_, ec);
  if (ec) canonicalDir_ = dir_.lexically_normal();
}

std::optional<fs::path> DiskArtFiles::inside(const std::string& path) const {
  std::error_code ec;
  const fs::path file = dir_ / fs::path(path);
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const fs::path real = fs::weakly_canonical(file, ec);
  if (ec) return std::nullopt;
  // Compares whole path components, not characters: for the folder /game/art, the file
  // /game/art2/x.png differs at "art2" and is refused, though the text "/game/art" is a prefix of
  // it.
  const auto [dirEnd, realIt] =
      std::mismatch(canonicalDir_.begin(), canonicalDir_.end(), real.begin(), real.end());
  if (dirEnd != canonicalDir_.end()) return std::nullopt;
  return file;
}

std::optional<std::string> DiskArtFiles::read(const std::string& path) const {
  const auto file = inside(path);
  if (!file) return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(*file, ec);
  if (ec || size > kLargestArtFile) return std::nullopt;
  return readUpTo(*file, static_cast<std::size_t>(size));
}

// The size limit of read() does not apply here, as `bytes` already bounds what is held in memory.
std::optional<std::string> DiskArtFiles::readStart(const std::string& path,
                                                   std::size_t bytes) const {
  const auto file = inside(path);
  if (!file) return std::nullopt;
  return readUpTo(*file, bytes);
}

// Read straight into the string: the fonts are megabytes, and a stream copy of them cost
// milliseconds at every start.
std::optional<std::string> DiskArtFiles::readUpTo(const fs::path& file, std::size_t bytes) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  const std::unique_ptr<std::FILE, Closer> in(std::fopen(file.c_str(), "rb"));
  if (!in) return std::nullopt;
  std::string text(bytes, '\0');
  // A file shorter than `bytes` is no failure: the text shrinks to what was read. The ferror test
  // below tells a read error from the end of the file.
  text.resize(std::fread(text.data(), 1, bytes, in.get()));
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

std::uintmax_t DiskArtFiles::size(const std::string& path) const {
  const auto file = inside(path);
  std::error_code ec;
  const auto bytes = file ? fs::file_size(*file, ec) : 0;
  // A failed file_size returns the largest uintmax_t, so the error code must be looked at before
  // the number is used.
  return ec ? 0 : bytes;
}

bool DiskArtFiles::exists(const std::string& path) const {
  return inside(path).has_value();
}

std::string DiskArtFiles::locate(const std::string& path) const {
  return (dir_ / fs::path(path)).lexically_normal().generic_string();
}

std::optional<std::string> MemoryArtFiles::read(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace vantor::art
