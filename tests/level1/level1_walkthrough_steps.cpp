/*
 * Plays Level 1 as a chain of stages, each a run of moves on the game with the flags, labels and
 * panel items they must leave behind. Most stages go to a room, open a close-up or window, work
 * its puzzle, take what it gives and close it again. Nothing is reset in between, so items link
 * the stages: item 41 from hotspot 3 goes on hotspot 31, which gives item 21 for window 5. With
 * sightseeing set, a stage adds checks and pictures but no moves, so the play is the same either
 * way.
 */
#include "level1_walkthrough_steps.h"

#include <string>

namespace vantor::level1test {

void Level1Steps::firstRoom() {
  if (sightseeing) {
    g.expectArrow("RightBtn", false);
    g.expectArrow("LeftBtn", false);
    g.screenshot("room1");
  }
  g.log("hotspot 2 seen; hotspot 8's dial opens the way left; item 3 from hotspot 5");
  open(2);
  g.expectFlag(2, 1);
  close();
  open(8);
  tapArea(8);
  dials(8, {5});
  g.expectFlag(11, 1);
  g.expectFlag(12, 1);  // closed by itself
  // There is no close() here: the solved dial has already shut the close-up, and 0 stands for none
  // open.
  g.expectOpen(0);
  g.expectArrow("LeftBtn", true);
  open(5);
  take(5, 3);
  close();
}

void Level1Steps::thirdRoom() {
  g.log("room a3: hotspot 25 seen, items 15, 16 and 18; windows 3 and 8; hotspot 28");
  g.goTo(3);
  if (sightseeing) g.screenshot("room3");
  open(25);
  g.expectFlag(31, 1);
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
  tapWindow(3);
  g.expectFlag(50, 1);
  // Window 3 was opened with item 15 and gives item 31; the last number repeats the item that
  // opened the window.
  takeFromWindow(3, 31, 15);
  closeWindow();
  openWindow(18, 8);
  useInWindow(3, 8, 55);
  takeFromWindow(8, 38, 18);
  closeWindow();
  open(28);
  // Hotspot 28 is worked in two halves. Item 31 and the tap belong to this one; item 39 follows in
  // a later stage and frees item 20.
  use(31, 28, 34);
  tapArea(28);
  g.expectFlag(36, 1);
  close();
}

void Level1Steps::wayRight() {
  g.log("room a1: hotspot 4's tiles and item 16; item 2 on hotspot 7 opens the way right");
  g.goTo(1);
  open(4);
  tapArea(4);
  swaps(4, {{2, 4}, {3, 4}, {3, 1}});
  g.expectFlag(13, 1);
  g.expectLabel(g.inner(4), "a4");
  // Item 16 comes from hotspot 22 in room a3, so that room has to be played before this one can be
  // finished.
  use(16, 4, 7);
  take(4, 2);
  close();
  open(7);
  use(2, 7, 9);
  g.expectFlag(10, 1);
  g.expectOpen(0);
  g.expectArrow("RightBtn", true);
}

void Level1Steps::secondRoom() {
  g.log("room a2: the loose item 39, hotspot 15's tap, item 9 on hotspot 12");
  g.goTo(2);
  if (sightseeing) g.screenshot("room2");
  // A fatal failure inside pickUp only returns from pickUp; the wrapper makes this stage stop too.
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.room(), 39));
  open(15);
  tapArea(15);
  take(15, 9);
  close();
  open(12);
  use(9, 12, 17);
  close();
}

void Level1Steps::wayToTheFourthRoom() {
  g.log("item 39 on hotspot 28, item 20 on hotspot 10, item 5 on hotspot 29");
  g.goTo(3);
  open(28);
  use(39, 28, 35);
  take(28, 20);
  close();
  g.goTo(2);
  open(10);
  use(20, 10, 14);
  g.expectOpen(0);  // closed by itself; item 5 lies in the room
  // The first argument is the clip that holds the item: hotspot 10's own clip here, but the room
  // itself for the loose item 39.
  ASSERT_NO_FATAL_FAILURE(g.pickUp(g.hotspot(10), 5));
  g.goTo(3);
  open(29);
  use(5, 29, 37);
  g.expectFlag(38, 1);
  g.expectOpen(0);
  g.expectArrow("RightBtn", true);
}

