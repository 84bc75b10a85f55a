// The runner's script language: what the fuzzer found refused with its line named, and what
// stands next to it still read.
#include "tools/play/play_script.h"

#include <gtest/gtest.h>

namespace vantor::play {
namespace {

TEST(PlayScript, WaitsAndPointsOutOfRangeAreRefusedWithTheirLine) {
  struct Case {
    const char* line;
    const char* fault;
  };
  const Case cases[] = {
      {"wait 99999999999999999s", "wait needs a time"},  // once overflowed on the way to ms
      {"wait 9223372036854775807", "wait needs a time"},
      {"wait 86401s", "at most a day"},
      {"drag @1,2 to @3,4 in 55555555555555555s", "drag needs"},
      {"tap @nan,3", "needs one clip path or @x,y"},
      {"tap @1,inf", "needs one clip path or @x,y"},
      {"tap @1e999,3", "needs one clip path or @x,y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto parsed = parseScript(std::string("wait 1\n") + c.line + "\n", "t.play");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].rfind("t.play:2: ", 0), 0u) << parsed.errors[0];
    EXPECT_NE(parsed.errors[0].find(c.fault), std::string::npos) << parsed.errors[0];
    EXPECT_EQ(parsed.steps.size(), 1u);
  }
}

TEST(PlayScript, TheLongestWaitIsADay) {
  auto parsed = parseScript("wait 86400s\nwait 86400000\ndrag @1,2 to @3,4 in 2s\n", "t.play");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
  ASSERT_EQ(parsed.steps.size(), 3u);
  EXPECT_EQ(parsed.steps[0].ms, 86'400'000);
  EXPECT_EQ(parsed.steps[1].ms, 86'400'000);
  EXPECT_EQ(parsed.steps[2].ms, 2'000);
}

}  // namespace
}  // namespace vantor::play
