#pragma once
// The levels the game offers, in the order of the level-select page: one row per level. A
// level's number is its place in the list (the first row is level 1): its button "L" + n on the
// level-select page, its frame "a" + n of the level container with its root clip
// "MainGameMc" + n, its walkthrough link. Nothing else in the game counts the levels; adding one
// is a folder under levels/, a row here and its art (docs/adding-a-level.md).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/requirements.h"
#include "platform/display/clip.h"
#include "seam/level_host.h"
#include "seam/level_object.h"

namespace vantor {

// Where a level stands in the list, handed to its object when it is made.
struct LevelPlace {
  int number = 0;         // 1 for the first row
  std::string storeName;  // its saved-progress store
};

// Makes the level object over its root clip; it shows the level's play page.
using LevelMaker = std::function<std::unique_ptr<LevelObject>(const LevelPlace& place, ClipPtr root,
                                                              LevelHost& main)>;

struct LevelEntry {
  std::string name;       // the level's class, "Level1"
  std::string storeName;  // its saved-progress store, "Vantor01"
  LevelMaker make;        // empty while the level's content is not in this build: shown dimmed
  std::string artFolder;  // its folder under art/, "level1"
  // What its code requires of its art (the engine's needs for its data and its own scripts').
  std::function<art::Requirements()> artRequirements;
};

using LevelList = std::vector<LevelEntry>;

}  // namespace vantor
