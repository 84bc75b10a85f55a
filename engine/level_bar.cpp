// The level bar: home and hint buttons with their confirmations, and the connection watch that
// pauses play behind a popup whose only button quits.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

constexpr Millis kConnectionPopupDelay = 1000;

void wire(const ClipPtr& parent, const std::string& name, const Owner& owner,
          const std::string& handler, std::function<void()> fn) {
  if (!parent) return;
  if (ClipPtr button = parent->child(name))
    onTap(*button, owner, handler, [fn = std::move(fn)](Clip&, Point) { fn(); });
}

}  // namespace

void Level::HINT_HOME_FUN() {
  if (ClipPtr home = rootChild("HOME_BTN"))
    onTap(*home, owner_, "HOME_CLICK_FUN", [this](Clip&, Point) { HOME_CLICK_FUN(); });
  const ClipPtr homeDialog = rootChild("HomeMc");
  wire(homeDialog, "hmeYesBtn", owner_, "HOME_YES_FUN", [this] { HOME_YES_FUN(); });
  wire(homeDialog, "hmeNoBtn", owner_, "HOME_NO_FUN", [this] { HOME_NO_FUN(); });
  if (ClipPtr hint = rootChild("HINT_BTN"))
    onTap(*hint, owner_, "HINT_CLICK_FUN", [this](Clip&, Point) { HINT_CLICK_FUN(); });
  const ClipPtr hintOffer = rootChild("watch_vid");
  wire(hintOffer, "vid_Btn", owner_, "HINT_YES_FUN", [this] { HINT_YES_FUN(); });
  wire(hintOffer, "vidNo_Btn", owner_, "HINT_NO_FUN", [this] { HINT_NO_FUN(); });
  wire(hintOffer, "spotBtn", owner_, "HINT_SPOTS_FUN", [this] { HINT_SPOTS_FUN(); });
  INTERNETCHECKFUN();
  isConnectionOn();
}

void Level::HOME_CLICK_FUN() {
  main_.playSound("Button");
  cancelDrag();
  main_.HOME_PRESSED = true;
  showPopup("HomeMc", true);
}

void Level::HOME_NO_FUN() {
  main_.playSound("Button");
  main_.HOME_PRESSED = false;
  showPopup("HomeMc", false);
}

void Level::HOME_YES_FUN() {
  main_.playSound("Button");
  SAVE_FUN();
  showPopup("HomeMc", false);
  LevelHost& main = main_;
  main.dropLevel(data_.levelNumber);
  // Dropped: from here on only the main object acts.
  main.HOME_PRESSED = false;
  main.GAME_STARTED = false;
  main.showLevelSelectPage();
}

void Level::HINT_CLICK_FUN() {
  main_.playSound("Button");
  main_.HINT_PRESSED = true;
  showPopup("watch_vid", true);
}

void Level::HINT_NO_FUN() {
  main_.playSound("Button");
  main_.HINT_PRESSED = false;
  showPopup("watch_vid", false);
}

void Level::HINT_YES_FUN() {
  main_.playSound("Button");
  main_.HINT_CHECK_FUN();
  showPopup("watch_vid", false);
}

void Level::INTERNETCHECKFUN() {
  const ClipPtr popup = rootChild("popUp");
  setVisible(popup, false);
  wire(popup, "okBtn", owner_, "okBtnFun", [this] { okBtnFun(); });
  services().network.onChange(owner_, [this] { onNetwork_ChangeHandler(); });
}

void Level::okBtnFun() {
  main_.playSound("Button");
  // The game is left for good: keep what the player has done so far.
  SAVE_FUN();
  services().system.exit();
}

bool Level::findConnection() {
  Network& network = services().network;
  const auto interfaces =
      network.supported() ? network.interfaces() : std::vector<NetworkInterfaceInfo>{};
  for (const NetworkInterfaceInfo& info : interfaces) {
    hasWifi = info.active;
    if (info.active) break;
  }
  return hasWifi;
}

void Level::connectionFound() {
  setVisible(rootChild("popUp"), false);
  if (main_.gameInterPause) {
    main_.gameInterPause = false;
    main_.destroyAd();
    main_.banner_new();
  }
  if (main_.GAME_STARTED) main_.soundFun_new();
}

void Level::isConnectionOn() {
  if (findConnection()) {
    connectionFound();
    return;
  }
  if (!GAME_LEVEL || GAME_LEVEL->currentFrame() < 2) return;
  main_.gameInterPause = true;
  scheduler().delay(owner_, kConnectionPopupDelay, [this] {
    // A drop shorter than the delay shows nothing: the connection is looked at again now, and
    // if it is back, play goes on as it did before the drop.
    if (findConnection()) {
      connectionFound();
      return;
    }
    services().sound.stopAll();
    // Looked up when the delay ends: the popup of the frame the level stands on now, if any.
    if (GAME_LEVEL && GAME_LEVEL->onStage()) setVisible(rootChild("popUp"), true);
  });
}

void Level::onNetwork_ChangeHandler() {
  isConnectionOn();
}

}  // namespace vantor
