// Rasters kept on disk: found again by their SVG text and size, never for other art, and a
// damaged file is ignored; a PNG screenshot reads back with its pixels.
#include "platform/backends/sdl/render/raster_store.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backends/sdl/render/fast_png.h"

namespace vantor::sdl {
namespace {

// Gives each test an empty place for a store. The process id in the name keeps test programs
// running side by side apart; tests within one process share the path, so it is cleared both
// before and after each. The folder itself is not created here: a test that writes into it without
// the store makes it first.
class RasterStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("vantor-raster-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Pixels that differ from place to place and are half transparent, so a lost alpha or a shifted
  // row shows. The product wraps at 32 bits and the shift clears its top byte, which leaves alpha
  // at 0x80: pixel 1 is 0x809E3779. The pixels are written as one run, which needs rows of exactly
  // w * 4 bytes.
  static SurfacePtr pattern(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i)
      p[i] = 0x80000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    return s;
  }
  // Compares row by row, each surface by its own pitch, so padding at the row ends does not count.
  // The 4 bytes a pixel hold for the 32-bit formats used here.
  static bool samePixels(SDL_Surface& a, SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
      if (std::memcmp(static_cast<char*>(a.pixels) + y * a.pitch,
                      static_cast<char*>(b.pixels) + y * b.pitch,
                      static_cast<std::size_t>(a.w) * 4))
        return false;
    return true;
  }

