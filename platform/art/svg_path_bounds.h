#pragma once
// The box that an SVG path's data stays inside, to size the picture a draw list becomes. It is
// generous rather than tight for curves, which are bounded by their control points; arcs are
// bounded by their own extent.
#include <optional>
#include <string_view>

namespace vantor::art {

struct Bounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void add(double x, double y);
  void add(const Bounds& other);
};

// Nothing when the data is not readable path data.
std::optional<Bounds> pathBounds(std::string_view data);

}  // namespace vantor::art
