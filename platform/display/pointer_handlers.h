#pragma once
// Tap and press handlers the way the game wires its buttons and pieces: the hand cursor and the
// handler go on and off together, and the handler is keyed by a name, so wiring a clip again
// (a page shown again, a face set up afresh) keeps one handler.
#include <functional>
#include <string_view>
#include <utility>

#include "platform/core/owner.h"
#include "platform/display/clip.h"

namespace vantor {

using PointerHandler = std::function<void(Clip& clip, Point stagePos)>;

inline void onPointer(MouseEventType type, Clip& clip, const Owner& owner, std::string_view name,
                      PointerHandler fn) {
  clip.setButtonMode(true);
  clip.addListener(type, owner, name, [fn = std::move(fn)](const MouseEvent& e) {
    if (e.currentTarget) fn(*e.currentTarget, e.stagePos);
  });
}

inline void offPointer(MouseEventType type, Clip& clip, const Owner& owner, std::string_view name) {
  clip.setButtonMode(false);
  clip.removeListener(type, owner, name);
}

inline void onTap(Clip& clip, const Owner& owner, std::string_view name, PointerHandler fn) {
  onPointer(MouseEventType::Tap, clip, owner, name, std::move(fn));
}

inline void offTap(Clip& clip, const Owner& owner, std::string_view name) {
  offPointer(MouseEventType::Tap, clip, owner, name);
}

inline void onPress(Clip& clip, const Owner& owner, std::string_view name, PointerHandler fn) {
  onPointer(MouseEventType::Press, clip, owner, name, std::move(fn));
}

inline void offPress(Clip& clip, const Owner& owner, std::string_view name) {
  offPointer(MouseEventType::Press, clip, owner, name);
}

}  // namespace vantor
