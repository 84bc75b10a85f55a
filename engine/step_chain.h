#pragma once
// A close-up or window content that waits for several things in turn. Each wait stands on its
// own label and is followed by the label of the animation it starts; the label after the last
// animation is the open state. Hotspot 13, for example:
//
//   "a1" wait for item 29     "a2" animation, locked
//   "a3" wait for a tap       "a4" animation, locked
//   "a5" wait for a tap       "a6" animation, locked
//   "a7" open: stop, unlock, lay out the items
//
// A wait whose flag is already set goes straight on to the next one, so a clip shown again
// stands at once on the first thing still to be done, without animation or lock.
#include <optional>
#include <string>
#include <vector>

#include "engine/hotspot_patterns.h"

namespace vantor::patterns {

struct Wait {
  enum class Kind { Item, Tap };
  Kind kind = Kind::Item;
  int flag = 0;  // set by the item's use (the item use table) or by the tap

  static Wait item(int flag) { return {Kind::Item, flag}; }
  static Wait tap(int flag) { return {Kind::Tap, flag}; }
};

struct StepChain {
  int firstLabel = 1;  // the first wait stands on "a" + firstLabel
  std::vector<Wait> waits;
  // The first wait follows an animation of its own (a puzzle's opening) and lets go of its lock.
  bool firstWaitUnlocks = false;
  std::vector<int> reveal;  // laid out by the open state
  // The open state closes the zoom view by itself instead of unlocking; the lock holds until then.
  std::optional<AutoClose> autoClose;

  std::string waitLabel(int i) const { return labelOf(firstLabel + 2 * i); }
  std::string animationLabel(int i) const { return labelOf(firstLabel + 2 * i + 1); }
  std::string openLabel() const { return labelOf(firstLabel + 2 * static_cast<int>(waits.size())); }
  // Every label of the chain in timeline order.
  std::vector<std::string> labels() const;
  // The tap handler of the chain's tap number `t` (from 0): the first goes by the clip's handler
  // name ("Z_13_CLIP_CLICK"), the next ones add their number ("Z_13_CLIP_CLICK1").
  static std::string tapHandler(const std::string& base, int t);
};

// The label scripts of `content`, an inner clip of hotspot `hotspot` or a window's content clip
// (hotspot 0); `tapHandler` names the handler of its `clickmc`.
LabelScripts chainScripts(Level& level, int hotspot, const ClipPtr& content, const StepChain& chain,
                          const std::string& tapHandler);

// The same as a pattern for a hotspot's inner clip or a window's content.
CustomScripts chainPattern(Level& level, int hotspot, StepChain chain, std::string tapHandler);

}  // namespace vantor::patterns