void Level1Steps::fourthRoom() {
  g.log("room a4: items 22, 25 and 30, hotspot 32 seen, item 23; windows 7 and 9");
  g.goTo(4);
  if (sightseeing) {
    g.expectArrow("RightBtn", false);
    g.expectArrow("LeftBtn", true);
    g.screenshot("room4");
  }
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
  g.expectFlag(41, 1);
  close();
  open(33);
  tapArea(33);
  take(33, 23);
  close();
  openWindow(25, 7);
  // The parts go in the order 2, 4, 1, 3, and each sets flag 60 plus its number, so the first tap
  // sets flag 62. Flag 60 itself stands for the whole window and is checked after the fourth.
  for (int part : {2, 4, 1, 3}) {
    g.tap(g.window(7)->child("mc" + std::to_string(part)));
    g.expectFlag(60 + part, 1);
    g.advance(500);
  }
  g.expectFlag(60, 1);
  if (sightseeing) {
    g.expectLabel(g.window(7), "a2");
    g.screenshot("window7_open");
  }
  takeFromWindow(7, 34, 25);
  closeWindow();
  openWindow(30, 9);
  useInWindow(34, 9, 56);
  useInWindow(38, 9, 57);
  closeWindow();
}

void Level1Steps::hotspot3Dials() {
  g.goTo(1);
  open(3);
  tapArea(3);
  dials(3, {0, 1, 3, 2});
  g.expectFlag(6, 1);
  EXPECT_FALSE(g.inPanel(30));  // used up by the dials
  take(3, 1);
}

// Goes on in the close-up that hotspot3Dials left open, so nothing played in between may close it
// or leave the room.
void Level1Steps::hotspot3Item41() {
  take(3, 41);
  close();
}

void Level1Steps::hotspot31AndWindow5() {
  g.goTo(4);
  open(31);
  use(41, 31, 40);
  take(31, 21);
  close();
  // Item 1 has to open window 5 now, because hotspot 18's dial takes it out of the panel in the
  // next stage.
  openWindow(1, 5);
  useInWindow(21, 5, 53);
  closeWindow();
}

void Level1Steps::hotspot18AndWindows() {
  g.log("hotspot 18's dial; windows 6 and 4");
  g.goTo(2);
  open(18);
  tapArea(18);
  dials(18, {2});
  g.expectFlag(25, 1);
  EXPECT_FALSE(g.inPanel(1));  // used up by the dial
  take(18, 11);
  take(18, 12);
  close();
  openWindow(11, 6);
  tapWindow(6);
  g.expectFlag(54, 1);
  takeFromWindow(6, 33, 11);
  closeWindow();
  openWindow(23, 4);
  tapWindow(4);
  g.expectFlag(51, 1);
  useInWindow(12, 4, 52);
  takeFromWindow(4, 32, 23);
  closeWindow();
}

void Level1Steps::hotspots19To37() {
  g.log("item 32 on hotspot 19, item 13 on hotspot 17, items 10 and 33 on hotspot 37");
  g.goTo(3);
  open(19);
  use(32, 19, 26);
  g.expectOpen(0);  // closed by itself; item 13 lies in the room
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
}

void Level1Steps::hotspots13To23() {
  g.log("item 29 on hotspot 13 and its two taps; hotspot 27's dials; item 40 on hotspot 23");
  g.goTo(2);
  open(13);
  use(29, 13, 19);
  tapArea(13);
  g.expectFlag(70, 1);
  // The same call reaches a second tap area: the first tap has moved the close-up on, and flag 72
  // rather than 70 shows that this one counted.
  tapArea(13);
  g.expectFlag(72, 1);
  close();
  g.goTo(3);
  open(27);
  tapArea(27);
  dials(27, {2, 0, 3});
  g.expectFlag(33, 1);
  take(27, 40);
  close();
  open(23);
  use(40, 23, 30);
  close();
}

