// Level 1's own rules, played through the stage: the light switch, item 23's condition, window
// 7's parts, window 9's order, hotspot 3's two items, the three ways that open during play, and
// window 7 saved in the moment before its check.
#include <gtest/gtest.h>

#include "level1_game.h"

namespace vantor::level1test {
namespace {

// Item k in the panel as if it had just been picked up.
void give(Level1Game& g, int k) {
  Level1& level = g.level();
  level.OBJECTTAKE_ARR[k] = 1;
  level.GME_ARRAY.insert(level.GME_ARRAY.begin(), k);
  level.OBJ_ARRANGE_FUN();
}

// Straight into room r, whether or not its way is open yet.
void enterRoom(Level1Game& g, int r) {
  g.level().GAME_LEVEL->gotoAndStop("a" + std::to_string(r));
}

bool visible(const ClipPtr& clip) {
  return clip && clip->visible();
}

ClipPtr darkPicture(Level1Game& g) {
  ClipPtr spot = g.part("Clip1/m2");
  return spot ? spot->child("DarkMc") : nullptr;
}

class Level1Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }
  void TearDown() override { EXPECT_FALSE(g.locked()) << "input was left locked"; }

  Level1Game g;
};

TEST_F(Level1Rules, TheSwitchWorksAgainAndAgainWithTheDarkPictureFollowingFlag4) {
  EXPECT_FALSE(visible(darkPicture(g)));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    g.openHotspot(1);
    EXPECT_EQ(g.inner(1)->currentLabel(), "a1");
    g.tap(g.inner(1)->child("clickmc"));
    EXPECT_EQ(g.flag(1), 1);
    EXPECT_EQ(g.flag(4), 1);
    EXPECT_TRUE(g.locked());
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.inner(1)->currentLabel(), "a3");
    g.down();
    EXPECT_EQ(g.hotspot(1)->currentLabel(), "a3");
    EXPECT_TRUE(visible(darkPicture(g)));

    // Opened again, the switch stands where it was left and takes the second tap.
    g.openHotspot(1);
    EXPECT_EQ(g.inner(1)->currentLabel(), "a3");
    g.tap(g.inner(1)->child("clickmc1"));
    EXPECT_EQ(g.flag(5), 1);
    EXPECT_EQ(g.flag(1), 0);
    EXPECT_EQ(g.flag(4), 0);
    EXPECT_EQ(g.inner(1)->currentLabel(), "a4");
    EXPECT_FALSE(g.locked());
    // Shown behind the close-up, and hidden again by the room once it closes.
    EXPECT_TRUE(visible(darkPicture(g)));
    g.down();
    EXPECT_EQ(g.hotspot(1)->currentLabel(), "a1");
    EXPECT_FALSE(visible(darkPicture(g)));
  }
}

TEST_F(Level1Rules, Item23CanBeTakenOnlyOnceHotspot32HasBeenSeen) {
  enterRoom(g, 4);
  g.openHotspot(33);
  g.tap(g.inner(33)->child("clickmc"));
  ASSERT_TRUE(g.settle());
  ClipPtr item = g.inner(33)->child("obj23_0");
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->visible());
  EXPECT_FALSE(item->buttonMode());
  // ...and is drawn as out of reach: the shadow over it shows while it cannot be taken.
  ASSERT_TRUE(g.inner(33)->child("unreachable"));
  EXPECT_TRUE(g.inner(33)->child("unreachable")->visible());
  g.tap(item);
  g.advance(600);
  EXPECT_FALSE(g.taken(23));
  g.down();

  g.openHotspot(32);
  EXPECT_EQ(g.flag(41), 1);
  g.down();

  // The tap is not asked again: the close-up opens on its open state, and now lays item 23 out.
  g.openHotspot(33);
  EXPECT_EQ(g.inner(33)->currentLabel(), "a3");
  EXPECT_FALSE(g.locked());
  EXPECT_FALSE(g.inner(33)->child("unreachable")->visible());
  g.pickUp(g.inner(33), 23);
  EXPECT_TRUE(g.inPanel(23));
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[32], 1);
  EXPECT_EQ(g.level().COMPLETE_ARR[33], 1);
}

ClipPtr windowPart(Level1Game& g, int k) {
  ClipPtr content = g.window(7);
  return content ? content->child("mc" + std::to_string(k)) : nullptr;
}

