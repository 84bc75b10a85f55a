#pragma once
// Level 1's walkthrough as named stages, in the order they are played: each stage stands on the
// ones before it, checks every step and leaves input free. A test plays them in turn, all of
// them or with something of its own in between.
#include "level1_game.h"
#include "walkthrough.h"

namespace vantor::level1test {

class Level1Steps : public levelstest::Walkthrough<Level1Game> {
 protected:
  // With `sightseeing`, the stages also take pictures of the rooms and windows they pass and
  // check a few more things on the way (arrows, labels, clips).
  explicit Level1Steps(bool sightseeing) : sightseeing(sightseeing) {}

  // Written down from the play page on: a new game in room a1.
  void SetUp() override {
    g.recordTo(&transcript);
    g.toPlayPage();
    g.log("a new game in room a1, which has no way out yet");
    g.newGame();
  }

  // Hotspot 2 seen; hotspot 8's dial opens the way left; item 3 from hotspot 5.
  void firstRoom();
  // Room a3: hotspot 25 seen, items 15, 16 and 18; windows 3 and 8; hotspot 28.
  void thirdRoom();
  // Room a1: hotspot 4's tiles and item 16; item 2 on hotspot 7 opens the way right.
  void wayRight();
  // Room a2: the loose item 39, hotspot 15's tap, item 9 on hotspot 12.
  void secondRoom();
  // Item 39 on hotspot 28, item 20 on hotspot 10, item 5 on hotspot 29.
  void wayToTheFourthRoom();
  // Room a4: items 22, 25 and 30, hotspot 32 seen, item 23; windows 7 and 9.
  void fourthRoom();
  // Hotspot 3's dials with window 9's clue, and item 1 from it; its close-up stays open.
  void hotspot3Dials();
  // Item 41 from hotspot 3's close-up, which is closed then.
  void hotspot3Item41();
  // Item 41 on hotspot 31; item 21 in window 5.
  void hotspot31AndWindow5();
  // Hotspot 18's dial; windows 6 and 4.
  void hotspot18AndWindows();
  // Item 32 on hotspot 19, item 13 on hotspot 17, items 10 and 33 on hotspot 37.
  void hotspots19To37();
  // Item 29 on hotspot 13 and its two taps; hotspot 27's dials; item 40 on hotspot 23.
  void hotspots13To23();
  // Hotspot 14's tiles; item 8 on hotspot 20; items 14 and 22 on hotspot 16.
  void hotspot14Tiles();
  // Hotspot 6's keys; item 4 on hotspot 35; hotspot 26's dials; window 2; hotspot 34's keys.
  void keysAndDials();
  // Item 24 on hotspot 12 gives items 6 and 7; item 7 on hotspot 11.
  void hotspots12And11();
  // The exit: the keypad, item 6, and the door, up to the final page.
  void theExit();
  // The final page's total and its picture.
  void finalPage();

  const bool sightseeing;
};

}  // namespace vantor::level1test
