#pragma once
// Roads through the test level that several tests share, each step as a player makes it.
#include "level_harness.h"

namespace vantor::enginetest {

// Lets an animation that a drop or a tap started play to its end (the lock comes off).
inline void letAnimationEnd(LevelGame& g) {
  ASSERT_TRUE(g.advanceUntil([&] { return !g.locked(); }, 3000));
}

// Room "a1": items 2 and 3 from the view of hotspot 2, item 1 from hotspot 1's tap.
inline void takeRoomOneItems(LevelGame& g) {
  g.openHotspot(2);
  g.pickUp(g.inner(2), 2);
  g.pickUp(g.inner(2), 3);
  g.down();
  g.openHotspot(1);
  g.tap(g.inner(1)->child("clickmc"));
  letAnimationEnd(g);
  g.pickUp(g.inner(1), 1);
  g.down();
}

// Item 1 on hotspot 3 lays out item 4, which is taken.
inline void useItemOneOnHotspotThree(LevelGame& g) {
  g.openHotspot(3);
  g.drag(1, g.inner(3)->child("hitMc"));
  letAnimationEnd(g);
  g.pickUp(g.inner(3), 4);
  g.down();
}

// From a new game to room "a2" with its way on to "a3" open (hotspot 4's auto-close).
inline void openWayToRoomThree(LevelGame& g) {
  takeRoomOneItems(g);
  useItemOneOnHotspotThree(g);
  g.tap("RightBtn");
  g.pickUp(g.room(), 6);
  g.openHotspot(4);
  g.drag(2, g.inner(4)->child("hitMc"));
  ASSERT_TRUE(g.advanceUntil([&] { return g.level().GME_TOPCOUNT == 0; }, 3000));
}

// Items 4 and 6 on hotspot 5 give item 7; its window holds item 8.
inline void takeItemEight(LevelGame& g) {
  g.openHotspot(5);
  g.drag(4, g.inner(5)->child("hitMc"));
  letAnimationEnd(g);
  g.drag(6, g.inner(5)->child("hitMc"));
  letAnimationEnd(g);
  g.pickUp(g.inner(5), 7);
  g.down();
  g.press(7);
  g.t.stage().pointerUp(LevelGame::centre(*g.panelItem(7)));
  g.tap(g.part("IN_WIN_PAN/in_2/clickmc"));
  letAnimationEnd(g);
  g.pickUp(g.part("IN_WIN_PAN/in_2"), 8);
  g.tap("CloseBtn");
}

// Everything up to the exit hotspot's drop, which starts the door.
inline void reachTheDoor(LevelGame& g) {
  openWayToRoomThree(g);
  takeItemEight(g);
  g.tap("RightBtn");
  g.openHotspot(7);
  g.drag(8, g.inner(7)->child("hitMc"));
}

}  // namespace vantor::enginetest
