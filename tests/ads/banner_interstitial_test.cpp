// The banner and the interstitial: where the banner sits, what each request asks for, and how
// failed requests are asked again: at once but on the next tick, each time, and not while the
// game is in the background.
#include <algorithm>
#include <string>

#include "in_level.h"

namespace vantor::shelltest {
namespace {

// The time runs on the test clock from the first interstitialShow call to the main timeline's
// arrival at "a2". The interstitial is never filled here, so the loading screen must leave even
// when no advert appears.
TEST(Interstitial, TheLoadingScreenLeaves1000MsAfterItsInterstitialWasAskedToShow) {
  Game g(GameOptions::phone());
  g.start();
  ASSERT_TRUE(g.advanceUntil([&] { return g.adCalls("interstitialShow") == 1; }));
  const Millis askedAt = g.t.now();
  ASSERT_TRUE(g.advanceUntil([&] { return g.onScreen("a2"); }));
  EXPECT_EQ(g.t.now() - askedAt, 1000);
}

TEST(Interstitial, ClosingTheShownInterstitialPreloadsTheNextOne) {
  Game g(GameOptions::phone());
  g.start();
  ASSERT_TRUE(g.t.ads.fillInterstitial());
  ASSERT_TRUE(g.advanceUntil([&] { return g.t.ads.interstitialShowing(); }));
  // Counted just before the close. The clock does not move between here and the check, so the one
  // extra load has to come from the close event itself.
  const int loadsBefore = g.adCalls("interstitialLoad");
  ASSERT_TRUE(g.t.ads.closeInterstitial());
  EXPECT_EQ(g.adCalls("interstitialLoad"), loadsBefore + 1);
  EXPECT_TRUE(g.t.ads.interstitialRequestPending());
}

TEST(Banner, TheFirstLevelSelectPageRequestsItOnceAndItSitsAtTheBottomLeft) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  EXPECT_EQ(g.t.ads.bannerUnitId(), g.t.settings.bannerUnitId);
  EXPECT_EQ(g.adCalls("bannerLoad"), 1);
  // A height other than 50 shows that the position is worked out from the height the service
  // reports: 480 - 32 puts the banner's top at y = 448.
  g.t.ads.setBannerHeight(32);
  ASSERT_TRUE(g.t.ads.fillBanner());
  EXPECT_EQ(g.t.ads.bannerX(), 0);
  EXPECT_EQ(g.t.ads.bannerY(), 480 - 32);

  // This goes into a level and back to "a4", which is a second visit to the level-select page. The
  // load count must stay at 1 because the banner from the first visit is still showing.
  g.enterLevel(1);
  g.main->dropLevel(1);
  g.main->gotoAndStop("a4");  // home from the level
  EXPECT_EQ(g.adCalls("bannerLoad"), 1);
  EXPECT_TRUE(g.t.ads.bannerShowing());
}

class NonPersonalised : public ::testing::TestWithParam<bool> {};

// Runs once with the setting false and once with it true. The service reports only the last
// request's choice, so it is read after the interstitial's load and again after the banner's.
TEST_P(NonPersonalised, EveryRequestAsksAsTheBuildSays) {
  GameOptions options = GameOptions::phone();
  options.settings.nonPersonalisedAds = GetParam();
  Game g(options);
  g.start();
  ASSERT_GE(g.adCalls("interstitialLoad"), 1);
  EXPECT_EQ(g.t.ads.lastRequestNonPersonalised(), GetParam());
  g.main->banner_new();
  ASSERT_EQ(g.adCalls("bannerLoad"), 1);
  EXPECT_EQ(g.t.ads.lastRequestNonPersonalised(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shell, NonPersonalised, ::testing::Bool());

// Each round checks both sides of the tick: no load while the failure is being reported, then
// exactly one disposal and one load after settle. Three rounds show that the retry is not limited
// to the first failure.
TEST(AdvertRetry, AFailedBannerIsAskedForAgainOnTheNextTickEachTime) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  for (int failure = 1; failure <= 3; ++failure) {
    const int loadsBefore = g.adCalls("bannerLoad");
    const int disposalsBefore = g.adCalls("bannerDispose");
    ASSERT_TRUE(g.t.ads.failBanner()) << failure;
    EXPECT_EQ(g.adCalls("bannerLoad"), loadsBefore) << "not from inside the failure";
    g.t.settle();
    EXPECT_EQ(g.adCalls("bannerDispose"), disposalsBefore + 1);
    EXPECT_EQ(g.adCalls("bannerLoad"), loadsBefore + 1);
    EXPECT_TRUE(g.t.ads.bannerRequestPending());
  }
  ASSERT_TRUE(g.t.ads.fillBanner());
  // The height is left unset in this test, so the banner sits at 480 - 50 = 430.
  EXPECT_EQ(g.t.ads.bannerY(), 480 - 50);
}

// The same two-sided check as for the banner, but without a disposal count.
TEST(AdvertRetry, AFailedInterstitialIsAskedForAgainOnTheNextTickEachTime) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  for (int failure = 1; failure <= 3; ++failure) {
    const int loadsBefore = g.adCalls("interstitialLoad");
    ASSERT_TRUE(g.t.ads.failInterstitial()) << failure;
    EXPECT_EQ(g.adCalls("interstitialLoad"), loadsBefore) << "not from inside the failure";
    g.t.settle();
    EXPECT_EQ(g.adCalls("interstitialLoad"), loadsBefore + 1);
    EXPECT_TRUE(g.t.ads.interstitialRequestPending());
  }
}

TEST(AdvertRetry, WhileInTheBackgroundAFailedRequestWaitsForTheReturn) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  g.t.system.deactivate();
  // Both counts are taken after deactivate, so whatever going to the background does to the
  // requests is not mistaken for a retry.
  const int bannerLoads = g.adCalls("bannerLoad");
  const int interstitialLoads = g.adCalls("interstitialLoad");
  ASSERT_TRUE(g.t.ads.failBanner());
  // An interstitial request that fails late, after going to the background disposed it.
  g.t.ads.fire(AdEvent{AdEventType::Failed, AdKind::Interstitial});
  // Far longer than the single tick a retry takes in the foreground, so unchanged counts mean that
  // the retries are being held back.
  g.t.advance(2000);
  EXPECT_EQ(g.adCalls("bannerLoad"), bannerLoads);
  EXPECT_EQ(g.adCalls("interstitialLoad"), interstitialLoads);

