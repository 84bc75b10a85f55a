// The loading screen: the loader clip plays once through its five labels, asking for an
// interstitial on the way, and hands over to the play page.
#include "platform/display/label_scripts.h"
#include "shell/main_class.h"
#include "shell/screen_fade.h"

namespace vantor {

void MainClass::MAIN_LOADER_FUN() {
  gotoAndStop("a1");
  auto loader = child("mainloadmc");
  if (!loader) return;
  attachLabelScripts(*loader, owner_, *this,
                     {&MainClass::loader_FUN1, &MainClass::loader_FUN2, &MainClass::loader_FUN3,
                      &MainClass::loader_FUN4, &MainClass::loader_FUN5});
}

// The loader's scripts do not stop it: it plays straight through.

void MainClass::loader_FUN1() {
  preloadInterstitialAd();
  if (auto loader = child("mainloadmc")) loader->gotoAndPlay("a2");
}

void MainClass::loader_FUN2() {
  Main_DisabledFunc();
}

void MainClass::loader_FUN3() {
  // From here on the back key asks before it quits.
  onLoaderStart = true;
}

void MainClass::loader_FUN4() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) adverts_.showPendingInterstitial();
}

void MainClass::loader_FUN5() {
  Main_EnabledFunc();
  disposeInterstitial();
  if (auto loader = child("mainloadmc")) loader->stop();
  fadeToScreen(*this, "a2");
  adverts_.InterstitialAdFun();
}

}  // namespace vantor
