// Walking the four rooms: the arrows, the room entries that refresh every clip of a room from
// the flags, and the down arrow that steps back out of a sub-view or closes the zoom view.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/display/motion.h"

namespace vantor {

void Level::BTN_PROCESS_FUN() {
  for (int arrow = RightArrow; arrow <= DownArrow; ++arrow) {
    const ClipPtr& button = GME_VIS_BTNARR[static_cast<std::size_t>(arrow)];
    if (!button) continue;
    button->num = arrow;
    onTap(*button, owner_, "BTN_PROC_ARR",
          [this](Clip& tapped, Point) { BTN_PROC_ARR(tapped.num); });
  }
}

void Level::BTN_PROC_ARR(int arrow) {
  if (arrow == RightArrow || arrow == LeftArrow) {
    GME_TOPCOUNT = 0;
    const std::string destination = GME_LBLARR.get(GME_FRAME, arrow);
    if (!destination.empty()) walkTo(destination, arrow);
  } else if (arrow == DownArrow) {
    DOWN_SET_FUN();
  }
}

void Level::BTN_VISIBLE_FUN() {
  const bool roomView = GME_TOPCOUNT == 0;
  for (int arrow = RightArrow; arrow <= UpArrow; ++arrow)
    setVisible(GME_VIS_BTNARR[static_cast<std::size_t>(arrow)],
               roomView && GME_BTNARR.get(GME_FRAME, arrow) == 1);
  setVisible(GME_VIS_BTNARR[DownArrow], !roomView);
  if (ClipPtr close = closeButton()) {
    // The close button goes only with the window: an open window must stay closable.
    close->setVisible(!windowClosed());
    onTap(*close, owner_, "CLOSE_BTN_FUN", [this](Clip&, Point) { CLOSE_BTN_FUN(); });
  }
  endSpotRevealOnNewView();
}

void Level::CLIP_1_FUN() {
  roomEntry(1);
}
void Level::CLIP_2_FUN() {
  roomEntry(2);
}
void Level::CLIP_3_FUN() {
  roomEntry(3);
}
void Level::CLIP_4_FUN() {
  roomEntry(4);
}

ClipPtr Level::roomClip() const {
  if (!GAME_LEVEL || !isRoomFrame(GAME_LEVEL->currentFrame())) return nullptr;
  return rootChild(numbered("Clip", GAME_LEVEL->currentFrame() - 1));
}

void Level::roomEntry(int room) {
  GAME_LEVEL->gotoAndStop(labelOf(room));
  GME_FRAME = GAME_LEVEL->currentFrame();
  onRoomEntry(room);
  BTN_VISIBLE_FUN();
  ClipPtr clip = rootChild(numbered("Clip", room));
  const RoomLayout& layout = data_.room(room);
  if (clip) {
    if (GME_TOPCOUNT > 0) GME_CLIP = clip->child(numbered("m", GME_TOPCOUNT));
    if (GME_TOPCOUNT > 0 && !GME_CLIP) {
      // The saved zoom view is not in this room's art: the room comes back in room view.
      GME_TOPCOUNT = 0;
      GME_ID = 0;
      BTN_VISIBLE_FUN();
    }
    if (GME_TOPCOUNT > 0) {
      ZOOM_RE_SET_FUN(clip);
    } else {
      ZOOM_CALL_FUN(clip, layout.firstHotspot, layout.lastHotspot);
    }
    if (layout.looseItemsFirst && !layout.looseItems.empty())
      SINGLE_OBJECT_PROC_FUN(clip, layout.looseItems);
    zoomShots(room);
    if (!layout.looseItemsFirst && !layout.looseItems.empty())
      SINGLE_OBJECT_PROC_FUN(clip, layout.looseItems);
  }
  HINT_HOME_FUN();
}

void Level::ZOOM_SHOTS_FUN_1() {
  zoomShots(1);
}
void Level::ZOOM_SHOTS_FUN_2() {
  zoomShots(2);
}
void Level::ZOOM_SHOTS_FUN_3() {
  zoomShots(3);
}
void Level::ZOOM_SHOTS_FUN_4() {
  zoomShots(4);
}

void Level::zoomShots(int room) {
  ClipPtr clip = rootChild(numbered("Clip", room));
  if (!clip) return;
  const RoomLayout& layout = data_.room(room);
  for (int n = layout.firstHotspot; n >= 1 && n <= layout.lastHotspot; ++n) {
    ClipPtr hotspot = clip->child(numbered("m", n));
    if (!hotspot) continue;
    if (Z_CLIP.has(n)) Z_CLIP[n] = hotspot;
    setUpHotspot(n, hotspot);
  }
  for (const std::string& name : layout.inRoomClips)
    if (ClipPtr inRoom = clip->child(name)) setUpInRoomClip(name, inRoom);
}

void Level::DOWN_SET_FUN() {
  if (DOWN_CLIP) {
    ClipPtr inner = DOWN_CLIP;
    DOWN_CLIP = nullptr;
    // A sub-view steps back to its first state; one whose clip is gone no longer counts.
    if (inner->onStage()) {
      gotoAndStopShown(*inner, "a1");
      return;
    }
  }
  // A close with nothing open (a late auto-close, a stray tap) does nothing.
  if (!GME_CLIP) return;
  ClipPtr hotspot = GME_CLIP;
  motion().captureOutgoing(*hotspot);
  if (Clip* room = hotspot->parent()) room->setChildIndex(*hotspot, GME_ID);
  hotspot->gotoAndStop(1);
  motion().easeOut(hotspot->parent());  // under the level bar and the panel, as it stood
  GME_TOPCOUNT = 0;
  GME_ID = 0;
  GME_CLIP = nullptr;
  BTN_VISIBLE_FUN();
  CLIP_PROCESS_FUN();
}

}  // namespace vantor
