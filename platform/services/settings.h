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
  // Index 0 unused; levels 1 to 3. An empty link: the game's own page (walkthrough_pages.h).
  std::array<std::string, 4> walkthroughUrls;
  // Where the game's own walkthrough pages are, an address ending in "/"; empty: nowhere.
  // Set by the platform from where the game runs, never from the art or a store.
  std::string ownPagesBase;
  bool nonPersonalisedAds = true;
};

// The settings this build was configured with.
BuildSettings buildSettings();

}  // namespace vantor