  std::filesystem::path folder_;
};

TEST_F(RasterStoreTest, FindsWhatItKeptForTheSameTextAndSizeOnly) {
  const RasterStore store(folder_);
  const std::string svg = "<svg width='9' height='7'/>";
  // Nothing is kept and the folder does not exist yet: that is a plain miss, not an error.
  EXPECT_FALSE(store.find(svg, 9, 7));
  SurfacePtr made = pattern(9, 7);
  // No size is passed: it comes from the surface, 9 x 7, and find() has to name the same one.
  store.keep(svg, *made);
  SurfacePtr found = store.find(svg, 9, 7);
  ASSERT_TRUE(found);
  EXPECT_TRUE(samePixels(*found, *made));
  EXPECT_FALSE(store.find(svg, 18, 14)) << "another size is rasterised afresh";
  EXPECT_FALSE(store.find(svg + " ", 9, 7)) << "changed art is rasterised afresh";
}

TEST_F(RasterStoreTest, ADamagedOrShortFileIsIgnoredAndWrittenAgain) {
  const RasterStore store(folder_);
  const std::string svg = "<svg width='4' height='4'/>";
  SurfacePtr made = pattern(4, 4);
  store.keep(svg, *made);
  // The store chooses the file name, so the test takes the only file in the folder.
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
  const auto file = std::filesystem::directory_iterator(folder_)->path();
  // Both sizes are worked out before the first cut, so the second is one byte less than the whole
  // file. resize_file() throws on a missing file, so a failed find() has to leave the damaged one
  // in place for the next pass.
  for (const std::uintmax_t size : {std::uintmax_t{10}, std::filesystem::file_size(file) - 1}) {
    std::filesystem::resize_file(file, size);
    EXPECT_FALSE(store.find(svg, 4, 4)) << "cut to " << size << " bytes";
  }
  { std::ofstream(file, std::ios::binary) << std::string(200, '\xff'); }
  EXPECT_FALSE(store.find(svg, 4, 4));
  // The bad file still lies under this picture's name, so keep() has to replace it and not take
  // its presence for a kept raster.
  store.keep(svg, *made);
  SurfacePtr found = store.find(svg, 4, 4);
  ASSERT_TRUE(found);
  EXPECT_TRUE(samePixels(*found, *made));
}

TEST_F(RasterStoreTest, ANamedPictureIsFoundAtItsOwnSizeForExactlyItsName) {
  const RasterStore store(folder_);
  const std::string name = "start picture\nart shell/main.json 8440 1\n";
  EXPECT_FALSE(store.hasNamed(name));
  EXPECT_FALSE(store.findNamed(name));
  SurfacePtr made = pattern(23, 9);
  store.keepNamed(name, *made);
  EXPECT_TRUE(store.hasNamed(name));
  // The caller gives no size, so 23 x 9 has to come back from the file itself.
  SurfacePtr found = store.findNamed(name);
  ASSERT_TRUE(found);
  EXPECT_TRUE(samePixels(*found, *made));
  EXPECT_FALSE(store.findNamed(name + "x")) << "another name shows nothing kept";
  // Swaps the final "1" for "2": a name of the same length that differs in one character.
  EXPECT_FALSE(store.findNamed(name.substr(0, name.size() - 2) + "2\n"));
  // A header claiming a huge picture is damage, not a reason to allocate gigabytes.
  const auto file = std::filesystem::directory_iterator(folder_)->path();
  {
    // Opening for both reading and writing keeps the rest of the file as it was. The two numbers
    // at byte 24 are the size in the header, so this offset has to follow any change of its
    // layout. Their product times 4 bytes is beyond 64 bits, so a length worked out by plain
    // multiplication would wrap.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(24);
    const std::uint32_t huge[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    f.write(reinterpret_cast<const char*>(huge), sizeof huge);
  }
  EXPECT_FALSE(store.findNamed(name));
}

TEST_F(RasterStoreTest, TidyingKeepsTheNewestWithinTheBoundAndOnlyTheStoresFiles) {
  namespace fs = std::filesystem;
  const RasterStore store(folder_);
  SurfacePtr made = pattern(16, 16);  // 1 KB of pixels and the header
  const auto now = fs::file_time_type::clock::now();
  // Kept one after another, each an hour older than the one before.
  std::vector<fs::path> kept;
  for (int i = 0; i < 5; ++i) {
    store.keep("<svg id='" + std::to_string(i) + "'/>", *made);
    // The new file is the one path not seen in earlier rounds. Setting its time by hand gives a
    // definite order, which files written within moments of each other might not have.
    for (const auto& e : fs::directory_iterator(folder_))
      if (std::find(kept.begin(), kept.end(), e.path()) == kept.end()) kept.push_back(e.path());
    fs::last_write_time(kept.back(), now - std::chrono::hours(i));
  }
  ASSERT_EQ(kept.size(), 5u);
  // The pictures are all 16 x 16, so one file's size stands for each of the five.
  const auto one = fs::file_size(kept[0]);
  const fs::path foreign = folder_ / "notes.txt";
  { std::ofstream(foreign) << std::string(5000, 'n'); }
  // Two unfinished pieces of 4 bytes: one is set two hours back, the other keeps the time of
  // writing. Only the old one may go.
  const fs::path oldPiece = kept[0].string() + ".part-12345";
  const fs::path newPiece = kept[1].string() + ".part-12346";
  for (const fs::path& piece : {oldPiece, newPiece}) std::ofstream(piece) << "half";
  fs::last_write_time(oldPiece, now - std::chrono::hours(2));

  // Reading a raster marks it used: the oldest one read now outlives the others.
  ASSERT_TRUE(store.find("<svg id='4'/>", 16, 16));
  // After the read the order from newest is 4, 0, 1, 2, 3, so a bound of three files keeps 4, 0
  // and 1. A total equal to the bound is allowed, and neither the text file nor the new piece
  // counts towards it.
  const RasterStore::Tidied tidied = store.tidy(3 * one);
  EXPECT_EQ(tidied.removed, 3);  // two rasters and the old piece
  EXPECT_EQ(tidied.bytesLeft, 3 * one);
  for (const auto& [path, stays] : std::vector<std::pair<fs::path, bool>>{{kept[4], true},
                                                                          {kept[0], true},
                                                                          {kept[1], true},
                                                                          {kept[2], false},
                                                                          {kept[3], false},
                                                                          {foreign, true},
                                                                          {oldPiece, false},
                                                                          {newPiece, true}})
    EXPECT_EQ(fs::exists(path), stays) << path.filename();
  EXPECT_EQ(store.tidy(3 * one).removed, 0) << "a tidy folder stays as it is";
  EXPECT_EQ(RasterStore(folder_ / "none").tidy(0).removed, 0) << "no folder, nothing to do";
}

TEST_F(RasterStoreTest, AFolderThatCannotBeWrittenIsLeftAlone) {
  // Only the parent is made, so that a plain file can take the folder's own path.
  std::filesystem::create_directories(folder_.parent_path());
  { std::ofstream(folder_) << "a file where the folder would be"; }
  const RasterStore store(folder_);
  SurfacePtr made = pattern(3, 3);
  // The failure has to stay inside keep(): an exception would fail the test here.
  store.keep("<svg/>", *made);
  EXPECT_FALSE(store.find("<svg/>", 3, 3));
  std::filesystem::remove(folder_);
}

TEST_F(RasterStoreTest, AFastPngReadsBackWithItsPixels) {
  std::filesystem::create_directories(folder_);
  const int w = 37, h = 11;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
  // Opaque ARGB values: the largest i, 406, gives 630112, far below the alpha byte. Pixel 1 is
  // 0xFF000610.
  for (int i = 0; i < w * h; ++i)
    pixels[static_cast<std::size_t>(i)] = 0xFF000000u | (i * 97u) << 4;
  const std::string path = (folder_ / "shot.png").string();
  ASSERT_TRUE(writeFastPng(path, pixels.data(), w, h, w * 4));
  SurfacePtr read(IMG_Load(path.c_str()));
  ASSERT_TRUE(read) << IMG_GetError();
  // The loader picks a pixel format to suit the file, so the picture is brought to the order of
  // the source values before they are compared.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_TRUE(argb);
  ASSERT_EQ(argb->w, w);
  ASSERT_EQ(argb->h, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(static_cast<std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x],
                pixels[static_cast<std::size_t>(y * w + x)])
          << x << "," << y;
}

}  // namespace
}  // namespace vantor::sdl
