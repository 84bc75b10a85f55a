#pragma once
// A system browser that opens nothing and remembers the addresses it was given. Put a
// SafeBrowser in front of it (TestServices does) to see only what the game may open.
// With `failing` set it behaves like a desktop without a working browser: nothing opens and
// each address is reported back as a failure.
#include <string>
#include <vector>

#include "platform/services/browser.h"

namespace vantor {

class RecordingBrowser final : public Browser {
 public:
  void open(const std::string& url) override {
    if (failing) {
      failed.push_back(url);
      reportFailure(url);
      return;
    }
    opened.push_back(url);
  }

  bool failing = false;
  std::vector<std::string> opened;  // in order
  std::vector<std::string> failed;  // what could not be opened while `failing`
};

}  // namespace vantor
