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
  SavedGame game;
  game.SameCount = SameCount;
  game.SAME_HIT_ARR = SAME_HIT_ARR;
  game.GME_TOPCOUNT = GME_TOPCOUNT;
  game.GME_TOTAL = GME_TOTAL;
  game.GME_FRAME = GME_FRAME;
  game.GME_ID = GME_ID;
  game.GME_BTNARR = GME_BTNARR;
  game.GME_ARRAY = GME_ARRAY;
  game.COMPLETE_ARR = COMPLETE_ARR;
  game.OBJECTTAKE_ARR = OBJECTTAKE_ARR;
  game.HIT_ID_ARR = HIT_ID_ARR;
  game.ZOOM_COMPLETE_ARR = ZOOM_COMPLETE_ARR;
  game.GME_STARTED = GME_STARTED;
  game.GME_FINKEY = GME_FINKEY;
  game.Score = Score;
  game.TIMECNT = TIMECNT;
  game.GameComplete = GameComplete;
  writeSavedGame(game, *GAME_SO);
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
  SavedGame& game = std::get<SavedGame>(read);
  SameCount = game.SameCount;
  SAME_HIT_ARR = game.SAME_HIT_ARR;
  GME_TOPCOUNT = game.GME_TOPCOUNT;
  GME_TOTAL = game.GME_TOTAL;
  GME_FRAME = game.GME_FRAME;
  GME_ID = game.GME_ID;
  GME_BTNARR = game.GME_BTNARR;
  GME_ARRAY = std::move(game.GME_ARRAY);
  COMPLETE_ARR = std::move(game.COMPLETE_ARR);
  OBJECTTAKE_ARR = std::move(game.OBJECTTAKE_ARR);
  HIT_ID_ARR = std::move(game.HIT_ID_ARR);
  ZOOM_COMPLETE_ARR = std::move(game.ZOOM_COMPLETE_ARR);
  GME_STARTED = game.GME_STARTED;
  GME_FINKEY = game.GME_FINKEY;
  Score = game.Score;
  TIMECNT = game.TIMECNT;
  GameComplete = game.GameComplete;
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
