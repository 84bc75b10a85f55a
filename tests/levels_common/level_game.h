#pragma once
// A game with one level in it, on the test services and a virtual clock, and the moves a player
// makes: taps, drags, presses of window items, waiting. Clips are found by their paths from the
// level root clip ("Clip1/m7/m7_1"). Each level's tests derive their game from it.
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/level.h"
#include "level_art.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"

namespace vantor::levelstest {

// What the game needs to know of the level it plays.
struct LevelUnderTest {
  int number = 1;  // its button "L" + n on the level-select page, its root clip "MainGameMc" + n
  LevelMaker make;
  // Whether the right arrow is the way from room `here` towards room `target`.
  std::function<bool(int here, int target)> rightward;
  // A settle waits on to the next multiple of this once input is free (1: no rounding).
  Millis settleRound = 1;
};

using EarlierRun = std::function<void(MemoryStoreProvider&)>;

class LevelGame {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again. On
  // art that `needsRealArt` but is not the game's, nothing is started: playable() says so.
  LevelGame(LevelArt art, LevelUnderTest level, const EarlierRun& earlierRun = {},
            bool needsRealArt = false);
  ~LevelGame();

  bool playable() const { return main != nullptr; }

  // ---- getting there
  void toPlayPage();    // from the loading screen through the shell's pages onto the play page
  void chooseLevel();   // from the level-select page onto the level's play page
  void newGame();       // its new-game button: room "a1"
  void continueGame();  // its continue button

  // ---- the level
  Level& level() { return *level_; }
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
  void screenshot(const std::string& name) { write("screenshot " + name); }

  // ---- the transcript
  void recordTo(std::ostream* out) { transcript_ = out; }
  // The clip's path for the runner: "level/..." inside the level root clip, from the main
  // timeline otherwise.
  std::string pathOf(const Clip& clip) const;

  static Point centre(const Clip& clip);

  LevelArt art;
  TestServices t;
  std::shared_ptr<MainClass> main;

 private:
  std::string rootPath() const;  // the level root clip's path from the main timeline
  void collect();                // the main object lets go of a dropped level between events
  void write(const std::string& line);
  void flushWait();

  LevelUnderTest under_;
  Level* level_ = nullptr;
  std::ostream* transcript_ = nullptr;
  Millis pendingWait_ = 0;
  bool quiet_ = false;  // inside a move that is written down as one line
};

}  // namespace vantor::levelstest
