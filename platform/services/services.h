#pragma once
// Everything the game asks of the platform besides the display runtime, in one bundle that the
// composition root (window, runner, tests) fills with real or controllable implementations.
#include "platform/display/player.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/services/network.h"
#include "platform/services/settings.h"
#include "platform/services/sound.h"
#include "platform/services/store.h"
#include "platform/services/system.h"
#include "platform/services/tweens.h"

namespace vantor {

struct Services {
  Player& player;
  StoreProvider& stores;
  Tweens& tweens;
  Sound& sound;
  Browser& browser;
  Network& network;
  System& system;
  AdService& ads;
  VideoAdService& video;
  const BuildSettings& settings;

  Scheduler& scheduler() const { return player.scheduler(); }
  Stage& stage() const { return player.stage(); }
};

}  // namespace vantor
