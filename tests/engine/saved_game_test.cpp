// Saving and continuing a level; stores that cannot be continued.
#include "engine/saved_game.h"

#include "level_roads.h"

namespace vantor::enginetest {
namespace {

// A sound saved game of the test level, as a new game stands.
SavedGame freshGame() {
  // The list sizes come from the level's own data, because the reader refuses a list of another
  // length.
  const LevelData d = testLevelData();
  SavedGame game;
  game.GME_TOTAL = d.itemCount;
  game.COMPLETE_ARR = Numbered<int>(d.hotspotCount, 0);
  game.OBJECTTAKE_ARR = Numbered<int>(d.itemCount, 0);
  game.HIT_ID_ARR = Numbered<int>(d.flagCount, 0);
  std::vector<std::vector<int>> rows;
  // One row for each completion rule, with a zero for each of its parts: a rule of size 2 gives
  // {0, 0}.
  for (const Rule& rule : d.completionRules) rows.emplace_back(rule.size(), 0);
  game.ZOOM_COMPLETE_ARR = Numbered<std::vector<int>>(rows);
  return game;
}

// Puts a saved game in place as if an earlier run had left it. It is written with the real writer,
// so an untampered store has the true form, and the damage is done to a copy of the saved values.
// Call it before `toPlayPage`, where the level looks at its store.
void preload(LevelGame& g, const SavedGame& game,
             const std::function<void(StoreMap&)>& tamper = {}) {
  auto store = g.t.stores.open("Vantor01");
  writeSavedGame(game, *store);
  store->flush();
  StoreMap values = *g.t.stores.saved("Vantor01");
  // An empty function tests as false, so callers without damage to do leave the argument out.
  if (tamper) tamper(values);
  // The handle is given up before the restart, so no open store from before it is still in use
  // when the values are put in.
  store.reset();
  g.t.stores.restart();
  g.t.stores.preload("Vantor01", values);
}

TEST(SavedGameForm, WhatIsWrittenReadsBackTheSame) {
  LevelGame g;
  SavedGame game = freshGame();
  game.GME_FRAME = 3;
  game.GME_TOPCOUNT = 5;
  game.GME_ID = 2;
  // Both items in the panel have to be marked as taken, or the reader would refuse the game.
  game.OBJECTTAKE_ARR[3] = game.OBJECTTAKE_ARR[7] = 1;
  // Deliberately not in ascending order, so a reader that sorted the panel would be caught.
  game.GME_ARRAY = {7, 3};
  game.HIT_ID_ARR[6] = 1;
  game.GME_BTNARR.set(3, RightArrow, 1);
  game.Score = 140;
  game.TIMECNT = 12;
  auto store = g.t.stores.open("Vantor01");
  writeSavedGame(game, *store);
  ReadResult read = readSavedGame(*store, testLevelData());
  // The streamed text is evaluated only when the assertion fails; on success the variant holds no
  // string, and `std::get` would throw.
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<std::string>(read);
  const SavedGame& back = std::get<SavedGame>(read);
  EXPECT_EQ(back.GME_ARRAY, game.GME_ARRAY);
  EXPECT_EQ(back.HIT_ID_ARR, game.HIT_ID_ARR);
  EXPECT_EQ(back.OBJECTTAKE_ARR, game.OBJECTTAKE_ARR);
  EXPECT_EQ(back.GME_BTNARR, game.GME_BTNARR);
  EXPECT_EQ(back.ZOOM_COMPLETE_ARR, game.ZOOM_COMPLETE_ARR);
  EXPECT_EQ(back.GME_TOPCOUNT, 5);
  EXPECT_EQ(back.GME_ID, 2);
  EXPECT_EQ(back.Score, 140);
  EXPECT_EQ(back.TIMECNT, 12);
  // Equal counts show that the writer leaves no extra key in the store.
  EXPECT_EQ(store->size(), savedGameKeys().size());
}

// The level saves its game state whole, under the seventeen keys every store of the game has
// always held (stores written before keep loading), and reads it back whole.
TEST(SavedGameForm, TheLevelSavesItsWholeStateUnderTheKeysStoresHaveAlwaysHeld) {
  LevelGame g;
  g.toPlayPage();
  g.newGame();
  g.advance(1000);
  g.level().SAVE_FUN();
  const std::optional<StoreMap> saved = g.t.stores.saved("Vantor01");
  ASSERT_TRUE(saved);
  std::vector<std::string> keys;
  for (const auto& [key, value] : *saved) keys.push_back(key);
  // Listed in the order in which the map yields its keys. Capitals sort before small letters, so
  // `GME_TOTAL` comes before `GameComplete`, and `SAME_HIT_ARR` before `SameCount`.
  const std::vector<std::string> always{
      "COMPLETE_ARR", "GME_ARRAY",        "GME_BTNARR",   "GME_FINKEY", "GME_FRAME",
      "GME_ID",       "GME_STARTED",      "GME_TOPCOUNT", "GME_TOTAL",  "GameComplete",
      "HIT_ID_ARR",   "OBJECTTAKE_ARR",   "SAME_HIT_ARR", "SameCount",  "Score",
      "TIMECNT",      "ZOOM_COMPLETE_ARR"};
  EXPECT_EQ(keys, always);

  auto store = g.t.stores.open("Vantor01");
  ReadResult read = readSavedGame(*store, testLevelData());
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<std::string>(read);
  const SavedGame& back = std::get<SavedGame>(read);
  const SavedGame& held = g.level().savedGame();
  EXPECT_EQ(back.Score, held.Score);
  EXPECT_EQ(back.TIMECNT, held.TIMECNT);
  EXPECT_EQ(back.GME_FRAME, held.GME_FRAME);
  EXPECT_EQ(back.GME_STARTED, held.GME_STARTED);
  EXPECT_EQ(back.HIT_ID_ARR, held.HIT_ID_ARR);
  EXPECT_EQ(back.ZOOM_COMPLETE_ARR, held.ZOOM_COMPLETE_ARR);
}

TEST(SavedGameForm, NumbersFarOutOfRangeAreNamedAsTheyStand) {
  struct Case {
    const char* key;
    double value;
    const char* fault;
  };
  // The values are doubles because a store may hold numbers that no integer type can take: 9.3e18
  // is already above the largest signed 64-bit value, about 9.22e18. Converting before the range
  // check would be undefined, so the fault has to quote the number as stored. 1000000001 is the
  // first whole number past the upper bound.
  const Case cases[] = {
      {"Score", 1e308, "Score: 1e+308 is out of range 0 to 1000000000"},
      {"Score", -1e300, "Score: -1e+300 is out of range 0 to 1000000000"},
      {"Score", 9.3e18, "Score: 9.3e+18 is out of range 0 to 1000000000"},
      {"Score", 1000000001, "Score: 1000000001 is out of range 0 to 1000000000"},
      {"GME_TOPCOUNT", 999, "GME_TOPCOUNT: 999 is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    LevelGame g;
    auto store = g.t.stores.open("Vantor01");
    writeSavedGame(freshGame(), *store);
    store->set(c.key, c.value);
    const ReadResult read = readSavedGame(*store, testLevelData());
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the expected fault.
    EXPECT_EQ(std::get<std::string>(read).rfind(c.fault, 0), 0u) << std::get<std::string>(read);
  }
}

TEST(SaveAndContinue, RestoresRoomZoomViewPanelAndFlagsWithTheWindowClosed) {
  LevelGame g;
  g.toPlayPage();
  g.newGame();
  openWayToRoomThree(g);
  ClipPtr room = g.room();
  // Taken before the hotspot is opened, since opening moves it to the front. The last lines of the
  // test compare against this depth.
  const int depth = room->childIndex(*g.hotspot(5));
  g.openHotspot(5);
  // Hotspot 5 needs items 4 and 6. With item 4 alone it is left half done at "a3", a state that
  // the continued game has to show again.
  g.drag(4, g.inner(5)->child("hitMc"));
  letAnimationEnd(g);
  ASSERT_EQ(g.inner(5)->currentLabel(), "a3");
  g.press(3);  // window 1 opens
  g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(3)));
  // These are copies, not references, because the level that holds the originals is dropped before
  // they are compared.
  const auto flags = g.level().HIT_ID_ARR;
  const auto taken = g.level().OBJECTTAKE_ARR;
  const auto panel = g.level().GME_ARRAY;
  const auto ways = g.level().GME_BTNARR;
  const int score = g.level().Score;

