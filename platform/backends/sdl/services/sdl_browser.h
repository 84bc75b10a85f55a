#pragma once
// The desktop's system browser, behind the game's link rule.
//
// On Linux the address goes to xdg-open, run as a child process; whether it worked is known
// only when it ends, so poll() (between two events of the loop) collects the ones that ended
// and reports a failure for each that could not show the address. Elsewhere SDL hands the
// address to the system.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/browser.h"
#include "platform/services/safe_browser.h"
#include "platform/services/settings.h"

namespace vantor {

class SdlBrowser final : public Browser {
 public:
  explicit SdlBrowser(const BuildSettings& settings);
  void open(const std::string& url) override { safe_.open(url); }
  // Collects the openers that ended; failures are reported from here.
  void poll() { system_.poll(); }

  // The program that opens addresses on Linux ("xdg-open"); tests point it elsewhere.
  void setOpener(std::string program) { system_.opener = std::move(program); }

 private:
  class SystemBrowser final : public Browser {
   public:
    void open(const std::string& url) override;
    void poll();
    std::string opener = "xdg-open";

   private:
    struct Pending {
      pid_t pid;
      std::string url;
    };
    std::vector<Pending> pending_;
  };
  SystemBrowser system_;
  SafeBrowser safe_;
};

}  // namespace vantor
