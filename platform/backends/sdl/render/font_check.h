#pragma once
// The art checker's font check: the whole font file read and its tables found inside it, opened
// by the font library the game draws text with, and a line of the game's kind of text drawn.
#include <optional>
#include <string>

namespace vantor::sdl {

// The fault of the font at `file` ("it is cut short: ...", "it draws no text"), or nothing.
std::optional<std::string> fontFault(const std::string& file);

}  // namespace vantor::sdl
