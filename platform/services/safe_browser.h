#pragma once
// The one rule for every link the game opens: only https addresses that are settings of the
// build (the privacy policy and the published walkthrough pages), and the game's own walkthrough
// pages where the platform placed them (walkthrough_pages.h). Whatever else reaches a browser is
// refused with a warning, so no text from the art or a store can send the player anywhere.
#include <string>
#include <string_view>

#include "platform/services/browser.h"
#include "platform/services/settings.h"

namespace vantor {

// True when `url` is an https address without spaces or control characters and equal to one of
// the links in `settings`, or the game's own walkthrough page of a level whose link it is.
bool isPermittedLink(std::string_view url, const BuildSettings& settings);

// Puts the rule in front of a system browser: every Browser the game receives is one of these.
class SafeBrowser final : public Browser {
 public:
  // The system browser's failures are passed on as this browser's.
  SafeBrowser(const BuildSettings& settings, Browser& system);
  void open(const std::string& url) override;

 private:
  const BuildSettings& settings_;
  Browser& system_;
};

}  // namespace vantor
