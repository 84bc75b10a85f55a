// The exit door: the generic end of a level. The exit hotspot's room state shows the door once
// the trigger flag is set; the door opens, the end-of-level advert runs, the final page follows.
// A door found already open goes straight to the final page.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/display/motion.h"
#include "seam/level_host.h"

namespace vantor {

void Level::EXIT_DOOR_FUN(const ClipPtr& roomChild) {
  if (!roomChild) return;
  roomChild->gotoAndStop(data_.exitDoor.doorLabel);
  ClipPtr door = roomChild->child("door");
  door_ = door;
  if (!door) return;
  attachScripts(*door, owner_,
                {{"a1", [this] { door_FUN_1(); }},
                 {"a2", [this] { door_FUN_2(); }},
                 {"a3", [this] { door_FUN_3(); }},
                 {"a4", [this] { door_FUN_4(); }}});
}

void Level::door_FUN_1() {
  ClipPtr door = door_.lock();
  if (!door) return;
  door->stop();
  if (flag(data_.exitDoor.openedFlag) == 1)
    door->gotoAndStop("a4");
  else if (flag(data_.exitDoor.triggerFlag) == 1)
    door->gotoAndPlay("a2");
}

void Level::door_FUN_2() {
  answerOpened();
  setFlag(data_.exitDoor.openedFlag, 1);
  GameComplete = true;
  DisabledFunc();
  setVisible(rootChild("RightBtn"), false);
  setVisible(rootChild("LeftBtn"), false);
  main_.LevelCompletbg = true;
}

void Level::door_FUN_3() {
  if (ClipPtr door = door_.lock()) door->stop();
  if (const ClipPtr& advert = main_.ADSCLIP) {
    advert->setVisible(true);
    advert->gotoAndStop("a2");
  }
  if (const ClipPtr& inner = main_.ADS_SUBCLIP) inner->gotoAndPlay("a2");
}

void Level::door_FUN_4() {
  if (ClipPtr door = door_.lock()) door->stop();
  GameComplete = true;
  EnabledFunc();
  REMOVE_LIST();
  showLevelScreen("FinalPage");
}

}  // namespace vantor
