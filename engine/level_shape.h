#pragma once
// The shape every level's tables share: a row per hotspot (its room view and the form its
// close-up follows), a row per inspection window, and the visitor that turns the engine's own
// forms into the scripts the patterns run. A level's tables name their own forms besides these
// (a puzzle, scripts of its own) and its visitor derives from PatternForms to add them.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/step_chain.h"

namespace vantor::shape {

// A hotspot whose room view the level scripts itself: its "a1" script, given the pattern's
// (to wrap or to stand in for).
using OwnRoomState = Script (*)(Level& level, const ClipPtr& hotspotClip, Script patternRoomState);

template <typename Form>
struct HotspotRow {
  int number = 0;
  patterns::RoomView room;
  Form inner;
  OwnRoomState roomState = nullptr;  // the level's own room state, instead of the pattern's
};

template <typename Form>
struct WindowRow {
  int number = 0;
  Form content;
};

// The form a close-up or a window's content follows: one of the engine's, or one of the level's
// own (`LevelForms`, which its visitors add).
template <typename... LevelForms>
using ContentForm = std::variant<patterns::Drop, patterns::DropAutoClose, patterns::TwoDrops,
                                 patterns::Tap, patterns::View, patterns::StepChain, LevelForms...>;

// The engine's forms, as they are: a level's visitor says `using PatternForms::operator();`.
struct PatternForms {
  Level& level;
  int hotspot;             // 0 for a window's content
  std::string tapHandler;  // the name of the clickmc handler a step chain attaches

  patterns::Inner operator()(const patterns::Drop& p) const { return p; }
  patterns::Inner operator()(const patterns::DropAutoClose& p) const { return p; }
  patterns::Inner operator()(const patterns::TwoDrops& p) const { return p; }
  patterns::Inner operator()(const patterns::Tap& p) const { return p; }
  patterns::Inner operator()(const patterns::View& p) const { return p; }
  patterns::Inner operator()(const patterns::StepChain& chain) const {
    return patterns::chainPattern(level, hotspot, chain, tapHandler);
  }
};

// ---- the builders a level's tables write their rows with

inline Condition flag(int k) {
  return Condition::flag(k);
}
inline Condition taken(int k) {
  return Condition::itemTaken(k);
}
inline patterns::Drop drop(int flag, std::vector<int> reveal = {}) {
  return {flag, std::move(reveal)};
}
// A drop whose open state closes the zoom view by itself, setting `closeFlag` (and opening the
// way of `arrow` in the room on `roomFrame`, if given).
inline patterns::DropAutoClose dropClosing(int flag, int closeFlag, int arrow = 0,
                                           int roomFrame = 0) {
  return {flag, {closeFlag, arrow, roomFrame}};
}
inline patterns::TwoDrops twoDrops(int first, int second, std::vector<int> reveal = {}) {
  return {first, second, std::move(reveal)};
}
inline patterns::Tap tap(int flag, std::vector<int> reveal = {},
                         std::optional<Condition> onlyIf = {}) {
  return {flag, std::move(reveal), onlyIf};
}
inline patterns::View seen(int flag) {
  return {flag, {}};
}
inline patterns::StepChain chain(std::vector<patterns::Wait> waits, std::vector<int> reveal = {}) {
  return {1, std::move(waits), false, std::move(reveal), {}};
}

// The tap handler names of a hotspot's inner clip and a window's content: Z_n_CLIP_CLICK and
// Z_IN_w_CLIP_CLICK.
inline std::string hotspotTapHandler(int hotspot) {
  return numbered("Z_", hotspot, "_CLIP_CLICK");
}
inline std::string windowTapHandler(int window) {
  return numbered("Z_IN_", window, "_CLIP_CLICK");
}

}  // namespace vantor::shape
