// Level 2's own rules, played through the stage on the stand-in art and on the game's art: the
// chain of rooms, hotspot 19 closing itself and opening the door, the in-room clip m26 played
// once, window 1 seen at a glance, the window items used up by the puzzles they unlock, the two
// gates of hotspots 9 and 25, and a dial close-up's down-arrow roads.
#include <gtest/gtest.h>

#include "level2_game.h"
#include "levels/level2/level2_puzzles.h"

namespace vantor::level2test {
namespace {

// Item k in the panel as if it had just been picked up.
void give(Level2Game& g, int k) {
  Level2& level = g.level();
  level.OBJECTTAKE_ARR[k] = 1;
  level.GME_ARRAY.insert(level.GME_ARRAY.begin(), k);
  level.OBJ_ARRANGE_FUN();
}

ClipPtr inRoomClip(Level2Game& g) {
  return g.part("Clip3/m26");
}

// Whether the clip's tap area stands there and takes taps.
bool tappable(const ClipPtr& clip) {
  const ClipPtr area = clip ? clip->child("clickmc") : nullptr;
  return area && area->buttonMode();
}

// Taps each dial of hotspot n's puzzle face from frame 1 to its target.
void turnDials(Level2Game& g, int n, const std::vector<int>& targets) {
  for (std::size_t d = 0; d < targets.size(); ++d) {
    const ClipPtr dial = childOf(g.inner(n), "c" + std::to_string(d + 1));
    ASSERT_TRUE(dial) << "hotspot " << n << " has no dial " << d + 1;
    for (int i = 1; i < targets[d]; ++i) g.tap(dial);
  }
}

class Level2Rules : public ::testing::TestWithParam<ArtKind> {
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
  // Straight into room r by its arrows.
  void enterRoom(int r) { ASSERT_NO_FATAL_FAILURE(g.goTo(r)); }

  Level2Game g{GetParam()};
};

TEST_P(Level2Rules, TheRoomsFormAChainOpenFromTheStart) {
  struct Arrows {
    int room;
    bool right, left;
  };
  const Arrows rooms[] = {{1, true, false}, {2, true, true}, {3, true, true}, {4, false, true},
                          {3, true, true},  {2, true, true}, {1, true, false}};
  for (const Arrows& r : rooms) {
    SCOPED_TRACE("room " + std::to_string(r.room));
    enterRoom(r.room);
    g.expectArrow("RightBtn", r.right);
    g.expectArrow("LeftBtn", r.left);
    g.expectArrow("UpBtn", false);
    g.expectArrow("DownBtn", false);
  }
}

TEST_P(Level2Rules, Hotspot19ClosesItselfAndItsDoorEndsTheLevel) {
  give(g, 20);
  enterRoom(3);
  EXPECT_EQ(labelOf(childOf(g.hotspot(19), "m19_2")), "a1");
  g.openHotspot(19);
  g.dragOnto(20, g.inner(19));
  EXPECT_EQ(g.flag(19), 1);
  EXPECT_FALSE(g.inPanel(20));
  EXPECT_TRUE(g.locked());
  for (int i = 0; i < 300 && labelOf(g.inner(19)) != "a3"; ++i) g.advance(10);
  ASSERT_EQ(labelOf(g.inner(19)), "a3");
  // The open state holds for 120 ms, still locked, before the close-up closes itself.
  g.advance(100);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 19);
  EXPECT_EQ(g.flag(31), 0);
  EXPECT_TRUE(g.locked());
  g.advance(30);
  EXPECT_EQ(g.flag(31), 1);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(g.level().COMPLETE_ARR[19], 1);
  // The room shows the door, which opens at once with the lock on and the arrows hidden.
  EXPECT_EQ(labelOf(childOf(g.hotspot(19), "m19_2")), "a2");
  EXPECT_EQ(g.flag(32), 1);
  EXPECT_TRUE(g.level().GameComplete);
  EXPECT_TRUE(g.locked());
  EXPECT_FALSE(shown(g.part("RightBtn")));
  EXPECT_FALSE(shown(g.part("LeftBtn")));
  // The end-of-level advert runs, then the final page with the score.
  for (int i = 0; i < 1000 && labelOf(g.root()) != "FinalPage"; ++i) g.advance(10);
  ASSERT_EQ(labelOf(g.root()), "FinalPage");
  EXPECT_EQ(textOf(g.part("total_txt")), std::to_string(g.level().Score));
  EXPECT_TRUE(g.settle());
}

// Saved in the 120 ms before the close-up closes itself (the phone sends the game away), the
// game comes back on the open close-up, which closes itself again and opens the door.
TEST_P(Level2Rules, Hotspot19SavedBeforeItClosesEndsTheLevelWhenContinued) {
  give(g, 20);
  enterRoom(3);
  g.openHotspot(19);
  g.dragOnto(20, g.inner(19));
  for (int i = 0; i < 300 && labelOf(g.inner(19)) != "a3"; ++i) g.advance(10);
  ASSERT_EQ(labelOf(g.inner(19)), "a3");
  g.level().SAVE_FUN();
  ASSERT_EQ(g.flag(31), 0);
  const StoreMap saved = *g.t.stores.saved("Vantor02");

  Level2Game next(GetParam(),
                  [&](MemoryStoreProvider& stores) { stores.preload("Vantor02", saved); });
  next.toPlayPage();
  next.continueGame();
  EXPECT_EQ(next.level().GME_TOPCOUNT, 19);
  EXPECT_EQ(labelOf(next.inner(19)), "a3");
  next.advance(130);
  EXPECT_EQ(next.flag(31), 1);
  EXPECT_EQ(next.flag(32), 1);
  for (int i = 0; i < 1000 && labelOf(next.root()) != "FinalPage"; ++i) next.advance(10);
  EXPECT_EQ(labelOf(next.root()), "FinalPage");
  EXPECT_TRUE(next.settle());
  // The first game's close still comes and ends its level too.
  ASSERT_TRUE(g.settle(5000));
}

TEST_P(Level2Rules, TheInRoomClipPlaysOnceAndRestsOnA4AfterAReload) {
  enterRoom(3);
  ClipPtr clip = inRoomClip(g);
  ASSERT_TRUE(clip);
  EXPECT_EQ(labelOf(clip), "a1");
  EXPECT_TRUE(tappable(clip));
  g.tap(childOf(clip, "clickmc"));
  EXPECT_EQ(g.flag(30), 1);
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.settle());
  // Free again, the clip plays on to where it rests.
  g.playTo(clip, "a4");
  EXPECT_FALSE(tappable(clip));
  // A second tap does nothing; nor does coming back to the room.
  g.tap(clip);
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(labelOf(clip), "a4");
  enterRoom(4);
  enterRoom(3);
  EXPECT_EQ(labelOf(inRoomClip(g)), "a4");

