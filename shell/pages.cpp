// The play page and the instructions page. Each wires its buttons every time it shows.
#include "shell/label_scripts.h"
#include "shell/main_class.h"

namespace vantor {

void MainClass::PLAY_PAGE_FUN() {
  gotoAndStop("a2");
  disposeInterstitial();
  Main_EnabledFunc();
  if (auto play = child("play_btn"))
    attachClick(*play, owner_, "PLAY_FUN", [this](Clip&) { PLAY_FUN(); });
  if (auto rate = child("rateBtn"))
    attachClick(*rate, owner_, "rateBtnFun", [this](Clip&) { rateBtnFun(); });
}

void MainClass::PLAY_FUN() {
  playSound("Button");
  if (auto play = child("play_btn")) detachClick(*play, owner_, "PLAY_FUN");
  gotoAndStop("a3");
}

void MainClass::rateBtnFun() {
  playSound("Button");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  gotoAndStop("a3");
  if (auto privacy = child("PrivacyClip"))
    attachClick(*privacy, owner_, "PrivacyBtnFun", [this](Clip&) { PrivacyBtnFun(); });
  if (auto next = child("next_btns"))
    attachClick(*next, owner_, "nextBtnFun", [this](Clip&) { nextBtnFun(); });
  if (auto rate = child("rateBtn"))
    attachClick(*rate, owner_, "rateBtnFun", [this](Clip&) { rateBtnFun(); });
}

void MainClass::PrivacyBtnFun() {
  playSound("Button");
  // The page opens in the browser; the game stays on the instructions.
  services_.browser.open(services_.settings.privacyPolicyUrl);
}

void MainClass::nextBtnFun() {
  playSound("Button");
  if (auto next = child("next_btns")) {
    next->setButtonMode(false);
    detachClick(*next, owner_, "nextBtnFun");
  }
  gotoAndStop("a4");
}

}  // namespace vantor
