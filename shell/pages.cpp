// The play page and the instructions page. Each wires its buttons every time it shows.
#include "platform/display/pointer_handlers.h"
#include "shell/main_class.h"
#include "shell/screen_fade.h"

namespace vantor {

void MainClass::PLAY_PAGE_FUN() {
  gotoAndStop("a2");
  disposeInterstitial();
  Main_EnabledFunc();
  if (auto play = child("play_btn"))
    onTap(*play, owner_, "PLAY_FUN", [this](Clip&, Point) { PLAY_FUN(); });
  if (auto rate = child("rateBtn"))
    onTap(*rate, owner_, "rateBtnFun", [this](Clip&, Point) { rateBtnFun(); });
}

void MainClass::PLAY_FUN() {
  playSound("Button");
  if (auto play = child("play_btn")) play->removeListener(MouseEventType::Tap, owner_, "PLAY_FUN");
  fadeToScreen(*this, "a3");
}

void MainClass::rateBtnFun() {
  playSound("Button");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  gotoAndStop("a3");
  if (auto privacy = child("PrivacyClip"))
    onTap(*privacy, owner_, "PrivacyBtnFun", [this](Clip&, Point) { PrivacyBtnFun(); });
  if (auto next = child("next_btns"))
    onTap(*next, owner_, "nextBtnFun", [this](Clip&, Point) { nextBtnFun(); });
  if (auto rate = child("rateBtn"))
    onTap(*rate, owner_, "rateBtnFun", [this](Clip&, Point) { rateBtnFun(); });
}

void MainClass::PrivacyBtnFun() {
  playSound("Button");
  // The page opens in the browser; the game stays on the instructions.
  services_.browser.open(services_.settings.privacyPolicyUrl);
}

void MainClass::nextBtnFun() {
  playSound("Button");
  if (auto next = child("next_btns")) offTap(*next, owner_, "nextBtnFun");
  fadeToScreen(*this, "a4");
}

}  // namespace vantor
