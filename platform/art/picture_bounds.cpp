#include "platform/art/picture_bounds.h"

#include <cmath>
#include <sstream>

namespace vantor::art {
namespace {

constexpr double kStageSizes = 10;

// Written as the art would write it; 1e+30 stays short.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Both edges of [origin, origin + size] lie within `limit` of the clip's origin. Written so that
// a size that is not a number fails too.
bool within(double origin, double size, double limit) {
  return std::fabs(origin) <= limit && std::fabs(origin + size) <= limit;
}

}  // namespace

std::vector<std::string> pictureBoundsFaults(const SymbolLibrary& library) {
  std::vector<std::string> faults;
  const double limitX = kStageSizes * library.stageWidth;
  const double limitY = kStageSizes * library.stageHeight;
  for (const auto& [id, symbol] : library.symbols) {
    if (symbol.content.kind != Content::Kind::Picture) continue;
    const int index = symbol.content.picture;
    if (index < 0 || index >= static_cast<int>(library.pictures.size())) continue;
    const PictureDef& p = library.pictures[static_cast<std::size_t>(index)];
    if (within(p.originX, p.width, limitX) && within(p.originY, p.height, limitY)) continue;
    std::string fault = symbol.sourceFile + ": symbol \"" + id + "\": its picture";
    if (!p.sourceFile.empty() && p.sourceFile != symbol.sourceFile) fault += " " + p.sourceFile;
    fault += " is " + number(p.width) + " x " + number(p.height) + " at (" + number(p.originX) +
             ", " + number(p.originY) + "), beyond ten stage sizes (" + number(limitX) + " x " +
             number(limitY) + " either side)";
    faults.push_back(std::move(fault));
  }
  return faults;
}

}  // namespace vantor::art