  g.level().SAVE_FUN();
  const StoreMap saved = *g.t.stores.saved("Vantor02");
  Level2Game next(GetParam(),
                  [&](MemoryStoreProvider& stores) { stores.preload("Vantor02", saved); });
  next.toPlayPage();
  next.continueGame();
  next.goTo(3);
  ASSERT_TRUE(inRoomClip(next));
  EXPECT_EQ(labelOf(inRoomClip(next)), "a4");
  EXPECT_FALSE(tappable(inRoomClip(next)));
  EXPECT_FALSE(next.locked());
}

TEST_P(Level2Rules, Window1SetsFlag26EvenWhenClosedAtOnce) {
  give(g, 4);
  g.press(4);
  EXPECT_EQ(labelOf(g.part("IN_WIN_PAN")), "a1");
  EXPECT_FALSE(g.level().PAN_PRESSED);  // a window item starts no drag
  EXPECT_EQ(g.flag(26), 1);
  g.closeWindow();
  EXPECT_EQ(labelOf(g.part("IN_WIN_PAN")), "empty");
  EXPECT_EQ(g.flag(26), 1);
  // No window is a container: its item stays for the switches of hotspot 14.
  EXPECT_TRUE(g.inPanel(4));
}

struct WindowItemCase {
  int hotspot, room, item;
  std::vector<int> gates;    // set before the dials are turned
  std::vector<int> missing;  // gates left unset: the dials match and nothing opens
  std::vector<int> targets;  // dial frames, dial 1 first
  int solvedFlag;
  std::vector<int> reveals;
};

void PrintTo(const WindowItemCase& c, std::ostream* out) {
  *out << "hotspot " << c.hotspot;
}

const WindowItemCase kWindowItemCases[] = {
    {9, 2, 21, {29, 2}, {}, {4, 2, 1, 5}, 9, {7}},
    {10, 2, 14, {27}, {}, {3, 2, 5}, 10, {8}},
    {14, 3, 4, {26}, {}, {1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2}, 14, {11}},
    {25, 4, 17, {28, 7}, {}, {2, 3, 5, 4}, 25, {15, 16}},
    // The two-gate puzzles stay shut with either gate missing.
    {9, 2, 21, {29}, {2}, {4, 2, 1, 5}, 9, {7}},
    {9, 2, 21, {2}, {29}, {4, 2, 1, 5}, 9, {7}},
    {25, 4, 17, {28}, {7}, {2, 3, 5, 4}, 25, {15, 16}},
    {25, 4, 17, {7}, {28}, {2, 3, 5, 4}, 25, {15, 16}},
};

