#pragma once
// The game with Level 2 in it (tests/levels_common/level_game.h), on the stand-in art or on the
// game's own once it holds the level.
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include <ostream>
#include <string>

#include "level_game.h"
#include "levels/level2/level2.h"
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
// The child `name` of `parent`, or null when either is missing.
ClipPtr childOf(const ClipPtr& parent, const std::string& name);

class Level2Game : public levelstest::LevelGame {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again.
  explicit Level2Game(ArtKind kind = ArtKind::StandIn,
                      const levelstest::EarlierRun& earlierRun = {});

  // Why the art asked for cannot be played, if it cannot.
  const std::string& note() const { return art.note; }
  Level2& level() { return static_cast<Level2&>(LevelGame::level()); }

  // Lets the clip play on, up to `limit`, until it shows `label` (an animation that goes on
  // after it lets go of the lock); checks that it does.
  void playTo(const ClipPtr& clip, const std::string& label, Millis limit = 3000);
  // Its entry of COMPLETE_ARR, written down too.
  void expectComplete(int hotspot, int value) { expectField("COMPLETE_ARR", hotspot, value); }
};

}  // namespace vantor::level2test
