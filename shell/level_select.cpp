// The level-select page, choosing a level and moving on to the next one.
#include <string>

#include "platform/display/pointer_handlers.h"
#include "shell/main_class.h"
#include "shell/screen_fade.h"

namespace vantor {
namespace {

std::string levelButtonName(int levelNum) {
  return "L" + std::to_string(levelNum);
}

}  // namespace

void MainClass::LEVEL_SELECT_PAGE_FUN() {
  gotoAndStop("a4");
  SCREEN_DISMISS = false;
  GAME_STARTED = false;
  if (!GAME_ONCE) {
    // The banner is asked for once in a run and stays on screen from then on.
    GAME_ONCE = true;
    banner_new();
  }
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
  for (int levelNum = 1; levelNum <= levelCount(); ++levelNum) {
    auto button = child(levelButtonName(levelNum));
    if (!button) continue;
    button->num = levelNum;
    if (!levelPlayable(levelNum)) {
      button->setAlpha(0.4);
      offTap(*button, owner_, "SELECT_LEVEL_FUN");
      continue;
    }
    onTap(*button, owner_, "SELECT_LEVEL_FUN",
          [this](Clip& pressed, Point) { SELECT_LEVEL_FUN(pressed); });
  }
}

void MainClass::SELECT_LEVEL_FUN(Clip& button) {
  // The level buttons are the only shell buttons without the click sound.
  SELECT_CLIP = button.shared_from_this();
  LEVEL_NUM = button.num;
  enterChosenLevel();
}

void MainClass::showLevelSelectPage() {
  fadeToScreen(*this, "a4");
}

void MainClass::Level_next() {
  fadeToScreen(*this, "a4");
  LEVEL_NUM = (SELECT_CLIP ? SELECT_CLIP->num : LEVEL_NUM) + 1;
  // After the last level there is no button to go on to, and a level this build cannot play is
  // not started: the player stays on level select.
  auto next = child(levelButtonName(LEVEL_NUM));
  if (!next || !levelPlayable(LEVEL_NUM)) return;
  SELECT_CLIP = next;
  next->num = LEVEL_NUM;
  enterChosenLevel();
}

// The game screen shows the chosen level. Where the art is read per level, only the chosen
// level's is held: the others' is let go, and this one's is read first if it is not there.
void MainClass::enterChosenLevel() {
  if (!levelArt_ || !isLevelNumber(LEVEL_NUM)) {
    fadeToScreen(*this, "a5");
    return;
  }
  const int levelNum = LEVEL_NUM;
  const std::string& folder = levels_[static_cast<std::size_t>(levelNum - 1)].artFolder;
  for (const LevelEntry& other : levels_)
    if (other.artFolder != folder) levelArt_->release(other.artFolder);
  levelArt_->prepare(folder, [self = weak_from_this(), this, levelNum](bool ok) {
    // A level whose art cannot be read is not entered: the player stays on level select.
    if (self.expired() || !ok) return;
    // The player may have gone elsewhere while the art was on its way.
    if (LEVEL_NUM != levelNum || currentLabel() != "a4") return;
    fadeToScreen(*this, "a5");
  });
}

}  // namespace vantor