void Level1Steps::hotspot14Tiles() {
  g.log("hotspot 14's tiles; item 8 on hotspot 20; items 14 and 22 on hotspot 16");
  g.goTo(2);
  open(14);
  tapArea(14);
  // Order matters, and the repeated pairs are not spare. The first three, 2-4, 6-4 and 2-4,
  // together exchange 2 and 6 and leave 4 where it was.
  swaps(14,
        {{2, 4}, {6, 4}, {2, 4}, {2, 3}, {1, 3}, {5, 3}, {5, 8}, {8, 7}, {5, 4}, {2, 4}, {5, 8}});
  g.expectFlag(20, 1);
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
  g.expectLabel(g.inner(16), "p");
  // Item 14 only brings the close-up to "p"; the tap takes it on to "a3", where item 22 can be
  // dropped.
  tapArea(16);
  g.expectLabel(g.inner(16), "a3");
  use(22, 16, 23);
  if (sightseeing) {
    EXPECT_EQ(g.level().DOWN_CLIP, nullptr);
  }
  close();
}

void Level1Steps::keysAndDials() {
  g.log("hotspot 6's keys; item 4 on hotspot 35; hotspot 26's dials; window 2; hotspot 34's keys");
  g.goTo(1);
  open(6);
  tapArea(6);
  // The list names one key per press: c1 once, c2 and c3 three times each, c4 five times, twelve
  // in all.
  pieces(6, "c", {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}, 300);
  ASSERT_TRUE(g.settle());
  g.expectFlag(8, 1);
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
  g.expectFlag(32, 1);
  take(26, 19);
  close();
  openWindow(19, 2);
  tapWindow(2);
  g.expectFlag(58, 1);
  closeWindow();
  g.goTo(4);
  open(34);
  // Hotspot 34 has its keys in reach from the start, so no tapArea comes first. Window 2 must be
  // done by now, since these keys use up item 19, which opens it.
  pieces(34, "c", {1, 1, 2, 1, 2}, 500);
  ASSERT_TRUE(g.settle());
  g.expectFlag(47, 1);
  EXPECT_FALSE(g.inPanel(19));  // used up by the keys
  take(34, 24);
  close();
}

void Level1Steps::hotspots12And11() {
  g.log("item 24 on hotspot 12 gives items 6 and 7; item 7 on hotspot 11");
  g.goTo(2);
  open(12);
  use(24, 12, 18);
  take(12, 6);
  take(12, 7);
  close();
  open(11);
  use(7, 11, 16);
  close();
}

void Level1Steps::theExit() {
  g.log("the exit: the keypad, item 6, and the door");
  g.goTo(1);
  open(9);
  tapArea(9);
  pieces(9, "c", {1, 6, 2, 3}, 300);
  ASSERT_TRUE(g.settle());
  g.expectFlag(65, 1);
  g.expectLabel(g.inner(9), "a4");
  g.dragOnto(6, g.inner(9));
  g.expectFlag(66, 1);
  // The zoom view closes itself, the room shows the door, the door opens, the end-of-level
  // advert runs and the final page follows.
  for (int i = 0; i < 1000 && g.root()->currentLabel() != "FinalPage"; ++i) g.advance(10);
  // The wait above is bounded at 1000 steps of 10, or 10000 in all. If the final page has not come
  // by then, the label check below fails instead of the test hanging.
  g.advance(100);
  g.expectFlag(67, 1);
  g.expectFlag(68, 1);
  g.expectLabel(g.root(), "FinalPage");
}

void Level1Steps::finalPage() {
  // The total is compared with the level's own Score, so this checks that the page shows it, not
  // how many points the walkthrough should earn.
  g.expectText(g.part("total_txt"), std::to_string(g.level().Score));
  g.screenshot("final_page");
  ASSERT_TRUE(g.settle());
}

}  // namespace vantor::level1test
