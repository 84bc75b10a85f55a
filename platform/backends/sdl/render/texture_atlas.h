#pragma once
// Pictures packed into a few large textures. An accelerated renderer draws a run of copies from
// one texture in a single batch, so a screen of many small pictures costs a few draw calls
// instead of one each (on the OpenGL renderer about three times less per picture).
//
// Packing is by shelves: rows of the height of their tallest picture. Space is never reused one
// picture at a time; when the pages are full the owner clears the whole atlas and fills it again
// with what the screen shows.
#include <optional>
#include <vector>

#include "platform/backends/sdl/render/sdl_handles.h"

namespace vantor::sdl {

struct AtlasRegion {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};  // the picture's pixels, without the gap around them
};

class TextureAtlas {
 public:
  // Pages of `pageSize` squared pixels (at most the renderer's largest texture), at most
  // `maxPages` of them.
  TextureAtlas(SDL_Renderer& renderer, int pageSize, int maxPages);

  // Copies the surface in; nothing when it is too large for a page or every page is full.
  std::optional<AtlasRegion> add(SDL_Surface& pixels);
  // Whether a picture of this size is small enough to go in at all.
  bool accepts(int width, int height) const;
  void clear();

  std::size_t bytes() const;
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int pageSize() const { return pageSize_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    int used = 0;  // height taken by the shelves so far
  };
  std::optional<SDL_Point> place(Page& page, int w, int h);
  bool addPage();

  SDL_Renderer& renderer_;
  int pageSize_;
  int maxPages_;
  std::vector<Page> pages_;
};

}  // namespace vantor::sdl
