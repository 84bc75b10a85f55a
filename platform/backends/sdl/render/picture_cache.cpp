#include "platform/backends/sdl/render/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/art/svg_scan.h"
#include "platform/backends/sdl/render/glow.h"
#include "platform/core/log.h"

namespace vantor::sdl {
namespace {

// Own textures beyond this are dropped, oldest first, once they have not been drawn for a frame.
constexpr std::size_t kBudgetBytes = 48u << 20;
// Three pages of 2048 x 2048 hold a few busy screens of pictures at twice the stage's size.
constexpr int kAtlasPage = 2048;
constexpr int kAtlasPages = 3;

int largestTexture(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  int largest = 4096;
  if (SDL_GetRendererInfo(&renderer, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    largest = std::min({largest, info.max_texture_width, info.max_texture_height});
  return largest;
}

bool fullyOpaque(SDL_Surface& surface) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || SDL_LockSurface(argb.get()) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(argb.get());
  return opaque;
}

TexturePtr upload(SDL_Renderer& renderer, SDL_Surface& surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, &surface));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

std::size_t bytesOf(const SDL_Surface& s) {
  return static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, const SymbolLibrary& library, bool useAtlas)
    : renderer_(renderer),
      library_(library),
      maxTexture_(largestTexture(renderer)),
      atlas_(renderer, std::min(kAtlasPage, maxTexture_), kAtlasPages),
      useAtlas_(useAtlas) {}

void PictureCache::setOutputScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  clear();
}

void PictureCache::clear() {
  entries_.clear();
  atlas_.clear();
  bytes_ = 0;
}

void PictureCache::clearAtlas() {
  // Everything that lives in the atlas goes with it; own textures stay.
  std::erase_if(entries_, [](const auto& kv) { return !kv.second.picture.owned; });
  atlas_.clear();
  lastAtlasClear_ = frame_;
}

int PictureCache::stepFor(double enlargement) {
  if (enlargement <= 1.25) return 1;
  if (enlargement <= 2.5) return 2;
  return 4;
}

void PictureCache::warnOnce(int index, const std::string& why) {
  if (!failed_.insert(index).second) return;
  const PictureDef& def = library_.pictures[static_cast<std::size_t>(index)];
  log::warn("picture \"" + def.id + "\"" +
            (def.sourceFile.empty() ? std::string() : " from " + def.sourceFile) +
            " cannot be drawn: " + why);
}

SurfacePtr PictureCache::rasterise(const PictureDef& def, int step) const {
  double scale = scale_ * step;
  const double longest = std::max(def.width, def.height) * scale;
  if (longest > maxTexture_) scale *= maxTexture_ / longest;
  const int w = std::max(1, static_cast<int>(std::lround(def.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(def.height * scale)));
  if (store_)
    if (SurfacePtr kept = store_->find(def.svg, w, h)) return kept;
  RWopsPtr rw(SDL_RWFromConstMem(def.svg.data(), static_cast<int>(def.svg.size())));
  if (!rw) return nullptr;
  SurfacePtr made(IMG_LoadSizedSVG_RW(rw.get(), w, h));
  if (made && store_) store_->keep(def.svg, *made);
  return made;
}

bool PictureCache::store(SDL_Surface& surface, CachedTexture& into) {
  into.width = surface.w;
  into.height = surface.h;
  if (useAtlas_ && atlas_.accepts(surface.w, surface.h)) {
    std::optional<AtlasRegion> region = atlas_.add(surface);
    // A full atlas is refilled with what is shown now. Not again on the next frame, though: a
    // screen that does not fit even then draws the rest from textures of their own rather than
    // rasterising everything every frame.
    if (!region && (!lastAtlasClear_ || frame_ > *lastAtlasClear_ + 1)) {
      clearAtlas();
      region = atlas_.add(surface);
    }
    if (region) {
      into.texture = region->texture;
      into.source = region->rect;
      return true;
    }
  }
  into.owned = upload(renderer_, surface);
  if (!into.owned) return false;
  into.texture = into.owned.get();
  into.source = SDL_Rect{0, 0, surface.w, surface.h};
  return true;
}

PictureCache::Entry* PictureCache::entry(int index, int step) {
  if (index < 0 || index >= static_cast<int>(library_.pictures.size())) return nullptr;
  if (failed_.count(index)) return nullptr;
  const Key key{index, step};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  const PictureDef& def = library_.pictures[static_cast<std::size_t>(index)];
  if (def.width <= 0 || def.height <= 0) {
    warnOnce(index, "its box has no size");
    return nullptr;
  }
  if (def.svg.empty()) {
    warnOnce(index, "its SVG document is empty");
    return nullptr;
  }
  // The image library loses a little memory on every document it finds no size in, so a
  // document that declares none (damaged art) is not handed to it and not drawn.
  if (!art::svgDeclaredSize(art::scanSvg(def.svg))) {
    warnOnce(index, "its SVG document declares no size (no viewBox, or width and height)");
    return nullptr;
  }
  SurfacePtr surface = rasterise(def, step);
  ++rasterisations_;
  if (!surface) {
    warnOnce(index, std::string("the SVG does not rasterise (") + SDL_GetError() + ")");
    return nullptr;
  }
  Entry e;
  e.picture.opaque = fullyOpaque(*surface);
  if (!store(*surface, e.picture)) {
    warnOnce(index, std::string("no texture (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (e.picture.owned) e.bytes = bytesOf(*surface);
  e.lastUsed = frame_;
  bytes_ += e.bytes;
  return &entries_.emplace(key, std::move(e)).first->second;
}

const CachedTexture* PictureCache::picture(int index, double enlargement) {
  Entry* e = entry(index, stepFor(enlargement));
  return e ? &e->picture : nullptr;
}

const CachedHalo* PictureCache::halo(int index, double enlargement, const GlowFilter& glow) {
  const int step = stepFor(enlargement);
  Entry* e = entry(index, step);
  if (!e) return nullptr;
  const bool sameFilter =
      e->hasHalo && e->haloFilter.color == glow.color && e->haloFilter.alpha == glow.alpha &&
      e->haloFilter.blurX == glow.blurX && e->haloFilter.blurY == glow.blurY &&
      e->haloFilter.strength == glow.strength && e->haloFilter.quality == glow.quality;
  if (sameFilter) return e->halo.texture ? &e->halo : nullptr;
  // The halo is needed rarely (a selected tile), so the picture is rasterised again for it
  // rather than keeping every picture's pixels in memory.
  const PictureDef& def = library_.pictures[static_cast<std::size_t>(index)];
  // The image library loses a little memory on every document it finds no size in, so a
  // document that declares none (damaged art) is not handed to it and not drawn.
  if (!art::svgDeclaredSize(art::scanSvg(def.svg))) {
    warnOnce(index, "its SVG document declares no size (no viewBox, or width and height)");
    return nullptr;
  }
  SurfacePtr surface = rasterise(def, step);
  e->hasHalo = true;
  e->haloFilter = glow;
  e->halo = CachedHalo{};
  e->bytes -= e->haloBytes;
  bytes_ -= e->haloBytes;
  e->haloBytes = 0;
  if (!surface) return nullptr;
  Halo h = makeHalo(*surface, glow, scale_ * step);
  if (!h.surface) return nullptr;
  e->halo.texture = upload(renderer_, *h.surface);
  e->halo.padX = h.padX;
  e->halo.padY = h.padY;
  e->haloBytes = bytesOf(*h.surface);
  e->bytes += e->haloBytes;
  bytes_ += e->haloBytes;
  return e->halo.texture ? &e->halo : nullptr;
}

void PictureCache::endFrame() {
  if (bytes_ > kBudgetBytes) {
    std::vector<std::pair<std::uint64_t, Key>> stale;
    for (const auto& [key, e] : entries_)
      if (e.lastUsed < frame_ && e.bytes > 0) stale.emplace_back(e.lastUsed, key);
    std::sort(stale.begin(), stale.end());
    for (const auto& [used, key] : stale) {
      if (bytes_ <= kBudgetBytes) break;
      auto it = entries_.find(key);
      bytes_ -= it->second.bytes;
      entries_.erase(it);
    }
  }
  ++frame_;
}

}  // namespace vantor::sdl
