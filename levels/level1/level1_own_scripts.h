#pragma once
// The close-ups and the window of Level 1 that do more than a pattern: hotspot 1's light switch,
// hotspot 2's dark picture, hotspot 16's close-up with a sub-view between its two items, and
// window 7's four parts.
#include "engine/hotspot_patterns.h"

namespace vantor::level1 {

// Z_1_CLIP_SUB_FUN_1 to _4 of "m1_1", with the taps Z_1_CLIP_CLICK and Z_1_CLIP_CLICK1.
LabelScripts lightSwitchScripts(Level& level, const ClipPtr& inner);
// Z_2_CLIP_FUN_1, the room state of hotspot 2: its DarkMc shows while flag 4 is set.
Script darkPictureScript(Level& level, const ClipPtr& hotspotClip);
// Z_16_CLIP_SUB_FUN_1, _2, _p, _3, _4 and _5 of "m16_1", with the tap Z_16_CLIP_CLICK.
LabelScripts hotspot16Scripts(Level& level, const ClipPtr& inner);
// IN_WIN_7_FUN_1 and _2 of "in_7", with the taps Z_IN_7_CLIP_CLICK1 to 4 and fin_chk_fun.
LabelScripts window7Scripts(Level& level, const ClipPtr& content);

}  // namespace vantor::level1
