#pragma once
// The game with Level 3 in it (tests/levels_common/level_game.h), on the stand-in art or on the
// game's own once it holds the level.
//
// Every move and every check made through it can be written down as a line of the scripted-play
// language, so a run can be replayed by the runner step for step.
#include <ostream>
#include <string>

#include "level_game.h"
#include "levels/level3/level3.h"
#include "stand_in_art.h"

namespace vantor::level3test {

// Which art a test plays on: the stand-in, or the game's own once it holds the level.
enum class ArtKind { StandIn, Real };
std::string artName(ArtKind kind);
void PrintTo(ArtKind kind, std::ostream* out);

// What a clip shows, read without a fault when it is missing: the test then fails on the value.
std::string labelOf(const ClipPtr& clip);  // "(missing)" for no clip
bool shown(const ClipPtr& clip);
ClipPtr childOf(const ClipPtr& parent, const std::string& name);

class Level3Game : public levelstest::LevelGame {
 public:
  // With the stores of an earlier run, as if the game had been closed and started again.
  explicit Level3Game(ArtKind kind = ArtKind::StandIn,
                      const levelstest::EarlierRun& earlierRun = {});

  // Why the art asked for cannot be played, if it cannot.
  const std::string& note() const { return art.note; }
  Level3& level() { return static_cast<Level3&>(LevelGame::level()); }
};

}  // namespace vantor::level3test
