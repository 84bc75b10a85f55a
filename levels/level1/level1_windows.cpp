// Window 7: a small puzzle of four parts mc1 to mc4, opened one tap each in any order. Each part
// keeps its flag (61 to 64), so a part opened earlier stays open when the window shows again;
// the fourth opens the window itself (flag 60) and lays out item 34.
#include <array>

#include "engine/level.h"
#include "levels/level1/level1_own_scripts.h"

namespace vantor::level1 {
namespace {

constexpr int kOpenFlag = 60;
constexpr int kParts = 4;
constexpr Millis kPartOpeningMs = 500;
// The tap handlers of the parts, by part number.
constexpr std::array<const char*, kParts + 1> Z_IN_7_CLIP_CLICK{
    "", "Z_IN_7_CLIP_CLICK1", "Z_IN_7_CLIP_CLICK2", "Z_IN_7_CLIP_CLICK3", "Z_IN_7_CLIP_CLICK4"};

int partFlag(int k) {
  return kOpenFlag + k;
}

ClipPtr part(const Clip& content, int k) {
  return content.child(numbered("mc", k));
}

bool allPartsOpen(const Level& level) {
  for (int k = 1; k <= kParts; ++k)
    if (level.flag(partFlag(k)) != 1) return false;
  return true;
}

void fin_chk_fun(Level& level, const WeakClip& content) {
  level.unlock();
  // The window may have been closed meanwhile: its flags stand, and "a1" reads them next time.
  const ClipPtr clip = content.lock();
  if (!clip || !clip->onStage()) return;
  for (int k = 1; k <= kParts; ++k)
    if (const ClipPtr p = part(*clip, k))
      p->gotoAndStop(level.flag(partFlag(k)) == 1 ? "a3" : "a1");
  if (!allPartsOpen(level)) return;
  level.setFlag(kOpenFlag, 1);
  clip->gotoAndStop("a2");
}

void Z_IN_7_CLIP_CLICK_k(Level& level, const WeakClip& content, Clip& tapped, int k) {
  level.lock();
  level.setFlag(partFlag(k), 1);
  offTap(tapped, level.owner(), Z_IN_7_CLIP_CLICK[static_cast<std::size_t>(k)]);
  tapped.gotoAndPlay("a2");
  level.scheduler().delay(level.owner(), kPartOpeningMs,
                          [&level, content] { fin_chk_fun(level, content); });
}

// A part stands open or closed by its flag; a closed one waits for its tap.
void showParts(Level& level, const WeakClip& content) {
  const ClipPtr clip = content.lock();
  if (!clip) return;
  for (int k = 1; k <= kParts; ++k) {
    const ClipPtr p = part(*clip, k);
    if (!p) continue;
    const char* handler = Z_IN_7_CLIP_CLICK[static_cast<std::size_t>(k)];
    // An opening part stops once open, whether or not the check has come yet.
    if (p->frameOf("a3"))
      p->setLabelScript("a3", level.owner(), [weak = WeakClip(p)] {
        if (const ClipPtr opened = weak.lock()) opened->stop();
      });
    if (level.flag(partFlag(k)) == 1) {
      p->gotoAndStop("a3");
      offTap(*p, level.owner(), handler);
    } else {
      p->gotoAndStop("a1");
      onTap(*p, level.owner(), handler, [&level, content, k](Clip& tapped, Point) {
        Z_IN_7_CLIP_CLICK_k(level, content, tapped, k);
      });
    }
  }
}

void IN_WIN_7_FUN_1(Level& level, const WeakClip& content) {
  const ClipPtr clip = stopped(content);
  if (!clip) return;
  // Four open parts are an open window even if the check never came (the game was saved or the
  // window closed in the moment before it): without this the window would stay shut for good.
  if (level.flag(kOpenFlag) == 1 || allPartsOpen(level)) {
    level.setFlag(kOpenFlag, 1);
    clip->gotoAndStop("a2");
    return;
  }
  showParts(level, content);
}

void IN_WIN_7_FUN_2(Level& level, const WeakClip& content) {
  const ClipPtr clip = stopped(content);
  if (!clip) return;
  level.SINGLE_OBJECT_PROC_FUN(clip, {34});
}

}  // namespace

LabelScripts window7Scripts(Level& level, const ClipPtr& content) {
  const WeakClip weak = content;
  return {{"a1", [&level, weak] { IN_WIN_7_FUN_1(level, weak); }},
          {"a2", [&level, weak] { IN_WIN_7_FUN_2(level, weak); }}};
}

}  // namespace vantor::level1
