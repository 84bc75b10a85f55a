/*
 * Plain value types for placing things on the stage: points, rectangles and transforms that
 * convert between a clip's coordinates and its parent's. Chaining transforms with then gives the
 * mapping from a nested clip outwards.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace vantor {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges are outside, so adjoining rectangles never share a point.
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Rect united(const Rect& o) const {
    // An empty side is ignored, so a default Rect doesn't pull the union towards the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    const double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
};

// Translation and scale, no rotation: everything the art needs, and bounds stay rectangles.
struct Transform {
  double tx = 0, ty = 0, sx = 1, sy = 1;

  Point apply(Point p) const { return {tx + p.x * sx, ty + p.y * sy}; }
  Point invert(Point p) const {
    return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
  }
  Rect apply(const Rect& r) const {
    Point a = apply(Point{r.x, r.y});
    Point b = apply(Point{r.x + r.w, r.y + r.h});
    // A negative scale swaps the corners: x 0, w 10 under tx 50, sx -2 gives x 30, w 20.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // this ∘ inner: first inner, then this.
  Transform then(const Transform& inner) const {
    return {tx + inner.tx * sx, ty + inner.ty * sy, sx * inner.sx, sy * inner.sy};
  }
};

}  // namespace vantor
