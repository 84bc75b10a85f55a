// Zoom views: which hotspots of a room can be tapped, the completion rule that retires a
// finished hotspot, and opening (or, on continuing, restoring) a hotspot's close-up.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/display/motion.h"

namespace vantor {

void Level::ZOOM_CALL_FUN(const ClipPtr& room, int first, int last) {
  // Taps are wired in room view only; a first of 0 wires none.
  if (GME_TOPCOUNT != 0 || !room) return;
  for (int n = first; n >= 1 && n <= last; ++n) {
    ClipPtr hotspot = room->child(numbered("m", n));
    if (!hotspot) continue;
    hotspot->stop();
    hotspot->num = n;
    // The depth among the room's clips: ZOOM_PRESS_FUN copies it to GME_ID, and DOWN_SET_FUN puts
    // the clip back there on closing.
    hotspot->ind = room->childIndex(*hotspot);
    // Runs before the test below, so a hotspot whose rule has just been met loses its tap in this
    // same pass.
    ZOOM_CHECK_FUN(n);
    if (COMPLETE_ARR.has(n) && COMPLETE_ARR[n] == 0) {
      onTap(*hotspot, owner_, "ZOOM_PRESS_FUN",
            [this](Clip& tapped, Point) { ZOOM_PRESS_FUN(tapped.shared_from_this()); });
    } else {
      offTap(*hotspot, owner_, "ZOOM_PRESS_FUN");
    }
  }
}

void Level::ZOOM_CHECK_FUN(int hotspot) {
  if (!data_.completionRules.has(hotspot) || !COMPLETE_ARR.has(hotspot)) return;
  const Rule& rule = data_.completionRules[hotspot];
  int met = 0;
  for (const Condition& condition : rule)
    if (holds(condition)) ++met;
  // This only ever sets 1, so a condition that stops holding does not reopen the hotspot here; an
  // empty rule finishes nothing.
  if (met != 0 && met == static_cast<int>(rule.size())) COMPLETE_ARR[hotspot] = 1;
}

void Level::ZOOM_PRESS_FUN(const ClipPtr& hotspotClip) {
  if (!hotspotClip) return;
  GME_CLIP = hotspotClip;
  offTap(*hotspotClip, owner_, "ZOOM_PRESS_FUN");
  hotspotClip->gotoAndStop(2);
  motion().easeIn(*hotspotClip);
  // Set before BTN_VISIBLE_FUN, which tells a close-up from room view by this count.
  GME_TOPCOUNT = hotspotClip->num;
  GME_ID = hotspotClip->ind;
  if (Clip* room = hotspotClip->parent())
    room->setChildIndex(*hotspotClip, room->numChildren() - 1);
  BTN_VISIBLE_FUN();
}

void Level::ZOOM_RE_SET_FUN(const ClipPtr&) {
  // roomEntry has already found this clip from GME_TOPCOUNT, so the count and GME_ID stay as they
  // are and no easing is drawn.
  const ClipPtr hotspotClip = GME_CLIP;
  if (!hotspotClip) return;
  offTap(*hotspotClip, owner_, "ZOOM_PRESS_FUN");
  hotspotClip->gotoAndStop(2);
  if (Clip* room = hotspotClip->parent())
    room->setChildIndex(*hotspotClip, room->numChildren() - 1);
  BTN_VISIBLE_FUN();
}

bool Level::zoomViewOpen(int hotspot, const Clip& clip) const {
  return GME_TOPCOUNT == hotspot && GME_CLIP.get() == &clip && clip.onStage() &&
         clip.currentFrame() == 2;
}

}  // namespace vantor
