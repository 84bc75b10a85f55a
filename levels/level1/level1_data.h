#pragma once
// Level 1 as data: its sizes and start values, the four rooms around the first one with the
// three ways that open during play, the completion table, the item use table, the inspection
// windows and the exit door in the first room.
#include "engine/level_data.h"

namespace vantor::level1 {

inline constexpr int kItems = 41;     // GME_TOTAL
inline constexpr int kFlags = 75;     // HIT_ID_ARR
inline constexpr int kHotspots = 38;  // COMPLETE_ARR
inline constexpr int kWindows = 9;

// Room frames of the level root clip: room "a" + r stands on frame r + 1.
inline constexpr int kRoom1Frame = 2;
inline constexpr int kRoom3Frame = 4;

// The level's data; its tables (the item use table OBJECT_PROC_ARR, the window items
// GME_IN_WIN_ARR and their release rules GME_IN_WIN_OBJ_ARR, the completion rules) stand in it.
LevelData level1Data();

}  // namespace vantor::level1
