// The shared atlas that lets an accelerated renderer draw many pictures in one batch: pictures
// never overlap in it, and a screen of more pictures than it holds still draws every one right
// without rasterising every frame.
#include <gtest/gtest.h>

#include "platform/backends/sdl/render/stage_renderer.h"
#include "platform/backends/sdl/render/texture_atlas.h"
#include "render_library.h"

namespace vantor::sdl {
namespace {

// Draws into an 800 x 480 memory surface through SDL's software renderer, so the result can be
// read back as plain pixels. Two tests drive a small TextureAtlas directly and check the regions
// it gives out. The third takes a library of tiles through Stage and DisplayList to StageRenderer
// and reads the tiles' pixels. The surface is declared before the renderer because it must exist
// first and be destroyed last.
class AtlasTest : public ::testing::Test {
 protected:
  AtlasTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

  // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row length in pixels. Flush
  // the renderer before reading, as SDL may still hold queued drawing.
  std::uint32_t pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }

  static SurfacePtr solid(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, 0xFF336699);
    return s;
  }

  SurfacePtr surface;
  RendererPtr renderer;
};

TEST_F(AtlasTest, RegionsStayInsideTheirPageAndNeverOverlap) {
  ASSERT_TRUE(renderer);
  TextureAtlas atlas(*renderer, 512, 2);
  std::vector<AtlasRegion> placed;
  const int sizes[][2] = {{100, 60}, {30, 30}, {200, 90}, {60, 60}, {250, 250}, {90, 80}};
  // Eight rounds ask for 785,600 pixels and two pages have 524,288, so not all 48 pictures can be
  // placed. Those that find no room are left out.
  for (int round = 0; round < 8; ++round) {
    for (const auto& size : sizes) {
      if (!atlas.accepts(size[0], size[1])) continue;
      SurfacePtr s = solid(size[0], size[1]);
      if (auto r = atlas.add(*s)) placed.push_back(*r);
    }
  }
  ASSERT_GT(placed.size(), 10u);
  EXPECT_LE(atlas.pageCount(), 2);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const SDL_Rect& a = placed[i].rect;
    EXPECT_GE(a.x, 1);
    EXPECT_GE(a.y, 1);
    EXPECT_LE(a.x + a.w, 511);
    EXPECT_LE(a.y + a.h, 511);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      // Regions on different pages may share coordinates, so only those on the same texture are
      // compared.
      if (placed[i].texture != placed[j].texture) continue;
      EXPECT_FALSE(SDL_HasIntersection(&a, &placed[j].rect)) << i << " and " << j;
    }
  }
}

TEST_F(AtlasTest, PicturesLargerThanHalfAPageAreRefused) {
  TextureAtlas atlas(*renderer, 512, 2);
  EXPECT_FALSE(atlas.accepts(300, 10));
  SurfacePtr big = solid(300, 10);
  EXPECT_FALSE(atlas.add(*big));
  EXPECT_EQ(atlas.pageCount(), 0);
}

TEST_F(AtlasTest, AScreenOfMorePicturesThanTheAtlasHoldsDrawsEachRight) {
  ASSERT_TRUE(renderer);
  SymbolLibrary lib;
  ClipSymbol main;
  main.id = "Main";
  constexpr int kTiles = 160;  // of 300 x 300: more than three 2048 x 2048 pages hold
  for (int i = 0; i < kTiles; ++i) {
    const std::string id = "T" + std::to_string(i);
    // Red runs from 40 to 199, one value per tile, so a tile drawn with another's picture shows:
    // tile 26 has red 66.
    testing::addRect(lib, id, 300, 300, 0x010000u * static_cast<std::uint32_t>(i + 40) + 0x80);
    Placement p = testing::placed(id, id, (i % 25) * 32, (i / 25) * 32);
    p.base.scaleX = p.base.scaleY = 0.1;
    main.children.push_back(p);
  }
  lib.symbols["Main"] = main;
  Stage stage(lib);
  stage.root().addChild(Clip::create(lib, "Main", "main"));
  DisplayList list;
  list.build(stage);
  StageRenderer draw(*renderer, lib, true);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(draw.draw(list, 800, 480), kTiles);
    SDL_RenderFlush(renderer.get());
    for (int i = 0; i < kTiles; ++i) {
      const std::uint32_t p = pixel((i % 25) * 32 + 15, (i / 25) * 32 + 15);
      ASSERT_EQ((p >> 16) & 0xFF, static_cast<std::uint32_t>(i + 40)) << "tile " << i;
    }
  }
  EXPECT_GT(draw.pictures().atlasPages(), 0);
  const std::uint64_t settled = draw.pictures().rasterisations();
  draw.draw(list, 800, 480);
  EXPECT_EQ(draw.pictures().rasterisations(), settled);
  // Rasterising every tile in each of the four frames would give 640, well over this limit of 480.
  EXPECT_LT(settled, 3u * kTiles);  // refilled once, not every frame
}

}  // namespace
}  // namespace vantor::sdl
