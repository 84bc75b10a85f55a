#include "level1_game.h"

namespace vantor::level1test {
namespace {

levelstest::LevelUnderTest level1() {
  return {.number = 1,
          .make = makeLevel1,
          // The rooms are a star around "a1": "a2" to its right, "a3" to its left, "a4" right of
          // "a3".
          .rightward =
              [](int here, int r) {
                return (here == 1 && r == 2) || (here == 2) || (here == 3 && r == 4);
              },
          // Once input is free, on to the next quarter second: a replay on art whose animations
          // run a few frames longer still finds input free.
          .settleRound = 250};
}

}  // namespace

Level1Game::Level1Game(const levelstest::EarlierRun& earlierRun)
    : LevelGame(level1Art(), level1(), earlierRun) {}

}  // namespace vantor::level1test
