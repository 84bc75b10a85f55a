// Level 3's own rules, played through the stage: the way out of room "a1" opening on its room
// entry, the two hotspots that start closed, the two-step close-ups that refuse their second
// item first, hotspot 15's tap after its item, the exit hotspot's two slots in either order and
// kept over a close, item 9 leaving the panel before the keys' close-up opens, the board playing
// once, the two windows, and a game continued after the board has run.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace vantor::level3test {
namespace {

// Item k in the panel as if it had just been picked up.
void give(Level3Game& g, int k) {
  Level3& level = g.level();
  level.OBJECTTAKE_ARR[k] = 1;
  level.GME_ARRAY.insert(level.GME_ARRAY.begin(), k);
  level.OBJ_ARRANGE_FUN();
}

// Straight into room r, whether or not its way is open yet.
void enterRoom(Level3Game& g, int r) {
  g.level().GAME_LEVEL->gotoAndStop("a" + std::to_string(r));
}

ClipPtr roomChild(Level3Game& g, int n) {
  ClipPtr h = g.hotspot(n);
  return h ? h->child("m" + std::to_string(n) + "_2") : nullptr;
}

ClipPtr slot(Level3Game& g, const char* name) {
  ClipPtr inner = g.inner(19);
  return inner ? inner->child(name) : nullptr;
}

ClipPtr slotPicture(Level3Game& g, const char* name) {
  ClipPtr child = roomChild(g, 19);
  return child ? child->child(name) : nullptr;
}

// Hotspot 9's keys, their gate set: key 1 six times, key 2 four times, a response apart.
void solveKeys(Level3Game& g) {
  g.level().HIT_ID_ARR[36] = 1;  // the tap in window 1
  g.openHotspot(9);
  ASSERT_EQ(labelOf(g.inner(9)), "a2");
  const int keys[] = {1, 1, 1, 1, 1, 1, 2, 2, 2};
  for (int k : keys) {
    g.tap(childOf(g.inner(9), "c" + std::to_string(k)));
    g.advance(300);
  }
  g.tap(childOf(g.inner(9), "c2"));
}

class Level3Rules : public ::testing::TestWithParam<ArtKind> {
 protected:
  void SetUp() override {
    if (!g.playable()) GTEST_SKIP() << g.note();
    g.toPlayPage();
    g.newGame();
  }
  void TearDown() override {
    if (g.playable() && g.alive()) {
      EXPECT_FALSE(g.locked()) << "input was left locked";
    }
  }

  Level3Game g{GetParam()};
};

TEST_P(Level3Rules, RoomA1OpensItsWayOutAtTheEntryThatFollowsItem5OnHotspot5) {
  EXPECT_FALSE(shown(g.part("RightBtn")));
  EXPECT_FALSE(shown(g.part("LeftBtn")));
  give(g, 5);
  g.openHotspot(5);
  g.dragOnto(5, g.inner(5));
  EXPECT_EQ(g.flag(6), 1);
  EXPECT_TRUE(g.locked());
  // The flag alone opens nothing: the way opens at the room entry that the auto-close brings.
  EXPECT_EQ(g.flag(12), 0);
  EXPECT_EQ(g.level().GME_BTNARR.get(2, RightArrow), 0);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(7), 1);
  g.expectOpen(0);
  EXPECT_EQ(g.flag(12), 1);
  EXPECT_EQ(g.level().GME_BTNARR.get(2, RightArrow), 1);
  EXPECT_TRUE(shown(g.part("RightBtn")));
  EXPECT_FALSE(shown(g.part("LeftBtn")));
  EXPECT_EQ(labelOf(roomChild(g, 5)), "a2");
  EXPECT_EQ(g.level().COMPLETE_ARR[5], 1);
  g.goTo(2);
  g.goTo(1);
  EXPECT_TRUE(shown(g.part("RightBtn")));
}

TEST_P(Level3Rules, FlagSixOpensTheWayAtAnyEntryOfRoomA1) {
  // A game continued with flag 6 and not 12 (saved in the moment before the close) catches up.
  g.level().HIT_ID_ARR[6] = 1;
  enterRoom(g, 2);
  EXPECT_EQ(g.flag(12), 0);
  enterRoom(g, 1);
  EXPECT_EQ(g.flag(12), 1);
  EXPECT_TRUE(shown(g.part("RightBtn")));
}

