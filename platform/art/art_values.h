#pragma once
// Values that recur across the art files: colours and text styles.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/art_json.h"
#include "platform/display/symbol.h"

namespace vantor::art {

// "#rgb" or "#rrggbb" as 0xRRGGBB; nothing for any other form.
std::optional<std::uint32_t> parseHexColour(std::string_view text);

// The style fields shared by text fields and text primitives: w, h, size, color, bold, align.
TextStyle readTextStyle(const Fields& fields);

// A number for SVG text: the shortest form that reads back as the same value.
std::string svgNumber(double value);

}  // namespace vantor::art
