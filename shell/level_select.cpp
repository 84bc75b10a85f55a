// The level-select page, choosing a level and moving on to the next one.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/display/pointer_handlers.h"
#include "shell/main_class.h"
#include "shell/screen_fade.h"

namespace vantor {
namespace {

// The game screen's load panel ("Loadpan_mc" of the main timeline), on its first frame after
// "a2" (its leaves closed over the stage with the loading said on them), is a level's loading.
constexpr const char* kLoadPanelName = "Loadpan_mc";
constexpr const char* kLoadPanelClosed = "a2";

std::string loadPanelSymbol(const SymbolLibrary& library) {
  if (const ClipSymbol* main = library.find("Main"))
    for (const Placement& child : main->children)
      if (child.name == kLoadPanelName) return child.symbol;
  return {};
}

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
// Reading that holds the game up, or art that comes later, has the loading shown meanwhile.
void MainClass::enterChosenLevel() {
  if (!levelArt_ || !isLevelNumber(LEVEL_NUM)) {
    fadeToScreen(*this, "a5");
    return;
  }
  const int levelNum = LEVEL_NUM;
  const std::string& folder = levels_[static_cast<std::size_t>(levelNum - 1)].artFolder;
  for (const LevelEntry& other : levels_)
    if (other.artFolder != folder) levelArt_->release(other.artFolder);
  auto answered = std::make_shared<bool>(false);
  // Still the player's choice: nothing else chosen, level select not left.
  const auto chosen = [this, levelNum] { return LEVEL_NUM == levelNum && currentLabel() == "a4"; };
  // The loading is this choice's unless another level has been chosen since.
  const auto done = [this, levelNum] {
    if (LEVEL_NUM == levelNum || currentLabel() != "a4") hideLevelLoading();
  };
  const auto prepare = [self = weak_from_this(), this, folder, answered, chosen, done] {
    if (self.expired() || !levelArt_) return;
    if (!chosen()) {
      done();  // not read at all for a choice the player has moved on from
      return;
    }
    levelArt_->prepare(folder, [self, answered, chosen, done, this](bool ok) {
      *answered = true;
      if (self.expired()) return;
      // A level whose art cannot be read is not entered: the player stays on level select.
      // The player may also have gone elsewhere while the art was on its way.
      if (ok && chosen()) fadeToScreen(*this, "a5");  // from the picture with the loading on it
      done();
    });
  };
  if (!levelArt_->slowToPrepare(folder)) {
    prepare();
    if (!*answered) showLevelLoading();
    return;
  }
  // The loading goes on screen first; the reading waits until it has been drawn (two frames:
  // a step of the loop may move the clock by more than one).
  showLevelLoading();
  const Millis drawn = 2 * 1000 / std::max(services_.player.frameRate(), 1) + 1;
  services_.scheduler().delay(owner_, drawn, prepare);
}

void MainClass::showLevelLoading() {
  if (levelLoading_) return;
  const SymbolLibrary& library = services_.stage().library();
  const std::string symbol = loadPanelSymbol(library);
  if (symbol.empty() || !library.find(symbol)) return;  // the page simply waits
  levelLoading_ = Clip::create(library, symbol, "levelLoading");
  levelLoading_->gotoAndStop(kLoadPanelClosed);
  addChild(levelLoading_);
}

void MainClass::hideLevelLoading() {
  if (!levelLoading_) return;
  if (Clip* parent = levelLoading_->parent()) parent->removeChild(*levelLoading_);
  levelLoading_.reset();
}

}  // namespace vantor
