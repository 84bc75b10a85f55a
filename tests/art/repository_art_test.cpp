// The art in the repository loads cleanly and the same each time.
#include <gtest/gtest.h>

#include "platform/art/art_loader.h"
#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::joined;

class RepositoryArt : public ::testing::Test {
 protected:
  LoadResult result_ = loadArt(std::filesystem::path(VANTOR_ART_DIR));
};

TEST_F(RepositoryArt, LoadsWithoutFaultOrWarning) {
  EXPECT_TRUE(result_.ok()) << joined(result_.errors);
  EXPECT_TRUE(result_.warnings.empty()) << joined(result_.warnings);
  ASSERT_TRUE(result_.library);
  EXPECT_EQ(result_.library->frameRate, 30);
  EXPECT_DOUBLE_EQ(result_.library->stageWidth, 800);
  EXPECT_DOUBLE_EQ(result_.library->stageHeight, 480);
  // The game carries its own font rather than relying on the system's.
  EXPECT_TRUE(result_.library->fontFile.ends_with("art/fonts/DejaVuSans.ttf"));
  EXPECT_TRUE(std::filesystem::exists(result_.library->fontFile));
  EXPECT_TRUE(std::filesystem::exists(result_.library->boldFontFile));
}

TEST_F(RepositoryArt, LoadsTheSameEachTime) {
  ASSERT_TRUE(result_.library);
  const LoadResult again = loadArt(std::filesystem::path(VANTOR_ART_DIR));
  ASSERT_TRUE(again.library);
  const SymbolLibrary& a = *result_.library;
  const SymbolLibrary& b = *again.library;
  ASSERT_EQ(a.symbols.size(), b.symbols.size());
  for (auto ia = a.symbols.begin(), ib = b.symbols.begin(); ia != a.symbols.end(); ++ia, ++ib) {
    EXPECT_EQ(ia->first, ib->first);
    EXPECT_EQ(ia->second.children.size(), ib->second.children.size());
    EXPECT_EQ(ia->second.content.picture, ib->second.content.picture);
  }
  ASSERT_EQ(a.pictures.size(), b.pictures.size());
  for (std::size_t i = 0; i < a.pictures.size(); ++i) {
    EXPECT_EQ(a.pictures[i].id, b.pictures[i].id);
    EXPECT_EQ(a.pictures[i].svg, b.pictures[i].svg);
  }
}

// The stand-in screens, while they are kept, still load on their own.
TEST(PlaceholderArt, LoadsOnItsOwnWhenPresent) {
  const std::filesystem::path dir(VANTOR_ART_DIR);
  if (!std::filesystem::exists(dir / "shell/placeholder.json")) GTEST_SKIP() << "removed";
  const DiskArtFiles disk(dir);
  ArtFileMap files;
  for (const char* path : {"fonts/DejaVuSans.ttf", "shell/placeholder.json"})
    files[path] = disk.read(path).value_or("");
  files["stage.json"] =
      R"({ "font": "fonts/DejaVuSans.ttf", "files": ["shell/placeholder.json"] })";
  const LoadResult result = loadArt(files);
  ASSERT_TRUE(result.ok()) << joined(result.errors);
  const auto main = result.library->find("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->frames, 5);
}

}  // namespace
}  // namespace vantor::art
