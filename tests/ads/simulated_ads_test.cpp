// The desktop's simulated advert services: they fill requests a moment later, draw their
// stand-ins from the art above the game, and close when the player taps the close button.
#include "platform/services/simulated_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/art_loader.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"

namespace vantor {
namespace {

// Loaded once and kept in a static, so the tests share one library and the returned reference
// stays valid for every Player built on it.
const SymbolLibrary& gameArt() {
  static const art::LoadResult art = art::loadArt(VANTOR_ART_DIR);
  EXPECT_TRUE(art.ok());
  return *art.library;
}

// The tap goes to the stage at the clip's centre, not to the clip itself, so whatever lies
// uppermost at that point is what receives it.
void tapMiddleOf(Stage& stage, const Clip& clip) {
  const Rect r = clip.stageBounds();
  const Point p{r.x + r.w / 2, r.y + r.h / 2};
  stage.pointerDown(p);
  stage.pointerUp(p);
}

// The root's last child is the uppermost one. A null clip or an empty stage counts as not on top.
bool onTop(Stage& stage, const ClipPtr& clip) {
  Clip& root = stage.root();
  return clip && root.numChildren() > 0 && root.childAt(root.numChildren() - 1) == clip.get();
}

struct AdEvents {
  Owner owner;
  std::vector<AdEvent> seen;
  void listen(AdService& ads) {
    // The callback keeps a pointer to this object, so an AdEvents must stay where it is, neither
    // copied nor moved, while the service can still raise events.
    ads.onEvent(owner, [this](const AdEvent& e) { seen.push_back(e); });
  }
  // Looks at the newest event only: a Loaded followed by an Opened no longer counts as last. With
  // nothing seen yet the answer is false.
  bool last(AdEventType type, AdKind kind) const {
    return !seen.empty() && seen.back().type == type && seen.back().kind == kind;
  }
};

TEST(SimulatedAds, TheBannerFillsAfterADelayAndSitsWhereItIsMoved) {
  Player player(gameArt());
  SimulatedAdService ads(player);
  AdEvents events;
  events.listen(ads);
  ads.setup(800, 480, "app");
  ads.bannerSetup("unit", BannerSize::SmartLandscape);
  ads.bannerLoad(true);
  // One step short of the delay and then the last one, which pins the fill to exactly
  // kSimulatedFillDelay after the request.
  player.advance(kSimulatedFillDelay - 1);
  EXPECT_TRUE(events.seen.empty());
  EXPECT_EQ(ads.bannerClip(), nullptr);
  player.advance(1);
  ASSERT_TRUE(events.last(AdEventType::Loaded, AdKind::Banner));
  ASSERT_TRUE(ads.bannerClip());
  EXPECT_TRUE(ads.bannerClip()->onStage());

  // The move places the banner's top left corner, so its own height is taken off the stage's: a
  // height of 50 would give y = 430 and a bottom edge at 480.
  ads.bannerMove(0, 480 - ads.bannerHeight());
  const Rect r = ads.bannerClip()->stageBounds();
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.w, 800);
  EXPECT_DOUBLE_EQ(r.y + r.h, 480);
  EXPECT_NEAR(r.h, SimulatedAdService::kBannerHeight, 1);

  ads.bannerDispose();
  EXPECT_EQ(ads.bannerClip(), nullptr);
  EXPECT_EQ(player.stage().root().numChildren(), 0);
}

TEST(SimulatedAds, NothingIsFilledBeforeSetUpOrAfterDisposal) {
  Player player(gameArt());
  SimulatedAdService ads(player);
  AdEvents events;
  events.listen(ads);
  // Asked for before setup(): the later setup() must not bring this request back to life.
  ads.bannerSetup("unit", BannerSize::SmartLandscape);
  ads.bannerLoad(true);
  ads.setup(800, 480, "app");
  ads.interstitialSetup("unit");
  ads.interstitialLoad(true);
  // No time has passed since the load, so its fill is still pending here and has to be dropped
  // with the interstitial.
  ads.interstitialDispose();
  player.advance(2000);
  EXPECT_TRUE(events.seen.empty());
  ads.interstitialShow();
  EXPECT_EQ(ads.interstitialClip(), nullptr);
}

TEST(SimulatedAds, AShownInterstitialCoversTheStageUntilItsCloseButtonIsTapped) {
  Player player(gameArt());
  SimulatedAdService ads(player);
  AdEvents events;
  events.listen(ads);
  ads.setup(800, 480, "app");
  ads.interstitialSetup("unit");
  // A show that comes too early is ignored, not remembered: after the fill below the newest event
  // is Loaded, with no Opened behind it.
  ads.interstitialShow();
  EXPECT_EQ(ads.interstitialClip(), nullptr) << "nothing to show before it has loaded";
  ads.interstitialLoad(true);
  player.advance(kSimulatedFillDelay);
  ASSERT_TRUE(events.last(AdEventType::Loaded, AdKind::Interstitial));

  ads.interstitialShow();
  const ClipPtr shown = ads.interstitialClip();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(events.last(AdEventType::Opened, AdKind::Interstitial));
  EXPECT_TRUE(onTop(player.stage(), shown));
  EXPECT_EQ(shown->stageBounds().w, 800);
  EXPECT_EQ(shown->stageBounds().h, 480);

  // A banner that fills meanwhile stays beneath it.
  ads.bannerSetup("unit", BannerSize::SmartLandscape);
  ads.bannerLoad(true);
  // The banner joins the stage after the interstitial, so simply adding it as the last child would
  // cover the advert and its close button.
  player.advance(kSimulatedFillDelay + 100);
  EXPECT_TRUE(onTop(player.stage(), shown));

  tapMiddleOf(player.stage(), *shown);
  EXPECT_TRUE(ads.interstitialClip()) << "the backdrop is no close button";
  const ClipPtr close = shown->child("closeBtn");
  ASSERT_TRUE(close);
  tapMiddleOf(player.stage(), *close);
  EXPECT_TRUE(events.last(AdEventType::Closed, AdKind::Interstitial));
  EXPECT_EQ(ads.interstitialClip(), nullptr);
  // The test's own pointer keeps the clip alive after the service has let go of it, so its place
  // on the stage can still be asked.
  EXPECT_FALSE(shown->onStage());
}

TEST(SimulatedAds, AVideoPlaysItsCountdownBeforeItCanBeClosed) {
  Player player(gameArt());
  SimulatedVideoAdService video(player);
  Owner owner;
  std::vector<VideoEvent> seen;
  video.onEvent(owner, [&](const VideoEvent& e) { seen.push_back(e); });
  // Requested before configure(), so it is dropped. The count of exactly one event further down
  // also shows that it is not filled late.
  video.request("zone");
  player.advance(2000);
  EXPECT_TRUE(seen.empty()) << "not configured";

  video.configure(VideoOptions{}, "app", "zone");
  video.request("zone");
  player.advance(kSimulatedFillDelay);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, VideoEventType::RequestFilled);
  ASSERT_TRUE(seen[0].hasVideo);
  EXPECT_EQ(seen[0].video.zoneId, "zone");

