#pragma once
#include <functional>
#include <string>

namespace vantor {

// Opens a web address in the system browser, in a new window. Only https addresses that are
// settings of the build, and the game's own walkthrough pages, are ever opened; anything else is
// refused with a warning.
//
// Opening may fail: the address is refused, no system browser is installed, or the one there
// gives up. Whoever listens with onFailure hears of it with the address, at once or a little
// later (a system browser reports back when it has tried), so that the player can be told.
class Browser {
 public:
  using FailureHandler = std::function<void(const std::string& url)>;

  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
  void onFailure(FailureHandler handler) { onFailure_ = std::move(handler); }

 protected:
  void reportFailure(const std::string& url) const {
    if (onFailure_) onFailure_(url);
  }

 private:
  FailureHandler onFailure_;
};

}  // namespace vantor
