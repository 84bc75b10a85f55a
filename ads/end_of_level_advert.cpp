// The end-of-level advert clip nMc: between a level's exit door and its final page it locks
// input, asks for an interstitial halfway through its inner clip ins, and hands the level over
// to its final page, either when ins reaches "a4" or 700 ms after the interstitial was asked
// to show. The hand-over happens once per door: whichever comes first clears FinalAdShow, and
// the other then leaves the level alone (a late continuation could otherwise end the next
// level, started in between).
#include "shell/label_scripts.h"
#include "shell/main_class.h"

namespace vantor {
namespace {

void showFinalPage(MainClass& main) {
  if (LevelObject* level = main.Obj(main.LEVEL_NUM)) {
    level->REMOVE_LIST();
    level->FINAL_PAGE_FUN();
  }
}

}  // namespace

void MainClass::GAME_AD_FUN() {
  ADSCLIP = child("nMc");
  if (!ADSCLIP) return;
  ADSCLIP->gotoAndStop("a1");
  attachLabelScripts(*ADSCLIP, owner_, *this, {&MainClass::ADSCLIP_1, &MainClass::ADSCLIP_2});
}

void MainClass::ADSCLIP_1() {
  if (ADSCLIP) ADSCLIP->gotoAndStop("a1");
}

void MainClass::ADSCLIP_2() {
  if (!ADSCLIP) return;
  ADSCLIP->gotoAndStop("a2");
  // Once the final page is reached, ins is left alone until the level is reset.
  if (adIsshowed) return;
  ADS_SUBCLIP = ADSCLIP->child("ins");
  if (!ADS_SUBCLIP) return;
  attachLabelScripts(*ADS_SUBCLIP, owner_, *this,
                     {&MainClass::ADS_SUBCLIP_1, &MainClass::ADS_SUBCLIP_2,
                      &MainClass::ADS_SUBCLIP_3, &MainClass::ADS_SUBCLIP_4});
}

void MainClass::ADS_SUBCLIP_1() {
  if (ADS_SUBCLIP) ADS_SUBCLIP->gotoAndStop("a1");
}

// "a2" and "a3" let ins play on.

void MainClass::ADS_SUBCLIP_2() {
  Main_DisabledFunc();
  FinalAdShow = true;
}

void MainClass::ADS_SUBCLIP_3() {
  if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
  if (ADS_SUBCLIP) ADS_SUBCLIP->gotoAndStop("a4");
  if (!FinalAdShow) return;  // the interstitial's continuation has handed over already
  FinalAdShow = false;
  Main_EnabledFunc();
  if (ADSCLIP) ADSCLIP->gotoAndStop("a1");
  showFinalPage(*this);
  InterstitialAdFun();
}

void MainClass::FinalPlayGoFun() {
  if (currentLabel() != "a5" || !FinalAdShow) return;
  FinalAdShow = false;
  adIsshowed = true;
  if (ADSCLIP) {
    // Back on "a1", nMc no longer holds ins.
    ADSCLIP->setVisible(false);
    ADSCLIP->gotoAndStop("a1");
  }
  OnAdComplete = false;
  adStatus = false;
  OnLoaderComplete = false;
  showFinalPage(*this);
}

}  // namespace vantor
