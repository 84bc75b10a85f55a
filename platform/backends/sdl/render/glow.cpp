/*
 * Works on one buffer of 16-bit alpha values: the source's alpha is copied into its middle,
 * boxBlurLine smooths it in place along rows and then columns, and the result becomes the alpha of
 * a new surface of one flat colour. Blurring the two directions apart gives, up to rounding, what
 * a square box would at far less cost. The padding is returned with the surface because the halo
 * has to be placed that far left of and above the picture.
 */
#include "platform/backends/sdl/render/glow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vantor::sdl {
namespace {

// One pass of a box blur of half-width `radius` over `count` values `stride` apart, in place.
void boxBlurLine(std::uint16_t* line, int count, int stride, int radius,
                 std::vector<std::uint32_t>& scratch) {
  if (radius <= 0 || count <= 0) return;
  // The line is overwritten as the window moves, so the sums are taken from a copy.
  scratch.assign(static_cast<std::size_t>(count), 0);
  for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = line[i * stride];
  const int width = 2 * radius + 1;
  std::uint32_t sum = 0;
  // The window [i - radius, i + radius], values outside the line count as 0.
  for (int i = 0; i <= radius && i < count; ++i) sum += scratch[static_cast<std::size_t>(i)];
  for (int i = 0; i < count; ++i) {
    line[i * stride] = static_cast<std::uint16_t>(sum / static_cast<std::uint32_t>(width));
    const int enter = i + radius + 1;
    const int leave = i - radius;
    if (enter < count) sum += scratch[static_cast<std::size_t>(enter)];
    if (leave >= 0) sum -= scratch[static_cast<std::size_t>(leave)];
  }
}

}  // namespace

Halo makeHalo(SDL_Surface& source, const GlowFilter& glow, double scale) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};
  // A box blur of width `blur` reaches half of it beyond the shape.
  const int rx = std::max(1, static_cast<int>(std::lround(glow.blurX * scale / 2)));
  const int ry = std::max(1, static_cast<int>(std::lround(glow.blurY * scale / 2)));
  const int w = argb->w + 2 * rx;
  const int h = argb->h + 2 * ry;

  // Alpha in 8.8 fixed point keeps the faint edge of the blur before the strength boost.
  std::vector<std::uint16_t> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  if (SDL_LockSurface(argb.get()) != 0) return {};
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    // Starting ry rows down and rx columns in leaves a margin of zeros for the blur to spread
    // into. An alpha of 255 is stored as 65280.
    std::uint16_t* out = &alpha[static_cast<std::size_t>(y + ry) * static_cast<std::size_t>(w) +
                                static_cast<std::size_t>(rx)];
    for (int x = 0; x < argb->w; ++x) out[x] = static_cast<std::uint16_t>((row[x] >> 24) << 8);
  }
  SDL_UnlockSurface(argb.get());

  std::vector<std::uint32_t> scratch;
  // A quality below 1 still blurs once, and one above 3 counts as 3. Repeated box passes come
  // closer to a smooth Gaussian falloff.
  const int passes = std::clamp(glow.quality, 1, 3);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < h; ++y)
      boxBlurLine(&alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], w, 1, rx,
                  scratch);
    for (int x = 0; x < w; ++x) boxBlurLine(&alpha[static_cast<std::size_t>(x)], h, w, ry, scratch);
  }

  SurfacePtr halo(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!halo) return {};
  const std::uint32_t rgb = glow.color & 0xFFFFFFu;
  // The division by 256 undoes the fixed point. With strength 2 and alpha 1 the gain is 1/128, so
  // a half-covered 32768 gives 256, which is held to 255 below. A negative strength counts as 0
  // and gives a transparent halo.
  const double gain = std::max(glow.strength, 0.0) * std::clamp(glow.alpha, 0.0, 1.0) / 256.0;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(halo->pixels) +
                                                 y * halo->pitch);
    const std::uint16_t* in = &alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
    for (int x = 0; x < w; ++x) {
      const auto a = static_cast<std::uint32_t>(std::min(255.0, in[x] * gain));
      // Even fully transparent pixels carry the glow's colour, so smooth scaling mixes no other
      // colour into the edge.
      row[x] = (a << 24) | rgb;
    }
  }
  return {std::move(halo), rx, ry};
}

}  // namespace vantor::sdl
