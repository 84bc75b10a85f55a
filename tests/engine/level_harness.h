#pragma once
// The main object over the shell's art, the shared level root template and the test level,
// with TestServices; and the moves a player makes in a level: taps, presses, drags, waiting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/level.h"
#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"
#include "test_level.h"

namespace vantor::enginetest {

// The art: the game's shell art, the level root template and the test level, the test level's
// root clip built from the template with the test level's rooms, panel, window and drag image,
// placed as level `levelNumber`'s. A level the shell's art has no place for gets its button on
// the level-select page and its frame of the level container, as a new level's art does.
SymbolLibrary testArt(int levelNumber = 1);

// Where the test level stands in the level list.
enum class TestLevelRow {
  First,          // the only row: the engine's tests play it as level 1
  AfterTheGames,  // added after the game's own levels, as a new level is
};

class LevelGame {
 public:
  explicit LevelGame(TestLevelRow row = TestLevelRow::First);
  ~LevelGame();

  // The level list of the game: the test level in the row asked for, made by this game.
  LevelList testLevels(TestLevelRow row);
  int levelNumber() const { return levelNumber_; }

  // ---- getting there
  // Through the shell's screens into the game screen, on the level's play page.
  void toPlayPage();
  void newGame();       // the play page's new-game button
  void continueGame();  // the play page's continue button

  // ---- the level
  TestLevel& level() { return *level_; }
  bool levelAlive() const { return level_ != nullptr; }
  ClipPtr root() const;
  // A clip of the level root clip by its path ("Clip1/m3/m3_1").
  ClipPtr part(const std::string& path) const;
  ClipPtr room() const;  // the room clip shown
  ClipPtr hotspot(int n) const;
  ClipPtr inner(int n) const;
  ClipPtr panelItem(int k) const;

  // ---- the player
  void tap(const ClipPtr& clip);
  void tap(const std::string& path) { tap(part(path)); }
  void openHotspot(int n) { tap(hotspot(n)); }
  void down() { tap("DownBtn"); }
  // Taps the world clip of item k in `parent`, and lets its flight end.
  void pickUp(const ClipPtr& parent, int k);
  // Presses panel item k, follows with the finger to `target` for a few frames, lets go there.
  void drag(int k, const ClipPtr& target, int frames = 8);
  void drag(int k, Point to, int frames = 8);
  void press(int k);

  // ---- the clock
  void advance(Millis ms);
  bool advanceUntil(const std::function<bool()>& done, Millis limit = 10000);
  bool locked() const { return main->inputLocked(); }

  static Point centre(const Clip& clip);

 private:
  const int levelNumber_;  // before the services, whose art places the level by its number

 public:
  TestServices t;
  std::shared_ptr<MainClass> main;

 private:
  TestLevel* level_ = nullptr;
};

}  // namespace vantor::enginetest