  g.tap("HOME_BTN");
  g.tap("HomeMc/hmeYesBtn");
  ASSERT_FALSE(g.levelAlive());
  ASSERT_EQ(g.main->currentLabel(), "a4");
  g.t.stores.restart();  // the game is killed and started again

  // `toPlayPage` starts from the main object's first screens and does not fit here: the game
  // already stands on the level-select page, so the level's button is tapped directly.
  g.tap(g.main->child("L1"));
  ASSERT_TRUE(g.advanceUntil(
      [&] { return !g.locked() && g.main->child("Loadpan_mc")->currentFrame() == 1; }));
  // Frame 2 of the continue button means that there is a game to continue; frame 1 means that
  // there is none.
  EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 2);
  g.continueGame();
  EXPECT_EQ(g.root()->currentLabel(), "a2");
  EXPECT_EQ(g.level().GME_TOPCOUNT, 5);
  EXPECT_EQ(g.hotspot(5)->currentFrame(), 2);
  EXPECT_EQ(g.inner(5)->currentLabel(), "a3");
  EXPECT_TRUE(g.part("DownBtn")->visible());
  EXPECT_FALSE(g.part("LeftBtn")->visible());
  EXPECT_EQ(g.part("IN_WIN_PAN")->currentLabel(), "empty");
  EXPECT_FALSE(g.part("CloseBtn")->visible());
  EXPECT_EQ(g.level().HIT_ID_ARR, flags);
  EXPECT_EQ(g.level().OBJECTTAKE_ARR, taken);
  EXPECT_EQ(g.level().GME_ARRAY, panel);
  EXPECT_EQ(g.level().GME_BTNARR, ways);
  EXPECT_EQ(g.level().Score, score);
  for (std::size_t s = 0; s < panel.size(); ++s) {
    // Place s of the panel is marked by the clip "nn" + s, counted from 0, and the item saved at
    // that position has to sit at its height.
    ClipPtr slot = g.part("PAN_MC/CONT_MC/nn" + std::to_string(s));
    EXPECT_EQ(g.panelItem(panel[s])->y(), slot->y()) << "place " << s;
  }
  g.down();
  // The depth from before the opening has to survive the save. Had the front position been stored
  // instead, the hotspot would stay in front of the others after closing.
  EXPECT_EQ(g.room()->childIndex(*g.hotspot(5)), depth);
  EXPECT_TRUE(g.part("RightBtn")->visible());
}

