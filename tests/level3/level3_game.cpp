#include "level3_game.h"

namespace vantor::level3test {
namespace {

Level3Art artOf(ArtKind kind) {
  if (kind == ArtKind::StandIn) return {standInArt(), false, {}};
  return realArt();
}

levelstest::LevelUnderTest level3() {
  return {.number = 3,
          .make = makeLevel3,
          // The rooms are a chain: the right arrow leads to the next room, the left one back.
          .rightward = [](int here, int r) { return r > here; }};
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
bool shown(const ClipPtr& clip) {
  return clip && clip->visible();
}
ClipPtr childOf(const ClipPtr& parent, const std::string& name) {
  return parent ? parent->child(name) : nullptr;
}

Level3Game::Level3Game(ArtKind kind, const levelstest::EarlierRun& earlierRun)
    : LevelGame(artOf(kind), level3(), earlierRun, kind == ArtKind::Real) {}

}  // namespace vantor::level3test