TEST_P(Level3Rules, Hotspots10And15TakeNoTapUntilTheyAreOpened) {
  struct Closed {
    int hotspot, room;
  };
  for (const Closed c : {Closed{10, 2}, Closed{15, 3}}) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    enterRoom(g, c.room);
    EXPECT_EQ(g.level().COMPLETE_ARR[c.hotspot], 1);
    EXPECT_FALSE(g.hotspot(c.hotspot)->buttonMode());
    g.tap(g.hotspot(c.hotspot));
    // In the game's art hotspot 14 covers hotspot 15 until it is used: the tap may open it.
    EXPECT_NE(g.level().GME_TOPCOUNT, c.hotspot);
    if (g.level().GME_TOPCOUNT != 0) g.down();
    // Neither is complete by its rule: they stay shut only because they started so.
    EXPECT_FALSE(g.flag(26) == 1 || g.taken(10));
  }
}

TEST_P(Level3Rules, EveryPuzzleCloseUpOpensOnItsPiecesAndTheFirstTapOnOneCounts) {
  // Their closed faces showed the same pieces: the close-up opens on them, so the down arrow
  // leaves it at once and the first tap on a piece acts on it.
  struct Opening {
    int hotspot, room;
    const char* piece;
  };
  for (const Opening o : {Opening{1, 1, "m1"}, Opening{8, 1, "c1"}, Opening{9, 2, "c1"},
                          Opening{13, 3, "c1"}, Opening{16, 4, "c1"}}) {
    SCOPED_TRACE("hotspot " + std::to_string(o.hotspot));
    enterRoom(g, o.room);
    g.openHotspot(o.hotspot);
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(labelOf(g.inner(o.hotspot)), "a2");
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
    const ClipPtr piece = childOf(g.inner(o.hotspot), o.piece);
    ASSERT_TRUE(piece);
    const int before = piece->currentFrame();
    g.tap(piece);
    // A wheel turns; a key lights and a tile is held, both with a glow.
    EXPECT_TRUE(piece->currentFrame() != before || piece->glow().has_value());
    ASSERT_TRUE(g.settle());
    g.down();
    g.expectOpen(0);
  }
}

TEST_P(Level3Rules, Hotspot15OpensWhenHotspot14HasClosedItselfAndTakesItsTapOnlyAfterItem4) {
  enterRoom(g, 3);
  give(g, 17);
  g.openHotspot(14);
  g.dragOnto(17, g.inner(14));
  EXPECT_EQ(g.flag(21), 1);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(22), 1);
  EXPECT_EQ(g.flag(23), 1);
  g.expectOpen(0);
  EXPECT_EQ(labelOf(roomChild(g, 14)), "a2");
  EXPECT_EQ(g.level().COMPLETE_ARR[15], 0);
  EXPECT_EQ(g.level().COMPLETE_ARR[14], 1);
  EXPECT_TRUE(g.hotspot(15)->buttonMode());

  g.openHotspot(15);
  EXPECT_EQ(labelOf(g.inner(15)), "a1");
  EXPECT_FALSE(childOf(g.inner(15), "clickmc"));  // nothing to tap before item 4
  give(g, 4);
  g.dragOnto(4, g.inner(15));
  EXPECT_EQ(g.flag(24), 1);
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.settle());
  ASSERT_EQ(labelOf(g.inner(15)), "a3");
  EXPECT_TRUE(childOf(g.inner(15), "clickmc") && childOf(g.inner(15), "clickmc")->buttonMode());
  g.tap(childOf(g.inner(15), "clickmc"));
  EXPECT_EQ(g.flag(25), 1);
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(labelOf(g.inner(15)), "a5");
  g.pickUp(g.inner(15), 10);
  g.down();
  EXPECT_EQ(labelOf(roomChild(g, 15)), "a3");
  EXPECT_FALSE(shown(roomChild(g, 15)->child("obj10_0")));
  EXPECT_EQ(g.level().COMPLETE_ARR[15], 1);
  // The opening is made once: going round again leaves hotspot 15 complete.
  g.goTo(2);
  g.goTo(3);
  EXPECT_EQ(g.level().COMPLETE_ARR[15], 1);
}

