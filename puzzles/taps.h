#pragma once
// Tap handlers on puzzle pieces: the hand cursor and the handler go on and off together, keyed by
// the handler's name in the level so that setting a face up again keeps one handler per piece.
#include <functional>
#include <string_view>

#include "platform/core/owner.h"
#include "platform/display/clip.h"

namespace vantor {

using TapFn = std::function<void(Clip& tapped)>;

inline void attachTap(Clip& piece, const Owner& owner, std::string_view handlerName, TapFn onTap) {
  piece.setButtonMode(true);
  piece.addListener(MouseEventType::Tap, owner, handlerName,
                    [onTap = std::move(onTap)](const MouseEvent& e) {
                      if (e.currentTarget) onTap(*e.currentTarget);
                    });
}

inline void detachTap(Clip& piece, const Owner& owner, std::string_view handlerName) {
  piece.setButtonMode(false);
  piece.removeListener(MouseEventType::Tap, owner, handlerName);
}

}  // namespace vantor
