// The end-of-level advert clip nMc: between a level's exit door and its final page it locks
// input, asks for an interstitial halfway through its inner clip ins, and hands the level over
// to its final page, either when ins reaches "a4" or 700 ms after the interstitial was asked
// to show. The hand-over happens once per door: whichever comes first clears FinalAdShow, and
// the other then leaves the level alone (a late continuation could otherwise end the next
// level, started in between).
#include "ads/advert_flow.h"
#include "platform/display/label_scripts.h"

namespace vantor {

void AdvertFlow::showFinalPage() {
  if (LevelObject* level = host_.Obj(flags_.LEVEL_NUM)) {
    level->REMOVE_LIST();
    level->FINAL_PAGE_FUN();
  }
}

void AdvertFlow::GAME_AD_FUN() {
  flags_.ADSCLIP = mainTimeline().child("nMc");
  if (!flags_.ADSCLIP) return;
  flags_.ADSCLIP->gotoAndStop("a1");
  attachLabelScripts(*flags_.ADSCLIP, owner_, *this,
                     {&AdvertFlow::ADSCLIP_1, &AdvertFlow::ADSCLIP_2});
}

void AdvertFlow::ADSCLIP_1() {
  if (flags_.ADSCLIP) flags_.ADSCLIP->gotoAndStop("a1");
}

void AdvertFlow::ADSCLIP_2() {
  if (!flags_.ADSCLIP) return;
  flags_.ADSCLIP->gotoAndStop("a2");
  // Once the final page is reached, ins is left alone until the level is reset.
  if (flags_.adIsshowed) return;
  flags_.ADS_SUBCLIP = flags_.ADSCLIP->child("ins");
  if (!flags_.ADS_SUBCLIP) return;
  attachLabelScripts(*flags_.ADS_SUBCLIP, owner_, *this,
                     {&AdvertFlow::ADS_SUBCLIP_1, &AdvertFlow::ADS_SUBCLIP_2,
                      &AdvertFlow::ADS_SUBCLIP_3, &AdvertFlow::ADS_SUBCLIP_4});
}

void AdvertFlow::ADS_SUBCLIP_1() {
  if (flags_.ADS_SUBCLIP) flags_.ADS_SUBCLIP->gotoAndStop("a1");
}

// "a2" and "a3" let ins play on.

void AdvertFlow::ADS_SUBCLIP_2() {
  host_.Main_DisabledFunc();
  flags_.FinalAdShow = true;
}

void AdvertFlow::ADS_SUBCLIP_3() {
  if (!flags_.isBackground && !flags_.BackPressed && !flags_.GAME_DEACTIVE)
    showPendingInterstitial();
}

void AdvertFlow::ADS_SUBCLIP_4() {
  if (flags_.ADS_SUBCLIP) flags_.ADS_SUBCLIP->gotoAndStop("a4");
  if (!flags_.FinalAdShow) return;  // the interstitial's continuation has handed over already
  flags_.FinalAdShow = false;
  host_.Main_EnabledFunc();
  if (flags_.ADSCLIP) flags_.ADSCLIP->gotoAndStop("a1");
  showFinalPage();
  InterstitialAdFun();
}

void AdvertFlow::FinalPlayGoFun() {
  if (mainTimeline().currentLabel() != "a5" || !flags_.FinalAdShow) return;
  flags_.FinalAdShow = false;
  flags_.adIsshowed = true;
  if (flags_.ADSCLIP) {
    // Back on "a1", nMc no longer holds ins.
    flags_.ADSCLIP->setVisible(false);
    flags_.ADSCLIP->gotoAndStop("a1");
  }
  flags_.OnAdComplete = false;
  flags_.adStatus = false;
  flags_.OnLoaderComplete = false;
  showFinalPage();
}

}  // namespace vantor
