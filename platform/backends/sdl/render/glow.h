#pragma once
// The glow halo of a picture: its alpha silhouette, box-blurred, boosted by the filter's
// strength and tinted with its colour, on a surface padded by the blur on every side. Drawn
// behind the picture it makes the green ring that marks selected tiles and pressed keys.
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/display/clip.h"

namespace vantor::sdl {

struct Halo {
  SurfacePtr surface;  // ARGB8888, (w + 2 padX) x (h + 2 padY) of the source
  int padX = 0;
  int padY = 0;
};

// `scale` is output pixels per stage unit: the blur is given in stage units. Returns an empty
// halo when the source cannot be read.
Halo makeHalo(SDL_Surface& source, const GlowFilter& glow, double scale);

}  // namespace vantor::sdl
