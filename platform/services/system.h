#pragma once
// The phone's application lifecycle and hardware keys, and the system test.
#include <functional>

#include "platform/core/owner.h"

namespace vantor {

// The phone's keys, and Spots: the desktop's H key, which asks where a tap still does something.
enum class Key { Back, Menu, Search, Spots, Other };

struct KeyEvent {
  Key key = Key::Other;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

class System {
 public:
  virtual ~System() = default;
  // False on the desktop, unless the build was started in phone mode.
  virtual bool isAndroid() const = 0;

  // Lifecycle subscriptions (one per owner each).
  virtual void onActivate(const Owner& owner, std::function<void()> handler) = 0;
  virtual void onDeactivate(const Owner& owner, std::function<void()> handler) = 0;
  virtual void onStageActivate(const Owner& owner, std::function<void()> handler) = 0;
  virtual void onInvoke(const Owner& owner, std::function<void()> handler) = 0;
  virtual void onKey(const Owner& owner, std::function<void(KeyEvent&)> handler) = 0;
  virtual void removeOnInvoke(const Owner& owner) = 0;

  // Exits the application at once. Stores already flushed stay flushed.
  virtual void exit() = 0;
  virtual bool exitRequested() const = 0;
  // Asks the system to keep the screen awake (or not).
  virtual void keepAwake(bool on) = 0;
};

}  // namespace vantor
