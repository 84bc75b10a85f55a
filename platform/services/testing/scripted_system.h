#pragma once
// The phone's lifecycle under the test's control: activate(), deactivate(), stageActivate(),
// invoke() and key(Key) fire the events; exitCalls() and keptAwake() tell what the game asked.
#include "platform/services/lifecycle_system.h"

namespace vantor {

class ScriptedSystem final : public LifecycleSystem {
 public:
  // An Android phone unless the test says otherwise: the game's full advert flow runs.
  explicit ScriptedSystem(bool android = true) : LifecycleSystem(android) {}
  using LifecycleSystem::setAndroid;
};

}  // namespace vantor
