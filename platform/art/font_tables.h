#pragma once
// The table directory of a TrueType or OpenType font (or of every font in a collection) read
// against the file's length: a font cut short still opens in the font library, which only reads
// its tables when a glyph needs them, and then draws some text and loses the rest.
#include <optional>
#include <string>
#include <string_view>

namespace vantor::art {

// What is wrong with the font's tables ("table \"glyf\" ends at byte 741536 of 681234"), or
// nothing when every table lies inside the file.
std::optional<std::string> fontTableFault(std::string_view bytes);

}  // namespace vantor::art
