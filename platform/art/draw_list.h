#pragma once
// A list of drawing primitives (rect, ellipse, circle, line, polygon, path, text) composed into
// one SVG document written with only what the rasteriser draws correctly. Texts are not part of
// the document: the rasteriser does not draw <text>, so they come back separately to become
// text fields drawn by the font renderer.
#include <optional>
#include <string>
#include <vector>

#include "platform/art/art_json.h"
#include "platform/display/symbol.h"

namespace vantor::art {

struct DrawnText {
  double x = 0, y = 0;
  std::string text;
  TextStyle style;
};

struct ComposedDrawing {
  // The picture without id or source; nothing when the list holds only texts.
  std::optional<PictureDef> picture;
  std::vector<DrawnText> texts;
};

// `list` is the JSON list of primitives; faults go to `errors`, each starting with `where`.
// `box` ([x, y, w, h]) replaces the box worked out from the primitives.
ComposedDrawing composeDrawList(const Json& list, const std::string& where,
                                std::vector<std::string>& errors,
                                const std::optional<std::vector<double>>& box = std::nullopt);

}  // namespace vantor::art
