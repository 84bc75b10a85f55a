#pragma once
// What a puzzle mechanic needs of the level that holds it. The level engine's level object
// implements it; the mechanics never see more of the level than this.
#include <vector>

#include "platform/core/owner.h"
#include "platform/core/scheduler.h"
#include "platform/display/clip.h"
#include "platform/services/tweens.h"

namespace vantor {

class PuzzleHost {
 public:
  virtual ~PuzzleHost() = default;
  // The level's target flag `index` (an entry of HIT_ID_ARR), 0 or 1.
  virtual int flag(int index) const = 0;
  virtual void setFlag(int index, int value) = 0;
  // The level's DOWN_CLIP: the inner clip of the open zoom view while it stands in a sub-view.
  virtual void setDownClip(ClipPtr innerClip) = 0;
  virtual void clearDownClip() = 0;
  // The input lock (DisabledFunc / EnabledFunc); it does not nest.
  virtual void lock() = 0;
  virtual void unlock() = 0;
  // OBJECT_SPLICE_FUN: item k leaves the inventory panel.
  virtual void useUpItem(int item) = 0;
  // SINGLE_OBJECT_PROC_FUN: lays out items "obj" + k + "_0" inside `parent`.
  virtual void revealItems(const ClipPtr& parent, const std::vector<int>& items) = 0;
  // The level's lifetime: every handler, script, delay and tween of a puzzle is registered
  // under it, so nothing of a dropped level runs again.
  virtual const Owner& owner() const = 0;
  virtual Scheduler& scheduler() = 0;
  virtual Tweens& tweens() = 0;
  // The level's one glow filter.
  virtual const GlowFilter& glow() const = 0;
  // The puzzle was solved just now: the level answers it (a sound, and a burst of light over
  // `control`, the stage rectangle of the pieces that were set right; empty: the open
  // close-up). Nothing else changes.
  virtual void announceSolved(const Rect& control) { (void)control; }
};

}  // namespace vantor
