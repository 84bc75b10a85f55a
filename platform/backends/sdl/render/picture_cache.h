#pragma once
// The art's SVG pictures as textures, rasterised on first use at the size they are shown, so that
// they stay sharp at any output size. A picture drawn enlarged gets a larger raster (in steps of
// two, so a tween does not rasterise every frame). For an accelerated renderer most pictures go
// into a shared atlas (drawn in batches); the others get textures of their own, dropped when not
// drawn lately once the cache outgrows its budget. A full atlas is cleared and filled again with
// what is shown.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/backends/sdl/render/raster_store.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/backends/sdl/render/texture_atlas.h"
#include "platform/display/clip.h"
#include "platform/display/symbol.h"

namespace vantor::sdl {

// Something to draw from: a texture of its own, or a region of a shared one.
struct CachedTexture {
  TexturePtr owned;                // null when the pixels live in an atlas page
  SDL_Texture* texture = nullptr;  // what to copy from
  SDL_Rect source{};               // where in it
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully covered: may be copied without blending
};

struct CachedHalo {
  TexturePtr texture;
  int padX = 0;  // in pixels of the picture's raster
  int padY = 0;
};

class PictureCache {
 public:
  // `useAtlas`: pack pictures into shared pages (worth it where the renderer batches copies from
  // one texture: the accelerated ones).
  PictureCache(SDL_Renderer& renderer, const SymbolLibrary& library, bool useAtlas);

  // Output pixels per stage unit; a change drops every raster (they were made for another size).
  void setOutputScale(double scale);
  // The picture at `enlargement` (its drawn size over its box in stage units); null if it cannot
  // be rasterised (warned about once).
  const CachedTexture* picture(int index, double enlargement);
  // The halo of the same raster; null when it cannot be made.
  const CachedHalo* halo(int index, double enlargement, const GlowFilter& glow);

  // Where rasters are kept between runs (null: nowhere). It must outlive this cache.
  void setRasterStore(const RasterStore* store) { store_ = store; }

  // Call once per drawn frame: evicts what was not used lately when over budget.
  void endFrame();
  void clear();

  std::size_t bytes() const { return bytes_ + atlas_.bytes(); }
  std::size_t rasterCount() const { return entries_.size(); }
  int atlasPages() const { return atlas_.pageCount(); }
  std::uint64_t rasterisations() const { return rasterisations_; }

 private:
  struct Entry {
    CachedTexture picture;
    CachedHalo halo;
    GlowFilter haloFilter;
    bool hasHalo = false;
    std::size_t bytes = 0;  // of its own textures: picture and halo together
    std::size_t haloBytes = 0;
    std::uint64_t lastUsed = 0;
  };
  using Key = std::pair<int, int>;  // picture index, enlargement step

  static int stepFor(double enlargement);
  Entry* entry(int index, int step);
  SurfacePtr rasterise(const PictureDef& def, int step) const;
  bool store(SDL_Surface& surface, CachedTexture& into);
  void clearAtlas();
  void warnOnce(int index, const std::string& why);

  SDL_Renderer& renderer_;
  const SymbolLibrary& library_;
  const RasterStore* store_ = nullptr;
  double scale_ = 1;
  int maxTexture_;
  TextureAtlas atlas_;
  bool useAtlas_;
  std::optional<std::uint64_t> lastAtlasClear_;
  std::map<Key, Entry> entries_;
  std::set<int> failed_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t rasterisations_ = 0;
};

}  // namespace vantor::sdl