TEST(SaveAndContinue, AStoreOfAFinishedGameIsDiscardedByThePlayPage) {
  LevelGame g;
  SavedGame game = freshGame();
  game.GameComplete = true;
  preload(g, game);
  g.toPlayPage();
  EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 1);
  EXPECT_EQ(g.t.stores.open("Vantor01")->size(), 0u);
  // With the store emptied the button has nothing to load, and the tap leaves the play page as it
  // is.
  g.tap("LOADBTN");
  EXPECT_EQ(g.root()->currentLabel(), "PLAYPAGE");
}

TEST(SaveAndContinue, ADamagedOrTamperedStoreIsRefusedKeptAsideAndANewGameOffered) {
  struct Damage {
    const char* what;
    std::function<void(StoreMap&)> tamper;
    const char* fault;
  };
  const Damage damages[] = {
      {"a score of the wrong type", [](StoreMap& v) { v["Score"] = StoreValue("lots"); }, "Score"},
      {"a flag list of the wrong type", [](StoreMap& v) { v["HIT_ID_ARR"] = StoreValue(true); },
       "HIT_ID_ARR"},
      {"an open hotspot that does not exist", [](StoreMap& v) { v["GME_TOPCOUNT"] = 999; },
       "GME_TOPCOUNT"},
      {"a short flag list",
       [](StoreMap& v) {
         StoreList flags = v["HIT_ID_ARR"].list();
         // One entry less than the level has flags, while each remaining value is still valid.
         flags.pop_back();
         v["HIT_ID_ARR"] = flags;
       },
       "HIT_ID_ARR"},
      {"a room that does not exist", [](StoreMap& v) { v["GME_FRAME"] = 9; }, "GME_FRAME"},
      {"a flag that is neither 0 nor 1",
       [](StoreMap& v) {
         StoreList flags = v["HIT_ID_ARR"].list();
         // The list keeps its length, so the fault has to name the single entry by its index.
         flags[4] = 7;
         v["HIT_ID_ARR"] = flags;
       },
       "HIT_ID_ARR[4]"},
      {"an item twice in the panel",
       [](StoreMap& v) {
         // Item 3 is marked as taken in the base game, so only its second appearance, at index 1,
         // is at fault.
         v["GME_ARRAY"] = StoreList{3, 3};
       },
       "GME_ARRAY[1]"},
      {"a panel item never taken", [](StoreMap& v) { v["GME_ARRAY"] = StoreList{5}; },
       "GME_ARRAY[0]"},
      {"a missing key", [](StoreMap& v) { v.erase("TIMECNT"); }, "TIMECNT"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    LevelGame g;
    SavedGame game = freshGame();
    // The base game is valid with item 3 taken and in the panel. Each case therefore fails through
    // its own damage, and anything applied from a refused store would show in the item's entry.
    game.OBJECTTAKE_ARR[3] = 1;
    game.GME_ARRAY = {3};
    preload(g, game, d.tamper);
    // Copied before the play page is reached, because the refusal there sets the store aside. The
    // copy kept under the "-rejected" name has to match it value for value, damage included.
    const StoreMap stored = *g.t.stores.saved("Vantor01");
    // The capture spans just the way to the play page, where the store is read, so the warning has
    // to appear at that point and name both the store and the faulty key.
    testing::internal::CaptureStderr();
    g.toPlayPage();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("Vantor01"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(d.fault), std::string::npos) << warnings;
    EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 1);
    ASSERT_TRUE(g.t.stores.saved("Vantor01-rejected"));
    EXPECT_EQ(*g.t.stores.saved("Vantor01-rejected"), stored);
    EXPECT_EQ(g.level().OBJECTTAKE_ARR[3], 0);  // nothing of it was applied
    g.newGame();
    // A new game after the refusal starts with an empty panel, without the item 3 of the refused
    // store.
    EXPECT_EQ(g.level().GME_ARRAY, std::vector<int>{});
  }
}

TEST(SaveAndContinue, ContinuingAStoreSavedOnThePlayPageStartsInRoomOneWithNothingTaken) {
  LevelGame g;
  g.toPlayPage();
  // No room has been entered yet, so the saved state is one from before the start of play.
  // Continuing it has to lead into room "a1" and not back to the play page.
  g.level().SAVE_FUN();       // the application went to the background on the play page
  g.level().CLIP_PLAY_FUN();  // the play page shows again
  EXPECT_EQ(g.part("LOADBTN")->currentFrame(), 2);
  g.continueGame();
  EXPECT_EQ(g.root()->currentLabel(), "a1");
  EXPECT_EQ(g.level().GME_ARRAY, std::vector<int>{});
}

}  // namespace
}  // namespace vantor::enginetest
