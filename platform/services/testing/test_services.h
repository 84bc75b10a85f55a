#pragma once
// Every platform service as a controllable double, over a Player of the given art, bundled as
// the Services the game receives. Tests and the scripted-play runner build on it:
//
//   TestServices t(library);             // or TestServices t(makeLibrary()) to let it keep it
//   auto main = MainClass::create(t.services, levels);
//   t.advance(700);                      // the game clock, timers and frames
//   t.ads.fillInterstitial();            // the advert service answers when the test says
//   t.system.key(Key::Back);             // lifecycle events and keys
//   EXPECT_EQ(t.browser.opened, ...);    // only links the build allows ever get here
//
// The stores live in memory (t.stores.saved("Vantor01") is what the last flush wrote), the
// system is an Android phone unless t.system.setAndroid(false), and the network has one active
// interface until the test changes it.
#include <optional>

#include "platform/display/player.h"
#include "platform/services/clock_tweens.h"
#include "platform/services/memory_store.h"
#include "platform/services/safe_browser.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/services/testing/recording_browser.h"
#include "platform/services/testing/recording_sound.h"
#include "platform/services/testing/scripted_ads.h"
#include "platform/services/testing/scripted_network.h"
#include "platform/services/testing/scripted_system.h"

namespace vantor {

// The build's settings as the tests see them in a game of `levels` levels (the size of its level
// list): a level without a published walkthrough link (the game then opens its own page, whose
// address depends on where the game is) gets the fixed
// https://vantor.example/walkthrough/level-<N>, so that scripts can name what opens.
BuildSettings testSettings(int levels);

class TestServices {
 public:
  // The library must outlive this object. Without settings, the build's own: a level without a
  // published walkthrough link has none (give testSettings(levels) to name them).
  explicit TestServices(const SymbolLibrary& library, BuildSettings settings = buildSettings());
  // Keeps its own copy of the library.
  explicit TestServices(SymbolLibrary&& library, BuildSettings settings = buildSettings());
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  // ---- the game clock
  // Moves it forward: timers and displayed frames run in time order. Returns the frames shown.
  int advance(Millis ms) { return player.advance(ms); }
  // Runs what is due now (delays of 0 ms) without moving the clock.
  void settle() { player.settle(); }
  Millis now() const { return player.now(); }
  Stage& stage() { return player.stage(); }
  const SymbolLibrary& library() const { return library_; }

 private:
  std::optional<SymbolLibrary> ownLibrary_;  // before everything that uses it
  const SymbolLibrary& library_;

 public:
  const BuildSettings settings;
  Player player;
  MemoryStoreProvider stores;
  ClockTweens tweens;
  RecordingSound sound;
  RecordingBrowser browser;  // the system browser: what the game was allowed to open
  ScriptedNetwork network;
  ScriptedSystem system;
  ScriptedAdService ads;
  ScriptedVideoAdService video;

 private:
  SafeBrowser safeBrowser_;  // what the game calls: the link rule in front of `browser`

 public:
  // The bundle the game receives.
  Services services;
};

}  // namespace vantor
