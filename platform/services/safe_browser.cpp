#include "platform/services/safe_browser.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/services/printable.h"

namespace vantor {

namespace {

bool isHttpsAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  // A space or control character could split the address when it is handed to the system.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

}  // namespace

bool isPermittedLink(std::string_view url, const BuildSettings& settings) {
  if (!isHttpsAddress(url)) return false;
  if (url == settings.privacyPolicyUrl) return true;
  // Index 0 of the walkthrough links is never a link.
  return std::any_of(settings.walkthroughUrls.begin() + 1, settings.walkthroughUrls.end(),
                     [&](const std::string& link) { return url == link; });
}

SafeBrowser::SafeBrowser(const BuildSettings& settings, Browser& system)
    : settings_(settings), system_(system) {
  system_.onFailure([this](const std::string& url) { reportFailure(url); });
}

void SafeBrowser::open(const std::string& url) {
  if (!isPermittedLink(url, settings_)) {
    log::warn("refused to open \"" + printable(url) +
              "\": only the https links configured in this build are opened");
    // The player is told too; the address they see is the printable one.
    reportFailure(printable(url));
    return;
  }
  system_.open(url);
}

}  // namespace vantor