TEST_F(Level1Rules, Window7OpensOnItsFourthPartInAnyOrderAndKeepsItsPartsOverAClose) {
  struct Order {
    std::vector<int> before, after;  // parts tapped before and after the window is closed
  };
  const Order orders[] = {{{3, 1}, {4, 2}}, {{1, 2, 3, 4}, {}}, {{4}, {3, 2, 1}}};
  for (const Order& order : orders) {
    Level1Game game;
    game.toPlayPage();
    game.newGame();
    give(game, 25);
    game.press(25);
    ASSERT_EQ(game.part("IN_WIN_PAN")->currentLabel(), "a7");
    int opened = 0;
    auto tapPart = [&](int k) {
      SCOPED_TRACE("part " + std::to_string(k));
      ASSERT_TRUE(windowPart(game, k));
      game.tap(windowPart(game, k));
      EXPECT_EQ(game.flag(60 + k), 1);
      EXPECT_TRUE(game.locked());
      game.advance(500);
      EXPECT_FALSE(game.locked());
      if (++opened == 4) return;  // the window itself opens
      EXPECT_EQ(game.flag(60), 0);
      EXPECT_EQ(windowPart(game, k)->currentLabel(), "a3");
      // An open part takes no second tap.
      game.tap(windowPart(game, k));
      EXPECT_FALSE(game.locked());
    };
    for (int k : order.before) tapPart(k);
    if (!order.after.empty()) {
      game.closeWindow();
      EXPECT_EQ(game.part("IN_WIN_PAN")->currentLabel(), "empty");
      game.press(25);
      for (int k = 1; k <= 4; ++k) {
        const bool open = game.flag(60 + k) == 1;
        EXPECT_EQ(windowPart(game, k)->currentLabel(), open ? "a3" : "a1") << "part " << k;
        EXPECT_EQ(windowPart(game, k)->buttonMode(), !open) << "part " << k;
      }
    }
    for (int k : order.after) tapPart(k);
    EXPECT_EQ(game.flag(60), 1);
    EXPECT_EQ(game.window(7)->currentLabel(), "a2");
    game.pickUp(game.window(7), 34);
    // Emptied, the window's own item leaves the panel while the window stays open.
    EXPECT_FALSE(game.inPanel(25));
    EXPECT_EQ(game.part("IN_WIN_PAN")->currentLabel(), "a7");
    EXPECT_FALSE(game.locked());
  }
}

TEST_F(Level1Rules, Window9RefusesItem38BeforeItem34) {
  give(g, 38);
  give(g, 34);
  give(g, 30);
  g.press(30);
  ASSERT_EQ(g.part("IN_WIN_PAN")->currentLabel(), "a9");
  g.dragOnto(38, g.window(9));
  EXPECT_EQ(g.flag(57), 0);
  EXPECT_TRUE(g.inPanel(38));
  EXPECT_EQ(g.window(9)->currentLabel(), "a1");
  EXPECT_FALSE(g.locked());

  g.dragOnto(34, g.window(9));
  EXPECT_EQ(g.flag(56), 1);
  EXPECT_FALSE(g.inPanel(34));
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.window(9)->currentLabel(), "a3");
  g.dragOnto(38, g.window(9));
  EXPECT_EQ(g.flag(57), 1);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.window(9)->currentLabel(), "a5");
  // Item 30 holds the clue of hotspot 3's dials and stays until they are solved.
  EXPECT_TRUE(g.inPanel(30));
}

TEST_F(Level1Rules, Hotspot3StaysOpenUntilBothItsItemsAreTaken) {
  give(g, 30);
  g.level().HIT_ID_ARR[57] = 1;  // the clue found in window 9
  g.openHotspot(3);
  g.tap(g.inner(3)->child("clickmc"));
  const int taps[] = {0, 1, 3, 2};  // from frame 1 to the targets 1, 2, 4, 3
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < taps[k - 1]; ++i) g.tap(g.inner(3)->child("c" + std::to_string(k)));
  EXPECT_TRUE(g.locked());
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(6), 1);
  EXPECT_EQ(g.inner(3)->currentLabel(), "a4");
  EXPECT_FALSE(g.inPanel(30));  // used up by the dials, never dragged

  g.pickUp(g.inner(3), 1);
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[3], 0);
  EXPECT_EQ(g.hotspot(3)->currentLabel(), "a3");
  EXPECT_FALSE(g.hotspot(3)->child("obj1_0")->visible());
  EXPECT_TRUE(g.hotspot(3)->child("obj41_0")->visible());

  g.openHotspot(3);
  EXPECT_EQ(g.inner(3)->currentLabel(), "a4");
  EXPECT_FALSE(g.inner(3)->child("obj1_0")->visible());
  g.pickUp(g.inner(3), 41);
  g.down();
  EXPECT_EQ(g.level().COMPLETE_ARR[3], 1);
  EXPECT_FALSE(g.hotspot(3)->buttonMode());
  g.tap(g.hotspot(3));
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
}

