// The inventory panel: items lying in the world are picked up and fly into the first place of
// the panel, which keeps them newest first; used-up items go back to their home position out
// of sight. The panel scrolls in pages with its two arrows.
#include <algorithm>

#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/core/log.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

constexpr double kPageHeight = 399;
constexpr double kLastPageY = -3192;
constexpr double kPanelX = 735, kPanelY = 95;  // where a picked-up item flies to
constexpr double kScrollSeconds = kPanelScrollSeconds;
constexpr double kBackToFirstPageSeconds = 0.2;
constexpr double kFlightSeconds = 0.5;

}  // namespace

ClipPtr Level::panelItem(int item) const {
  if (!GME_PAN_CLIP || !GME_PAN_CLIP->onStage()) return nullptr;
  return GME_PAN_CLIP->child(numbered("md", item));
}

void Level::SINGLE_OBJECT_PROC_FUN(const ClipPtr& parent, const std::vector<int>& items) {
  if (!parent) return;
  for (int k : items) {
    ClipPtr world = parent->child(numbered("obj", k, "_0"));
    if (!world) {
      log::warn("clip \"" + parent->name() + "\" holds no item clip obj" + std::to_string(k) +
                "_0");
      continue;
    }
    if (itemTaken(k)) {
      world->setVisible(false);
      continue;
    }
    world->num = k;
    onTap(*world, owner_, "S_CLIP_FUN",
          [this](Clip& tapped, Point stagePos) { S_CLIP_FUN(tapped, stagePos); });
  }
}

void Level::S_CLIP_FUN(Clip& worldClip, Point stagePos) {
  const int k = worldClip.num;
  worldClip.setVisible(false);
  if (!OBJECTTAKE_ARR.has(k) || OBJECTTAKE_ARR[k] == 1) return;
  OBJECTTAKE_ARR[k] = 1;
  main_.playSound("Pickup");
  IN_WIN_OBJ_FUN();
  std::erase(GME_ARRAY, k);
  GME_ARRAY.insert(GME_ARRAY.begin(), k);
  if (GME_CAL_CLIP && GAME_LEVEL) {
    GME_CAL_CLIP->gotoAndStop(k);
    const Point at = GAME_LEVEL->globalToLocal(stagePos);
    GME_CAL_CLIP->setPosition(at.x, at.y);
  }
  if (GME_PAN_CLIP) tweens().to(owner_, GME_PAN_CLIP, TweenProperty::Y, 0, kBackToFirstPageSeconds);
  if (GME_CAL_CLIP) {
    tweens().to(owner_, GME_CAL_CLIP, TweenProperty::X, kPanelX, kFlightSeconds, Easing::SineIn);
    tweens().to(owner_, GME_CAL_CLIP, TweenProperty::Y, kPanelY, kFlightSeconds, Easing::SineIn,
                [this] { zoomfun1(); });
  } else {
    OBJ_ARRANGE_FUN();
  }
}

void Level::zoomfun1() {
  parkDragImage(1000, 800);
  // The flight never locked input, so its end leaves the lock as it is: unlocking here would
  // cut short an animation that a drop or a puzzle started meanwhile.
  OBJ_ARRANGE_FUN();
}

void Level::parkDragImage(double x, double y) {
  if (!GME_CAL_CLIP) return;
  GME_CAL_CLIP->gotoAndStop(1);
  GME_CAL_CLIP->setPosition(x, y);
}

void Level::OBJ_ARRANGE_FUN() {
  if (!GME_PAN_CLIP) return;
  for (std::size_t s = 0; s < GME_ARRAY.size(); ++s) {
    ClipPtr item = panelItem(GME_ARRAY[s]);
    ClipPtr slot = GME_PAN_CLIP->child(numbered("nn", static_cast<int>(s)));
    if (item && slot) item->setPosition(slot->x(), slot->y());
  }
}

void Level::OBJECT_PROC_FUN() {
  GME_ARRAY.clear();
  for (int k = 1; k <= OBJECTTAKE_ARR.count(); ++k)
    if (OBJECTTAKE_ARR[k] == 1) GME_ARRAY.insert(GME_ARRAY.begin(), k);
  OBJ_ARRANGE_FUN();
}

void Level::OBJECT_SPLICE_FUN(int item) {
  auto at = std::find(GME_ARRAY.begin(), GME_ARRAY.end(), item);
  if (at == GME_ARRAY.end()) return;
  if (ClipPtr clip = panelItem(item)) clip->setPosition(clip->dx, clip->dy);
  GME_ARRAY.erase(at);
  OBJ_ARRANGE_FUN();
}

void Level::OBJECT_INIT_FUN() {
  for (int k = 1; k <= GME_TOTAL; ++k) {
    if (ClipPtr item = panelItem(k)) {
      item->dx = item->x();
      item->dy = item->y();
    }
  }
}

void Level::SCROLL_FUN() {
  ClipPtr panel = rootChild("PAN_MC");
  if (!panel) return;
  if (ClipPtr up = panel->child("Up_Arr"))
    onTap(*up, owner_, "Up_Arr_FUN", [this](Clip&, Point) { Up_Arr_FUN(); });
  if (ClipPtr down = panel->child("Down_Arr"))
    onTap(*down, owner_, "Down_Arr_FUN", [this](Clip&, Point) { Down_Arr_FUN(); });
}

void Level::Up_Arr_FUN() {
  if (!GME_PAN_CLIP || GME_PAN_CLIP->y() <= kLastPageY) return;
  DisabledFunc();
  tweens().to(owner_, GME_PAN_CLIP, TweenProperty::Y, GME_PAN_CLIP->y() - kPageHeight,
              kScrollSeconds, Easing::QuadraticOut, [this] { EnabledFunc(); });
}

void Level::Down_Arr_FUN() {
  if (!GME_PAN_CLIP || GME_PAN_CLIP->y() >= 0) return;
  DisabledFunc();
  tweens().to(owner_, GME_PAN_CLIP, TweenProperty::Y, GME_PAN_CLIP->y() + kPageHeight,
              kScrollSeconds, Easing::QuadraticOut, [this] { EnabledFunc(); });
}

}  // namespace vantor
