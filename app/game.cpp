/*
 * Joins the level list, the art requirements and the main object into one game. The level list
 * feeds both sides: its order numbers the levels, and its entries supply the requirements gathered
 * here. A Game builds its main object first, puts it on the stage only at start, and then relies
 * on its owner calling betweenEvents to free dropped levels.
 */
#include "app/game.h"

#include "engine/art_requirements.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "shell/art_requirements.h"
#include "shell/level_art_notice.h"

namespace vantor {

LevelList gameLevels() {
  return {
      {"Level1", "Vantor01", makeLevel1, "level1", level1ArtRequirements},
      {"Level2", "Vantor02", makeLevel2, "level2", level2ArtRequirements},
      {"Level3", "Vantor03", makeLevel3, "level3", level3ArtRequirements},
  };
}

// Counts the shell's needs by the length of the given list, so a longer list than the game's own
// asks for more.
art::Requirements artRequirementsOf(const LevelList& levels) {
  art::Requirements all;
  all.add(shellArtRequirements(static_cast<int>(levels.size())));
  for (const LevelEntry& level : levels)
    if (level.artRequirements) all.add(level.artRequirements());
  return all;
}

std::vector<ArtRequirementSection> gameArtRequirementSections() {
  const LevelList levels = gameLevels();
  std::vector<ArtRequirementSection> sections;
  sections.push_back({"The shell and the end-of-level advert",
                      "The main timeline's screens, the level-select page with a button per level "
                      "of the level list, the level container with a frame per level, the exit "
                      "dialog and the end-of-level advert clip.",
                      shellArtRequirements(static_cast<int>(levels.size()))});
  art::Requirements overTheGame;
  overTheGame.add(linkNoticeArtRequirements())
      .add(levelArtNoticeArtRequirements())
      .add(touchAnswerArtRequirements())
      .add(overTheLevelArtRequirements());
  sections.push_back(
      {"Over the game",
       "The notice of a link that did not open, the notice of a level's art that could not "
       "be loaded (a fetch over the network, a damaged file), the answers to a touch and the "
       "burst over a solved puzzle and the spot-reveal aid's corner mark.",
       overTheGame});
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelEntry& level = levels[i];
    // An entry without a requirements function gets no section, but its place still counts: titles
    // are numbered by list position, the second entry giving "Level 2 (Level2, art/level2)".
    if (!level.artRequirements) continue;
    sections.push_back(
        {"Level " + std::to_string(i + 1) + " (" + level.name + ", art/" + level.artFolder + ")",
         "The engine's needs for the level's data (rooms, hotspots, items, "
         "windows, drop areas, puzzles) and its own scripts' needs.",
         level.artRequirements()});
  }
  return sections;
}

art::Requirements gameArtRequirements() {
  art::Requirements all;
  for (const ArtRequirementSection& section : gameArtRequirementSections())
    all.add(section.requirements);
  return all;
}

Game::Game(Services& services, LevelList levels)
    : main_(MainClass::create(services, std::move(levels))),
      linkNotice_(services),
      tapRipple_(services) {}

Game::~Game() {
  // Levels count from one. Dropping leaves the objects waiting for collection, so they are
  // collected here at once, as betweenEvents will not run again.
  for (int levelNum = 1; levelNum <= main_->levelCount(); ++levelNum) main_->dropLevel(levelNum);
  main_->collectDroppedLevels();
  // A game that was never started may have no parent to leave.
  if (Clip* parent = main_->parent()) parent->removeChild(*main_);
}

void Game::start() {
  main_->placeOnStage();
}

void Game::betweenEvents() {
  main_->collectDroppedLevels();
}

}  // namespace vantor
