#include "platform/backends/sdl/render/stage_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/backends/sdl/render/renderer_kind.h"
#include "platform/core/log.h"

namespace vantor::sdl {
namespace {

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_RendererFlip flipOf(const DrawItem& item) {
  int flip = SDL_FLIP_NONE;
  if (item.flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (item.flipY) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}

void copy(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Rect* source,
          const SDL_Rect& dest, SDL_RendererFlip flip) {
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(&renderer, texture, source, &dest);
  else
    SDL_RenderCopyEx(&renderer, texture, source, &dest, 0, nullptr, flip);
}

// A raster made for the output size lands within a pixel of its box; copying it unscaled keeps it
// sharp (and is far cheaper for the software renderer).
SDL_Rect snapped(const PixelRect& box, int width, int height) {
  SDL_Rect r{box.x, box.y, box.w, box.h};
  if (std::abs(r.w - width) <= 1) r.w = width;
  if (std::abs(r.h - height) <= 1) r.h = height;
  return r;
}

// Where a laid-out text lands in its field's box: inside the gutter, aligned as its style says.
// It was laid out at the vertical scale and is stretched sideways like the rest of the stage.
SDL_Rect textPlace(const DrawItem& item, const CachedTexture& text, const PixelRect& box,
                   const ExactFit& fit) {
  const int gutterX = static_cast<int>(std::lround(kTextGutter * fit.scaleX()));
  const int gutterY = static_cast<int>(std::lround(kTextGutter * fit.scaleY()));
  const int width = static_cast<int>(std::lround(text.width * fit.scaleX() / fit.scaleY()));
  int x = box.x + gutterX;
  if (item.style.align == TextAlign::Center)
    x = box.x + (box.w - width) / 2;
  else if (item.style.align == TextAlign::Right)
    x = box.x + box.w - gutterX - width;
  return {x, box.y + gutterY, width, text.height};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer& renderer, const SymbolLibrary& library)
    : StageRenderer(renderer, library, !isSoftwareRenderer(renderer)) {}

StageRenderer::StageRenderer(SDL_Renderer& renderer, const SymbolLibrary& library, bool useAtlas)
    : renderer_(renderer),
      library_(library),
      pictures_(renderer, library, useAtlas),
      texts_(renderer, library),
      software_(isSoftwareRenderer(renderer)) {
  if (!ttf_.ok()) log::warn(std::string("the font renderer does not start: ") + TTF_GetError());
}

double StageRenderer::enlargement(const DrawItem& item) const {
  const PictureDef& def = library_.pictures[static_cast<std::size_t>(item.picture)];
  return std::max(item.rect.w / def.width, item.rect.h / def.height);
}

int StageRenderer::draw(const DisplayList& list, int outputWidth, int outputHeight) {
  const ExactFit fit{library_.stageWidth, library_.stageHeight, outputWidth, outputHeight};
  pictures_.setOutputScale(fit.rasterScale());
  if (library_.releases != seenReleases_) {
    // Some art was released: its rasters go with it.
    seenReleases_ = library_.releases;
    pictures_.clear();
  }
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);

  const auto& items = list.items();
  int drawn = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int group = items[i].glowGroup;
    // The halo of a glowing clip goes behind all of its pictures at once.
    if (group != 0 && (i == 0 || items[i - 1].glowGroup != group)) {
      for (std::size_t j = i; j < items.size() && items[j].glowGroup == group; ++j)
        drawHalo(items[j], fit);
    }
    if (drawItem(items[i], fit)) ++drawn;
  }
  pictures_.endFrame();
  texts_.endFrame();
  return drawn;
}

bool StageRenderer::drawItem(const DrawItem& item, const ExactFit& fit) {
  return item.kind == DrawItem::Kind::Picture ? drawPicture(item, fit) : drawText(item, fit);
}

bool StageRenderer::drawPicture(const DrawItem& item, const ExactFit& fit) {
  if (item.picture < 0 || item.picture >= static_cast<int>(library_.pictures.size())) return false;
  const PixelRect box = fit.toOutput(item.rect);
  if (box.w <= 0 || box.h <= 0) return false;
  const CachedTexture* t = pictures_.picture(item.picture, enlargement(item));
  if (!t) return false;
  SDL_Texture* texture = t->texture;
  // Copying without blending saves the software renderer most of its work on opaque pictures.
  // An accelerated one blends for free, and a change of mode would break its batch.
  const bool blend = !(software_ && t->opaque && item.alpha >= 1);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  copy(renderer_, texture, &t->source, snapped(box, t->width, t->height), flipOf(item));
  return true;
}

bool StageRenderer::drawText(const DrawItem& item, const ExactFit& fit) {
  const CachedTexture* t = texts_.text(item.text, item.style, fit.scaleY());
  if (!t) return false;
  const SDL_Rect dest = textPlace(item, *t, fit.toOutput(item.rect), fit);
  SDL_Texture* texture = t->texture;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  SDL_RenderCopy(&renderer_, texture, &t->source, &dest);
  return true;
}

void StageRenderer::drawHalo(const DrawItem& item, const ExactFit& fit) {
  const PixelRect box = fit.toOutput(item.rect);
  if (box.w <= 0 || box.h <= 0) return;
  SDL_Rect dest{};
  const CachedHalo* halo = nullptr;
  if (item.kind == DrawItem::Kind::Picture) {
    if (item.picture < 0 || item.picture >= static_cast<int>(library_.pictures.size())) return;
    const double enlarged = enlargement(item);
    const CachedTexture* t = pictures_.picture(item.picture, enlarged);
    halo = t ? pictures_.halo(item.picture, enlarged, item.glow) : nullptr;
    if (!halo) return;
    const SDL_Rect at = snapped(box, t->width, t->height);
    // The halo's padding is in raster pixels; the raster may be drawn at another size.
    const double kx = double(at.w) / t->width;
    const double ky = double(at.h) / t->height;
    const int px = static_cast<int>(std::lround(halo->padX * kx));
    const int py = static_cast<int>(std::lround(halo->padY * ky));
    dest = {at.x - px, at.y - py, at.w + 2 * px, at.h + 2 * py};
  } else {
    const CachedTexture* t = texts_.text(item.text, item.style, fit.scaleY());
    halo = t ? texts_.halo(item.text, item.style, fit.scaleY(), item.glow) : nullptr;
    if (!halo) return;
    const SDL_Rect at = textPlace(item, *t, box, fit);
    const int px = static_cast<int>(std::lround(halo->padX * fit.scaleX() / fit.scaleY()));
    dest = {at.x - px, at.y - halo->padY, at.w + 2 * px, at.h + 2 * halo->padY};
  }
  SDL_Texture* texture = halo->texture.get();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  copy(renderer_, texture, nullptr, dest, flipOf(item));
}

}  // namespace vantor::sdl
