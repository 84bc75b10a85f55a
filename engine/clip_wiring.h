#pragma once
// Small helpers for wiring clips: a row of label scripts, tap and press handlers with the
// pointer position, and the names the art builds from a prefix and a number.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/clip.h"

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

using PointerHandler = std::function<void(Clip& clip, Point stagePos)>;

// The hand cursor and a handler keyed by `name`: wiring a clip again keeps one handler.
inline void onTap(Clip& clip, const Owner& owner, std::string_view name, PointerHandler fn) {
  clip.setButtonMode(true);
  clip.addListener(MouseEventType::Tap, owner, name, [fn = std::move(fn)](const MouseEvent& e) {
    if (e.currentTarget) fn(*e.currentTarget, e.stagePos);
  });
}

inline void offTap(Clip& clip, const Owner& owner, std::string_view name) {
  clip.setButtonMode(false);
  clip.removeListener(MouseEventType::Tap, owner, name);
}

inline void onPress(Clip& clip, const Owner& owner, std::string_view name, PointerHandler fn) {
  clip.setButtonMode(true);
  clip.addListener(MouseEventType::Press, owner, name, [fn = std::move(fn)](const MouseEvent& e) {
    if (e.currentTarget) fn(*e.currentTarget, e.stagePos);
  });
}

inline void offPress(Clip& clip, const Owner& owner, std::string_view name) {
  clip.setButtonMode(false);
  clip.removeListener(MouseEventType::Press, owner, name);
}

inline void setVisible(const ClipPtr& clip, bool visible) {
  if (clip) clip->setVisible(visible);
}

}  // namespace vantor
