#include "level2_game.h"

namespace vantor::level2test {
namespace {

constexpr Millis kPlayStep = 10;

Level2Art artOf(ArtKind kind) {
  if (kind == ArtKind::StandIn) return {standInArt(), false, {}};
  return realArt();
}

levelstest::LevelUnderTest level2() {
  return {.number = 2,
          .make = makeLevel2,
          // The rooms are a chain: "a1", "a2", "a3", "a4" from left to right.
          .rightward = [](int here, int r) { return r > here; },
          // Once input is free, on to the next quarter second: a replay on art whose animations
          // run a few frames longer still finds input free.
          .settleRound = 250};
}

}  // namespace

std::string artName(ArtKind kind) {
  return kind == ArtKind::StandIn ? "StandInArt" : "GameArt";
}

void PrintTo(ArtKind kind, std::ostream* out) {
  *out << artName(kind);
}

std::string labelOf(const ClipPtr& clip) {
  return clip ? clip->currentLabel() : "(missing)";
}
int frameOf(const ClipPtr& clip) {
  return clip ? clip->currentFrame() : 0;
}
bool shown(const ClipPtr& clip) {
  return clip && clip->visible();
}
std::string textOf(const ClipPtr& clip) {
  return clip ? clip->text() : "(missing)";
}
ClipPtr childOf(const ClipPtr& parent, const std::string& name) {
  return parent ? parent->child(name) : nullptr;
}

Level2Game::Level2Game(ArtKind kind, const levelstest::EarlierRun& earlierRun)
    : LevelGame(artOf(kind), level2(), earlierRun, kind == ArtKind::Real) {}

void Level2Game::playTo(const ClipPtr& clip, const std::string& label, Millis limit) {
  ASSERT_TRUE(clip);
  for (Millis waited = 0; clip->currentLabel() != label && waited < limit; waited += kPlayStep)
    advance(kPlayStep);
  expectLabel(clip, label);
}

}  // namespace vantor::level2test
