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

// The item use table: where each item is dropped (empty records cannot be dragged).
Numbered<DropRecord> OBJECT_PROC_ARR();
// Per window, the item whose press opens it (0 for none).
Numbered<int> GME_IN_WIN_ARR();
// Per window, when its item leaves the panel: once the item it holds is taken, or never.
Numbered<ReleaseRule> GME_IN_WIN_OBJ_ARR();
// Per hotspot, what makes it complete (the completion table behind ZOOM_COMPLETE_ARR).
Numbered<Rule> completionRules();

LevelData level1Data();

}  // namespace vantor::level1
