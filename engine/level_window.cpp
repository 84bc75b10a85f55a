// The inspection window: pressing a window item opens its window over the game, the close
// button shuts it, and a container item leaves the panel once everything it held is taken.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "seam/level_host.h"

namespace vantor {

ClipPtr Level::closeButton() const {
  // A button on the root wins over one inside the window; with neither, the result is null.
  if (ClipPtr close = rootChild("CloseBtn")) return close;
  ClipPtr window = rootChild("IN_WIN_PAN");
  return window ? window->child("CloseBtn") : nullptr;
}

bool Level::windowClosed() const {
  // A kept clip that has left the stage is passed over for the one the root holds now; no window
  // at all counts as closed.
  ClipPtr window = GME_IW_CLIP && GME_IW_CLIP->onStage() ? GME_IW_CLIP : rootChild("IN_WIN_PAN");
  return !window || window->currentLabel() == "empty";
}

void Level::IN_WIN_PAN_FUN() {
  GME_IW_CLIP = rootChild("IN_WIN_PAN");
  if (!GME_IW_CLIP) return;
  LabelScripts scripts;
  for (int w = 1; w <= data_.windowCount(); ++w)
    scripts.emplace_back(labelOf(w), [this, w] { windowLabelScript(w); });  // IN_WIN_w_FUN
  attachScripts(*GME_IW_CLIP, owner_, std::move(scripts));
}

void Level::windowLabelScript(int w) {
  if (!GME_IW_CLIP) return;
  GME_IW_CLIP->stop();
  if (ClipPtr content = GME_IW_CLIP->child(numbered("in_", w))) setUpWindow(w, content);
  endSpotRevealOnNewView();
}

bool Level::windowTest(int item) {
  // Cleared first, so a refused item leaves no window number behind.
  GME_IN_WIN_PRESSED = false;
  GME_IN_WIN_NUM = 0;
  if (!GME_IW_CLIP) return false;
  for (int w = 1; w <= GME_IN_WIN_ARR.count(); ++w) {
    // Item 0 matches nothing. Frame w shows window w, so while window 2 is open an item of window
    // 3 is refused.
    if (GME_IN_WIN_ARR[w] == item && item != 0 && !main_.HOME_PRESSED &&
        (windowClosed() || GME_IW_CLIP->currentFrame() == w)) {
      GME_IN_WIN_PRESSED = true;
      GME_IN_WIN_NUM = w;
      break;
    }
  }
  if (!GME_IN_WIN_PRESSED) return false;
  GME_IW_CLIP->gotoAndStop(GME_IN_WIN_NUM);
  setVisible(closeButton(), true);
  return true;
}

void Level::CLOSE_BTN_FUN() {
  GME_IN_WIN_PRESSED = false;
  GME_IN_WIN_NUM = 0;
  setVisible(closeButton(), false);
  // The jump must come before the spot check, which compares the view as it now stands with the
  // one the glow was drawn for.
  if (GME_IW_CLIP) GME_IW_CLIP->gotoAndStop("empty");
  endSpotRevealOnNewView();
}

void Level::IN_WIN_OBJ_FUN() {
  if (windowClosed() || !GME_IW_CLIP) return;
  const int w = GME_IW_CLIP->currentFrame();
  if (!GME_IN_WIN_OBJ_ARR.has(w) || !GME_IN_WIN_ARR.has(w)) return;
  const ReleaseRule& rule = GME_IN_WIN_OBJ_ARR[w];
  int met = 0;
  for (const ReleaseCondition& condition : rule)
    if (condition.kind == ReleaseCondition::Kind::ItemTaken && itemTaken(condition.item)) ++met;
  // With three conditions and two items taken, met is 2 against 3 and the container stays; an
  // empty rule never releases it.
  if (met != 0 && met == static_cast<int>(rule.size())) OBJECT_SPLICE_FUN(GME_IN_WIN_ARR[w]);
}

}  // namespace vantor
