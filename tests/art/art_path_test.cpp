/*
 * Checks how a reference written in one art file becomes a path counted from the art folder,
 * either in its normal form or as a refusal with a reason. One parameterised test runs over a
 * table of cases.
 */
#include "platform/art/art_path.h"

#include <gtest/gtest.h>

namespace vantor::art {
namespace {

struct PathCase {
  const char* namingFile;
  const char* ref;
  const char* expected;  // null when refused
};

class ResolveArtPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResolveArtPath, GivesTheNormalFormOrRefuses) {
  const auto& c = GetParam();
  const auto result = resolveArtPath(c.namingFile, c.ref);
  if (c.expected) {
    // The reason is read only if the assertion fails, when the result does hold a fault; std::get
    // would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << std::get<PathFault>(result).reason;
    EXPECT_EQ(std::get<std::string>(result), c.expected);
  } else {
    EXPECT_TRUE(std::holds_alternative<PathFault>(result))
        << "accepted as " << std::get<std::string>(result);
  }
}

// References start from the naming file's folder: ../common/key.svg in level1/rooms.json drops
// level1 and gives common/key.svg. From stage.json, ../art/stage.json is refused because it climbs
// above the root, even though it names a folder called art again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveArtPath,
    ::testing::Values(PathCase{"shell/main.json", "svg/door.svg", "shell/svg/door.svg"},
                      PathCase{"stage.json", "fonts/f.ttf", "fonts/f.ttf"},
                      PathCase{"shell/main.json", "./svg//door.svg", "shell/svg/door.svg"},
                      PathCase{"level1/rooms.json", "../common/key.svg", "common/key.svg"},
                      PathCase{"shell/main.json", "../../etc/passwd", nullptr},
                      PathCase{"stage.json", "../art/stage.json", nullptr},
                      PathCase{"shell/main.json", "/etc/passwd", nullptr},
                      PathCase{"shell/main.json", "C:/x.svg", nullptr},
                      PathCase{"shell/main.json", "svg\\door.svg", nullptr},
                      PathCase{"shell/main.json", "", nullptr},
                      PathCase{"shell/main.json", "svg/\ndoor.svg", nullptr},
                      PathCase{"shell/main.json", "..", nullptr}));

}  // namespace
}  // namespace vantor::art
