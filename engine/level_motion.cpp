// How the level's views come and go on screen: a room reached by an arrow slides in from that
// arrow's side, a close-up and the level bar's popups ease in and out, and the level's own
// screens (play page, rooms, final page) fade into each other. Every change of state happens at
// once, exactly as without motion; the motion is only drawn over it (platform/display/motion.h).
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/display/motion.h"

namespace vantor {

Motion& Level::motion() const {
  return services().stage().motion();
}

void Level::walkTo(const std::string& destination, int arrow) {
  if (const ClipPtr before = roomClip()) motion().captureOutgoing(*before);
  GAME_LEVEL->gotoAndStop(destination);
  // Going right, the new room comes in from the right; going left, from the left.
  if (const ClipPtr after = roomClip())
    motion().slideIn(*after, arrow == LeftArrow ? Motion::Side::Left : Motion::Side::Right);
}

void Level::showPopup(const std::string& name, bool shown) {
  const ClipPtr popup = rootChild(name);
  if (!popup || popup->visible() == shown) {
    setVisible(popup, shown);
    return;
  }
  if (!shown) motion().captureOutgoing(*popup);
  popup->setVisible(shown);
  if (shown)
    motion().easeIn(*popup);
  else
    motion().easeOut();
}

void Level::showLevelScreen(const std::string& label) {
  motion().crossFade();
  GAME_LEVEL->gotoAndStop(label);
}

}  // namespace vantor
