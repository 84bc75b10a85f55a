#pragma once
// Writes a picture as an RGB PNG quickly: each row filtered by its left neighbour ("Sub", which
// suits flat-coloured art) and deflated at zlib's fastest level. A screenshot of the stage then
// costs a few milliseconds rather than the tens that a default-level PNG writer spends.
#include <cstdint>
#include <string>

namespace vantor {

// `pixels` holds `height` rows of `width` 0xAARRGGBB values, `pitch` bytes apart. The alpha is
// left out: the stage is opaque. False (after a warning naming the file) when it cannot be
// written.
bool writeFastPng(const std::string& path, const std::uint32_t* pixels, int width, int height,
                  int pitch);

}  // namespace vantor
