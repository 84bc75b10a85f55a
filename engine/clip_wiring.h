#pragma once
// Small helpers for wiring clips: a row of label scripts, the names the art builds from a prefix
// and a number, and (from the runtime) tap and press handlers with the pointer position.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/pointer_handlers.h"

namespace vantor {

inline std::string labelOf(int n) {
  return "a" + std::to_string(n);
}
inline std::string numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
  return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

using LabelScripts = std::vector<std::pair<std::string, Script>>;

// Attaches each script to its label, in the given order. A script attached to the label on which
// the clip stands runs at once; labels the clip lacks are left out quietly (a clip may have
// fewer done states than its pattern knows).
inline void attachScripts(Clip& clip, const Owner& owner, LabelScripts scripts) {
  for (auto& [label, script] : scripts) {
    if (!script || !clip.frameOf(label)) continue;
    clip.setLabelScript(label, owner, std::move(script));
  }
}

// The clip behind `weak`, stopped where it stands; null when it has gone (a script that runs
// after its clip left the stage does nothing).
inline ClipPtr stopped(const WeakClip& weak) {
  ClipPtr clip = weak.lock();
  if (clip) clip->stop();
  return clip;
}

inline void setVisible(const ClipPtr& clip, bool visible) {
  if (clip) clip->setVisible(visible);
}

}  // namespace vantor
