#pragma once
// The shape every level's tables share: a row per hotspot (its room view and the form its
// close-up follows), a row per inspection window, and the visitor that turns the engine's own
// forms into the scripts the patterns run. A level's tables name their own forms besides these
// (a puzzle, scripts of its own) and its visitor derives from PatternForms to add them.
#include <string>
#include <utility>

#include "engine/hotspot_patterns.h"
#include "engine/step_chain.h"

namespace vantor::shape {

// A hotspot whose room view the level scripts itself: its "a1" script, given the pattern's
// (to wrap or to stand in for).
using RoomState = Script (*)(Level& level, const ClipPtr& hotspotClip, Script patternRoomState);

template <typename Form>
struct HotspotRow {
  int number = 0;
  patterns::RoomView room;
  Form inner;
  RoomState roomState = nullptr;  // the level's own room state, instead of the pattern's
};

template <typename Form>
struct WindowRow {
  int number = 0;
  Form content;
};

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

// The tap handler names of a hotspot's inner clip and a window's content: Z_n_CLIP_CLICK and
// Z_IN_w_CLIP_CLICK.
inline std::string hotspotTapHandler(int hotspot) {
  return numbered("Z_", hotspot, "_CLIP_CLICK");
}
inline std::string windowTapHandler(int window) {
  return numbered("Z_IN_", window, "_CLIP_CLICK");
}

}  // namespace vantor::shape
