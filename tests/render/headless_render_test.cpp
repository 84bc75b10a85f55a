// The stage drawn without a display, checked pixel by pixel: pictures where they belong and
// sharp at a larger output, text present, transparency, the green glow, broken art skipped.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backends/sdl/render/offscreen_renderer.h"
#include "render_library.h"

namespace vantor {
namespace {

using testing::addRect;
using testing::addText;
using testing::container;
using testing::placed;

// Renders a stage to memory through OffscreenRenderer and checks chosen pixels, using small
// helpers that split an ARGB value into its channels. Most tests put the same four-item scene on
// the stage with show(), change a clip if needed, create a renderer, render and then read pixels.
// The expected coordinates come from the fixture's placements, scaled when the output is not 800 x
// 480. Other tests cover unusable art, a screen of 160 tiles whose rasterising must settle, and
// saving to PNG.
std::uint32_t rgbOf(std::uint32_t argb) {
  return argb & 0xFFFFFFu;
}
int red(std::uint32_t argb) {
  return (argb >> 16) & 0xFF;
}
int green(std::uint32_t argb) {
  return (argb >> 8) & 0xFF;
}
int blue(std::uint32_t argb) {
  return argb & 0xFF;
}

class HeadlessRenderTest : public ::testing::Test {
 protected:
  // The pictures are numbered in the order they are added, so Tile is pictures[1], which later
  // tests replace with broken documents. The placed items do not overlap, so a pixel inside one is
  // not covered by another.
  HeadlessRenderTest() {
    lib.fontFile = VANTOR_TEST_FONT;
    addRect(lib, "Red", 100, 50, 0xff0000);
    addRect(lib, "Tile", 60, 60, 0x0000ff);
    addRect(lib, "White", 100, 100, 0xffffff);
    addText(lib, "Title", "Hello", TextStyle{30, 0xffffff, true, TextAlign::Left, 200, 40});
    lib.symbols["Main"] =
        container("Main", {placed("red", "Red", 100, 100), placed("title", "Title", 400, 50),
                           placed("tile", "Tile", 300, 300), placed("ghost", "White", 600, 300)});
  }

  // Adds another Main on each call, so a test calls it once. Changes to the library's art are made
  // before it.
  ClipPtr show() {
    ClipPtr main = Clip::create(lib, "Main", "main");
    stage.root().addChild(main);
    return main;
  }

