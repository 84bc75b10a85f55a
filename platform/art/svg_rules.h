#pragma once
// The SVG that the game's rasteriser draws correctly. It silently drops or misdraws some SVG
// (text, references, clipping, masks, filters, patterns, most colour forms, some gradient
// forms); art using them would look wrong without any message, so it is refused instead.
#include <string>
#include <string_view>
#include <vector>

namespace vantor::art {

// Every fault of the document, each starting with "line N: ". Empty when it is fine.
std::vector<std::string> checkSvg(std::string_view svgText);

}  // namespace vantor::art