TEST_P(Level3Rules, TheSecondItemOfATwoStepCloseUpIsRefusedBeforeTheFirst) {
  struct TwoSteps {
    int hotspot, room, first, firstFlag, second, secondFlag;
  };
  const TwoSteps cases[] = {
      {6, 1, 10, 8, 3, 9},
      {4, 1, 15, 4, 16, 5},
      {17, 4, 2, 27, 18, 28},
  };
  for (const TwoSteps& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    Level3Game game(GetParam());
    game.toPlayPage();
    game.newGame();
    enterRoom(game, c.room);
    give(game, c.second);
    give(game, c.first);
    game.openHotspot(c.hotspot);
    game.dragOnto(c.second, game.inner(c.hotspot));
    EXPECT_EQ(game.flag(c.secondFlag), 0);
    EXPECT_TRUE(game.inPanel(c.second));
    EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a1");
    EXPECT_FALSE(game.locked());
    game.dragOnto(c.first, game.inner(c.hotspot));
    EXPECT_EQ(game.flag(c.firstFlag), 1);
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a3");
    game.dragOnto(c.second, game.inner(c.hotspot));
    EXPECT_EQ(game.flag(c.secondFlag), 1);
    EXPECT_FALSE(game.inPanel(c.second));
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a5");
    game.down();
    EXPECT_EQ(labelOf(roomChild(game, c.hotspot)), "a3");
  }
}

TEST_P(Level3Rules, ItemsThirteenAndFourteenGoIntoTheirSlotsInEitherOrder) {
  struct Order {
    int first, second;
    const char *firstSlot, *secondSlot;
  };
  for (const Order o : {Order{13, 14, "s_13", "s_14"}, Order{14, 13, "s_14", "s_13"}}) {
    SCOPED_TRACE("item " + std::to_string(o.first) + " first");
    Level3Game game(GetParam());
    game.toPlayPage();
    game.newGame();
    enterRoom(game, 4);
    give(game, 13);
    give(game, 14);
    game.openHotspot(19);
    // Each item goes only into its own slot; dropped on the close-up it finds it.
    game.dragOnto(o.first, game.inner(19));
    EXPECT_EQ(game.flag(o.first == 13 ? 31 : 32), 1);
    EXPECT_TRUE(game.locked());
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(labelOf(slot(game, o.firstSlot)), "a3");
    EXPECT_EQ(labelOf(slot(game, o.secondSlot)), "a1");
    EXPECT_EQ(labelOf(game.inner(19)), "a1");
    EXPECT_EQ(game.flag(33), 0);

    // The second opens the close-up; 120 ms later the zoom view closes by itself, the room
    // shows the door, and the door opens at once: no input is taken from here to the end.
    game.dragOnto(o.second, game.inner(19));
    EXPECT_TRUE(game.locked());
    bool heldLocked = true;
    for (int i = 0; i < 1000 && game.root()->currentLabel() != "FinalPage"; ++i) {
      heldLocked = heldLocked && game.locked();
      game.advance(10);
    }
    EXPECT_TRUE(heldLocked);
    EXPECT_EQ(game.flag(33), 1);
    EXPECT_EQ(game.flag(34), 1);
    EXPECT_EQ(game.flag(35), 1);
    EXPECT_TRUE(game.level().GameComplete);
    EXPECT_EQ(game.root()->currentLabel(), "FinalPage");
    EXPECT_FALSE(game.locked());
  }
}

TEST_P(Level3Rules, ASlotFilledBeforeLeavingStaysFilledInTheCloseUpAndInTheRoom) {
  enterRoom(g, 4);
  give(g, 13);
  give(g, 14);
  EXPECT_EQ(labelOf(slotPicture(g, "s_13")), "a1");
  g.openHotspot(19);
  g.dragOnto(13, g.inner(19));
  ASSERT_TRUE(g.settle());
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[19], 0);
  EXPECT_EQ(labelOf(roomChild(g, 19)), "a1");
  EXPECT_EQ(labelOf(slotPicture(g, "s_13")), "a2");
  EXPECT_EQ(labelOf(slotPicture(g, "s_14")), "a1");

  g.goTo(3);
  g.goTo(4);
  EXPECT_EQ(labelOf(slotPicture(g, "s_13")), "a2");
  g.openHotspot(19);
  EXPECT_EQ(labelOf(slot(g, "s_13")), "a3");
  EXPECT_EQ(labelOf(slot(g, "s_14")), "a1");
  EXPECT_FALSE(g.locked());
  // The filled slot takes nothing more, the empty one its own item.
  EXPECT_TRUE(g.inPanel(14));
  g.dragOnto(14, g.inner(19));
  EXPECT_EQ(g.flag(32), 1);
  for (int i = 0; i < 1000 && g.root()->currentLabel() != "FinalPage"; ++i) g.advance(10);
  EXPECT_EQ(g.root()->currentLabel(), "FinalPage");
}

