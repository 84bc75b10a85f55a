#pragma once
// The game with Level 1 in it, on the test services and a virtual clock, and the moves a player
// makes: taps, drags, presses of window items, waiting. Clips are found by their paths from the
// level root clip ("Clip1/m7/m7_1").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "levels/level1/level1.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"
#include "stand_in_art.h"

namespace vantor::level1test {

class Level1Game {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again.
  explicit Level1Game(const std::function<void(MemoryStoreProvider&)>& earlierRun = {});
  ~Level1Game();

  // ---- getting there
  void toPlayPage();    // through the shell's screens onto the level's play page
  void newGame();       // its new-game button: room "a1"
  void continueGame();  // its continue button

  // ---- the level
  Level1& level() { return *level_; }
  ClipPtr root() const;
  ClipPtr part(const std::string& path) const;
  ClipPtr room() const;  // the room clip shown
  ClipPtr hotspot(int n) const;
  ClipPtr inner(int n) const;   // the inner clip of hotspot n's zoom view
  ClipPtr window(int w) const;  // the content clip "in_" + w of the inspection window
  ClipPtr panelItem(int k) const;
  int flag(int k) { return level().HIT_ID_ARR[k]; }
  bool taken(int k) { return level().itemTaken(k); }
  bool inPanel(int k) const;

  // ---- the player
  void tap(const ClipPtr& clip);
  void tap(const std::string& path) { tap(part(path)); }
  void openHotspot(int n);  // taps it and checks that its zoom view opened
  void down() { tap("DownBtn"); }
  void right() { tap("RightBtn"); }
  void left() { tap("LeftBtn"); }
  // Taps the world clip of item k in `parent` and lets its flight into the panel end.
  void pickUp(const ClipPtr& parent, int k);
  // Drags panel item k onto the drop area `hitMc` of `target` and lets go there.
  void dragOnto(int k, const ClipPtr& target);
  // Presses panel item k where it stands (a window item opens its window).
  void press(int k);
  void closeWindow() { tap("CloseBtn"); }
  // Walks with the arrows to room r ("a" + r), which must be open by now.
  void goTo(int r);
  // Scrolls the panel to the page that shows item k.
  void showInPanel(int k);

  // ---- the clock
  void advance(Millis ms);
  bool locked() const { return main->inputLocked(); }
  // Lets animations and delays run out, up to `limit`, until input is free again.
  bool settle(Millis limit = 3000);

  static Point centre(const Clip& clip);

  Level1Art art;
  TestServices t;
  std::shared_ptr<MainClass> main;

 private:
  void collect();  // the main object lets go of a dropped level between events
  Level1* level_ = nullptr;
};

}  // namespace vantor::level1test
