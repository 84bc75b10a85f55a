#pragma once
// The game with Level 1 in it, on the test services and a virtual clock, and the moves a player
// makes: taps, drags, presses of window items, waiting. Clips are found by their paths from the
// level root clip ("Clip1/m7/m7_1").
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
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
  void toPlayPage();    // from the loading screen through the shell's pages onto the play page
  void chooseLevel();   // from the level-select page onto Level 1's play page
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
  // Taps the world clip of item k in `parent` and lets its flight into the panel end.
  void pickUp(const ClipPtr& parent, int k);
  // Drags panel item k onto the drop area `hitMc` of `target` and lets go there, moving the
  // finger over 300 ms as the runner's drag does.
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
  // Lets animations and delays run out, up to `limit`, until input is free again, and a little
  // longer; checks that it is.
  bool settle(Millis limit = 3000);

  // ---- checks, written down too
  void expectFlag(int k, int value);
  void expectTaken(int k);
  void expectLabel(const ClipPtr& clip, const std::string& label);
  void expectPanelCount();       // the number of items in the panel, as it stands
  void expectOpen(int hotspot);  // the zoom view open, 0 for room view
  void expectArrow(const std::string& arrow, bool shown);
  void expectText(const ClipPtr& clip, const std::string& text);
  void expectFrame(const ClipPtr& clip, int frame);
  void expectVisible(const ClipPtr& clip, bool shown);  // on the stage, as the runner sees it
  // A field of the level by its name for the runner ("Score", "GME_ARRAY"), with the index of
  // an entry of a list, or -1.
  void expectField(const std::string& name, int index, int value);
  void log(const std::string& text);
  // A picture of the stage at this point of the replay (the tests themselves draw nothing).
  void screenshot(const std::string& name) { note("screenshot " + name); }

  // ---- the transcript
  void recordTo(std::ostream* out) { transcript_ = out; }
  // The clip's path for the runner: "level/..." inside the level root clip, from the main
  // timeline otherwise.
  std::string pathOf(const Clip& clip) const;

  static Point centre(const Clip& clip);

  Level1Art art;
  TestServices t;
  std::shared_ptr<MainClass> main;

 private:
  void collect();  // the main object lets go of a dropped level between events
  void note(const std::string& line);
  void flushWait();

  Level1* level_ = nullptr;
  std::ostream* transcript_ = nullptr;
  Millis pendingWait_ = 0;
  bool quiet_ = false;  // inside a move that is written down as one line
};

}  // namespace vantor::level1test
