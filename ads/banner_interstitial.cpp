// The advert service's set-up, the banner and the service's events. The interstitial's own
// operations are in interstitial.cpp. Adverts exist only on Android; elsewhere none of these
// does anything.
#include "ads/advert_flow.h"

namespace vantor {

AdvertFlow::AdvertFlow(Services& services, SharedFlags& flags, AdvertHost& host)
    : services_(services), flags_(flags), host_(host) {}

void AdvertFlow::AdServiceExample() {
  if (!services_.system.isAndroid()) return;
  AdService& ads = services_.ads;
  ads.setup(services_.stage().width(), services_.stage().height(), services_.settings.adAppId);
  // Leaving the application, opening and the banner's measured size need nothing from the game.
  ads.onEvent(owner_, [this](const AdEvent& e) {
    switch (e.type) {
      case AdEventType::Closed:
        onAdClosed(e);
        break;
      case AdEventType::Failed:
        onAdFailed(e);
        break;
      case AdEventType::Loaded:
        onAdLoaded(e);
        break;
      case AdEventType::LeftApplication:
      case AdEventType::Opened:
      case AdEventType::BannerSize:
        break;
    }
  });
  LOAD_BANNER();
}

void AdvertFlow::LOAD_BANNER() {
  // Sets the banner up only; the first request comes with the first level-select page.
  if (!services_.system.isAndroid()) return;
  services_.ads.bannerSetup(services_.settings.bannerUnitId, BannerSize::SmartLandscape);
}

void AdvertFlow::showSmartBanner() {
  if (!services_.system.isAndroid() || flags_.isBackground) return;
  services_.ads.bannerLoad(services_.settings.nonPersonalisedAds);
}

void AdvertFlow::banner_new() {
  LOAD_BANNER();
  showSmartBanner();
}

void AdvertFlow::destroyAd() {
  if (!services_.system.isAndroid()) return;
  services_.ads.bannerDispose();
}

void AdvertFlow::onAdLoaded(const AdEvent& e) {
  if (e.kind != AdKind::Banner) return;
  // Along the bottom edge of the stage, from its left corner.
  AdService& ads = services_.ads;
  ads.bannerMove(0, services_.stage().height() - ads.bannerHeight());
}

void AdvertFlow::onAdFailed(const AdEvent& e) {
  retryLater(e.kind == AdKind::Banner ? AdRequest::Banner : AdRequest::Interstitial);
}

void AdvertFlow::onAdClosed(const AdEvent& e) {
  if (e.kind == AdKind::Interstitial) preloadInterstitialAd();
}

}  // namespace vantor
