#pragma once
// The clips of Level 2 that do more than a pattern: hotspot 7's clue and the in-room clip m26.
#include "engine/hotspot_patterns.h"

namespace vantor::level2 {

// Z_7_CLIP_SUB_FUN_1 of "m7_1": showing the close-up sets `flag` (a gate of hotspot 25).
LabelScripts clueScripts(Level& level, const ClipPtr& inner, int flag);

// Z_26_CLIP_FUN_1 to _4 of the in-room clip m26, with its tap Z_26_CLIP_CLICK: tapped once, it
// plays its animation in the room and rests on "a4" for good.
LabelScripts inRoomClipScripts(Level& level, const ClipPtr& clip);

}  // namespace vantor::level2
