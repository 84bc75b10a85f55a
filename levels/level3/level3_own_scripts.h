#pragma once
// The scripts of Level 3 that do more than a pattern: the two hotspots that start closed and the
// scripts that open them (hotspot 14's room state, the board), the open state of hotspot 9's
// keys, and the exit hotspot 19 with its two slots.
#include "engine/hotspot_patterns.h"

namespace vantor::level3 {

// Opens hotspot n, which started closed, once (`openedFlag` records it): its COMPLETE_ARR entry
// goes back to 0 and its room's hotspots are scanned again, so that it takes taps.
void openClosedHotspot(Level& level, int hotspot, int openedFlag);

// Z_14_CLIP_FUN_1: the pattern's room state, and once item 17 is used (flag 21) and the zoom
// view has closed itself (flag 22), the opening of hotspot 15 (flag 23).
Script hotspot14RoomScript(Level& level, Script roomState);
// Z_9_CLIP_SUB_FUN_4: the keys' open state closes the zoom view by itself, once (flag 14).
Script hotspot9OpenScript(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner);

// Board_FUN_1 to _3: the in-room clip of room "a2" plays once after hotspot 9's keys, and its
// end opens hotspot 10 (flag 16).
LabelScripts boardScripts(Level& level, const ClipPtr& board);

// Z_19_CLIP_FUN_1: the pattern's room state (the door once flag 34 is set), and otherwise the
// two slot pictures of m19_2 as their flags say.
Script hotspot19RoomScript(Level& level, const ClipPtr& hotspotClip, Script roomState);
// Z_19_CLIP_SUB_FUN_1 to _3 of "m19_1" with the scripts of its slots "s_13" and "s_14" and their
// check, and the auto-close that hands over to the exit door.
LabelScripts hotspot19Scripts(Level& level, const ClipPtr& hotspotClip, const ClipPtr& inner);

}  // namespace vantor::level3
