// The saved form of a game: the seventeen keys of a level's store, written from and read back
// into typed values. What is read back comes from the device and may be damaged or tampered
// with, so it is checked whole against the level's data before anything of it is used.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/level_data.h"
#include "engine/navigation_table.h"
#include "engine/numbered.h"
#include "platform/services/store.h"

namespace vantor {

struct SavedGame {
  int SameCount = 0;
  bool SAME_HIT_ARR = false;
  int GME_TOPCOUNT = 0;
  int GME_TOTAL = 0;
  int GME_FRAME = kFirstRoomFrame;
  int GME_ID = 0;
  ArrowTable GME_BTNARR;
  std::vector<int> GME_ARRAY;
  Numbered<int> COMPLETE_ARR;
  Numbered<int> OBJECTTAKE_ARR;
  Numbered<int> HIT_ID_ARR;
  Numbered<std::vector<int>> ZOOM_COMPLETE_ARR;
  bool GME_STARTED = false;
  bool GME_FINKEY = false;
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
