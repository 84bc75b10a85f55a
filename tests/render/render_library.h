/*
 * Builds symbols in memory, so the drawing tests need no art files. Rectangles and texts go
 * straight into the library, a rectangle as a picture plus a symbol that refers to it by index.
 * Placements name such symbols, and a container made of them is only returned: the caller stores
 * it in the library under its id.
 */
#pragma once
// Small hand-built art for the drawing tests: solid rectangles as SVG pictures and text fields.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/display/symbol.h"

namespace vantor::testing {

// The buffer fits exactly "#", six digits and the closing zero; the mask keeps a larger value from
// needing more.
inline std::string hexColour(std::uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return buf;
}

// The viewBox equals the size, so one SVG unit is one unit of the picture.
inline std::string rectSvg(double w, double h, std::uint32_t rgb) {
  const std::string size = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                           "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"";
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + "><rect x=\"0\" y=\"0\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + hexColour(rgb) +
         "\"/></svg>";
}

// A symbol drawing a w x h rectangle of one colour at its origin.
inline int addRect(SymbolLibrary& lib, const std::string& id, double w, double h,
                   std::uint32_t rgb) {
  PictureDef pic;
  pic.id = id;
  pic.svg = rectSvg(w, h, rgb);
  pic.sourceFile = "test/" + id + ".svg";
  pic.width = w;
  pic.height = h;
  lib.pictures.push_back(pic);
  ClipSymbol s;
  s.id = id;
  s.content.kind = Content::Kind::Picture;
  // The index is taken after the push, so it names the picture just added. Using an id again
  // replaces the symbol but leaves the earlier picture in the list.
  s.content.picture = static_cast<int>(lib.pictures.size()) - 1;
  lib.symbols[id] = s;
  return s.content.picture;
}

inline void addText(SymbolLibrary& lib, const std::string& id, std::string text, TextStyle style) {
  ClipSymbol s;
  s.id = id;
  s.content.kind = Content::Kind::Text;
  s.content.style = style;
  s.content.text = std::move(text);
  lib.symbols[id] = s;
}

inline Placement placed(std::string name, std::string symbol, double x = 0, double y = 0) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.base.x = x;
  p.base.y = y;
  return p;
}

inline ClipSymbol container(std::string id, std::vector<Placement> children) {
  ClipSymbol s;
  s.id = std::move(id);
  s.children = std::move(children);
  return s;
}

}  // namespace vantor::testing
