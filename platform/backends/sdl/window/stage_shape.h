#pragma once
// The window keeps the stage's shape (5 : 3) when the player resizes it, so that circles stay
// round and the stage still fills it exactly. The side the player dragged further leads: a
// wider window grows taller with it, a taller one wider.
#include <cmath>
#include <cstdlib>

namespace vantor {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

// The size nearest to `now` with the stage's shape, given the size the window had before.
inline WindowSize keepStageShape(WindowSize before, WindowSize now, double stageWidth,
                                 double stageHeight) {
  if (now.w <= 0 || now.h <= 0 || stageWidth <= 0 || stageHeight <= 0) return now;
  const double shape = stageWidth / stageHeight;
  const int heightForWidth = static_cast<int>(std::lround(now.w / shape));
  const int widthForHeight = static_cast<int>(std::lround(now.h * shape));
  // Already in shape, to the pixel that rounding allows.
  if (std::abs(heightForWidth - now.h) <= 1) return now;
  const double grewW = before.w > 0 ? std::abs(now.w - before.w) / double(before.w) : 1;
  const double grewH = before.h > 0 ? std::abs(now.h - before.h) / double(before.h) : 0;
  if (grewW >= grewH) return {now.w, heightForWidth};
  return {widthForHeight, now.h};
}

}  // namespace vantor
