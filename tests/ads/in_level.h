#pragma once
// Where most of these tests stand: a game on the game screen of a level, its load panel played
// out, and the moves around the exit dialog.
#include <memory>

#include "game_harness.h"

namespace vantor::shelltest {

struct InLevel {
  explicit InLevel(GameOptions options = GameOptions::phone(), int levelNum = 1) : g(options) {
    g.toLevelSelect();
    g.enterLevel(levelNum);
    g.t.advance(1000);
    level = g.factoryCalls.back();
  }
  Game g;
  std::shared_ptr<LevelProbe> level;
};

inline bool dialogShown(const Game& g) {
  const ClipPtr dialog = g.part("ext_level");
  return dialog && dialog->x() == 0 && dialog->y() == 0;
}

// Whether a tap on the game (not on an advert above it) reaches the main timeline's children.
inline bool gameTakesTaps(const Game& g) {
  return g.main->mouseEnabled() && g.main->mouseChildren();
}

// The end-of-level advert, started by the exit door, until its inner clip has locked input.
inline void startEndOfLevelAdvert(Game& g) {
  g.runExitDoor();
  ASSERT_TRUE(g.advanceUntil([&] { return g.main->FinalAdShow; }));
}

}  // namespace vantor::shelltest