TEST_P(Level2Rules, TheWindowItemsAreUsedUpByThePuzzlesTheyUnlock) {
  for (const WindowItemCase& c : kWindowItemCases) {
    SCOPED_TRACE(::testing::PrintToString(c) + (c.missing.empty() ? "" : ", a gate missing"));
    Level2Game game(GetParam());
    game.toPlayPage();
    game.newGame();
    give(game, c.item);
    for (int gate : c.gates) game.level().HIT_ID_ARR[gate] = 1;
    game.goTo(c.room);
    game.openHotspot(c.hotspot);
    if (!level2::opensOnDials(c.hotspot)) game.tap(childOf(game.inner(c.hotspot), "clickmc"));
    EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a2");
    turnDials(game, c.hotspot, c.targets);
    if (!c.missing.empty()) {
      game.advance(500);
      EXPECT_FALSE(game.locked());
      EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a2");
      EXPECT_EQ(game.flag(c.solvedFlag), 0);
      EXPECT_TRUE(game.inPanel(c.item));
      continue;
    }
    EXPECT_TRUE(game.locked());
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(game.flag(c.solvedFlag), 1);
    EXPECT_EQ(labelOf(game.inner(c.hotspot)), "a4");
    EXPECT_EQ(game.level().DOWN_CLIP, nullptr);
    // Taken out of the panel although it was never dragged onto the close-up.
    EXPECT_FALSE(game.inPanel(c.item));
    for (int k : c.reveals) game.pickUp(game.inner(c.hotspot), k);
    game.down();
    EXPECT_EQ(game.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(game.level().COMPLETE_ARR[c.hotspot], 1);
    EXPECT_EQ(labelOf(game.hotspot(c.hotspot)), "a3");
  }
}

TEST_P(Level2Rules, ADialCloseUpStepsBackToItsFaceThenCloses) {
  g.level().HIT_ID_ARR[12] = 1;  // hotspot 3's gate
  g.openHotspot(3);
  ClipPtr inner = g.inner(3);
  g.tap(childOf(inner, "clickmc"));
  EXPECT_EQ(labelOf(inner), "a2");
  EXPECT_EQ(g.level().DOWN_CLIP, inner);
  g.tap(childOf(inner, "c1"));
  g.tap(childOf(inner, "c1"));
  EXPECT_EQ(frameOf(childOf(inner, "c1")), 3);

  // The first press returns to the closed face and keeps the zoom view open.
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 3);
  EXPECT_EQ(labelOf(inner), "a1");
  EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  EXPECT_TRUE(shown(g.part("DownBtn")));
  // Shown again, the dials start from frame 1.
  g.tap(childOf(inner, "clickmc"));
  EXPECT_EQ(frameOf(childOf(inner, "c1")), 1);
  g.down();
  // The second press closes it.
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(labelOf(g.hotspot(3)), "a1");
  EXPECT_TRUE(shown(g.part("RightBtn")));

  // Solved, it opens straight on its open state with the item still lying there.
  g.openHotspot(3);
  g.tap(childOf(g.inner(3), "clickmc"));
  turnDials(g, 3, {8, 2, 5});
  ASSERT_TRUE(g.settle());
  g.down();
  EXPECT_EQ(labelOf(g.hotspot(3)), "a3");
  g.openHotspot(3);
  EXPECT_EQ(labelOf(g.inner(3)), "a4");
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  g.pickUp(g.inner(3), 2);
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[3], 1);
  EXPECT_FALSE(shown(childOf(g.hotspot(3), "obj2_0")));
}

TEST_P(Level2Rules, TheStarBoardOpensOnItsStarsAndTheDownArrowLeavesIt) {
  // Its closed face would show the same stars: the first tap on a star lights it.
  g.goTo(3);
  g.openHotspot(14);
  ClipPtr inner = g.inner(14);
  EXPECT_EQ(labelOf(inner), "a2");
  EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  g.tap(childOf(inner, "c2"));
  EXPECT_EQ(frameOf(childOf(inner, "c2")), 2);
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  // Opened again, every star starts dark.
  g.openHotspot(14);
  EXPECT_EQ(labelOf(g.inner(14)), "a2");
  EXPECT_EQ(frameOf(childOf(g.inner(14), "c2")), 1);
}

TEST_P(Level2Rules, AnItemIsRefusedWhileItsCloseUpIsNotWaiting) {
  // Item 18 belongs to hotspot 1; dropped there once, the close-up stands open on "a3".
  give(g, 18);
  g.openHotspot(2);
  g.dragOnto(18, g.inner(2));  // the wrong close-up
  EXPECT_EQ(g.flag(1), 0);
  EXPECT_TRUE(g.inPanel(18));
  g.down();
  g.level().HIT_ID_ARR[1] = 1;
  g.openHotspot(1);
  EXPECT_EQ(labelOf(g.inner(1)), "a3");
  g.dragOnto(18, g.inner(1));
  EXPECT_TRUE(g.inPanel(18));
  EXPECT_FALSE(g.locked());
}

INSTANTIATE_TEST_SUITE_P(Art, Level2Rules, ::testing::Values(ArtKind::StandIn, ArtKind::Real),
                         [](const auto& info) { return artName(info.param); });

}  // namespace
}  // namespace vantor::level2test
