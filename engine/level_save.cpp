// Saved progress: writing the game to the level's store, reading it back (whole, or not at
// all), and putting a game back to the level's start.
#include "engine/level.h"
#include "engine/saved_game.h"
#include "platform/core/log.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

// A refused store is kept aside under this name, so that nothing the player had is lost
// without trace and the fault can be looked at later.
std::string rejectedStoreName(const std::string& name) {
  return name + "-rejected";
}

}  // namespace

void Level::SAVE_FUN() {
  if (!GAME_SO) return;
  writeSavedGame(savedGame(), *GAME_SO);
  GAME_SO->flush();
}

bool Level::LOAD_FUN() {
  if (!GAME_SO || GAME_SO->size() == 0) return false;
  ReadResult read = readSavedGame(*GAME_SO, data_);
  if (const std::string* fault = std::get_if<std::string>(&read)) {
    const std::string aside = rejectedStoreName(GAME_SO->name());
    log::warn("the saved game in store \"" + GAME_SO->name() + "\" is refused (" + *fault +
              "); it is kept as \"" + aside + "\" and a new game is offered");
    if (auto copy = services().stores.open(aside)) {
      copy->clear();
      for (const std::string& key : savedGameKeys())
        if (GAME_SO->has(key)) copy->set(key, GAME_SO->get(key));
      copy->flush();
    }
    return false;
  }
  // The whole game at once: nothing of a refused store reached the level above.
  static_cast<SavedGame&>(*this) = std::move(std::get<SavedGame>(read));
  return true;
}

void Level::GAME_RESET_FUN() {
  main_.preloadInterstitialAd();
  main_.adIsshowed = false;
  GameComplete = false;
  SAME_HIT_ARR = false;
  SameCount = 0;
  GME_TOPCOUNT = 0;
  GME_ID = 0;
  GME_TOTAL = data_.itemCount;
  GME_FRAME = kFirstRoomFrame;
  GME_ARRAY.clear();
  GME_STARTED = false;
  GME_FINKEY = false;
  setUpNewGameTables();
}

void Level::setUpNewGameTables() {
  for (int r = 1; r <= 4; ++r) {
    const RoomLayout& room = data_.room(r);
    const int frame = r + 1;
    GME_BTNARR.set(frame, RightArrow, room.rightShown ? 1 : 0);
    GME_BTNARR.set(frame, LeftArrow, room.leftShown ? 1 : 0);
    GME_BTNARR.set(frame, UpArrow, 0);
    GME_BTNARR.set(frame, DownArrow, 0);
    GME_LBLARR.rows[static_cast<std::size_t>(r - 1)] = {room.rightTo, room.leftTo};
  }
  GME_IN_WIN_ARR = data_.windowItems;
  GME_IN_WIN_OBJ_ARR = data_.releaseRules;
  OBJECT_PROC_ARR = data_.dropRecords;
  COMPLETE_ARR = Numbered<int>(data_.hotspotCount, 0);
  for (int n : data_.startComplete)
    if (COMPLETE_ARR.has(n)) COMPLETE_ARR[n] = 1;
  HIT_ID_ARR = Numbered<int>(data_.flagCount, 0);
  OBJECTTAKE_ARR = Numbered<int>(data_.itemCount, 0);
  Z_CLIP = Numbered<ClipPtr>(data_.hotspotCount);
  // The completion values as they stand now: all 0 in a fresh game.
  std::vector<std::vector<int>> completion;
  for (int n = 1; n <= data_.hotspotCount; ++n) {
    std::vector<int> row;
    if (data_.completionRules.has(n))
      for (const Condition& condition : data_.completionRules[n])
        row.push_back(holds(condition) ? 1 : 0);
    completion.push_back(std::move(row));
  }
  ZOOM_COMPLETE_ARR = Numbered<std::vector<int>>(std::move(completion));
}

}  // namespace vantor
