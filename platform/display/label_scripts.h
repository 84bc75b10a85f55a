#pragma once
// Most clips that the game drives are set up the same way: one script per label, "a1", "a2", ...
// in timeline order. This helper attaches such a row of scripts.
#include <initializer_list>
#include <string>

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

}  // namespace vantor
