/*
 * Converts single values between art files and the program: colours and text styles on the way in,
 * numbers for SVG text on the way out. Bad style fields are reported through Fields and leave the
 * default in place, so one pass can report several faults.
 */
#include "platform/art/art_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantor::art {

std::optional<std::uint32_t> parseHexColour(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string hex(text.substr(1));
  // Doubles each digit: "#fa0" becomes "ffaa00", giving 0xFFAA00.
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // from_chars stops quietly at the first character that is no hex digit, so "#12345g" would pass
  // as five digits without the test of `end`.
  if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  return value;
}

TextStyle readTextStyle(const Fields& fields) {
  TextStyle style;
  if (auto w = fields.number("w")) style.width = *w;
  if (auto h = fields.number("h")) style.height = *h;
  if (auto size = fields.number("size")) {
    if (*size > 0)
      style.size = *size;
    else
      fields.fault("field \"size\" must be more than 0");
  }
  if (auto colour = fields.string("color")) {
    if (auto c = parseHexColour(*colour))
      style.color = *c;
    else
      fields.fault("field \"color\" must be #rgb or #rrggbb, not \"" + *colour + "\"");
  }
  if (auto bold = fields.boolean("bold")) style.bold = *bold;
  if (auto align = fields.string("align")) {
    if (*align == "left")
      style.align = TextAlign::Left;
    else if (*align == "center")
      style.align = TextAlign::Center;
    else if (*align == "right")
      style.align = TextAlign::Right;
    else
      fields.fault("field \"align\" must be \"left\", \"center\" or \"right\", not \"" + *align +
                   "\"");
  }
  // Judges the finished style, so absent fields count with their defaults.
  if (style.width <= 0 || style.height <= 0) fields.fault("a text box needs a width and height");
  return style;
}

std::string svgNumber(double value) {
  // Also catches negative zero, which would print as "-0"; infinities and NaN have no form in SVG
  // numbers.
  if (value == 0 || !std::isfinite(value)) return "0";
  // %.15g prints what the art wrote (0.1 stays 0.1) and builds with every standard library,
  // the web build's included, where floating-point to_chars is missing.
  std::array<char, 64> buffer{};
  const int n = std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
  // snprintf returns the length it needed, so a result of 64 or more means the text was cut off.
  if (n <= 0 || n >= static_cast<int>(buffer.size())) return "0";
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace vantor::art
