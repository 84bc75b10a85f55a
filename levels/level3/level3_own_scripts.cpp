// The opening of the hotspots that start closed, hotspot 14's room state that opens hotspot 15,
// and the open state of hotspot 9's keys.
#include "levels/level3/level3_own_scripts.h"

#include "engine/level.h"
#include "levels/level3/level3_data.h"

namespace vantor::level3 {
namespace {

constexpr int kItem17Used = 21;
constexpr int kHotspot14Closed = 22;
constexpr int kHotspot15Opened = 23;
constexpr int kKeysClosed = 14;

}  // namespace

void openClosedHotspot(Level& level, int hotspot, int openedFlag) {
  if (level.flag(openedFlag) != 0) return;
  level.setFlag(openedFlag, 1);
  if (level.COMPLETE_ARR.has(hotspot)) level.COMPLETE_ARR[hotspot] = 0;
  const int r = level.data().roomOfHotspot(hotspot);
  if (r == 0 || !level.GAME_LEVEL) return;
  const RoomLayout& room = level.data().room(r);
  // In a zoom view (a continued game) the scan does nothing; the next room entry makes it.
  level.ZOOM_CALL_FUN(level.GAME_LEVEL->child(numbered("Clip", r)), room.firstHotspot,
                      room.lastHotspot);
}

Script hotspot14RoomScript(Level& level, Script roomState) {
  return [&level, roomState = std::move(roomState)] {
    if (roomState) roomState();
    if (level.flag(kItem17Used) == 1 && level.flag(kHotspot14Closed) == 1)
      openClosedHotspot(level, kLateHotspot, kHotspot15Opened);
  };
}

Script hotspot9OpenScript(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner) {
  return [&level, weakHotspot = WeakClip(hotspotClip), weakInner = WeakClip(inner)] {
    if (const ClipPtr clip = weakInner.lock()) clip->stop();
    // The auto-close looks at its flag itself: shown again in its open state, the close-up stays.
    patterns::startAutoClose(level, 9, weakHotspot.lock(), patterns::AutoClose{kKeysClosed});
  };
}

}  // namespace vantor::level3
