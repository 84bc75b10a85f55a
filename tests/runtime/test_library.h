#pragma once
// A small hand-built art library for the runtime tests.
#include "platform/display/symbol.h"

namespace vantor::testing {

inline Placement place(std::string name, std::string symbol, int first, int last, double x = 0,
                       double y = 0) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.firstFrame = first;
  p.lastFrame = last;
  p.base.x = x;
  p.base.y = y;
  return p;
}

// A picture of w x h at the origin, as a symbol of its own.
inline void addBox(SymbolLibrary& lib, const std::string& id, double w, double h) {
  PictureDef pic;
  pic.id = id;
  pic.width = w;
  pic.height = h;
  lib.pictures.push_back(pic);
  ClipSymbol s;
  s.id = id;
  s.content.kind = Content::Kind::Picture;
  s.content.picture = static_cast<int>(lib.pictures.size()) - 1;
  lib.symbols[id] = s;
}

inline ClipSymbol timeline(std::string id, int frames,
                           std::vector<std::pair<std::string, int>> labels) {
  ClipSymbol s;
  s.id = std::move(id);
  s.frames = frames;
  for (auto& [n, f] : labels) s.labels.push_back(FrameLabel{n, f});
  return s;
}

}  // namespace vantor::testing
