#pragma once
// Settings of the build, in one place. The values here are placeholders, clearly marked; a
// release sets them through CMake cache variables (see the README).
#include <array>
#include <string>

namespace vantor {

struct BuildSettings {
  std::string adAppId;             // advert application id
  std::string bannerUnitId;        // bta
  std::string interstitialUnitId;  // ita
  std::string videoAppId;          // android_app_id
  std::string videoZoneId;         // android_video_zone
  std::string privacyPolicyUrl;
  std::array<std::string, 4> walkthroughUrls;  // index 0 unused; levels 1 to 3
  bool nonPersonalisedAds = true;
};

// The settings this build was configured with.
BuildSettings buildSettings();

}  // namespace vantor
