#pragma once
#include <string>

namespace vantor {

// Opens a web address in the system browser, in a new window. Only https addresses that are
// settings of the build are ever opened; anything else is refused with a warning.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace vantor
