#include "app/game.h"

#include "shell/art_requirements.h"

namespace vantor {

LevelFactory gameLevels() {
  return [](int, ClipPtr, MainClass&) -> std::unique_ptr<LevelObject> { return nullptr; };
}

art::Requirements gameArtRequirements() {
  art::Requirements all;
  all.add(shellArtRequirements());
  return all;
}

Game::Game(Services& services, LevelFactory levels)
    : services_(services), main_(MainClass::create(services, std::move(levels))) {}

void Game::start() {
  main_->placeOnStage();
}

void Game::betweenEvents() {
  main_->collectDroppedLevels();
}

}  // namespace vantor
