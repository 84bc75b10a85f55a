/*
 * Takes a font through stages, each reached only when the one before passed: reading the file,
 * checking its tables, opening it with SDL_ttf and rendering a sample line. The first failure ends
 * the check and its words are the result.
 */
#include "platform/backends/sdl/render/font_check.h"

#include <fstream>
#include <sstream>

#include "platform/art/font_tables.h"
#include "platform/backends/sdl/render/sdl_handles.h"

namespace vantor::sdl {
namespace {

// Text of the kind the game shows: letters, digits and the score bar's words.
constexpr const char* kSample = "Score 0123456789 Time Ag";

// A rendered surface can exist and still be blank, so one pixel that is not fully transparent is
// asked for. A failed conversion counts as nothing drawn.
bool anyPixelDrawn(SDL_Surface& surface) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if (row[x] >> 24) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> fontFault(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "it cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  if (auto fault = art::fontTableFault(bytes)) return fault;

  TtfSession ttf;
  if (!ttf.ok()) return std::string("the font library does not start (") + SDL_GetError() + ")";
  RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!rw) return std::string("it cannot be read (") + SDL_GetError() + ")";
  // The font goes on reading from `rw`, which reads from `bytes`, so both are declared earlier and
  // outlive it. The 0 leaves closing the stream to `rw`.
  FontPtr font(TTF_OpenFontRW(rw.get(), 0, 24));
  if (!font) return std::string("the font library cannot open it (") + SDL_GetError() + ")";
  SurfacePtr drawn(TTF_RenderUTF8_Blended(font.get(), kSample, SDL_Color{255, 255, 255, 255}));
  if (!drawn || !anyPixelDrawn(*drawn))
    return std::string("it draws no text (") + SDL_GetError() + ")";
  return std::nullopt;
}

}  // namespace vantor::sdl
