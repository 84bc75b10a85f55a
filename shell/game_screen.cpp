// The game screen: the load panel plays once over the new level, the level container goes to
// the chosen level's frame, and that frame's script creates the level object from its row of
// the level list.
#include <string>

#include "platform/core/log.h"
#include "platform/display/label_scripts.h"
#include "shell/main_class.h"

namespace vantor {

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
  adverts_.GAME_AD_FUN();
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
  if (!isLevelNumber(LEVEL_NUM)) {
    log::warn("no level " + std::to_string(LEVEL_NUM) + " to start");
    return;
  }
  GAME_MC_SUB->gotoAndStop(LEVEL_NUM);
  // The container stands on the level's frame, so attaching runs that level's script once:
  // one level object per entry into the game screen.
  for (int levelNum = 1; levelNum <= levelCount(); ++levelNum) {
    GAME_MC_SUB->setLabelScript("a" + std::to_string(levelNum), owner_,
                                [this, levelNum] { LEVEL_N_FUN(levelNum); });
  }
}

void MainClass::LEVEL_N_FUN(int levelNum) {
  LevelSlot* levelSlot = slot(levelNum);
  if (!GAME_MC_SUB || !levelSlot) return;
  const std::string label = "a" + std::to_string(levelNum);
  GAME_MC_SUB->gotoAndStop(label);
  levelSlot->GAME_MC_SUB_LEVEL = GAME_MC_SUB->child("MainGameMc" + std::to_string(levelNum));
  dropLevel(levelNum);
  const ClipPtr& root = levelSlot->GAME_MC_SUB_LEVEL;
  if (!root) {
    log::warn("the level container has no root clip for level " + std::to_string(levelNum));
    return;
  }
  // A level whose content is not in this build makes nothing; the screen then stays empty.
  const LevelEntry& entry = levels_[static_cast<std::size_t>(levelNum - 1)];
  if (entry.make) levelSlot->Obj = entry.make({levelNum, entry.storeName}, root, *this);
}

}  // namespace vantor
