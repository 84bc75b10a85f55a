#include "app/game.h"

#include <array>

#include "shell/art_requirements.h"

namespace vantor {
namespace {

using LevelMaker = std::unique_ptr<LevelObject> (*)(ClipPtr root, MainClass& main);

// The levels this build holds, by number; null where a level's content is not in it yet.
constexpr std::array<LevelMaker, 4> kLevelMakers = {nullptr, nullptr, nullptr, nullptr};

// Level 1's content is being finished; until its art is in, its button still leads to the game
// screen so that the road to it can be played and tested.
constexpr std::array<bool, 4> kPlayable = {false, true, false, false};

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
  return all;
}

Game::Game(Services& services, LevelFactory levels)
    : main_(MainClass::create(services, std::move(levels))) {
  main_->setPlayableLevels(kPlayable);
}

void Game::start() {
  main_->placeOnStage();
}

void Game::betweenEvents() {
  main_->collectDroppedLevels();
}

}  // namespace vantor
