// The state of a game, held once: the level object works on these fields (Level derives from
// SavedGame) and saves them whole, as the seventeen keys of its store; reading a store back
// gives a whole SavedGame or none. What is read back comes from the device and may be damaged or
// tampered with, so it is checked whole against the level's data before anything of it is used.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/level_data.h"
#include "engine/navigation_table.h"
#include "engine/numbered.h"
#include "platform/services/store.h"

namespace vantor {

// Some fields are saved and reset but never read by the game itself. They keep their place
// (and their keys) so that every store written by any version of the game reads back, and what
// this version writes reads back in the others.
struct SavedGame {
  int SameCount = 0;                // saved, never read: always 0 in this game
  bool SAME_HIT_ARR = false;        // saved, never read: always false in this game
  int GME_TOPCOUNT = 0;             // the hotspot whose zoom view is open, 0 for the room view
  int GME_TOTAL = 0;                // the level's item count
  int GME_FRAME = kFirstRoomFrame;  // the room shown (frame 2 to 5 of the root clip)
  int GME_ID = 0;                   // the open hotspot's depth in its room
  ArrowTable GME_BTNARR;            // per room, which arrows are shown
  std::vector<int> GME_ARRAY;       // the panel order, place 0 first
  Numbered<int> COMPLETE_ARR;       // per hotspot, 1 once complete
  Numbered<int> OBJECTTAKE_ARR;     // per item, its taken mark
  Numbered<int> HIT_ID_ARR;         // the target flags
  // Saved, never read back into play: the completion values at the last reset, kept as the
  // store has always held them.
  Numbered<std::vector<int>> ZOOM_COMPLETE_ARR;
  // Set when play starts; the game itself never reads it (the play page asks GameComplete and
  // the store), the scripted-play runner does, to tell a game under way.
  bool GME_STARTED = false;
  bool GME_FINKEY = false;  // saved, never read: always false
  int Score = 0;
  int TIMECNT = 480;
  bool GameComplete = false;
};

// The keys in the order they are written.
const std::vector<std::string>& savedGameKeys();

// Writes every key into the store (without flushing).
void writeSavedGame(const SavedGame& game, Store& store);

// The game held by the store, or the first fault found ("HIT_ID_ARR: 74 flags, 75 expected").
using ReadResult = std::variant<SavedGame, std::string>;
ReadResult readSavedGame(const Store& store, const LevelData& level);

}  // namespace vantor
