#pragma once
// Settings of the build, in one place. The values here are placeholders, clearly marked; a
// release sets them through CMake cache variables (see the README).
#include <map>
#include <string>

namespace vantor {

struct BuildSettings {
  std::string adAppId;             // advert application id
  std::string bannerUnitId;        // bta
  std::string interstitialUnitId;  // ita
  std::string videoAppId;          // android_app_id
  std::string videoZoneId;         // android_video_zone
  std::string privacyPolicyUrl;
  // The walkthrough page of each level that has one, by level number (1 for the first row of
  // the level list): the links the build publishes and, once the platform has placed them, the
  // game's own pages of the other levels (walkthrough_pages.h).
  std::map<int, std::string> walkthroughUrls;
  // Where the game's own walkthrough pages are, an address ending in "/"; empty: nowhere.
  // Set by the platform from where the game runs, never from the art or a store.
  std::string ownPagesBase;
  bool nonPersonalisedAds = true;

  // The walkthrough page of `level`; empty when it has none, which the link rule refuses (the
  // player is told that the page did not open).
  std::string walkthroughUrl(int level) const;
};

// The settings this build was configured with.
BuildSettings buildSettings();

}  // namespace vantor
