// The whole of Level 1 played through the stage from its play page to its final page, in the
// order of its walkthrough, each step made possible by the ones before it. Every step is checked
// and leaves input free.
#include <gtest/gtest.h>

#include <vector>

#include "level1_game.h"

namespace vantor::level1test {
namespace {

class Level1Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    g.toPlayPage();
    g.newGame();
  }

  // Each step ends with input free: no animation or delay is left holding the lock.
  void done(const char* step) { ASSERT_TRUE(g.settle()) << step << " left input locked"; }
  void open(int n) { ASSERT_NO_FATAL_FAILURE(g.openHotspot(n)); }
  void close() {
    g.down();
    EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  }
  void tapArea(int n, const char* area = "clickmc") {
    ASSERT_TRUE(g.inner(n)->child(area)) << "no " << area << " in hotspot " << n;
    g.tap(g.inner(n)->child(area));
    ASSERT_TRUE(g.settle());
  }
  // Drops item k on hotspot n's open close-up and lets its animation run.
  void use(int k, int n, int flag) {
    ASSERT_TRUE(g.inPanel(k)) << "item " << k << " is not in the panel";
    g.dragOnto(k, g.inner(n));
    EXPECT_EQ(g.flag(flag), 1) << "item " << k << " on hotspot " << n;
    EXPECT_FALSE(g.inPanel(k));
    ASSERT_TRUE(g.settle());
  }
  void useInWindow(int k, int w, int flag) {
    g.dragOnto(k, g.window(w));
    EXPECT_EQ(g.flag(flag), 1) << "item " << k << " in window " << w;
    EXPECT_FALSE(g.inPanel(k));
    ASSERT_TRUE(g.settle());
  }
  void take(int n, int k) { ASSERT_NO_FATAL_FAILURE(g.pickUp(g.inner(n), k)); }
  void openWindow(int k, int w) {
    g.press(k);
    ASSERT_EQ(g.part("IN_WIN_PAN")->currentLabel(), "a" + std::to_string(w));
  }
  // Taps pieces of hotspot n's puzzle in turn, waiting `ms` after each.
  void pieces(int n, const char* prefix, const std::vector<int>& order, Millis ms) {
    for (int k : order) {
      ClipPtr piece = g.inner(n)->child(prefix + std::to_string(k));
      ASSERT_TRUE(piece) << "hotspot " << n << " has no " << prefix << k;
      g.tap(piece);
      g.advance(ms);
    }
  }
  // Dials from frame 1: `turns` taps each.
  void dials(int n, const std::vector<int>& turns) {
    for (std::size_t d = 0; d < turns.size(); ++d)
      for (int i = 0; i < turns[d]; ++i) pieces(n, "c", {static_cast<int>(d) + 1}, 0);
    ASSERT_TRUE(g.settle());
  }
  // Swaps of tiles, the position chosen first standing first.
  void swaps(int n, const std::vector<std::pair<int, int>>& pairs) {
    for (auto [a, b] : pairs) pieces(n, "m", {a, b}, 450);
    ASSERT_TRUE(g.settle());
  }
  bool arrowShown(const char* arrow) { return g.part(arrow)->visible(); }

  Level1Game g;
};

