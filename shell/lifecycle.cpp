// The application's lifecycle, the back key and the exit dialog. Going to the background and
// opening the dialog freeze the animations that carry the loading and advert flow and save the
// live level; coming back and answering no resume them.
#include "platform/display/pointer_handlers.h"
#include "shell/main_class.h"

namespace vantor {
namespace {

// The art keeps the dialog above the stage while it is closed.
constexpr double kDialogHiddenY = -800;
// The load panel's last frame that going to the background may freeze it on.
constexpr int kLoadPanelLastFreezableFrame = 75;

void freeze(const ClipPtr& clip) {
  if (clip) clip->stop();
}
void resume(const ClipPtr& clip) {
  if (clip) clip->play();
}
bool inSection(const ClipPtr& clip, const char* label) {
  return clip && clip->currentLabel() == label;
}
bool pastFirstFrame(const ClipPtr& clip) {
  return clip && clip->currentFrame() >= 2;
}

}  // namespace

void MainClass::handleActivate() {
  // A phone left alone during play would dim and lock; the game keeps it awake.
  services_.system.keepAwake(true);
}

void MainClass::handleDeactivate() {
  GAME_DEACTIVE = true;
  disposeInterstitial();
  const bool onGameScreen = currentLabel() == "a5";
  const ClipPtr advert = onGameScreen ? ADSCLIP : nullptr;
  if (inSection(advert, "a2")) {
    adStatus = true;
    freeze(advert->child("ins"));
  }
  if (onGameScreen && inSection(LOADPANCLIP, "a3") &&
      LOADPANCLIP->currentFrame() <= kLoadPanelLastFreezableFrame)
    freeze(LOADPANCLIP);
  if (currentLabel() == "a1") {
    const ClipPtr loader = child("mainloadmc");
    if (inSection(loader, "a4")) {
      OnLoaderComplete = true;
      freeze(loader);
    }
    if (adStatus) disposeInterstitial();
  }
  if (onGameScreen) {
    if (LevelObject* level = liveLevel()) {
      // A drag under way would otherwise go on following a finger that is no longer there.
      level->cancelDrag();
      level->SAVE_FUN();
    }
    services_.sound.stopAll();
  }
}

void MainClass::onResume() {
  GAME_DEACTIVE = false;
  adStatus = false;
  isBackground = false;
  BackPressed = false;
  const bool onGameScreen = currentLabel() == "a5";
  const ClipPtr advert = onGameScreen ? ADSCLIP : nullptr;
  const bool advertRunning = inSection(advert, "a2");
  if (advertRunning && !adIsshowed) resume(advert->child("ins"));
  if (onGameScreen && !advertRunning && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  if (currentLabel() == "a1" && OnLoaderComplete) {
    OnLoaderComplete = false;
    resume(child("mainloadmc"));
  }
  if (onGameScreen && pastFirstFrame(LOADPANCLIP)) resume(LOADPANCLIP);
  // Adverts that failed while the game was away are asked for again now.
  adverts_.retryHeldRequests();
}

void MainClass::onInvoke() {
  services_.system.removeOnInvoke(owner_);
}

void MainClass::handleKeys(KeyEvent& e) {
  if (e.key == Key::Spots) {
    // Only a level in play has places to show; the shell's pages have nothing hidden.
    if (currentLabel() == "a5" && !HOME_PRESSED && !HINT_PRESSED)
      if (LevelObject* level = liveLevel()) level->showTappableSpots();
    return;
  }
  const bool dialogKey = e.key == Key::Back || e.key == Key::Menu || e.key == Key::Search;
  if (onLoaderStart) {
    if (!dialogKey) return;
    e.preventDefault();
    ExitAdFun();
  } else if (e.key == Key::Back) {
    // Before loading has got going there is nothing to lose: the game simply ends.
    services_.system.exit();
  }
}

void MainClass::ExitAdFun() {
  BackPressed = true;
  if (currentLabel() == "a5" && !LevelCompletbg && !FinalAdShow) {
    // During play an interstitial comes first; its continuation opens the dialog.
    ExitAdShow = true;
    adverts_.showPendingInterstitial();
    return;
  }
  disposeInterstitial();
  ETween1();
}

void MainClass::ETween1() {
  isBackground = true;
  const bool onGameScreen = currentLabel() == "a5";
  if (currentLabel() == "a1") {
    const ClipPtr loader = child("mainloadmc");
    if (inSection(loader, "a4")) {
      LoadOnce = true;
      freeze(loader);
    }
  }
  if (onGameScreen && pastFirstFrame(LOADPANCLIP)) freeze(LOADPANCLIP);
  if (onGameScreen && inSection(ADSCLIP, "a2")) freeze(ADSCLIP->child("ins"));
  if (LevelCompletbg) disposeInterstitial();
  if (onGameScreen) {
    if (LevelObject* level = liveLevel()) {
      level->cancelDrag();
      level->SAVE_FUN();
    }
  }
  services_.sound.stopAll();

  const ClipPtr dialog = child("ext_level");
  if (dialog) dialog->setPosition(0, 0);
  // The dialog takes taps whatever the game's lock; the lock itself is kept for when it closes.
  exitDialogOpen_ = true;
  applyInputLock();
  if (dialog) {
    if (const ClipPtr yes = dialog->child("exYes"))
      onTap(*yes, owner_, "ETween2", [this](Clip&, Point) { ETween2(); });
    if (const ClipPtr no = dialog->child("exNo"))
      onTap(*no, owner_, "ETween3", [this](Clip&, Point) { ETween3(); });
  }
  disposeInterstitial();
}

void MainClass::ETween2() {
  isBackground = false;
  onLoaderStart = false;
  BackPressed = false;
  if (const ClipPtr dialog = child("ext_level")) {
    if (const ClipPtr yes = dialog->child("exYes"))
      yes->removeListener(MouseEventType::Tap, owner_, "ETween2");
    dialog->setPosition(0, kDialogHiddenY);
  }
  exitDialogOpen_ = false;
  applyInputLock();
  if (currentLabel() == "a5") {
    for (int levelNum = 1; levelNum <= levelCount(); ++levelNum)
      if (LevelObject* level = Obj(levelNum)) level->SAVE_FUN();
  }
  services_.system.exit();
}

void MainClass::ETween3() {
  isBackground = false;
  BackPressed = false;
  const bool onGameScreen = currentLabel() == "a5";
  if (onGameScreen && pastFirstFrame(LOADPANCLIP)) resume(LOADPANCLIP);
  if (currentLabel() == "a1" && LoadOnce) {
    LoadOnce = false;
    resume(child("mainloadmc"));
  }
  const bool advertRunning = onGameScreen && inSection(ADSCLIP, "a2");
  if (onGameScreen && !advertRunning && addisposed && !LevelCompletbg) {
    addisposed = false;
    preloadInterstitialAd();
  }
  if (advertRunning) resume(ADSCLIP->child("ins"));
  if (const ClipPtr dialog = child("ext_level")) {
    if (const ClipPtr no = dialog->child("exNo"))
      no->removeListener(MouseEventType::Tap, owner_, "ETween3");
    dialog->setPosition(0, kDialogHiddenY);
  }
  // The game's lock is back as its own scripts left it while the dialog was open.
  exitDialogOpen_ = false;
  applyInputLock();
}

}  // namespace vantor
