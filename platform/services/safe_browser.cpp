#include "platform/services/safe_browser.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/services/printable.h"
#include "platform/services/walkthrough_pages.h"

namespace vantor {

namespace {

// A space or control character could split the address when it is handed to the system.
bool hasNoSpaceOrControl(std::string_view url) {
  return !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool startsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

bool isHttpsAddress(std::string_view url) {
  return startsWithScheme(url, "https://") && hasNoSpaceOrControl(url);
}

// One of the game's own walkthrough pages, exactly as the platform placed it: the link of its
// level is that page under the settings' folder of own pages.
bool isOwnWalkthroughPage(std::string_view url, const BuildSettings& settings) {
  const std::string& base = settings.ownPagesBase;
  const bool placed = startsWithScheme(base, "file:///") || startsWithScheme(base, "https://") ||
                      startsWithScheme(base, "http://");
  if (!placed || base.back() != '/' || !hasNoSpaceOrControl(url)) return false;
  return std::any_of(settings.walkthroughUrls.begin(), settings.walkthroughUrls.end(),
                     [&](const auto& entry) {
                       const auto& [level, link] = entry;
                       return url == link && link == ownWalkthroughPage(base, level);
                     });
}

}  // namespace

bool isPermittedLink(std::string_view url, const BuildSettings& settings) {
  if (isOwnWalkthroughPage(url, settings)) return true;
  if (!isHttpsAddress(url)) return false;
  if (url == settings.privacyPolicyUrl) return true;
  return std::any_of(settings.walkthroughUrls.begin(), settings.walkthroughUrls.end(),
                     [&](const auto& entry) { return url == entry.second; });
}

SafeBrowser::SafeBrowser(const BuildSettings& settings, Browser& system)
    : settings_(settings), system_(system) {
  system_.onFailure([this](const std::string& url) { reportFailure(url); });
}

void SafeBrowser::open(const std::string& url) {
  if (!isPermittedLink(url, settings_)) {
    log::warn("refused to open \"" + printable(url) +
              "\": only the https links configured in this build and the game's own "
              "walkthrough pages are opened");
    // The player is told too; the address they see is the printable one.
    reportFailure(printable(url));
    return;
  }
  system_.open(url);
}

}  // namespace vantor
