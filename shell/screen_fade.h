#pragma once
// A change of the main timeline's screen fades the old screen into the new one (drawn over the
// change, which happens at once; platform/display/motion.h). Sending the timeline to the screen
// it already shows (a page's own script stopping there) starts no fade.
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/motion.h"
#include "platform/display/stage.h"

namespace vantor {

inline void fadeToScreen(Clip& timeline, std::string_view label) {
  if (Stage* stage = timeline.stage(); stage && timeline.currentLabel() != label)
    stage->motion().crossFade();
  timeline.gotoAndStop(label);
}

}  // namespace vantor
