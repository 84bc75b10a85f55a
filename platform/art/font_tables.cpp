/*
 * Checks that a font's tables lie inside its bytes, without reading the tables themselves. A plain
 * font has one directory at byte 0; a collection lists the start of each font's directory, and
 * these are checked in turn. The first fault found ends the check.
 */
#include "platform/art/font_tables.h"

#include <cstdint>

namespace vantor::art {
namespace {

// Big-endian numbers at `at`, or nothing past the end.
std::optional<std::uint32_t> read32(std::string_view bytes, std::uint64_t at) {
  if (at + 4 > bytes.size()) return std::nullopt;
  std::uint32_t v = 0;
  // The cast matters where char is signed: byte 0x80 would otherwise extend to 0xFFFFFF80 and
  // overwrite the higher bytes.
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}
std::optional<std::uint32_t> read16(std::string_view bytes, std::uint64_t at) {
  if (at + 2 > bytes.size()) return std::nullopt;
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8) |
         static_cast<unsigned char>(bytes[at + 1]);
}

std::string tagText(std::uint32_t tag) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((tag >> shift) & 0xFF);
    text += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  return text;
}

// One font's table directory, starting at `at`.
std::optional<std::string> directoryFault(std::string_view bytes, std::uint64_t at) {
  const auto tables = read16(bytes, at + 4);
  if (!tables) return "its table directory is cut short";
  if (*tables == 0) return "it holds no tables";
  const std::uint64_t records = at + 12;
  // Proves that every record lies inside the file, which is why the reads in the loop are
  // dereferenced untested.
  if (records + 16ull * *tables > bytes.size()) return "its table directory is cut short";
  for (std::uint32_t i = 0; i < *tables; ++i) {
    const std::uint64_t record = records + 16ull * i;
    const std::uint32_t tag = *read32(bytes, record);
    const std::uint64_t offset = *read32(bytes, record + 8);
    const std::uint64_t length = *read32(bytes, record + 12);
    // Offsets count from the start of the file, even in a collection. The 64-bit sum cannot wrap:
    // offset 4000 with length 500 ends at 4500, a fault in a file of 4200.
    if (offset + length > bytes.size())
      return "it is cut short: table \"" + tagText(tag) + "\" ends at byte " +
             std::to_string(offset + length) + " of " + std::to_string(bytes.size());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> fontTableFault(std::string_view bytes) {
  if (bytes.size() < 12)
    return "it is too short to be a font (" + std::to_string(bytes.size()) + " bytes)";
  if (bytes.substr(0, 4) != "ttcf") return directoryFault(bytes, 0);
  const auto fonts = read32(bytes, 8);
  if (!fonts || *fonts == 0 || 12ull + 4ull * *fonts > bytes.size())
    return "its collection header is cut short";
  for (std::uint32_t i = 0; i < *fonts; ++i) {
    const std::uint64_t start = *read32(bytes, 12ull + 4ull * i);
    if (auto fault = directoryFault(bytes, start))
      return "font " + std::to_string(i + 1) + " of the collection: " + *fault;
  }
  return std::nullopt;
}

}  // namespace vantor::art