// Saved in the 120 ms before the exit close-up closes itself (the phone sends the game away), the
// game comes back on the open close-up, which closes itself again and opens the door.
TEST_P(Level3Rules, Hotspot19SavedBeforeItClosesEndsTheLevelWhenContinued) {
  enterRoom(g, 4);
  give(g, 13);
  give(g, 14);
  g.openHotspot(19);
  g.dragOnto(13, g.inner(19));
  ASSERT_TRUE(g.settle());
  g.dragOnto(14, g.inner(19));
  for (int i = 0; i < 300 && labelOf(g.inner(19)) != "a3"; ++i) g.advance(10);
  ASSERT_EQ(labelOf(g.inner(19)), "a3");
  g.level().SAVE_FUN();
  ASSERT_EQ(g.flag(34), 0);
  const StoreMap saved = *g.t.stores.saved("Vantor03");

  Level3Game next(GetParam(),
                  [&](MemoryStoreProvider& stores) { stores.preload("Vantor03", saved); });
  next.toPlayPage();
  next.continueGame();
  EXPECT_EQ(next.level().GME_TOPCOUNT, 19);
  EXPECT_EQ(labelOf(next.inner(19)), "a3");
  next.advance(130);
  EXPECT_EQ(next.flag(34), 1);
  for (int i = 0; i < 1000 && labelOf(next.root()) != "FinalPage"; ++i) next.advance(10);
  EXPECT_EQ(labelOf(next.root()), "FinalPage");
  EXPECT_TRUE(next.settle());
  // The first game's close still comes and ends its level too.
  for (int i = 0; i < 1000 && labelOf(g.root()) != "FinalPage"; ++i) g.advance(10);
  EXPECT_EQ(labelOf(g.root()), "FinalPage");
}

TEST_P(Level3Rules, SolvingTheKeysTakesItem9OutOfThePanel300MsBeforeTheCloseUpOpens) {
  enterRoom(g, 2);
  give(g, 9);
  ASSERT_NO_FATAL_FAILURE(solveKeys(g));
  EXPECT_FALSE(g.inPanel(9));
  EXPECT_TRUE(g.taken(9));
  EXPECT_TRUE(g.locked());
  g.advance(290);
  EXPECT_EQ(labelOf(g.inner(9)), "a2");
  EXPECT_EQ(g.flag(13), 0);
  g.advance(20);
  EXPECT_NE(labelOf(g.inner(9)), "a2");
  EXPECT_EQ(g.flag(13), 1);
  EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(14), 1);
  g.expectOpen(0);
}

TEST_P(Level3Rules, WithoutTheClueTheKeysOpenNothingAndItem9Stays) {
  enterRoom(g, 2);
  give(g, 9);
  g.openHotspot(9);
  for (int k : {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}) {
    const ClipPtr key = childOf(g.inner(9), "c" + std::to_string(k));
    ASSERT_TRUE(key);
    g.tap(key);
    EXPECT_TRUE(key->glow().has_value());
    g.advance(300);
    EXPECT_FALSE(key->glow().has_value());
  }
  g.advance(500);
  EXPECT_EQ(g.flag(13), 0);
  EXPECT_TRUE(g.inPanel(9));
  EXPECT_EQ(labelOf(g.inner(9)), "a2");
}

