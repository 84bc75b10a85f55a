// The interstitial advert: preloaded, shown and disposed at fixed points of the flow, and chained
// to what follows it by a 700 ms continuation. Adverts exist only on Android; elsewhere every
// one of these leaves the flow to run on without them.
#include "shell/main_class.h"

namespace vantor {
namespace {

constexpr Millis kContinuationDelay = 700;
constexpr Millis kLeaveLoadingDelay = 300;
constexpr Millis kExitDialogDelay = 200;

}  // namespace

void MainClass::preloadInterstitialAd() {
  if (!services_.system.isAndroid()) return;
  services_.ads.interstitialSetup(services_.settings.interstitialUnitId);
  if (!OnLoaderComplete && !isBackground && !GAME_DEACTIVE)
    services_.ads.interstitialLoad(services_.settings.nonPersonalisedAds);
}

void MainClass::showPendingInterstitial() {
  if (!services_.system.isAndroid()) return;
  if (isBackground || GAME_DEACTIVE) return;
  adStatus = true;
  // Shown whether or not one has loaded: the flow goes on as if it had.
  services_.ads.interstitialShow();
  OnAdComplete = true;
  // The continuation is never cancelled; each step tests the state it finds when it runs.
  services_.scheduler().delay(owner_, kContinuationDelay, [this] {
    PlayGoFun();
    FinalPlayGoFun();
  });
}

void MainClass::disposeInterstitial() {
  if (!services_.system.isAndroid()) return;
  addisposed = true;
  OnAdComplete = true;
  services_.ads.interstitialDispose();
}

void MainClass::InterstitialAdFun() {
  Main_EnabledFunc();
  if (OnAdComplete) {
    OnAdComplete = false;
    preloadInterstitialAd();
  }
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
}

void MainClass::PlayGoFun() {
  const auto loader = child("mainloadmc");
  if (currentLabel() == "a1" && onLoaderStart && loader && loader->currentLabel() == "a4") {
    // The loader is still waiting on its interstitial: leave for the play page shortly.
    services_.scheduler().delay(owner_, kLeaveLoadingDelay, [this] {
      OnAdComplete = false;
      adStatus = false;
      OnLoaderComplete = false;
      gotoAndStop("a2");
    });
  }
  if (currentLabel() == "a5" && ExitAdShow) {
    ExitAdShow = false;
    OnAdComplete = false;
    adStatus = false;
    services_.scheduler().delay(owner_, kExitDialogDelay, [this] { ETween1(); });
  }
}

}  // namespace vantor
