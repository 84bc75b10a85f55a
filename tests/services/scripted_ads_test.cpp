// The doubles other tests lean on: a wrong answer here would make the game's advert tests pass
// for the wrong reason, so their contract is checked once.
#include "platform/services/testing/scripted_ads.h"

#include <gtest/gtest.h>

#include "platform/services/testing/test_services.h"

namespace vantor {
namespace {

// The handler records each event as a pair, so the exact list compared at the end also proves that
// refused answers raise no event: only a fill, a close and a failure may appear in it.
TEST(ScriptedAdService, AnswersOnlyRequestsTheGameMadeAfterSettingUp) {
  ScriptedAdService ads;
  Owner owner;
  std::vector<std::pair<AdEventType, AdKind>> events;
  ads.onEvent(owner, [&](const AdEvent& e) { events.emplace_back(e.type, e.kind); });

  ads.interstitialSetup("unit");
  // The ad unit is set up here but the service is not, so the load is counted as a call while
  // leaving no request to answer.
  ads.interstitialLoad(true);
  EXPECT_FALSE(ads.fillInterstitial()) << "no set-up of the service: no request went out";

  ads.setup(800, 480, "app");
  ads.interstitialSetup("unit");
  ads.interstitialLoad(true);
  EXPECT_TRUE(ads.fillInterstitial());
  EXPECT_FALSE(ads.fillInterstitial()) << "one request, one answer";
  ads.interstitialShow();
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_TRUE(ads.closeInterstitial());

  ads.bannerSetup("banner", BannerSize::SmartLandscape);
  ads.bannerLoad(true);
  // The failure uses up the first banner request. The second load is needed so that
  // bannerDispose() has a waiting request to cancel.
  EXPECT_TRUE(ads.failBanner());
  ads.bannerLoad(true);
  ads.bannerDispose();
  EXPECT_FALSE(ads.fillBanner()) << "a disposed banner's request is gone";

  EXPECT_EQ(events, (std::vector<std::pair<AdEventType, AdKind>>{
                        {AdEventType::Loaded, AdKind::Interstitial},
                        {AdEventType::Closed, AdKind::Interstitial},
                        {AdEventType::Failed, AdKind::Banner}}));
  // Calls are counted whether or not a request goes out: the load before setup() and the one after
  // it make 2.
  EXPECT_EQ(ads.calls().count("interstitialLoad"), 2);
}

// The show call is still counted although nothing opens, so a test can tell "the game asked" from
// "an advert was seen".
TEST(ScriptedAdService, ShowingBeforeAnythingLoadedShowsNothing) {
  ScriptedAdService ads;
  ads.setup(800, 480, "app");
  ads.interstitialSetup("unit");
  ads.interstitialShow();
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_FALSE(ads.closeInterstitial());
  EXPECT_EQ(ads.calls().count("interstitialShow"), 1);
}

TEST(ScriptedVideoAdService, DeliversShowsClosesAndExpiresVideosOfTheRequestedZone) {
  ScriptedVideoAdService video;
  Owner owner;
  std::vector<VideoEvent> events;
  video.onEvent(owner, [&](const VideoEvent& e) { events.push_back(e); });

  video.configure(VideoOptions{}, "app", "zone");
  video.request("zone");
  ASSERT_TRUE(video.fillVideo());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, VideoEventType::RequestFilled);
  ASSERT_TRUE(events[0].hasVideo);
  EXPECT_EQ(events[0].video.zoneId, "zone");

  EXPECT_TRUE(video.show(events[0].video));
  EXPECT_FALSE(video.show(events[0].video)) << "a video shows once";
  ASSERT_TRUE(video.closeVideo());
  EXPECT_EQ(events.back().type, VideoEventType::Close);

  // Each answer uses up one request, so two are queued: notFillVideo() takes one and fillVideo()
  // the other, which leaves pendingRequests() at 0 after the expiry.
  video.request("zone");
  video.request("zone");
  ASSERT_TRUE(video.notFillVideo());
  EXPECT_EQ(events.back().type, VideoEventType::RequestNotFilled);
  EXPECT_TRUE(events.back().hasZone);
  EXPECT_EQ(events.back().zoneId, "zone");
  ASSERT_TRUE(video.fillVideo());
  ASSERT_TRUE(video.expireVideo());
  EXPECT_FALSE(video.show(Video{"zone"})) << "an expired video cannot be shown";
  EXPECT_EQ(video.pendingRequests(), 0);
}

TEST(ScriptedVideoAdService, UnsupportedOrRefusingServicesShowNothing) {
  ScriptedVideoAdService video;
  video.setSupported(false);
  video.configure(VideoOptions{}, "app", "zone");
  video.request("zone");
  EXPECT_FALSE(video.fillVideo());

  ScriptedVideoAdService refusing;
  refusing.configure(VideoOptions{}, "app", "zone");
  refusing.request("zone");
  ASSERT_TRUE(refusing.fillVideo());
  // Set only after the fill, so a video is there to show and the refusal can come from nothing but
  // this flag.
  refusing.refuseShow = true;
  EXPECT_FALSE(refusing.show(Video{"zone"}));
  EXPECT_FALSE(refusing.showing());
}

TEST(TestServices, BundlesTheDoublesBehindTheLinkRule) {
  SymbolLibrary library;
  TestServices t(std::move(library), testSettings(2));
  Services& services = t.services;
  services.browser.open(t.settings.walkthroughUrl(2));
  ::testing::internal::CaptureStderr();
  // The stderr capture around this call keeps anything the refusal prints out of the test log. The
  // address must not reach the browser double, whose list then holds the walkthrough link alone.
  services.browser.open("https://elsewhere.example/");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(t.browser.opened, std::vector<std::string>{t.settings.walkthroughUrl(2)});

  services.sound.play("Button");
  EXPECT_EQ(t.sound.count("Button"), 1);
  EXPECT_TRUE(services.system.isAndroid());

  int fired = 0;
  // The temporary Owner dies at the end of this statement, which must cancel the delay. The next
  // delay has the same length and a living owner, so a count of 1 shows that only the ownerless
  // one was lost.
  services.scheduler().delay(Owner{}, 10, [&] { ++fired; });  // owner dropped at once
  Owner owner;
  services.scheduler().delay(owner, 10, [&] { ++fired; });
  t.advance(10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(t.now(), 10);
}

// key() returns the event after the handlers have seen it by reference. The second key shows that
// the prevented flag does not carry over from one event to the next.
TEST(ScriptedSystem, KeysComeBackAsTheHandlersLeftThem) {
  ScriptedSystem system;
  Owner shell;
  system.onKey(shell, [](KeyEvent& e) {
    if (e.key == Key::Back) e.preventDefault();
  });
  EXPECT_TRUE(system.key(Key::Back).defaultPrevented);
  EXPECT_FALSE(system.key(Key::Other).defaultPrevented);
  system.exit();
  EXPECT_TRUE(system.exitRequested());
  EXPECT_EQ(system.exitCalls(), 1);
}

}  // namespace
}  // namespace vantor