TEST_F(Level1Rules, TheThreeWaysOpenAsTheirCloseUpsCloseThemselves) {
  struct Way {
    const char* what;
    int room, hotspot;
    std::function<void(Level1Game&)> solve;
    int closeFlag;
    const char* arrow;
  };
  const Way ways[] = {
      {"item 2 on hotspot 7", 1, 7,
       [](Level1Game& g) {
         give(g, 2);
         g.openHotspot(7);
         g.dragOnto(2, g.inner(7));
       },
       10, "RightBtn"},
      {"hotspot 8's dial", 1, 8,
       [](Level1Game& g) {
         g.level().HIT_ID_ARR[2] = 1;  // hotspot 2 seen
         g.openHotspot(8);
         g.tap(g.inner(8)->child("clickmc"));
         for (int i = 0; i < 5; ++i) g.tap(g.inner(8)->child("c1"));
       },
       12, "LeftBtn"},
      {"item 5 on hotspot 29", 3, 29,
       [](Level1Game& g) {
         give(g, 5);
         g.openHotspot(29);
         g.dragOnto(5, g.inner(29));
       },
       38, "RightBtn"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Level1Game game;
    game.toPlayPage();
    game.newGame();
    EXPECT_FALSE(visible(game.part("RightBtn")));
    EXPECT_FALSE(visible(game.part("LeftBtn")));
    if (way.room != 1) enterRoom(game, way.room);
    const bool shownBefore = visible(game.part(way.arrow));
    EXPECT_FALSE(shownBefore);
    way.solve(game);
    EXPECT_TRUE(game.locked());
    // The open state is reached, then the zoom view closes itself 120 ms later.
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(game.flag(way.closeFlag), 1);
    EXPECT_EQ(game.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(game.hotspot(way.hotspot)->currentLabel(), "a3");
    EXPECT_TRUE(visible(game.part(way.arrow)));
    EXPECT_EQ(game.level().COMPLETE_ARR[way.hotspot], 1);
  }
}

TEST_F(Level1Rules, Hotspot16SubViewStepsBackToItsFaceBeforeTheZoomViewCloses) {
  enterRoom(g, 2);
  give(g, 14);
  g.openHotspot(16);
  g.dragOnto(14, g.inner(16));
  EXPECT_EQ(g.flag(22), 1);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.inner(16)->currentLabel(), "p");
  g.tap(g.inner(16)->child("clickmc"));
  EXPECT_EQ(g.inner(16)->currentLabel(), "a3");
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 16);
  EXPECT_EQ(g.inner(16)->currentLabel(), "p");
  g.down();
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  EXPECT_EQ(g.hotspot(16)->currentLabel(), "a4");
}

// Window 7's check comes 500 ms after the fourth part's tap. A save in between keeps all four
// part flags but not the window's own; the continued game still opens the window.
TEST(Level1Mend, Window7SavedBeforeItsCheckOpensWhenShownAgain) {
  StoreMap saved;
  {
    Level1Game first;
    first.toPlayPage();
    first.newGame();
    give(first, 25);
    first.press(25);
    for (int k = 1; k <= 4; ++k) {
      first.tap(windowPart(first, k));
      if (k < 4) first.advance(500);
    }
    first.advance(200);
    ASSERT_EQ(first.flag(60), 0);
    first.level().SAVE_FUN();  // the phone sends the game away
    ASSERT_TRUE(first.t.stores.saved("Vantor01"));
    saved = *first.t.stores.saved("Vantor01");
  }
  Level1Game next([&](MemoryStoreProvider& stores) { stores.preload("Vantor01", saved); });
  next.toPlayPage();
  next.continueGame();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(next.flag(60 + k), 1);
  EXPECT_EQ(next.flag(60), 0);
  next.press(25);
  EXPECT_EQ(next.window(7)->currentLabel(), "a2");
  EXPECT_EQ(next.flag(60), 1);
  EXPECT_FALSE(next.locked());
  next.pickUp(next.window(7), 34);
  EXPECT_FALSE(next.inPanel(25));
}

}  // namespace
}  // namespace vantor::level1test
