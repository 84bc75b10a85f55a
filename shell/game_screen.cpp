// The game screen: the load panel plays once over the new level, the level container goes to
// the chosen level's frame, and that frame's script creates the level object.
#include <string>

#include "platform/core/log.h"
#include "shell/label_scripts.h"
#include "shell/main_class.h"

namespace vantor {
namespace {

// What entering the container's frame of one level does, told once for the three levels.
void createLevel(MainClass& main, int levelNum, ClipPtr& rootRef,
                 std::unique_ptr<LevelObject>& levelSlot, const LevelFactory& factory) {
  const ClipPtr& container = main.GAME_MC_SUB;
  if (!container) return;
  const std::string label = "a" + std::to_string(levelNum);
  container->gotoAndStop(label);
  rootRef = container->child("MainGameMc" + std::to_string(levelNum));
  main.dropLevel(levelNum);
  if (!rootRef) {
    log::warn("the level container has no root clip for level " + std::to_string(levelNum));
    return;
  }
  // A level that is not built yet has no factory result; the screen then stays empty.
  if (factory) levelSlot = factory(levelNum, rootRef, main);
}

}  // namespace

void MainClass::GAME_PROCESS_FUN() {
  gotoAndStop("a5");
  LOADPANCLIP = child("Loadpan_mc");
  if (LOADPANCLIP) {
    LOADPANCLIP->gotoAndStop("a1");
    attachLabelScripts(*LOADPANCLIP, owner_, *this,
                       {&MainClass::LOADPANCLIP_1, &MainClass::LOADPANCLIP_2,
                        &MainClass::LOADPANCLIP_3, &MainClass::LOADPANCLIP_4});
    LOADPANCLIP->gotoAndPlay("a2");
  }
  GAME_MC_SUB = child("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

// The load panel plays once with input locked from its "a2" to its "a3", then rests on frame 1.

void MainClass::LOADPANCLIP_1() {
  if (LOADPANCLIP) LOADPANCLIP->gotoAndStop("a1");
}

void MainClass::LOADPANCLIP_2() {
  Main_DisabledFunc();
}

void MainClass::LOADPANCLIP_3() {
  Main_EnabledFunc();
}

void MainClass::LOADPANCLIP_4() {
  if (!LOADPANCLIP) return;
  LOADPANCLIP->gotoAndStop("a4");
  LOADPANCLIP->gotoAndStop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
  gotoAndStop("a5");
  if (!GAME_MC_SUB) return;
  if (LEVEL_NUM < 1 || LEVEL_NUM > 3) {
    log::warn("no level " + std::to_string(LEVEL_NUM) + " to start");
    return;
  }
  GAME_MC_SUB->gotoAndStop(LEVEL_NUM);
  // The container stands on the level's frame, so attaching runs that level's script once:
  // one level object per entry into the game screen.
  attachLabelScripts(*GAME_MC_SUB, owner_, *this,
                     {&MainClass::LEVEL_1_FUN, &MainClass::LEVEL_2_FUN, &MainClass::LEVEL_3_FUN});
}

void MainClass::LEVEL_1_FUN() {
  createLevel(*this, 1, GAME_MC_SUB_LEVEL1, Obj1, levelFactory_);
}
void MainClass::LEVEL_2_FUN() {
  createLevel(*this, 2, GAME_MC_SUB_LEVEL2, Obj2, levelFactory_);
}
void MainClass::LEVEL_3_FUN() {
  createLevel(*this, 3, GAME_MC_SUB_LEVEL3, Obj3, levelFactory_);
}

}  // namespace vantor
