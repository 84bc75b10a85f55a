#include "platform/services/settings.h"

// The values come from CMake cache variables (platform/services/CMakeLists.txt). The defaults
// there are placeholders that no advert service accepts and no browser reaches.
#ifndef VANTOR_AD_APP_ID
#error "the build settings are set in platform/services/CMakeLists.txt"
#endif

namespace vantor {

BuildSettings buildSettings() {
  BuildSettings settings;
  settings.adAppId = VANTOR_AD_APP_ID;
  settings.bannerUnitId = VANTOR_BANNER_UNIT_ID;
  settings.interstitialUnitId = VANTOR_INTERSTITIAL_UNIT_ID;
  settings.videoAppId = VANTOR_VIDEO_APP_ID;
  settings.videoZoneId = VANTOR_VIDEO_ZONE_ID;
  settings.privacyPolicyUrl = VANTOR_PRIVACY_URL;
  settings.walkthroughUrls = {VANTOR_WALKTHROUGH_URLS};  // {level, "link"}, the published ones
  settings.nonPersonalisedAds = VANTOR_NON_PERSONALISED_ADS != 0;
  return settings;
}

std::string BuildSettings::walkthroughUrl(int level) const {
  const auto link = walkthroughUrls.find(level);
  return link == walkthroughUrls.end() ? std::string() : link->second;
}

}  // namespace vantor
