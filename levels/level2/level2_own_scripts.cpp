#include "levels/level2/level2_own_scripts.h"

#include "engine/level.h"
#include "levels/level2/level2_data.h"

namespace vantor::level2 {
namespace {

using patterns::armTap;

// ---- hotspot 7: opening the close-up is all it takes.

void Z_7_CLIP_SUB_FUN_1(Level& level, const WeakClip& inner, int flag) {
  const ClipPtr clip = inner.lock();
  if (!clip) return;
  level.setFlag(flag, 1);
  clip->stop();
  level.unlock();
}

// ---- hotspot 26: no zoom view; the room itself shows its animation.

void Z_26_CLIP_CLICK(Level& level, const WeakClip& clip) {
  level.setFlag(kInRoomFlag, 1);
  if (const ClipPtr c = clip.lock()) c->gotoAndPlay("a2");
}

void Z_26_CLIP_FUN_1(Level& level, const WeakClip& clip) {
  const ClipPtr c = stopped(clip);
  if (!c) return;
  if (patterns::skipToDone(level, *c, kInRoomFlag, "a4")) return;
  armTap(level, c, "clickmc", "Z_26_CLIP_CLICK", [&level, clip] { Z_26_CLIP_CLICK(level, clip); });
}

void Z_26_CLIP_FUN_4(const WeakClip& clip) {
  if (const ClipPtr c = clip.lock()) c->stop();
}

}  // namespace

LabelScripts clueScripts(Level& level, const ClipPtr& inner, int flag) {
  const WeakClip weak = inner;
  return {{"a1", [&level, weak, flag] { Z_7_CLIP_SUB_FUN_1(level, weak, flag); }}};
}

LabelScripts inRoomClipScripts(Level& level, const ClipPtr& clip) {
  const WeakClip weak = clip;
  // "a2" starts the animation under the lock; "a3" lets go of it while the clip plays on.
  return {{"a1", [&level, weak] { Z_26_CLIP_FUN_1(level, weak); }},
          {"a2", [&level] { level.lock(); }},
          {"a3", [&level] { level.unlock(); }},
          {"a4", [weak] { Z_26_CLIP_FUN_4(weak); }}};
}

}  // namespace vantor::level2
