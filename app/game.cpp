#include "app/game.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "shell/art_requirements.h"

namespace vantor {

LevelList gameLevels() {
  return {
      {"Level1", "Vantor01", makeLevel1, "level1", level1ArtRequirements},
      {"Level2", "Vantor02", makeLevel2, "level2", level2ArtRequirements},
      {"Level3", "Vantor03", makeLevel3, "level3", level3ArtRequirements},
  };
}

art::Requirements artRequirementsOf(const LevelList& levels) {
  art::Requirements all;
  all.add(shellArtRequirements(static_cast<int>(levels.size())));
  for (const LevelEntry& level : levels)
    if (level.artRequirements) all.add(level.artRequirements());
  return all;
}

art::Requirements gameArtRequirements() {
  art::Requirements all = artRequirementsOf(gameLevels());
  all.add(linkNoticeArtRequirements());
  all.add(touchAnswerArtRequirements());
  return all;
}

Game::Game(Services& services, LevelList levels)
    : main_(MainClass::create(services, std::move(levels))),
      linkNotice_(services),
      tapRipple_(services) {}

Game::~Game() {
  for (int levelNum = 1; levelNum <= main_->levelCount(); ++levelNum) main_->dropLevel(levelNum);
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
