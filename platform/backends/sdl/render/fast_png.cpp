/*
 * Builds the whole PNG in memory before touching the disk: the rows become filtered scanlines,
 * zlib packs them into one stream, and the signature and chunks are laid round the result. The
 * file is opened only once compression has succeeded, so an empty picture or one that does not
 * compress leaves a file already at the path as it was.
 */
#include "platform/backends/sdl/render/fast_png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/log.h"

namespace vantor {
namespace {

// PNG stores its integers highest byte first. Shifting the value gives that order whatever the
// machine's own: 800 is 0x320 and goes out as 00 00 03 20.
void putBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v >> 24));
  out.push_back(static_cast<unsigned char>(v >> 16));
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}

// A chunk: its length, type, data and the CRC of type and data.
void putChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data,
              std::size_t size) {
  putBigEndian(out, static_cast<std::uint32_t>(size));
  // An index rather than a pointer, since the inserts below may move the vector's storage. The CRC
  // runs from here over size + 4 bytes, while the length written above counts the data alone.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The rows as PNG scanlines: a filter byte, then RGB, each byte less the byte of the pixel to
// its left.
std::vector<unsigned char> filteredRows(const std::uint32_t* pixels, int width, int height,
                                        int pitch) {
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may be larger than width * 4, so the row is found through a byte
    // pointer.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    unsigned char* out = rows.data() + rowBytes * static_cast<std::size_t>(y);
    *out++ = 1;  // Sub
    // The first pixel of a row has no left neighbour and is stored whole. Differences wrap modulo
    // 256 in the cast: 0x10 after 0x20 is stored as 0xF0, and a reader adding 0x20 gets 0x10 back.
    std::uint32_t left = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      *out++ = static_cast<unsigned char>((p >> 16) - (left >> 16));
      *out++ = static_cast<unsigned char>((p >> 8) - (left >> 8));
      *out++ = static_cast<unsigned char>(p - left);
      left = p;
    }
  }
  return rows;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writeFastPng(const std::string& path, const std::uint32_t* pixels, int width, int height,
                  int pitch) {
  if (width <= 0 || height <= 0) {
    log::warn("screenshot " + path + ": an empty picture is not written");
    return false;
  }
  const std::vector<unsigned char> rows = filteredRows(pixels, width, height, pitch);
  // compressBound gives the worst case, so compress2 has room even for pixels that do not shrink.
  // packedSize goes in as that room and comes out as the length really used.
  std::vector<unsigned char> packed(compressBound(static_cast<uLong>(rows.size())));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_SPEED) != Z_OK) {
    log::warn("screenshot " + path + ": the pixels could not be compressed");
    return false;
  }

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 64 covers all that surrounds the packed data: 8 bytes of signature, 25 of IHDR, 12 around
  // IDAT and 12 of IEND, 57 in all.
  png.reserve(packedSize + 64);
  std::vector<unsigned char> header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(),
                {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  putChunk(png, "IHDR", header.data(), header.size());
  putChunk(png, "IDAT", packed.data(), packedSize);
  putChunk(png, "IEND", nullptr, 0);

  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file || std::fwrite(png.data(), 1, png.size(), file.get()) != png.size()) {
    log::warn("screenshot " + path + " cannot be written");
    return false;
  }
  return true;
}

}  // namespace vantor