  SymbolLibrary lib;
  Stage stage{lib};
};

TEST_F(HeadlessRenderTest, APictureLandsWhereTheStageSays) {
  show();
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  // One draw for each of the four items: three pictures and the text.
  EXPECT_EQ(out->render(stage), 4);
  EXPECT_EQ(out->pixel(150, 125), 0xFFFF0000u);
  EXPECT_EQ(out->pixel(100, 100), 0xFFFF0000u);
  // The rectangle starts at (100, 100) and measures 100 x 50, so its last pixel is (199, 149).
  // Together with the first corner this catches a shift or a size that is off by one.
  EXPECT_EQ(out->pixel(199, 149), 0xFFFF0000u);
  EXPECT_EQ(rgbOf(out->pixel(201, 125)), 0u);
  EXPECT_EQ(rgbOf(out->pixel(150, 151)), 0u);
  EXPECT_EQ(rgbOf(out->pixel(50, 50)), 0u);
}

TEST_F(HeadlessRenderTest, AtTwiceTheSizeEdgesStaySharp) {
  show();
  auto out = OffscreenRenderer::create(lib, 1600, 960);
  ASSERT_TRUE(out);
  out->render(stage);
  EXPECT_EQ(out->pixel(200, 200), 0xFFFF0000u);
  // Doubled, the rectangle covers 200 to 399 across and 200 to 299 down. Full red in its last
  // pixel shows that the edge was not blurred by enlarging a small picture.
  EXPECT_EQ(out->pixel(399, 299), 0xFFFF0000u);
  EXPECT_EQ(rgbOf(out->pixel(401, 250)), 0u);
  EXPECT_EQ(rgbOf(out->pixel(300, 301)), 0u);
}

TEST_F(HeadlessRenderTest, AWiderWindowStretchesTheStageSideways) {
  show();
  auto out = OffscreenRenderer::create(lib, 1600, 480);
  ASSERT_TRUE(out);
  out->render(stage);
  // Only the width is doubled, so the rectangle covers 200 to 399 across but still 100 to 149
  // down. The point (150, 125), red at normal size, is now empty.
  EXPECT_EQ(out->pixel(210, 125), 0xFFFF0000u);
  EXPECT_EQ(out->pixel(390, 125), 0xFFFF0000u);
  EXPECT_EQ(rgbOf(out->pixel(150, 125)), 0u);
  EXPECT_EQ(rgbOf(out->pixel(410, 125)), 0u);
}

TEST_F(HeadlessRenderTest, TextIsDrawnInsideItsBox) {
  show();
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  int lit = 0, outside = 0;
  // The scan goes ten pixels beyond the 200 x 40 box at (400, 50) on each side except the right,
  // where it goes twenty, so text that spills over is counted as outside.
  for (int y = 40; y < 100; ++y) {
    for (int x = 390; x < 620; ++x) {
      // Both channels must be bright, which counts the white text and leaves out its faint
      // smoothed edges.
      const bool bright = red(out->pixel(x, y)) > 128 && green(out->pixel(x, y)) > 128;
      const bool inBox = x >= 400 && x < 600 && y >= 50 && y < 90;
      (inBox ? lit : outside) += bright ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 150);  // "Hello" at 30 units is a few hundred pixels of ink
  EXPECT_EQ(outside, 0);
}

TEST_F(HeadlessRenderTest, AlphaBlendsOverWhatIsBeneath) {
  ClipPtr main = show();
  main->child("ghost")->setAlpha(0.5);
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  const std::uint32_t p = out->pixel(650, 350);
  // White at half alpha over black gives about 127.5; the margin of 3 allows for rounding.
  EXPECT_NEAR(red(p), 128, 3);
  EXPECT_NEAR(green(p), 128, 3);
}

TEST_F(HeadlessRenderTest, AGlowingClipHasAGreenHaloAround) {
  ClipPtr main = show();
  main->child("tile")->setGlow(GlowFilter{});
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  EXPECT_EQ(out->pixel(330, 330), 0xFF0000FFu);  // the tile itself stays on top
  // The tile covers 300 to 359 both ways, so these points lie three pixels outside its left,
  // right, top and bottom edges.
  for (const auto& [x, y] : {std::pair{297, 330}, {362, 330}, {330, 297}, {330, 362}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const std::uint32_t p = out->pixel(x, y);
    EXPECT_GT(green(p), 200);
    EXPECT_LT(red(p), 40);
    EXPECT_LT(blue(p), 40);
  }
  EXPECT_EQ(rgbOf(out->pixel(290, 330)), 0u);  // beyond the blur
}

TEST_F(HeadlessRenderTest, WithoutGlowThereIsNoHalo) {
  show();
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  // The same point that must be green when the tile glows, so that test cannot pass on a stray
  // colour.
  EXPECT_EQ(rgbOf(out->pixel(297, 330)), 0u);
}

TEST_F(HeadlessRenderTest, ABrokenPictureOrMissingFontIsSkippedAndTheRestDraws) {
  // Both faults are set before the stage is filled and the renderer is created. The tile and the
  // title cannot be drawn, while the red and white rectangles do not depend on either.
  lib.pictures[1].svg = "<svg this is not an svg";
  lib.fontFile = "/nonexistent/NoSuchFont.ttf";
  show();
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  out->render(stage);  // the fault is met again, quietly
  EXPECT_EQ(out->pixel(150, 125), 0xFFFF0000u);
  EXPECT_EQ(out->pixel(650, 350), 0xFFFFFFFFu);
}

TEST_F(HeadlessRenderTest, ADocumentWithoutASizeIsNamedOnceAndNeverRasterised) {
  const char* documents[] = {
      "<svg this is not an svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 0\"><rect width=\"5\"/></svg>",
      "not markup at all",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    lib.pictures[1].svg = document;
    // A stage of its own for each document holds just one Main; the fixture's stage would gather
    // one more on each pass.
    Stage here(lib);
    here.root().addChild(Clip::create(lib, "Main", "main"));
    // A new renderer for each document too, so a warning already given for one does not hide the
    // next. Both renders below share it, which is what tests that the warning is not repeated.
    auto out = OffscreenRenderer::create(lib);
    ASSERT_TRUE(out);
    ::testing::internal::CaptureStderr();
    out->render(here);
    out->render(here);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    const std::string named =
        "picture \"Tile\" from test/Tile.svg cannot be drawn: its SVG "
        "document declares no size";
    EXPECT_NE(warnings.find(named), std::string::npos) << warnings;
    // The first and last places where the text is found are the same only if it occurs once. The
    // check above has already ruled out that it is missing.
    EXPECT_EQ(warnings.find(named), warnings.rfind(named)) << "warned once: " << warnings;
    EXPECT_EQ(out->pixel(150, 125), 0xFFFF0000u);
  }
}

// A busy screen: every picture shows its own pixels frame after frame, and once the screen has
// settled nothing is rasterised again.
TEST(HeadlessBusyScreenTest, EveryPictureDrawsRightAndTheCacheSettles) {
  SymbolLibrary lib;
  ClipSymbol main;
  main.id = "Main";
  constexpr int kTiles = 160;
  for (int i = 0; i < kTiles; ++i) {
    const std::string id = "T" + std::to_string(i);
    // Red is the tile's number plus 40, from 40 to 199, so it fits in one byte and identifies the
    // tile. Blue is 0x80 throughout.
    addRect(lib, id, 300, 300, 0x010000u * static_cast<std::uint32_t>(i + 40) + 0x80);
    // Tiles stand 25 to a row and 32 pixels apart. At a tenth of 300 they are 30 pixels wide, so
    // they do not touch, and 15 pixels in is the middle: tile 26 is read at (47, 47).
    Placement p = placed(id, id, (i % 25) * 32, (i / 25) * 32);
    p.base.scaleX = p.base.scaleY = 0.1;
    main.children.push_back(p);
  }
  lib.symbols["Main"] = main;
  Stage stage(lib);
  stage.root().addChild(Clip::create(lib, "Main", "main"));
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(out->render(stage), kTiles);
    for (int i = 0; i < kTiles; ++i) {
      const std::uint32_t p = out->pixel((i % 25) * 32 + 15, (i / 25) * 32 + 15);
      ASSERT_EQ(red(p), i + 40) << "tile " << i;
      ASSERT_EQ(blue(p), 0x80) << "tile " << i;
    }
  }
  // Once the screen has settled nothing is rasterised again.
  const std::uint64_t settled = out->picturesRasterised();
  out->render(stage);
  out->render(stage);
  EXPECT_EQ(out->picturesRasterised(), settled);
  // Rasterising every tile in each of the three frames would give exactly 480, which fails this
  // check.
  EXPECT_LT(settled, 3u * kTiles);
}

TEST_F(HeadlessRenderTest, TheScreenshotIsAPngOfTheOutputSize) {
  show();
  const auto path = std::filesystem::temp_directory_path() / "vantor_render_test_shot.png";
  // A picture left by an earlier run would otherwise let the test pass without a new one being
  // written.
  std::filesystem::remove(path);
  ASSERT_TRUE(saveStageScreenshot(stage, path.string(), 400, 240));
  SDL_Surface* back = IMG_Load(path.string().c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 400);
  EXPECT_EQ(back->h, 240);
  SDL_FreeSurface(back);
  std::filesystem::remove(path);
}

TEST_F(HeadlessRenderTest, AnUnwritablePathIsReportedNotFatal) {
  show();
  auto out = OffscreenRenderer::create(lib);
  ASSERT_TRUE(out);
  out->render(stage);
  // The render before it has succeeded, so the false result comes from the folder that does not
  // exist.
  EXPECT_FALSE(out->savePng("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace vantor