TEST_F(Level1Walkthrough, FromThePlayPageToTheFinalPage) {
  // ---- room "a1": no way out yet
  EXPECT_FALSE(arrowShown("RightBtn"));
  EXPECT_FALSE(arrowShown("LeftBtn"));
  open(2);
  EXPECT_EQ(g.flag(2), 1);
  close();
  open(8);
  tapArea(8);
  dials(8, {5});
  EXPECT_EQ(g.flag(11), 1);
  EXPECT_EQ(g.flag(12), 1);  // closed by itself
  EXPECT_TRUE(arrowShown("LeftBtn"));
  open(5);
  take(5, 3);
  close();
  done("room a1, first visit");

  // ---- room "a3"
  g.goTo(3);
  open(25);
  EXPECT_EQ(g.flag(31), 1);
  close();
  open(21);
  tapArea(21);
  take(21, 15);
  close();
  open(22);
  take(22, 16);
  close();
  open(24);
  take(24, 18);
  close();
  openWindow(15, 3);
  g.tap(g.window(3)->child("clickmc"));
  ASSERT_TRUE(g.settle());
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(3), 31));
  EXPECT_FALSE(g.inPanel(15));
  g.closeWindow();
  openWindow(18, 8);
  useInWindow(3, 8, 55);
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(8), 38));
  EXPECT_FALSE(g.inPanel(18));
  g.closeWindow();
  open(28);
  use(31, 28, 34);
  tapArea(28);
  EXPECT_EQ(g.flag(36), 1);
  close();
  done("room a3, first visit");

  // ---- room "a1": the tiles, then item 16, then item 2 opens the way right
  g.goTo(1);
  open(4);
  tapArea(4);
  swaps(4, {{2, 4}, {3, 4}, {3, 1}});
  EXPECT_EQ(g.flag(13), 1);
  EXPECT_EQ(g.inner(4)->currentLabel(), "a4");
  use(16, 4, 7);
  take(4, 2);
  close();
  open(7);
  use(2, 7, 9);
  EXPECT_EQ(g.flag(10), 1);
  EXPECT_TRUE(arrowShown("RightBtn"));
  done("room a1, second visit");

  // ---- room "a2"
  g.goTo(2);
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 39));
  open(15);
  tapArea(15);
  take(15, 9);
  close();
  open(12);
  use(9, 12, 17);
  close();

  // ---- item 39 on hotspot 28, item 20 on hotspot 10, item 5 on hotspot 29
  g.goTo(3);
  open(28);
  use(39, 28, 35);
  take(28, 20);
  close();
  g.goTo(2);
  open(10);
  use(20, 10, 14);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);  // closed by itself
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.hotspot(10), 5));
  g.goTo(3);
  open(29);
  use(5, 29, 37);
  EXPECT_EQ(g.flag(38), 1);
  EXPECT_TRUE(arrowShown("RightBtn"));
  done("the three ways are open");

  // ---- room "a4"
  g.goTo(4);
  EXPECT_FALSE(arrowShown("RightBtn"));
  EXPECT_TRUE(arrowShown("LeftBtn"));
  open(30);
  tapArea(30);
  take(30, 22);
  close();
  open(36);
  tapArea(36);
  take(36, 25);
  close();
  open(38);
  take(38, 30);
  close();
  open(32);
  EXPECT_EQ(g.flag(41), 1);
  close();
  open(33);
  tapArea(33);
  take(33, 23);
  close();
  openWindow(25, 7);
  for (int part : {2, 4, 1, 3}) {
    g.tap(g.window(7)->child("mc" + std::to_string(part)));
    g.advance(500);
  }
  EXPECT_EQ(g.flag(60), 1);
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(7), 34));
  EXPECT_FALSE(g.inPanel(25));
  g.closeWindow();
  openWindow(30, 9);
  useInWindow(34, 9, 56);
  useInWindow(38, 9, 57);
  g.closeWindow();
  done("room a4, first visit");

  // ---- hotspot 3's dials with the clue of window 9; item 41 on hotspot 31; window 5
  g.goTo(1);
  open(3);
  tapArea(3);
  dials(3, {0, 1, 3, 2});
  EXPECT_EQ(g.flag(6), 1);
  EXPECT_FALSE(g.inPanel(30));
  take(3, 1);
  take(3, 41);
  close();
  g.goTo(4);
  open(31);
  use(41, 31, 40);
  take(31, 21);
  close();
  openWindow(1, 5);
  useInWindow(21, 5, 53);
  g.closeWindow();
  done("the clue of hotspot 18");

  // ---- hotspot 18's dial; windows 6 and 4
  g.goTo(2);
  open(18);
  tapArea(18);
  dials(18, {2});
  EXPECT_EQ(g.flag(25), 1);
  EXPECT_FALSE(g.inPanel(1));
  take(18, 11);
  take(18, 12);
  close();
  openWindow(11, 6);
  g.tap(g.window(6)->child("clickmc"));
  ASSERT_TRUE(g.settle());
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(6), 33));
  EXPECT_FALSE(g.inPanel(11));
  g.closeWindow();
  openWindow(23, 4);
  g.tap(g.window(4)->child("clickmc"));
  ASSERT_TRUE(g.settle());
  useInWindow(12, 4, 52);
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(4), 32));
  EXPECT_FALSE(g.inPanel(23));
  g.closeWindow();
  done("windows 6 and 4");

  // ---- item 32 on hotspot 19, item 13 on hotspot 17, items 10 and 33 on hotspot 37
  g.goTo(3);
  open(19);
  use(32, 19, 26);
  EXPECT_EQ(g.level().GME_TOPCOUNT, 0);
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.hotspot(19), 13));
  g.goTo(2);
  open(17);
  use(13, 17, 24);
  take(17, 10);
  close();
  g.goTo(4);
  open(37);
  use(10, 37, 45);
  use(33, 37, 46);
  take(37, 29);
  close();

  // ---- item 29 on hotspot 13 and its two taps open the gate of hotspot 27
  g.goTo(2);
  open(13);
  use(29, 13, 19);
  tapArea(13);
  tapArea(13);
  EXPECT_EQ(g.flag(72), 1);
  close();
  g.goTo(3);
  open(27);
  tapArea(27);
  dials(27, {2, 0, 3});
  EXPECT_EQ(g.flag(33), 1);
  take(27, 40);
  close();
  open(23);
  use(40, 23, 30);
  close();
  done("the gate of hotspot 14");

  // ---- hotspot 14's tiles; item 8 on hotspot 20; hotspot 16 with items 14 and 22
  g.goTo(2);
  open(14);
  tapArea(14);
  swaps(14,
        {{2, 4}, {6, 4}, {2, 4}, {2, 3}, {1, 3}, {5, 3}, {5, 8}, {8, 7}, {5, 4}, {2, 4}, {5, 8}});
  EXPECT_EQ(g.flag(20), 1);
  take(14, 8);
  close();
  g.goTo(3);
  open(20);
  use(8, 20, 28);
  take(20, 14);
  close();
  g.goTo(2);
  open(16);
  use(14, 16, 22);
  EXPECT_EQ(g.inner(16)->currentLabel(), "p");
  tapArea(16);
  EXPECT_EQ(g.inner(16)->currentLabel(), "a3");
  use(22, 16, 23);
  EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  close();
  done("the gate of hotspot 6");

  // ---- hotspot 6's keys; item 4 on hotspot 35; hotspot 26's dials; window 2; hotspot 34's keys
  g.goTo(1);
  open(6);
  tapArea(6);
  pieces(6, "c", {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}, 300);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(8), 1);
  take(6, 4);
  close();
  g.goTo(4);
  open(35);
  use(4, 35, 43);
  close();
  g.goTo(3);
  open(26);
  tapArea(26);
  dials(26, {2, 0, 1});
  EXPECT_EQ(g.flag(32), 1);
  take(26, 19);
  close();
  openWindow(19, 2);
  g.tap(g.window(2)->child("clickmc"));
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(58), 1);
  g.closeWindow();
  g.goTo(4);
  open(34);
  pieces(34, "c", {1, 1, 2, 1, 2}, 500);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(47), 1);
  EXPECT_FALSE(g.inPanel(19));
  take(34, 24);
  close();
  done("the keys of hotspot 34");

  // ---- item 24 on hotspot 12 gives items 6 and 7; item 7 opens the gate of the keypad
  g.goTo(2);
  open(12);
  use(24, 12, 18);
  take(12, 6);
  take(12, 7);
  close();
  open(11);
  use(7, 11, 16);
  close();

  // ---- the exit: the keypad, item 6, and the door
  g.goTo(1);
  open(9);
  tapArea(9);
  pieces(9, "c", {1, 6, 2, 3}, 300);
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.flag(65), 1);
  EXPECT_EQ(g.inner(9)->currentLabel(), "a4");
  g.dragOnto(6, g.inner(9));
  EXPECT_EQ(g.flag(66), 1);
  // The zoom view closes itself, the room shows the door, and the door opens at once.
  for (int i = 0; i < 1000 && g.root()->currentLabel() != "FinalPage"; ++i) g.advance(10);
  EXPECT_EQ(g.flag(67), 1);
  EXPECT_EQ(g.flag(68), 1);
  ASSERT_EQ(g.root()->currentLabel(), "FinalPage");
  EXPECT_EQ(g.part("total_txt")->text(), std::to_string(g.level().Score));
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace vantor::level1test
