#pragma once
// Text fields as textures: laid out with the art's font at the size they are shown, wrapped to
// their box and aligned in it. A changed text (the score, the clock) gets a new texture; old
// ones are dropped once they have not been drawn for a while.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/backends/sdl/render/picture_cache.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/display/clip.h"
#include "platform/display/symbol.h"

namespace vantor::sdl {

// Text fields keep this margin (in stage units) inside their box, as the art was laid out with.
constexpr double kTextGutter = 2;

class TextCache {
 public:
  TextCache(SDL_Renderer& renderer, const SymbolLibrary& library);

  // `style` in stage units, laid out at `scale` pixels per stage unit (the output's vertical
  // scale: the stage's horizontal stretch is applied when drawing, as to the pictures). Null when
  // the text is empty or no font could be opened.
  const CachedTexture* text(const std::string& text, const TextStyle& style, double scale);
  const CachedHalo* halo(const std::string& text, const TextStyle& style, double scale,
                         const GlowFilter& glow);

  void endFrame();
  void clear();
  std::size_t textureCount() const { return entries_.size(); }

 private:
  struct Entry {
    CachedTexture texture;
    CachedHalo halo;
    bool hasHalo = false;
    std::uint64_t lastUsed = 0;
  };

  static std::string keyOf(const std::string& text, int pixels, const TextStyle& style, int wrap);
  TTF_Font* font(int pixels, bool bold);
  SurfacePtr layout(const std::string& text, int pixels, const TextStyle& style, int wrap);
  Entry* entry(const std::string& text, const TextStyle& style, double scale);

  SDL_Renderer& renderer_;
  std::string regularFile_;
  std::string boldFile_;
  bool fontFailed_ = false;
  bool boldMissing_ = false;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::uint64_t frame_ = 1;
};

// Where the bold face of a font lies when the art does not say ("DejaVuSans.ttf" ->
// "DejaVuSans-Bold.ttf").
std::string boldFontFile(const std::string& regular);

}  // namespace vantor::sdl
