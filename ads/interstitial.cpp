// The interstitial advert: preloaded, shown and disposed at fixed points of the flow, and chained
// to what follows it by a 700 ms continuation. Adverts exist only on Android; elsewhere every
// one of these leaves the flow to run on without them.
#include "ads/advert_flow.h"

namespace vantor {
namespace {

constexpr Millis kContinuationDelay = 700;
constexpr Millis kLeaveLoadingDelay = 300;
constexpr Millis kExitDialogDelay = 200;

}  // namespace

void AdvertFlow::preloadInterstitialAd() {
  if (!services_.system.isAndroid()) return;
  services_.ads.interstitialSetup(services_.settings.interstitialUnitId);
  if (!flags_.OnLoaderComplete && !flags_.isBackground && !flags_.GAME_DEACTIVE)
    services_.ads.interstitialLoad(services_.settings.nonPersonalisedAds);
}

void AdvertFlow::showPendingInterstitial() {
  if (!services_.system.isAndroid()) return;
  if (flags_.isBackground || flags_.GAME_DEACTIVE) return;
  flags_.adStatus = true;
  // Shown whether or not one has loaded: the flow goes on as if it had.
  services_.ads.interstitialShow();
  flags_.OnAdComplete = true;
  // The continuation is never cancelled; each step tests the state it finds when it runs.
  services_.scheduler().delay(owner_, kContinuationDelay, [this] {
    PlayGoFun();
    FinalPlayGoFun();
  });
}

void AdvertFlow::disposeInterstitial() {
  if (!services_.system.isAndroid()) return;
  flags_.addisposed = true;
  flags_.OnAdComplete = true;
  services_.ads.interstitialDispose();
}

void AdvertFlow::InterstitialAdFun() {
  host_.Main_EnabledFunc();
  if (flags_.OnAdComplete) {
    flags_.OnAdComplete = false;
    preloadInterstitialAd();
  }
  if (flags_.addisposed) {
    flags_.addisposed = false;
    preloadInterstitialAd();
  }
}

void AdvertFlow::PlayGoFun() {
  const auto loader = mainTimeline().child("mainloadmc");
  if (mainTimeline().currentLabel() == "a1" && flags_.onLoaderStart && loader &&
      loader->currentLabel() == "a4") {
    // The loader is still waiting on its interstitial: leave for the play page shortly.
    services_.scheduler().delay(owner_, kLeaveLoadingDelay, [this] {
      flags_.OnAdComplete = false;
      flags_.adStatus = false;
      flags_.OnLoaderComplete = false;
      mainTimeline().gotoAndStop("a2");
    });
  }
  if (mainTimeline().currentLabel() == "a5" && flags_.ExitAdShow) {
    flags_.ExitAdShow = false;
    flags_.OnAdComplete = false;
    flags_.adStatus = false;
    services_.scheduler().delay(owner_, kExitDialogDelay, [this] { host_.ETween1(); });
  }
}

}  // namespace vantor
