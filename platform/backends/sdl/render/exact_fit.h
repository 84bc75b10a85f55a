#pragma once
// The exact-fit stage: the 800 x 480 stage stretched to the output in both directions, top-left
// aligned, with no letterbox. Maps stage units to output pixels and pointer positions back.
#include <algorithm>
#include <cmath>

#include "platform/display/geometry.h"

namespace vantor {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct ExactFit {
  double stageWidth = 800;
  double stageHeight = 480;
  int outputWidth = 800;
  int outputHeight = 480;

  double scaleX() const { return outputWidth / stageWidth; }
  double scaleY() const { return outputHeight / stageHeight; }
  // One scale for rasterising: the larger, so that nothing is drawn enlarged.
  double rasterScale() const { return std::max(scaleX(), scaleY()); }

  Point toStage(double px, double py) const {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    return {px / outputWidth * stageWidth, py / outputHeight * stageHeight};
  }
  // Edges are rounded on their own, so that pictures that touch on the stage touch on screen.
  PixelRect toOutput(const Rect& r) const {
    const int l = static_cast<int>(std::lround(r.x * scaleX()));
    const int t = static_cast<int>(std::lround(r.y * scaleY()));
    const int rt = static_cast<int>(std::lround((r.x + r.w) * scaleX()));
    const int b = static_cast<int>(std::lround((r.y + r.h) * scaleY()));
    return {l, t, rt - l, b - t};
  }
};

}  // namespace vantor
