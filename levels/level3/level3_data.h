#pragma once
// Level 3 as data: its sizes and start values, the chain of four rooms with the way out of the
// first that opens on entering it, the two hotspots that start closed, the completion table, the
// item use table with the two slots of the exit hotspot, the two inspection windows and the exit
// door in the fourth room.
#include "engine/level_data.h"

namespace vantor::level3 {

inline constexpr int kItems = 18;     // GME_TOTAL
inline constexpr int kFlags = 37;     // HIT_ID_ARR; flag 30 is never set or read
inline constexpr int kHotspots = 19;  // COMPLETE_ARR
inline constexpr int kWindows = 2;

// Room frames of the level root clip: room "a" + r stands on frame r + 1.
inline constexpr int kRoom1Frame = 2;

// The way out of room "a1": its right arrow opens on the first entry after item 5 is used on
// hotspot 5 (flag 6); flag 12 records that it has opened.
inline constexpr int kWayOutTrigger = 6;
inline constexpr int kWayOutOpened = 12;

// Hotspots that start closed, each opened once during play by a script of the level.
inline constexpr int kClueHotspot = 10;  // opened by the board (flag 16)
inline constexpr int kLateHotspot = 15;  // opened by hotspot 14's room state (flag 23)

// The level's data; its tables (the item use table OBJECT_PROC_ARR, the window items
// GME_IN_WIN_ARR and their release rules GME_IN_WIN_OBJ_ARR, the completion rules) stand in it.
LevelData level3Data();

}  // namespace vantor::level3