  // The held retries go out during the activation itself; the clock is not advanced before the
  // counts are checked.
  g.t.system.stageActivate();
  EXPECT_EQ(g.adCalls("bannerLoad"), bannerLoads + 1);
  EXPECT_EQ(g.adCalls("interstitialLoad"), interstitialLoads + 1);
  EXPECT_TRUE(g.t.ads.bannerRequestPending());
  EXPECT_TRUE(g.t.ads.interstitialRequestPending());
  g.t.advance(1000);
  EXPECT_EQ(g.adCalls("bannerLoad"), bannerLoads + 1) << "asked once, on the return";
}

// Here the failure comes first, so a retry is already due on the next tick when the game leaves.
// It must look at the background state when it runs, not only when the failure arrives.
TEST(AdvertRetry, ARetryDueAsTheGameGoesToTheBackgroundWaitsForTheReturn) {
  Game g(GameOptions::phone());
  g.toLevelSelect();
  const int bannerLoads = g.adCalls("bannerLoad");
  ASSERT_TRUE(g.t.ads.failBanner());
  g.t.system.deactivate();
  g.t.advance(1000);
  EXPECT_EQ(g.adCalls("bannerLoad"), bannerLoads);
  g.t.system.stageActivate();
  EXPECT_EQ(g.adCalls("bannerLoad"), bannerLoads + 1);
}

// A banner service that fails every request before the request returns.
class FailingAtOnce final : public AdService {
 public:
  void setup(double, double, const std::string&) override {}
  void onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) override {
    handlers_.set(owner, std::move(handler));
  }
  void bannerSetup(const std::string&, BannerSize) override {}
  // The failure is fired before this call returns. depth counts the calls now running: a retry
  // made straight from the failure handler would enter again and raise deepest to 2, while one
  // made on a later tick leaves it at 1.
  void bannerLoad(bool) override {
    ++loads;
    ++depth;
    deepest = std::max(deepest, depth);
    handlers_.fire(AdEvent{AdEventType::Failed, AdKind::Banner});
    --depth;
  }
  void bannerDispose() override {}
  void bannerMove(double, double) override {}
  double bannerHeight() const override { return 50; }
  void interstitialSetup(const std::string&) override {}
  void interstitialLoad(bool) override {}
  void interstitialShow() override {}
  void interstitialDispose() override {}

  int loads = 0, depth = 0, deepest = 0;

 private:
  OwnerHandlers<const AdEvent&> handlers_;
};

TEST(AdvertRetry, AServiceThatFailsAtOnceNeitherNestsNorHoldsTheGame) {
  TestServices t(shellTestArt());
  FailingAtOnce ads;
  // Everything but the advert service is borrowed from t. Services has to stay alive as long as
  // the main object, which keeps a reference to it.
  Services services{t.player,  t.stores, t.tweens, t.sound, t.services.browser,
                    t.network, t.system, ads,      t.video, t.settings};
  auto main = MainClass::create(services, {});
  main->placeOnStage();
  // The request has already failed when this returns, yet loads is still 1, because the retry
  // waits for a tick.
  main->banner_new();
  EXPECT_EQ(ads.loads, 1);
  const int frames = t.advance(1000);  // returns: the clock moves on
  EXPECT_EQ(ads.deepest, 1);
  EXPECT_GT(ads.loads, 2) << "it keeps asking";
  // The bound follows the frames that really ran: with 60 frames, at most 63 loads pass. The
  // margin covers the first request and a few at the edges.
  EXPECT_LE(ads.loads, frames + 3) << "about once a frame";
  // The stage belongs to t, which is destroyed after services and ads. Left on the stage, the main
  // object could outlive the services it refers to.
  t.stage().root().removeChild(*main);
}

}  // namespace
}  // namespace vantor::shelltest
