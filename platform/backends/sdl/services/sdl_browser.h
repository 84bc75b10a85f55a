#pragma once
// The desktop's system browser, behind the game's link rule.
#include "platform/services/browser.h"
#include "platform/services/safe_browser.h"
#include "platform/services/settings.h"

namespace vantor {

class SdlBrowser final : public Browser {
 public:
  explicit SdlBrowser(const BuildSettings& settings) : safe_(settings, system_) {}
  void open(const std::string& url) override { safe_.open(url); }

 private:
  // Hands the address to the desktop (xdg-open and the like).
  class SystemBrowser final : public Browser {
   public:
    void open(const std::string& url) override;
  };
  SystemBrowser system_;
  SafeBrowser safe_;
};

}  // namespace vantor
