#include "platform/backends/sdl/render/texture_atlas.h"

#include <algorithm>

namespace vantor::sdl {
namespace {

// A transparent border around each picture, so that linear filtering at a picture's edge never
// picks up its neighbour's pixels.
constexpr int kGap = 1;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer& renderer, int pageSize, int maxPages)
    : renderer_(renderer), pageSize_(pageSize), maxPages_(maxPages) {}

bool TextureAtlas::accepts(int width, int height) const {
  // Pictures larger than half a page would waste most of a shelf; they get textures of their own.
  return width + 2 * kGap <= pageSize_ / 2 && height + 2 * kGap <= pageSize_ / 2;
}

void TextureAtlas::clear() {
  pages_.clear();
}

std::size_t TextureAtlas::bytes() const {
  return pages_.size() * static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_) *
         4;
}

bool TextureAtlas::addPage() {
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  Page page;
  page.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_));
  if (!page.texture) return false;
  SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
  pages_.push_back(std::move(page));
  return true;
}

std::optional<SDL_Point> TextureAtlas::place(Page& page, int w, int h) {
  // The lowest shelf it fits, without wasting more than a third of the shelf's height.
  for (Shelf& shelf : page.shelves) {
    if (h <= shelf.height && h * 3 >= shelf.height * 2 && shelf.x + w <= pageSize_) {
      const SDL_Point at{shelf.x, shelf.y};
      shelf.x += w;
      return at;
    }
  }
  if (page.used + h > pageSize_ || w > pageSize_) return std::nullopt;
  page.shelves.push_back(Shelf{page.used, h, w});
  page.used += h;
  return SDL_Point{0, page.shelves.back().y};
}

std::optional<AtlasRegion> TextureAtlas::add(SDL_Surface& pixels) {
  const int w = pixels.w + 2 * kGap;
  const int h = pixels.h + 2 * kGap;
  if (!accepts(pixels.w, pixels.h)) return std::nullopt;
  std::optional<SDL_Point> at;
  Page* page = nullptr;
  for (Page& p : pages_) {
    if ((at = place(p, w, h))) {
      page = &p;
      break;
    }
  }
  if (!page) {
    if (!addPage()) return std::nullopt;
    page = &pages_.back();
    at = place(*page, w, h);
    if (!at) return std::nullopt;
  }
  // The picture with its transparent border, in the page's pixel format.
  SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!framed) return std::nullopt;
  SDL_SetSurfaceBlendMode(&pixels, SDL_BLENDMODE_NONE);
  SDL_Rect inner{kGap, kGap, pixels.w, pixels.h};
  if (SDL_BlitSurface(&pixels, nullptr, framed.get(), &inner) != 0) return std::nullopt;
  const SDL_Rect target{at->x, at->y, w, h};
  if (SDL_UpdateTexture(page->texture.get(), &target, framed->pixels, framed->pitch) != 0)
    return std::nullopt;
  return AtlasRegion{page->texture.get(), SDL_Rect{at->x + kGap, at->y + kGap, pixels.w, pixels.h}};
}

}  // namespace vantor::sdl
