#pragma once
// Most clips that the game drives are set up the same way: one script per label, "a1", "a2", ...
// in timeline order. These helpers attach such a row of scripts and wire the pages' buttons.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace vantor {

// Attaches `scripts` to the labels "a1", "a2", ... of `clip`, in that order. A script attached
// to the label the clip stands on runs at once, which is how a screen refreshes itself.
template <typename Object>
void attachLabelScripts(Clip& clip, const Owner& owner, Object& object,
                        std::initializer_list<void (Object::*)()> scripts) {
  int n = 1;
  for (auto script : scripts) {
    clip.setLabelScript("a" + std::to_string(n++), owner,
                        [&object, script] { (object.*script)(); });
  }
}

// Shows the hand cursor on `button` and runs `onClick` on its taps. The handler is keyed by
// `handlerName`, so a page that wires its buttons on every showing keeps one handler each.
inline void attachClick(Clip& button, const Owner& owner, std::string_view handlerName,
                        std::function<void(Clip& button)> onClick) {
  button.setButtonMode(true);
  button.addListener(MouseEventType::Tap, owner, handlerName,
                     [onClick = std::move(onClick)](const MouseEvent& e) {
                       if (e.currentTarget) onClick(*e.currentTarget);
                     });
}

inline void detachClick(Clip& button, const Owner& owner, std::string_view handlerName) {
  button.removeListener(MouseEventType::Tap, owner, handlerName);
}

}  // namespace vantor
