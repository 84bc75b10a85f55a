// Hotspot 1's light switch, hotspot 2's dark picture and hotspot 16's close-up.
#include "levels/level1/level1_own_scripts.h"

#include "engine/level.h"

namespace vantor::level1 {
namespace {

using patterns::armTap;

// ---- hotspot 1: the first tap sets flags 1 and 4, the second sets 5 and clears them again, so
// the switch can be worked as often as the player likes.

void Z_1_CLIP_CLICK(Level& level, const WeakClip& inner) {
  level.setFlag(1, 1);
  level.setFlag(4, 1);
  if (const ClipPtr clip = inner.lock()) clip->gotoAndPlay("a2");
}

void Z_1_CLIP_CLICK1(Level& level, const WeakClip& inner) {
  level.setFlag(5, 1);
  level.setFlag(1, 0);
  level.setFlag(4, 0);
  if (const ClipPtr clip = inner.lock()) clip->gotoAndStop("a4");
}

void Z_1_CLIP_SUB_FUN_1(Level& level, const WeakClip& inner) {
  const ClipPtr clip = stopped(inner);
  if (!clip) return;
  if (patterns::skipToDone(level, *clip, 1, "a3")) return;
  armTap(level, clip, "clickmc", "Z_1_CLIP_CLICK",
         [&level, inner] { Z_1_CLIP_CLICK(level, inner); });
}

void Z_1_CLIP_SUB_FUN_3(Level& level, const WeakClip& inner) {
  const ClipPtr clip = inner.lock();
  if (!clip) return;
  level.unlock();
  clip->stop();
  armTap(level, clip, "clickmc1", "Z_1_CLIP_CLICK1",
         [&level, inner] { Z_1_CLIP_CLICK1(level, inner); });
}

void Z_1_CLIP_SUB_FUN_4(Level& level, const WeakClip& inner) {
  if (const ClipPtr clip = inner.lock()) clip->stop();
  level.unlock();
  // Behind the close-up; the room entry after the close sets it from flag 4 again.
  if (const ClipPtr room = level.roomClip())
    if (const ClipPtr spot = room->child("m2")) setVisible(spot->child("DarkMc"), true);
}

// ---- hotspot 16: item 14 uncovers a face "p" whose tap opens the sub-view "a3", where item 22
// is used. The down arrow in the sub-view sends the clip to "a1", which goes on to "p".

void Z_16_CLIP_CLICK(Level& level, const WeakClip& inner) {
  const ClipPtr clip = inner.lock();
  if (!clip) return;
  level.setDownClip(clip);
  clip->gotoAndStop("a3");
}

void Z_16_CLIP_SUB_FUN_1(Level& level, const WeakClip& inner) {
  const ClipPtr clip = stopped(inner);
  if (!clip) return;
  if (level.flag(22) == 1) clip->gotoAndStop("p");
}

void Z_16_CLIP_SUB_FUN_p(Level& level, const WeakClip& inner) {
  const ClipPtr clip = inner.lock();
  if (!clip) return;
  if (patterns::skipToDone(level, *clip, 23, "a3")) return;
  level.unlock();
  clip->stop();
  armTap(level, clip, "clickmc", "Z_16_CLIP_CLICK",
         [&level, inner] { Z_16_CLIP_CLICK(level, inner); });
}

void Z_16_CLIP_SUB_FUN_3(Level& level, const WeakClip& inner) {
  const ClipPtr clip = stopped(inner);
  if (!clip) return;
  if (level.flag(23) == 1) clip->gotoAndStop("a5");
}

void Z_16_CLIP_SUB_FUN_4(Level& level) {
  level.lock();
  level.clearDownClip();
}

void Z_16_CLIP_SUB_FUN_5(Level& level, const WeakClip& inner) {
  level.unlock();
  if (const ClipPtr clip = inner.lock()) clip->stop();
}

}  // namespace

LabelScripts lightSwitchScripts(Level& level, const ClipPtr& inner) {
  const WeakClip weak = inner;
  return {{"a1", [&level, weak] { Z_1_CLIP_SUB_FUN_1(level, weak); }},
          {"a2", [&level] { level.lock(); }},
          {"a3", [&level, weak] { Z_1_CLIP_SUB_FUN_3(level, weak); }},
          {"a4", [&level, weak] { Z_1_CLIP_SUB_FUN_4(level, weak); }}};
}

Script darkPictureScript(Level& level, const ClipPtr& hotspotClip) {
  return [&level, weak = WeakClip(hotspotClip)] {  // Z_2_CLIP_FUN_1
    const ClipPtr clip = stopped(weak);
    if (!clip) return;
    setVisible(clip->child("DarkMc"), level.flag(4) == 1);
  };
}

LabelScripts hotspot16Scripts(Level& level, const ClipPtr& inner) {
  const WeakClip weak = inner;
  return {{"a1", [&level, weak] { Z_16_CLIP_SUB_FUN_1(level, weak); }},
          {"a2", [&level] { level.lock(); }},
          {"p", [&level, weak] { Z_16_CLIP_SUB_FUN_p(level, weak); }},
          {"a3", [&level, weak] { Z_16_CLIP_SUB_FUN_3(level, weak); }},
          {"a4", [&level] { Z_16_CLIP_SUB_FUN_4(level); }},
          {"a5", [&level, weak] { Z_16_CLIP_SUB_FUN_5(level, weak); }}};
}

}  // namespace vantor::level1
