// Start-up and the loading screen: the loader clip plays once and the play page follows, either
// from the loader's end or, on a phone, a second after the loader's interstitial was asked for.
#include <string>
#include <vector>

#include "game_harness.h"

namespace vantor::shelltest {
namespace {

TEST(LoadingScreen, OnTheDesktopTheLoaderPlaysThroughOnceUnderTheInputLock) {
  Game g;
  EXPECT_EQ(g.main->currentFrame(), 1);
  EXPECT_FALSE(g.main->isPlaying());
  g.start();
  const ClipPtr loader = g.part("mainloadmc");
  ASSERT_TRUE(loader);

  std::vector<std::string> sections;
  bool lockedThroughout = true;
  bool backKeyAsksFromA3 = true;
  ASSERT_TRUE(g.advanceUntil([&] {
    if (!g.onScreen("a1")) return true;
    const std::string& label = loader->currentLabel();
    if (sections.empty() || sections.back() != label) sections.push_back(label);
    lockedThroughout = lockedThroughout && g.main->inputLocked();
    if (label == "a3" || label == "a4")
      backKeyAsksFromA3 = backKeyAsksFromA3 && g.main->onLoaderStart;
    return false;
  }));

  // "a1" has handed on to "a2" before the first frame shows.
  EXPECT_EQ(sections, (std::vector<std::string>{"a2", "a3", "a4"}));
  EXPECT_TRUE(lockedThroughout);
  EXPECT_TRUE(backKeyAsksFromA3);
  EXPECT_EQ(loader->currentLabel(), "a5");
  EXPECT_FALSE(loader->isPlaying());
  EXPECT_TRUE(g.onScreen("a2"));
  EXPECT_FALSE(g.main->isPlaying());
  EXPECT_FALSE(g.main->inputLocked());
  EXPECT_TRUE(g.t.ads.calls().all().empty()) << "no advert off the phone";
}

TEST(LoadingScreen, StageSetUpRunsOnceAndPreloadsTheInterstitialWithTheLoader) {
  Game g(GameOptions::phone());
  g.start();
  g.start();
  // Once by stage set-up and once by the loader's "a1".
  EXPECT_EQ(g.adCalls("interstitialSetup"), 2);
  EXPECT_EQ(g.adCalls("interstitialLoad"), 2);
  EXPECT_EQ(g.t.ads.interstitialUnitId(), g.t.settings.interstitialUnitId);
  EXPECT_EQ(g.t.stage().root().numChildren(), 1);
}

struct LoaderCase {
  const char* name;
  int loaderA4Frames;
  bool leavesThroughInterstitial;  // else through the loader's own end
};

class LoaderInterstitial : public ::testing::TestWithParam<LoaderCase> {};

TEST_P(LoaderInterstitial, ThePlayPageFollowsWhicheverComesFirst) {
  const LoaderCase& c = GetParam();
  Game g(GameOptions::phone().loaderWait(c.loaderA4Frames));
  g.start();
  const ClipPtr loader = g.part("mainloadmc");
  ASSERT_TRUE(g.advanceUntil([&] { return g.adCalls("interstitialShow") == 1; }));
  const Millis askedAt = g.t.now();
  EXPECT_EQ(loader->currentLabel(), "a4");

  ASSERT_TRUE(g.advanceUntil([&] { return g.onScreen("a2"); }));
  if (c.leavesThroughInterstitial) {
    EXPECT_EQ(g.t.now() - askedAt, 1000);
    EXPECT_EQ(loader->currentLabel(), "a4") << "left before the loader's end";
  } else {
    EXPECT_LT(g.t.now() - askedAt, 700);
    EXPECT_EQ(loader->currentLabel(), "a5");
  }
  // The play page is live either way, and the continuation that comes later changes nothing.
  EXPECT_FALSE(g.main->inputLocked());
  g.t.advance(2000);
  EXPECT_TRUE(g.onScreen("a2"));
  EXPECT_EQ(g.adCalls("interstitialShow"), 1);
  g.tap("play_btn");
  EXPECT_TRUE(g.onScreen("a3"));
}

INSTANTIATE_TEST_SUITE_P(Shell, LoaderInterstitial,
                         ::testing::Values(LoaderCase{"LongWait", 54, true},
                                           LoaderCase{"ShortWait", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor::shelltest
