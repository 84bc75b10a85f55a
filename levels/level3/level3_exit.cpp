// Hotspot 19, the exit: items 13 and 14 go into their slots "s_13" and "s_14" of the close-up in
// either order; the second opens the close-up, which closes itself 120 ms later and leaves the
// input locked, and the room state then shows the exit door, which opens at once and ends the
// level. Leaving with one slot filled keeps it filled, in the close-up and in the room.
#include <array>
#include <string>

#include "engine/level.h"
#include "levels/level3/level3_own_scripts.h"
#include "platform/core/log.h"

namespace vantor::level3 {
namespace {

constexpr int kHotspot = 19;
constexpr int kBothFilled = 33;
constexpr int kDoorTrigger = 34;  // the level's door trigger flag, set by the auto-close
constexpr Millis kAutoCloseMs = 120;

// A slot of the close-up (and its picture in the room child m19_2): its name, the flag its item
// sets, and the names of its label scripts "a1" to "a3".
struct Slot {
  const char* name;
  int flag;
  std::array<const char*, 3> scripts;
};
constexpr std::array<Slot, 2> kSlots{{
    {"s_13",
     31,
     {"Z_19_CLIP_SUB_FUN_1_20_1", "Z_19_CLIP_SUB_FUN_1_20_2", "Z_19_CLIP_SUB_FUN_1_20_3"}},
    {"s_14",
     32,
     {"Z_19_CLIP_SUB_FUN_1_21_1", "Z_19_CLIP_SUB_FUN_1_21_2", "Z_19_CLIP_SUB_FUN_1_21_3"}},
}};

bool bothFilled(const Level& level) {
  for (const Slot& slot : kSlots)
    if (level.flag(slot.flag) != 1) return false;
  return true;
}

// The two-slot check, after each slot has shown its filled state.
void Z_19_CLIP_SUB_FUN_1_20_21_22_CHECK_FUN(Level& level, const WeakClip& inner) {
  const ClipPtr clip = inner.lock();
  if (clip && bothFilled(level) && level.flag(kBothFilled) == 0) {
    clip->gotoAndPlay("a2");
    level.setFlag(kBothFilled, 1);
    return;
  }
  level.unlock();
}

// ---- the slots: "a1" empty (a filled one goes on to "a3"), "a2" the item going in, "a3" full

void slotFirst(Level& level, const WeakClip& slotClip, const Slot& slot) {  // ..._1
  const ClipPtr clip = stopped(slotClip);
  if (!clip) return;
  if (level.flag(slot.flag) == 1) clip->gotoAndStop("a3");
}

void slotFilling(Level& level, const Slot& slot) {  // ..._2
  level.lock();
  level.setFlag(slot.flag, 1);
}

void slotFilled(Level& level, const WeakClip& slotClip, const WeakClip& inner) {  // ..._3
  if (const ClipPtr clip = slotClip.lock()) clip->stop();
  if (level.flag(kBothFilled) == 0) Z_19_CLIP_SUB_FUN_1_20_21_22_CHECK_FUN(level, inner);
}

void attachSlot(Level& level, const ClipPtr& slotClip, const Slot& slot, const WeakClip& inner) {
  const WeakClip weak = slotClip;
  for (std::size_t i = 0; i < slot.scripts.size(); ++i)
    if (!slotClip->frameOf(labelOf(static_cast<int>(i) + 1)))
      log::warn(std::string(slot.scripts[i]) + ": slot " + slot.name + " has no label \"" +
                labelOf(static_cast<int>(i) + 1) + "\"");
  slotClip->gotoAndStop("a1");
  attachScripts(*slotClip, level.owner(),
                {{"a1", [&level, weak, slot] { slotFirst(level, weak, slot); }},
                 {"a2", [&level, slot] { slotFilling(level, slot); }},
                 {"a3", [&level, weak, inner] { slotFilled(level, weak, inner); }}});
}

// ---- the close-up: "a1" the slots, "a2" opening, "a3" open

void Z_19_CLIP_SUB_FUN_1(Level& level, const WeakClip& inner) {
  const ClipPtr clip = stopped(inner);
  if (!clip) return;
  if (patterns::skipToDone(level, *clip, kBothFilled, "a3")) return;
  for (const Slot& slot : kSlots)
    if (const ClipPtr slotClip = clip->child(slot.name)) attachSlot(level, slotClip, slot, inner);
}

void Z_19_CLIP_SUB_FUN_2(Level& level) {
  level.lock();
  level.setFlag(kBothFilled, 1);
}

void Z_19_CLIP_SUB_FUN_3(Level& level, const WeakClip& hotspotClip, const WeakClip& inner) {
  if (const ClipPtr clip = inner.lock()) clip->stop();
  if (level.flag(kDoorTrigger) != 0) return;
  // Unlike the other auto-closes this one keeps the input locked: the exit door follows at the
  // room entry that the close brings, and it locks at once.
  level.scheduler().delay(level.owner(), kAutoCloseMs, [&level, hotspotClip] {
    level.setFlag(kDoorTrigger, 1);
    const ClipPtr clip = hotspotClip.lock();
    if (!clip || !level.zoomViewOpen(kHotspot, *clip)) {
      // Nothing left to close: the door shows at the next entry of the room; until then the
      // lock that the opening took must not hold the game.
      level.unlock();
      return;
    }
    level.clearDownClip();
    level.DOWN_SET_FUN();
  });
}

}  // namespace

Script hotspot19RoomScript(Level& level, const ClipPtr& hotspotClip, Script roomState) {
  return [&level, weak = WeakClip(hotspotClip), roomState = std::move(roomState)] {
    if (roomState) roomState();
    if (level.flag(kDoorTrigger) == 1) return;
    const ClipPtr clip = weak.lock();
    const ClipPtr roomChild = clip ? clip->child(numbered("m", kHotspot, "_2")) : nullptr;
    if (!roomChild) return;
    for (const Slot& slot : kSlots)
      if (const ClipPtr picture = roomChild->child(slot.name))
        picture->gotoAndStop(level.flag(slot.flag) == 1 ? "a2" : "a1");
  };
}

LabelScripts hotspot19Scripts(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner) {
  const WeakClip weakInner = inner;
  const WeakClip weakHotspot = hotspotClip;
  return {{"a1", [&level, weakInner] { Z_19_CLIP_SUB_FUN_1(level, weakInner); }},
          {"a2", [&level] { Z_19_CLIP_SUB_FUN_2(level); }},
          {"a3", [&level, weakHotspot, weakInner] {
             Z_19_CLIP_SUB_FUN_3(level, weakHotspot, weakInner);
           }}};
}

}  // namespace vantor::level3
