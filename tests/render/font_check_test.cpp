// The art checker's font check on real font files: whole ones pass, one cut short anywhere or
// one the font library cannot draw with is named with its fault.
#include "platform/backends/sdl/render/font_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantor::sdl {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FontCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string writeFont(const std::string& bytes) {
    const fs::path file = dir_ / "font.ttf";
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  fs::path dir_ = fs::temp_directory_path() / ("vantor-fonts-" + std::to_string(::getpid()));
  const std::string font_ = readFile(VANTOR_TEST_FONT);
};

TEST_F(FontCheckTest, TheShippedFontsPass) {
  const fs::path regular = VANTOR_TEST_FONT;
  for (const fs::path& file : {regular, regular.parent_path() / "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(fontFault(file.string()), std::nullopt);
  }
}

TEST_F(FontCheckTest, AFontCutShortOrUnreadableIsNamedWithItsFault) {
  ASSERT_GT(font_.size(), 10000u);
  // A font whose tables are all there but hold nothing the font library can use.
  std::string blanked = font_;
  std::fill(blanked.begin() + 400, blanked.end(), '\0');
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      // The font library opens this one and draws most text with it.
      {"the last tenth missing", font_.substr(0, font_.size() * 9 / 10), "it is cut short"},
      {"one byte missing", font_.substr(0, font_.size() - 1), "it is cut short"},
      {"only the first bytes", font_.substr(0, 20), "its table directory is cut short"},
      {"empty", "", "it is too short to be a font"},
      {"tables of nothing", blanked, "the font library cannot open it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fault = fontFault(writeFont(c.bytes));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << *fault;
  }
  EXPECT_EQ(fontFault((dir_ / "none.ttf").string()),
            std::optional<std::string>("it cannot be read"));
}

}  // namespace
}  // namespace vantor::sdl
