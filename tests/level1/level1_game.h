#pragma once
// The game with Level 1 in it (tests/levels_common/level_game.h), on Level 1's art.
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include "level_game.h"
#include "levels/level1/level1.h"
#include "stand_in_art.h"

namespace vantor::level1test {

class Level1Game : public levelstest::LevelGame {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again.
  explicit Level1Game(const levelstest::EarlierRun& earlierRun = {});

  Level1& level() { return static_cast<Level1&>(LevelGame::level()); }
};

}  // namespace vantor::level1test
