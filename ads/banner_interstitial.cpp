// The advert service's set-up, the banner and the service's events. The interstitial's own
// operations are in interstitial.cpp.
#include "shell/main_class.h"

namespace vantor {

// These come with the banner and advert-event work; until then they do nothing.
void MainClass::AdServiceExample() {}
void MainClass::LOAD_BANNER() {}
void MainClass::showSmartBanner() {}
void MainClass::banner_new() {}
void MainClass::destroyAd() {}
void MainClass::onAdClosed(const AdEvent&) {}
void MainClass::onAdFailed(const AdEvent&) {}
void MainClass::onAdLoaded(const AdEvent&) {}

}  // namespace vantor
