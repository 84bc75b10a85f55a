#pragma once
// The game with Level 2 in it, on the test services and a virtual clock, and the moves a player
// makes: taps, drags, presses of window items, waiting. Clips are found by their paths from the
// level root clip ("Clip3/m19/m19_1").
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "levels/level2/level2.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"
#include "stand_in_art.h"

namespace vantor::level2test {

// Which art a test plays on: the stand-in, or the game's own once it holds the level.
enum class ArtKind { StandIn, Real };
std::string artName(ArtKind kind);
void PrintTo(ArtKind kind, std::ostream* out);

// What a clip shows, read without a fault when it is missing: the test then fails on the value.
std::string labelOf(const ClipPtr& clip);  // "(missing)" for no clip
int frameOf(const ClipPtr& clip);          // 0 for no clip
bool shown(const ClipPtr& clip);
std::string textOf(const ClipPtr& clip);

class Level2Game {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again.
  explicit Level2Game(ArtKind kind = ArtKind::StandIn,
                      const std::function<void(MemoryStoreProvider&)>& earlierRun = {});
  ~Level2Game();

  // Whether the art asked for can be played; why not, if not.
  bool playable() const { return playable_; }
  const std::string& note() const { return art.note; }

  // ---- getting there
  void toPlayPage();    // from the loading screen through the shell's pages onto the play page
  void newGame();       // its new-game button: room "a1"
  void continueGame();  // its continue button

  // ---- the level
  Level2& level() { return *level_; }
  bool alive() const { return level_ != nullptr; }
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
  // Walks along the chain of rooms with the arrows to room r ("a" + r).
  void goTo(int r);
  // Scrolls the panel to the page that shows item k.
  void showInPanel(int k);

  // ---- the clock
  void advance(Millis ms);
  bool locked() const { return main->inputLocked(); }
  // Lets animations and delays run out, up to `limit`, until input is free again, and a little
  // longer; checks that it is.
  bool settle(Millis limit = 3000);
  // Lets the clip play on, up to `limit`, until it shows `label` (an animation that goes on
  // after it lets go of the lock); checks that it does.
  void playTo(const ClipPtr& clip, const std::string& label, Millis limit = 3000);

  // ---- checks, written down too
  void expectFlag(int k, int value);
  void expectTaken(int k);
  void expectComplete(int hotspot, int value);  // its entry of COMPLETE_ARR
  void expectLabel(const ClipPtr& clip, const std::string& label);
  void expectPanelCount();       // the number of items in the panel, as it stands
  void expectOpen(int hotspot);  // the zoom view open, 0 for room view
  void expectArrow(const std::string& arrow, bool shown);
  void expectText(const ClipPtr& clip, const std::string& text);
  void log(const std::string& text);
  void screenshot(const std::string& name);  // only written down: the runner takes it

  // ---- the transcript
  void recordTo(std::ostream* out) { transcript_ = out; }
  // The clip's path for the runner: "level/..." inside the level root clip, from the main
  // timeline otherwise.
  std::string pathOf(const Clip& clip) const;

  static Point centre(const Clip& clip);
  // The child `name` of `parent`, or null when either is missing.
  static ClipPtr childOf(const ClipPtr& parent, const std::string& name);

  Level2Art art;
  TestServices t;
  std::shared_ptr<MainClass> main;

 private:
  void collect();  // the main object lets go of a dropped level between events
  void note(const std::string& line);
  void flushWait();

  bool playable_ = true;
  Level2* level_ = nullptr;
  std::ostream* transcript_ = nullptr;
  Millis pendingWait_ = 0;
  bool quiet_ = false;  // inside a move that is written down as one line
};

}  // namespace vantor::level2test
