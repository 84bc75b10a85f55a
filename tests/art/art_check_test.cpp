// The art checker on folders on disk: what it prints and how it exits.
#include "platform/art/art_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/art/art_loader.h"
#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

namespace fs = std::filesystem;

class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vantor-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    for (const auto& [path, text] : testing::artSet(R"({ "symbols": { "Main": {
        "frames": 2, "labels": { "a1": 1, "a2": 2 } } } })"))
      write(path, text);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& path, const std::string& text) {
    fs::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path, std::ios::binary) << text;
  }

  fs::path dir_;
};

TEST_F(ArtFolder, GoodArtPassesItsRequirements) {
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements().labels("Main", {"a1", "a2"}), out), 0) << out.str();
  EXPECT_NE(out.str().find("all met"), std::string::npos);
}

TEST_F(ArtFolder, UnmetRequirementsFailTheCheck) {
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements().labels("Main", {"a3"}), out), 1);
  EXPECT_NE(out.str().find(R"(error: art/shell/main.json: symbol "Main" (Main): no label "a3")"),
            std::string::npos)
      << out.str();
}

TEST_F(ArtFolder, DamagedArtFailsTheCheckWithEveryFault) {
  write("shell/main.json", R"({ "symbols": { "Main": { "frames": 0, "children": [
      { "name": "x", "symbol": "Gone" } ] } } })");
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements(), out), 1);
  EXPECT_NE(out.str().find("field \"frames\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("unknown symbol \"Gone\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("the art is refused (2 faults)"), std::string::npos) << out.str();
}

TEST_F(ArtFolder, ALinkLeadingOutOfTheArtFolderCountsAsMissing) {
  const fs::path outside = dir_.string() + "-outside.svg";
  std::ofstream(outside) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)";
  std::error_code ec;
  fs::create_directories(dir_ / "shell/svg");
  fs::create_symlink(outside, dir_ / "shell/svg/door.svg", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here";
  write("shell/main.json", R"({ "symbols": { "Main": { "svg": "svg/door.svg" } } })");
  const LoadResult result = loadArt(dir_);
  fs::remove(outside);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(testing::anyContains(result.errors, "missing SVG file art/shell/svg/door.svg"))
      << testing::joined(result.errors);
}

}  // namespace
}  // namespace vantor::art