  // The zone must match the filled video's. A refusal does not use up the fill, since the right
  // video can still be shown on the next line.
  EXPECT_FALSE(video.show(Video{"another zone"}));
  ASSERT_TRUE(video.show(seen[0].video));
  EXPECT_EQ(seen.back().type, VideoEventType::Open);
  const ClipPtr shown = video.videoClip();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(onTop(player.stage(), shown));
  const ClipPtr countdown = shown->child("countdown");
  const ClipPtr close = shown->child("closeBtn");
  ASSERT_TRUE(countdown && close);
  EXPECT_EQ(countdown->text(), std::to_string(SimulatedVideoAdService::kVideoSeconds));
  EXPECT_FALSE(close->visible());
  player.advance(1000);
  EXPECT_EQ(countdown->text(), std::to_string(SimulatedVideoAdService::kVideoSeconds - 1));

  // One second has already run, so this is the remainder: a video of 5 seconds would take the 1000
  // above and 4000 here. Only then does the close button appear.
  player.advance(1000 * (SimulatedVideoAdService::kVideoSeconds - 1));
  EXPECT_TRUE(close->visible());
  tapMiddleOf(player.stage(), *close);
  EXPECT_EQ(seen.back().type, VideoEventType::Close);
  EXPECT_EQ(seen.back().video.zoneId, "zone");
  EXPECT_EQ(video.videoClip(), nullptr);
  EXPECT_FALSE(video.show(seen[0].video)) << "a video shows once";
}

// The game over the simulated services, as the desktop's phone mode runs it.
TEST(SimulatedAds, InPhoneModeTheGameShowsTheSimulatedAdverts) {
  TestServices t(gameArt());
  // Both simulated services run on the same player as the game, so one clock drives their delays
  // and their clips land on the game's stage.
  SimulatedAdService ads(t.player);
  SimulatedVideoAdService video(t.player);
  Services services{t.player,  t.stores, t.tweens, t.sound, t.services.browser,
                    t.network, t.system, ads,      video,   t.settings};
  auto main = MainClass::create(services, {});
  main->placeOnStage();

  // The loading screen's interstitial shows over the loader; the play page follows beneath it.
  for (Millis waited = 0; waited < 5000 && !ads.interstitialClip(); waited += 10) t.advance(10);
  ASSERT_TRUE(ads.interstitialClip());
  EXPECT_TRUE(onTop(t.stage(), ads.interstitialClip()));
  t.advance(1000);
  EXPECT_EQ(main->currentLabel(), "a2");
  tapMiddleOf(t.stage(), *ads.interstitialClip()->child("closeBtn"));
  EXPECT_EQ(ads.interstitialClip(), nullptr);

  // The level-select page asks for the banner, which settles along the bottom edge.
  main->gotoAndStop("a4");
  // The step from a4 by one fill delay is enough for the banner and for the hint video, which has
  // been requested by then too.
  t.advance(kSimulatedFillDelay);
  ASSERT_TRUE(ads.bannerClip());
  const Rect banner = ads.bannerClip()->stageBounds();
  EXPECT_DOUBLE_EQ(banner.y + banner.h, 480);
  EXPECT_TRUE(main->RequestFilled) << "the first hint video is ready";

  // The test services are declared first and so outlive both advert services; the game is taken
  // off their stage while everything it refers to still exists.
  t.stage().root().removeChild(*main);
}

}  // namespace
}  // namespace vantor
