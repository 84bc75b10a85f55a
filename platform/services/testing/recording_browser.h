#pragma once
// A system browser that opens nothing and remembers the addresses it was given. Put a
// SafeBrowser in front of it (TestServices does) to see only what the game may open.
#include <string>
#include <vector>

#include "platform/services/browser.h"

namespace vantor {

class RecordingBrowser final : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }

  std::vector<std::string> opened;  // in order
};

}  // namespace vantor
