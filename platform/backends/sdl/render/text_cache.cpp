/*
 * Turns text into textures and keeps them by content, pixel size, colour, weight, alignment and
 * wrap width, so a text in steady use is laid out once. Both text and halo go through entry, which
 * stamps the current frame on what it finds or has layout draw the text with a cached font.
 * endFrame advances the frame count and drops what has gone unused, so a returned pointer must not
 * be held past endFrame or clear.
 */
#include "platform/backends/sdl/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backends/sdl/render/glow.h"
#include "platform/core/log.h"

namespace vantor::sdl {
namespace {

// Text that has not been drawn for this many frames (ten seconds at 30 frames a second) goes.
constexpr std::uint64_t kKeepFrames = 300;

// Linear scaling matters because the stage may stretch a text sideways after it is laid out.
// Returns null when SDL cannot make the texture.
TexturePtr upload(SDL_Renderer& renderer, SDL_Surface& surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, &surface));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Only sets how wrapped lines sit against each other within the surface; the caller places the
// surface in its field.
int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Size 12 at scale 1.5 gives 18 pixels; the lower bound keeps a tiny scale from rounding to 0.
int pixelSize(const TextStyle& style, double scale) {
  return std::max(1, static_cast<int>(std::lround(style.size * scale)));
}

// The text wraps inside the gutter on both sides.
int wrapWidth(const TextStyle& style, double scale) {
  // At least 1, because SDL_ttf takes a wrap width of 0 to mean breaking at newlines only, which
  // would let a very narrow field run on unwrapped.
  return std::max(1, static_cast<int>(std::lround((style.width - 2 * kTextGutter) * scale)));
}

}  // namespace

// "fonts/Sans.ttf" becomes "fonts/Sans-Bold.ttf". In "fonts.d/Sans" the last dot comes before the
// slash and belongs to the folder, so the mark goes at the end: "fonts.d/Sans-Bold".
std::string boldFontFile(const std::string& regular) {
  const std::size_t slash = regular.find_last_of("/\\");
  const std::size_t dot = regular.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return regular + "-Bold";
  return regular.substr(0, dot) + "-Bold" + regular.substr(dot);
}

TextCache::TextCache(SDL_Renderer& renderer, const SymbolLibrary& library)
    : renderer_(renderer),
      regularFile_(library.fontFile),
      boldFile_(!library.boldFontFile.empty() ? library.boldFontFile
                : library.fontFile.empty()    ? std::string()
                                              : boldFontFile(library.fontFile)) {}

TTF_Font* TextCache::font(int pixels, bool bold) {
  // Once the regular font has failed, later calls stop here, so the warning is logged once and the
  // file is not tried again each frame.
  if (fontFailed_) return nullptr;
  const auto key = std::make_pair(pixels, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  if (regularFile_.empty()) {
    log::warn("the art names no font; text fields are not drawn");
    fontFailed_ = true;
    return nullptr;
  }
  FontPtr f;
  // After one failed try the bold file is left alone, and bold at other sizes goes straight to the
  // regular face.
  if (bold && !boldMissing_) {
    f.reset(TTF_OpenFont(boldFile_.c_str(), pixels));
    if (!f) {
      boldMissing_ = true;
      log::info("no bold face at " + boldFile_ + "; bold text is emboldened from " + regularFile_);
    }
  }
  if (!f) {
    f.reset(TTF_OpenFont(regularFile_.c_str(), pixels));
    if (!f) {
      log::warn("font " + regularFile_ + " cannot be opened (" + SDL_GetError() +
                "); text fields are not drawn");
      fontFailed_ = true;
      return nullptr;
    }
    // Reached only when the regular file stands in for the bold one; a real bold face must not be
    // emboldened a second time.
    if (bold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
  }
  return fonts_.emplace(key, std::move(f)).first->second.get();
}

// The text goes last because it may itself contain a slash; the parts before it cannot, so two
// different requests do not run together into one key.
std::string TextCache::keyOf(const std::string& text, int pixels, const TextStyle& style,
                             int wrap) {
  std::string key = std::to_string(pixels) + '/' + std::to_string(style.color) + '/' +
                    (style.bold ? 'b' : 'r') + std::to_string(static_cast<int>(style.align)) + '/' +
                    std::to_string(wrap) + '/';
  key += text;
  return key;
}

SurfacePtr TextCache::layout(const std::string& text, int pixels, const TextStyle& style,
                             int wrap) {
  TTF_Font* f = font(pixels, style.bold);
  if (!f) return nullptr;
  // The colour is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. It is laid out fully opaque, as
  // an item's own alpha is applied when the texture is drawn.
  const SDL_Color color{static_cast<Uint8>((style.color >> 16) & 0xFF),
                        static_cast<Uint8>((style.color >> 8) & 0xFF),
                        static_cast<Uint8>(style.color & 0xFF), 255};
  // Set before each layout, because texts of different alignment share one font object.
  TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color,
                                                   static_cast<Uint32>(std::max(wrap, 0))));
}

// Returns null for empty text or when layout or upload fails. A failure is not stored, so the next
// call tries again.
TextCache::Entry* TextCache::entry(const std::string& text, const TextStyle& style, double scale) {
  if (text.empty()) return nullptr;
  const int pixels = pixelSize(style, scale);
  const int wrap = wrapWidth(style, scale);
  std::string key = keyOf(text, pixels, style, wrap);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SurfacePtr surface = layout(text, pixels, style, wrap);
  if (!surface) return nullptr;
  Entry e;
  e.texture.owned = upload(renderer_, *surface);
  if (!e.texture.owned) return nullptr;
  // A plain pointer beside the owning one; it stays valid when the entry is moved into the map,
  // since the move does not change the texture's address.
  e.texture.texture = e.texture.owned.get();
  e.texture.source = SDL_Rect{0, 0, surface->w, surface->h};
  e.texture.width = surface->w;
  e.texture.height = surface->h;
  e.lastUsed = frame_;
  return &entries_.emplace(std::move(key), std::move(e)).first->second;
}

const CachedTexture* TextCache::text(const std::string& text, const TextStyle& style,
                                     double scale) {
  Entry* e = entry(text, style, scale);
  return e ? &e->texture : nullptr;
}

const CachedHalo* TextCache::halo(const std::string& text, const TextStyle& style, double scale,
                                  const GlowFilter& glow) {
  Entry* e = entry(text, style, scale);
  if (!e) return nullptr;
  // The flag is set before the attempt, so a halo that cannot be made is not tried again while the
  // entry lives.
  if (!e->hasHalo) {
    // Laid out again rather than keeping every text's pixels: few texts ever glow.
    e->hasHalo = true;
    if (SurfacePtr surface =
            layout(text, pixelSize(style, scale), style, wrapWidth(style, scale))) {
      Halo h = makeHalo(*surface, glow, scale);
      if (h.surface) {
        e->halo.texture = upload(renderer_, *h.surface);
        e->halo.padX = h.padX;
        e->halo.padY = h.padY;
      }
    }
  }
  return e->halo.texture ? &e->halo : nullptr;
}

void TextCache::endFrame() {
  // Within the first 300 frames nothing can be old enough, so the sweep is skipped. A text last
  // used in frame 10 stays through frame 310 and goes at the end of frame 311.
  if (frame_ > kKeepFrames)
    std::erase_if(entries_,
                  [&](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
  ++frame_;
}

// Drops textures and halos only; open fonts and the notes of failed ones stay.
void TextCache::clear() {
  entries_.clear();
}

}  // namespace vantor::sdl
