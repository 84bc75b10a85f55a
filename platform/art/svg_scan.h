#pragma once
// A small reader of SVG text: the tags in document order with their attributes, and the text
// of <style> elements. Enough to check the SVG rules and to read the picture's size; it is not
// a validating XML parser (the rasteriser is not one either).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor::art {

struct SvgTag {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  bool closing = false;      // </g>
  bool selfClosing = false;  // <rect/>
  int line = 1;

  const std::string* attribute(std::string_view key) const;
};

struct SvgScan {
  std::vector<SvgTag> tags;
  std::vector<std::pair<int, std::string>> styleSheets;  // line and text of each <style>
  std::optional<std::string> fault;                      // text that is not readable markup
};

SvgScan scanSvg(std::string_view text);

// The "prop: value; ..." declarations of a style attribute or a style sheet rule body.
std::vector<std::pair<std::string, std::string>> styleDeclarations(std::string_view text);

// The size an SVG document declares: its viewBox, or else its width and height in plain
// numbers or pixels.
struct SvgSize {
  double x = 0, y = 0, width = 0, height = 0;
};
std::optional<SvgSize> svgDeclaredSize(const SvgScan& scan);

}  // namespace vantor::art
