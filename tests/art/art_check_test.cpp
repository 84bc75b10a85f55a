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

// Gives each test its own folder on disk holding a small valid art set, with a Main of two frames
// labelled a1 and a2. A test then overwrites or adds single files before running the check.
class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so different tests running side by side do not share a
    // folder.
    dir_ = fs::temp_directory_path() /
           ("vantor-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left, as stale files could change the
    // result.
    fs::remove_all(dir_);
    for (const auto& [path, text] : testing::artSet(R"({ "symbols": { "Main": {
        "frames": 2, "labels": { "a1": 1, "a2": 2 } } } })"))
      write(path, text);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& path, const std::string& text) {
    // An output stream does not create folders, so the parents are made first. Binary mode keeps
    // the font's bytes and the line ends as given.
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
  // The art itself is sound here; only the label asked for is absent, and that alone turns the
  // exit code to 1.
  EXPECT_EQ(runArtCheck(dir_, Requirements().labels("Main", {"a3"}), out), 1);
  EXPECT_NE(out.str().find(R"(error: art/shell/main.json: symbol "Main" (Main): no label "a3")"),
            std::string::npos)
      << out.str();
}

TEST_F(ArtFolder, DamagedArtFailsTheCheckWithEveryFault) {
  // Two separate faults in one symbol, a frame count of 0 and a child of an unknown symbol. Both
  // must be printed, so the check may not stop at the first.
  write("shell/main.json", R"({ "symbols": { "Main": { "frames": 0, "children": [
      { "name": "x", "symbol": "Gone" } ] } } })");
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements(), out), 1);
  EXPECT_NE(out.str().find("field \"frames\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("unknown symbol \"Gone\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("the art is refused (2 faults)"), std::string::npos) << out.str();
}

TEST_F(ArtFolder, PicturesReachingFarBeyondTheStageFailTheCheckNamingFileSymbolAndSize) {
  struct Case {
    const char* what;
    const char* draw;
    const char* fault;
  };
  // The limit is ten stage sizes to either side, 10 x 800 = 8000 and 10 x 480 = 4800. The last
  // rect is only 10 wide but starts at 9000, so position counts as well as size. The circle's box
  // starts at 10 - 1e9 and is twice the radius wide, which prints as -1e+09 and 2e+09.
  const Case cases[] = {
      {"a huge rect", R"({ "rect": [0, 0, 1e30, 1e30], "fill": "#fff" })",
       R"(art/shell/main.json: symbol "Spot": its picture is 1e+30 x 1e+30 at (0, 0))"},
      {"a circle of radius 1e9", R"({ "circle": [10, 10, 1e9], "fill": "#fff" })",
       R"(art/shell/main.json: symbol "Spot": its picture is 2e+09 x 2e+09 at (-1e+09, -1e+09))"},
      {"a rect far off to one side", R"({ "rect": [9000, 0, 10, 10], "fill": "#fff" })",
       R"(art/shell/main.json: symbol "Spot": its picture is 10 x 10 at (9000, 0), beyond ten )"
       R"(stage sizes (8000 x 4800 either side))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("shell/main.json", std::string(R"({ "symbols": { "Main": { "frames": 2,
        "labels": { "a1": 1, "a2": 2 }, "children": [ { "name": "spot", "symbol": "Spot" } ] },
        "Spot": { "draw": [ )") + c.draw +
                                 " ] } } }");
    std::ostringstream out;
    EXPECT_EQ(runArtCheck(dir_, Requirements(), out), 1) << out.str();
    EXPECT_NE(out.str().find(std::string("error: ") + c.fault), std::string::npos) << out.str();
    // The line end right after the word rules out a plural, so the oversized picture is reported
    // once and brings no further fault with it.
    EXPECT_NE(out.str().find("; 1 fault\n"), std::string::npos) << out.str();
  }
}

TEST_F(ArtFolder, APictureOfTwoStageSizesPasses) {
  // The rect runs from -800 to 1600 and from -480 to 960, one stage beyond each edge and far
  // inside the limit of 8000 by 4800.
  write("shell/main.json", R"({ "symbols": { "Main": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "draw": [ { "rect": [-800, -480, 2400, 1440], "fill": "#fff" } ] } } })");
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements(), out), 0) << out.str();
}

TEST_F(ArtFolder, EveryFontIsHandedToTheFontCheckAndItsFaultFailsTheCheck) {
  std::vector<std::string> checked;
  // A font check answers with the fault's text, or with nothing when the font is good. This one
  // refuses each font and notes the file it was given.
  const FontCheck refuseAll = [&](const std::string& file) -> std::optional<std::string> {
    checked.push_back(file);
    return "it draws no text";
  };
  std::ostringstream out;
  EXPECT_EQ(runArtCheck(dir_, Requirements(), out, refuseAll), 1);
  // The set names a single font, so the check must be called once, not once per art file or
  // symbol.
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_NE(checked[0].find("fonts/f.ttf"), std::string::npos) << checked[0];
  EXPECT_NE(out.str().find("error: font " + checked[0] + ": it draws no text"), std::string::npos)
      << out.str();
}

TEST_F(ArtFolder, ALinkLeadingOutOfTheArtFolderCountsAsMissing) {
  // Lies beside the art folder and not in it, so TearDown does not reach it and the test removes
  // it itself.
  const fs::path outside = dir_.string() + "-outside.svg";
  std::ofstream(outside) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)";
  std::error_code ec;
  fs::create_directories(dir_ / "shell/svg");
  // The error code form does not throw where links cannot be made, which lets the test skip
  // instead of fail.
  fs::create_symlink(outside, dir_ / "shell/svg/door.svg", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here";
  write("shell/main.json", R"({ "symbols": { "Main": { "svg": "svg/door.svg" } } })");
  // The link's target is a well-formed SVG and still exists while the art is read, so being
  // outside the folder is the only ground for calling it missing. It is removed only afterwards.
  const LoadResult result = loadArt(dir_);
  fs::remove(outside);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(testing::anyContains(result.errors, "missing SVG file art/shell/svg/door.svg"))
      << testing::joined(result.errors);
}

}  // namespace
}  // namespace vantor::art
