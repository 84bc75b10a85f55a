#pragma once
// Level 2 as data: its sizes and start values, the four rooms in a chain with no way opening
// during play, the loose item of room "a2" and the in-room clip of room "a3", the completion
// table, the item use table, the four inspection windows and the exit door in room "a3".
#include "engine/level_data.h"

namespace vantor::level2 {

inline constexpr int kItems = 25;     // GME_TOTAL
inline constexpr int kFlags = 40;     // HIT_ID_ARR; 33 to 40 are never set or read
inline constexpr int kHotspots = 25;  // COMPLETE_ARR; the in-room clip m26 is not among them
inline constexpr int kWindows = 4;

// The in-room clip of room "a3" (hotspot 26): tapped in the room, it has no zoom view.
inline constexpr const char* kInRoomClip = "m26";
inline constexpr int kInRoomFlag = 30;

// The exit: hotspot 19 in Clip3, whose room child m19_2 shows the door on "a2".
inline constexpr int kExitHotspot = 19;
inline constexpr int kDoorTriggerFlag = 31;
inline constexpr int kDoorOpenedFlag = 32;

// The level's data; its tables (the item use table OBJECT_PROC_ARR, the window items
// GME_IN_WIN_ARR and their release rules GME_IN_WIN_OBJ_ARR, the completion rules) stand in it.
LevelData level2Data();

}  // namespace vantor::level2
