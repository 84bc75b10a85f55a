// Dragging an item out of the panel onto the place where it is used. The drag image follows the
// finger; on release it is tested against the targets of the item's drop record in the current
// view, and the first that accepts it sets its flag and plays its animation under the lock.
#include <vector>

#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "engine/navigation_table.h"
#include "engine/solved_sparkle.h"
#include "platform/display/motion.h"
#include "platform/display/stage.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

constexpr double kFollow = 0.8;  // share of the distance to the finger made up each frame
constexpr double kParkX = 1000, kParkY = 0;

bool overlapsDropArea(const Clip& dragImage, const Clip& target) {
  ClipPtr area = target.child("hitMc");
  return area && dragImage.hitTestObject(*area);
}

// The clip that a tap on `c` reaches first: itself or its nearest ancestor with a tap handler.
Clip* tapOwner(Clip* c) {
  for (; c; c = c->parent())
    if (c->hasAnyListener(MouseEventType::Tap)) return c;
  return nullptr;
}

}  // namespace

void Level::answerOpened() {
  main_.playSound("Open");
}

void Level::answerRefusedDrop(Clip& panelItem) {
  main_.playSound("Refuse");
  services().stage().motion().shake(panelItem);
}

void Level::announceSolved(const Rect& control) {
  main_.playSound("Solved");
  Rect over = control;
  if (over.empty() && GME_CLIP && GME_CLIP->onStage()) over = GME_CLIP->stageBounds();
  if (!sparkle_) sparkle_ = std::make_unique<SolvedSparkle>(services().stage(), scheduler());
  sparkle_->show(over, motion().reduced());
}

void Level::OBJECT_DRAG_FUN() {
  for (int k = 1; k <= GME_TOTAL; ++k) {
    ClipPtr item = panelItem(k);
    if (!item) continue;
    item->num = k;
    onPress(*item, owner_, "PAN_DOWN_FUN",
            [this](Clip& pressed, Point stagePos) { PAN_DOWN_FUN(pressed, stagePos); });
  }
}

void Level::PAN_DOWN_FUN(Clip& pressed, Point stagePos) {
  const int k = pressed.num;
  GME_DRAG_CLIP = pressed.shared_from_this();
  if (windowTest(k)) return;
  if (!OBJECT_PROC_ARR.has(k) || OBJECT_PROC_ARR[k].kind() == 0 || main_.HOME_PRESSED) return;
  if (!GME_CAL_CLIP || !GAME_LEVEL) return;
  PAN_PRESSED = true;
  dragCancelled_ = false;
  GME_CAL_CLIP->gotoAndStop(k);
  const Point at = GAME_LEVEL->globalToLocal(stagePos);
  GME_CAL_CLIP->setPosition(at.x, at.y);
  pressed.setVisible(false);
  attachDragListeners();
}

void Level::attachDragListeners() {
  GAME_LEVEL->addListener(MouseEventType::EnterFrame, owner_, "PAN_ENTER_FUN",
                          [this](const MouseEvent&) { PAN_ENTER_FUN(); });
  GAME_LEVEL->addListener(MouseEventType::Release, owner_, "PAN_UP_FUN",
                          [this](const MouseEvent&) { PAN_UP_FUN(); });
  // A release over anything outside the level (or while input is locked) still ends the drag.
  services().stage().root().addListener(MouseEventType::Release, owner_, "PAN_UP_FUN",
                                        [this](const MouseEvent&) { PAN_UP_FUN(); });
}

void Level::detachDragListeners() {
  GAME_LEVEL->removeListener(MouseEventType::EnterFrame, owner_, "PAN_ENTER_FUN");
  GAME_LEVEL->removeListener(MouseEventType::Release, owner_, "PAN_UP_FUN");
  services().stage().root().removeListener(MouseEventType::Release, owner_, "PAN_UP_FUN");
}

void Level::PAN_ENTER_FUN() {
  if (!PAN_PRESSED || !GME_CAL_CLIP) return;
  const Point finger = GAME_LEVEL->globalToLocal(services().stage().pointer());
  Clip& image = *GME_CAL_CLIP;
  image.setPosition(image.x() + (finger.x - image.x()) * kFollow,
                    image.y() + (finger.y - image.y()) * kFollow);
  const double width = services().stage().width(), height = services().stage().height();
  if (image.x() >= width || image.x() <= 0 || image.y() >= height || image.y() <= 0) cancelDrag();
}

