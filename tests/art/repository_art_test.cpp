// The art in the repository loads cleanly and the same each time.
#include <gtest/gtest.h>

#include "platform/art/art_loader.h"
#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::joined;

// Loads the real art folder from disk afresh for each test. One test checks for a load without
// errors or warnings and for the stage's basic settings and fonts; the other loads the folder a
// second time and compares the two libraries entry by entry.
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
  // The library gives font paths that can be opened as they stand, not ones relative to the art
  // folder.
  EXPECT_TRUE(std::filesystem::exists(result_.library->fontFile));
  EXPECT_TRUE(std::filesystem::exists(result_.library->boldFontFile));
}

TEST_F(RepositoryArt, LoadsTheSameEachTime) {
  ASSERT_TRUE(result_.library);
  const LoadResult again = loadArt(std::filesystem::path(VANTOR_ART_DIR));
  ASSERT_TRUE(again.library);
  const SymbolLibrary& a = *result_.library;
  const SymbolLibrary& b = *again.library;
  // Equal sizes must be settled first: the loop below tests only the first iterator against its
  // end, so a shorter second map would be read past its end.
  ASSERT_EQ(a.symbols.size(), b.symbols.size());
  for (auto ia = a.symbols.begin(), ib = b.symbols.begin(); ia != a.symbols.end(); ++ia, ++ib) {
    EXPECT_EQ(ia->first, ib->first);
    EXPECT_EQ(ia->second.children.size(), ib->second.children.size());
    EXPECT_EQ(ia->second.content.picture, ib->second.content.picture);
  }
  ASSERT_EQ(a.pictures.size(), b.pictures.size());
  // Pictures are compared by position, so a change in their order fails as well as a change in
  // their SVG text.
  for (std::size_t i = 0; i < a.pictures.size(); ++i) {
    EXPECT_EQ(a.pictures[i].id, b.pictures[i].id);
    EXPECT_EQ(a.pictures[i].svg, b.pictures[i].svg);
  }
}

}  // namespace
}  // namespace vantor::art
