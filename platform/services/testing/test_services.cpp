/*
 * Builds the settings and the bundle of doubles that tests hand to the game. Members refer to one
 * another, so they are built in declaration order, the library first and the bundle last.
 */
#include "platform/services/testing/test_services.h"

namespace vantor {

BuildSettings testSettings(int levels) {
  BuildSettings settings = buildSettings();
  for (int level = 1; level <= levels; ++level) {
    std::string& link = settings.walkthroughUrls[level];
    if (link.empty()) link = "https://vantor.example/walkthrough/level-" + std::to_string(level);
  }
  return settings;
}

// The initialisers write this->settings to name the member, since the parameter of the same name
// has been moved from.
TestServices::TestServices(const SymbolLibrary& library, BuildSettings settings)
    : library_(library),
      settings(std::move(settings)),
      player(library_),
      tweens(player),
      safeBrowser_(this->settings, browser),
      services{player,  stores, tweens, sound, safeBrowser_,
               network, system, ads,    video, this->settings} {}

// The library reference points into ownLibrary_, so it stays valid after the argument is gone.
TestServices::TestServices(SymbolLibrary&& library, BuildSettings settings)
    : ownLibrary_(std::move(library)),
      library_(*ownLibrary_),
      settings(std::move(settings)),
      player(library_),
      tweens(player),
      safeBrowser_(this->settings, browser),
      services{player,  stores, tweens, sound, safeBrowser_,
               network, system, ads,    video, this->settings} {}

}  // namespace vantor