void Level::cancelDrag() {
  if (!PAN_PRESSED) return;
  PAN_PRESSED = false;
  dragCancelled_ = true;
  parkDragImage(kParkX, kParkY);
  if (GME_DRAG_CLIP) GME_DRAG_CLIP->setVisible(true);
}

void Level::PAN_UP_FUN() {
  const bool following = PAN_PRESSED;
  PAN_PRESSED = false;
  bool refused = false;
  if (following && !dragCancelled_ && GME_DRAG_CLIP) {
    const int k = GME_DRAG_CLIP->num;
    const int kind = OBJECT_PROC_ARR.has(k) ? OBJECT_PROC_ARR[k].kind() : 0;
    if (kind == 1) refused = !MC_HIT_FUN();
    if (kind == 2) refused = !IW_HIT_FUN();
  }
  dragCancelled_ = false;
  parkDragImage(kParkX, kParkY);
  detachDragListeners();
  if (refused) openCloseUpUnder(services().stage().pointer());
}

// Nothing is used from the room view, but an item let go over a room thing is a player asking
// "here?": the thing's close-up opens as a tap on it would, so that the player sees where the
// item may go. Only from the bare room (no close-up, sub-view or window open) and only where a
// tap would open a close-up now: the same hit test and the same live tap handler as the tap's.
void Level::openCloseUpUnder(Point stagePos) {
  if (GME_TOPCOUNT != 0 || DOWN_CLIP || !windowClosed() || main_.HOME_PRESSED) return;
  if (!GAME_LEVEL || !GAME_LEVEL->onStage() || !isRoomFrame(GAME_LEVEL->currentFrame())) return;
  Clip* const target = services().stage().inputTarget(stagePos);
  Clip* const owner = tapOwner(target);
  if (!owner || !owner->hasListener(MouseEventType::Tap, owner_, "ZOOM_PRESS_FUN")) return;
  // The tap goes where the stage sends one: to the target and up through its ancestors.
  std::vector<ClipPtr> path;
  for (Clip* c = target; c; c = c->parent()) path.push_back(c->shared_from_this());
  const MouseEvent tap{MouseEventType::Tap, target, nullptr, stagePos};
  for (const ClipPtr& c : path) c->dispatch(tap);
}

void Level::useUp(Clip& item, int k) {
  item.setVisible(true);
  OBJECT_SPLICE_FUN(k);
}

Level::OpenDrop Level::openDrop(int k, const DropRecord& record, const DropTarget& target) const {
  if (flag(target.flag) != 0) return {};
  if (record.form == DropRecord::Form::Window) {
    if (!GME_IW_CLIP || windowClosed() || GME_IW_CLIP->currentFrame() != target.window) return {};
    ClipPtr content = GME_IW_CLIP->child(numbered("in_", target.window));
    if (!content || content->currentLabel() != target.windowLabel) return {};
    return {content, content};
  }
  if (GME_TOPCOUNT != target.hotspot || !GME_CLIP || GME_CLIP->currentFrame() != 2) return {};
  if (!windowClosed()) return {};
  ClipPtr inner = GME_CLIP->child(numbered("m", target.hotspot, "_1"));
  if (!inner || inner->currentLabel() != target.innerLabel) return {};
  ClipPtr played = inner;
  if (record.form == DropRecord::Form::SubClip) {
    played = inner->child(numbered("s_", k));
    if (!played || played->currentLabel() != target.subLabel) return {};
  }
  return {inner, played};
}

bool Level::MC_HIT_FUN() {
  const ClipPtr item = GME_DRAG_CLIP;
  const int k = item->num;
  const DropRecord& record = OBJECT_PROC_ARR[k];
  for (const DropTarget& target : record.targets) {
    const OpenDrop drop = openDrop(k, record, target);
    if (!drop.holder || !overlapsDropArea(*GME_CAL_CLIP, *drop.holder)) continue;
    setFlag(target.flag, 1);
    DisabledFunc();
    drop.played->gotoAndPlay(drop.played->currentFrame() + 1);
    useUp(*item, k);
    answerOpened();
    return true;
  }
  item->setVisible(true);
  answerRefusedDrop(*item);
  return false;
}

bool Level::IW_HIT_FUN() {
  return MC_HIT_FUN();  // the record's form says where its targets stand
}

}  // namespace vantor
