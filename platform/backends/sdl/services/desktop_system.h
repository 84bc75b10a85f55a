#pragma once
// The desktop's stand-in for the phone's lifecycle. The window loop feeds it: focus gained and
// lost become activate() and deactivate(), Escape and the menu keys become key(), and a closed
// window or exit() ends the loop (it reads exitRequested()). With --phone the game believes it
// runs on Android, so the advert flow can be tried on the desktop.
#include "platform/services/lifecycle_system.h"

namespace vantor {

class DesktopSystem final : public LifecycleSystem {
 public:
  explicit DesktopSystem(bool phoneMode) : LifecycleSystem(phoneMode) {}
  ~DesktopSystem() override;

 private:
  void applyKeepAwake(bool on) override;
};

}  // namespace vantor