TEST_P(Level3Rules, TheBoardPlaysOnceAfterTheKeysAndOpensHotspot10) {
  enterRoom(g, 2);
  ClipPtr board = g.part("Clip2/board");
  ASSERT_TRUE(board);
  EXPECT_EQ(labelOf(board), "a1");
  give(g, 9);
  ASSERT_NO_FATAL_FAILURE(solveKeys(g));
  // The opening, and the auto-close 120 ms after it.
  for (int i = 0; i < 300 && g.level().GME_TOPCOUNT != 0; ++i) g.advance(10);
  g.expectOpen(0);
  // The room entry that the close brings starts the board, under the input lock.
  board = g.part("Clip2/board");
  EXPECT_EQ(g.flag(15), 1);
  EXPECT_EQ(labelOf(board), "a2");
  EXPECT_TRUE(board->isPlaying());
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.level().COMPLETE_ARR[10], 1);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(labelOf(board), "a3");
  EXPECT_EQ(g.flag(16), 1);
  EXPECT_EQ(g.level().COMPLETE_ARR[10], 0);
  EXPECT_EQ(g.level().COMPLETE_ARR[9], 1);
  EXPECT_TRUE(g.hotspot(10)->buttonMode());

  // Later entries show its end at once.
  g.goTo(3);
  g.goTo(2);
  board = g.part("Clip2/board");
  EXPECT_EQ(labelOf(board), "a3");
  EXPECT_FALSE(board->isPlaying());
  EXPECT_FALSE(g.locked());

  // Hotspot 10 gives the clue of hotspot 16's wheels and stays open until they are solved.
  g.openHotspot(10);
  EXPECT_EQ(g.flag(17), 1);
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[10], 0);
  g.level().HIT_ID_ARR[26] = 1;
  g.goTo(3);
  g.goTo(2);
  EXPECT_EQ(g.level().COMPLETE_ARR[10], 1);
}

TEST_P(Level3Rules, Window2LaysOutItem18AndLetsItem8GoWhenItIsTaken) {
  enterRoom(g, 2);
  g.pickUp(g.room(), 8);
  g.press(8);
  EXPECT_EQ(labelOf(g.part("IN_WIN_PAN")), "a2");
  EXPECT_FALSE(childOf(g.window(2), "obj18_0"));
  g.tap(childOf(g.window(2), "clickmc"));
  EXPECT_EQ(g.flag(37), 1);
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(labelOf(g.window(2)), "a3");
  g.pickUp(g.window(2), 18);
  EXPECT_FALSE(g.inPanel(8));
  EXPECT_TRUE(g.inPanel(18));
  EXPECT_EQ(labelOf(g.part("IN_WIN_PAN")), "a2");
}

TEST_P(Level3Rules, Window1GivesTheKeysTheirClueAndItem9StaysInThePanel) {
  give(g, 9);
  g.press(9);
  EXPECT_EQ(labelOf(g.part("IN_WIN_PAN")), "a1");
  EXPECT_FALSE(g.level().PAN_PRESSED);  // a window item starts no drag
  g.tap(childOf(g.window(1), "clickmc"));
  EXPECT_EQ(g.flag(36), 1);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(labelOf(g.window(1)), "a3");
  g.closeWindow();
  g.press(9);
  EXPECT_EQ(labelOf(g.window(1)), "a3");
  EXPECT_TRUE(g.inPanel(9));
}

// A game saved after the board has run and hotspot 15 has opened comes back with both open,
// the board at its end and hotspot 14 showing its used state.
TEST_P(Level3Rules, TheOpenedHotspotsAndTheBoardComeBackAsTheFlagsSay) {
  StoreMap saved;
  {
    Level3Game first(GetParam());
    first.toPlayPage();
    first.newGame();
    enterRoom(first, 2);
    give(first, 9);
    ASSERT_NO_FATAL_FAILURE(solveKeys(first));
    ASSERT_TRUE(first.settle());
    enterRoom(first, 3);
    give(first, 17);
    first.openHotspot(14);
    first.dragOnto(17, first.inner(14));
    ASSERT_TRUE(first.settle());
    ASSERT_EQ(first.level().COMPLETE_ARR[15], 0);
    first.level().SAVE_FUN();
    ASSERT_TRUE(first.t.stores.saved("Vantor03"));
    saved = *first.t.stores.saved("Vantor03");
  }
  Level3Game next(GetParam(),
                  [&](MemoryStoreProvider& stores) { stores.preload("Vantor03", saved); });
  next.toPlayPage();
  next.continueGame();
  next.expectLabel(next.root(), "a3");
  EXPECT_TRUE(next.hotspot(15)->buttonMode());
  EXPECT_EQ(labelOf(roomChild(next, 14)), "a2");
  next.goTo(2);
  EXPECT_EQ(labelOf(next.part("Clip2/board")), "a3");
  EXPECT_FALSE(next.locked());
  EXPECT_TRUE(next.hotspot(10)->buttonMode());
  EXPECT_FALSE(next.hotspot(9)->buttonMode());
}

INSTANTIATE_TEST_SUITE_P(Art, Level3Rules, ::testing::Values(ArtKind::StandIn, ArtKind::Real),
                         [](const auto& info) { return artName(info.param); });

}  // namespace
}  // namespace vantor::level3test
