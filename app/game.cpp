#include "app/game.h"

#include <array>

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "shell/art_requirements.h"

namespace vantor {
namespace {

using LevelMaker = std::unique_ptr<LevelObject> (*)(ClipPtr root, MainClass& main);

// The levels this build holds, by number; null where a level's content is not in it yet.
constexpr std::array<LevelMaker, 4> kLevelMakers = {nullptr, makeLevel1, makeLevel2, makeLevel3};

}  // namespace

LevelFactory gameLevels() {
  return [](int levelNum, ClipPtr root, MainClass& main) -> std::unique_ptr<LevelObject> {
    if (levelNum < 1 || levelNum > 3) return nullptr;
    const LevelMaker make = kLevelMakers[static_cast<std::size_t>(levelNum)];
    return make ? make(std::move(root), main) : nullptr;
  };
}

art::Requirements gameArtRequirements() {
  art::Requirements all;
  all.add(shellArtRequirements());
  all.add(level1ArtRequirements());
  all.add(level2ArtRequirements());
  all.add(level3ArtRequirements());
  return all;
}

Game::Game(Services& services, LevelFactory levels)
    : main_(MainClass::create(services, std::move(levels))) {
  // A level can be chosen when its content is in the build.
  std::array<bool, 4> playable{};
  for (std::size_t k = 1; k < kLevelMakers.size(); ++k) playable[k] = kLevelMakers[k] != nullptr;
  main_->setPlayableLevels(playable);
}

Game::~Game() {
  for (int levelNum = 1; levelNum <= 3; ++levelNum) main_->dropLevel(levelNum);
  main_->collectDroppedLevels();
  if (Clip* parent = main_->parent()) parent->removeChild(*main_);
}

void Game::start() {
  main_->placeOnStage();
}

void Game::betweenEvents() {
  main_->collectDroppedLevels();
}

}  // namespace vantor
