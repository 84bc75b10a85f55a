// Pointer input: targets, bubbling, taps, the input lock, and the overlap test.
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "test_library.h"

namespace vantor {
namespace {

using testing::addBox;
using testing::place;
using testing::timeline;

// Sends pointer presses and releases to a stage and checks which clips hear about them, then
// covers the hand cursor, overlap and coordinate conversion. The fixture places three 100 x 100
// buttons in one main clip: "under" at the origin, "over" shifted by 50 both ways so that the two
// share the square from 50 to 100, and "dialog" far off at (600, 300). A tap is a press followed
// by a release, and handlers write to hits, so its order is the order of delivery.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    addBox(lib, "Box", 100, 100);
    ClipSymbol button = timeline("Button", 1, {});
    button.children.push_back(place("", "Box", 1, 1));  // its picture: part of the button
    lib.symbols["Button"] = button;
    ClipSymbol main = timeline("Main", 1, {});
    main.children.push_back(place("under", "Button", 1, 1, 0, 0));
    main.children.push_back(place("over", "Button", 1, 1, 50, 50));
    main.children.push_back(place("dialog", "Button", 1, 1, 600, 300));
    lib.symbols["Main"] = main;
    stage = std::make_unique<Stage>(lib);
    mainClip = Clip::create(lib, "Main", "main");
    stage->root().addChild(mainClip);
  }
  // The handler keeps the pointer to the name and not a copy, so callers must pass text that
  // outlives the listener, as string literals do.
  void record(const char* name, MouseEventType type = MouseEventType::Tap) {
    mainClip->find(name)->addListener(type, owner, "rec",
                                      [this, name](const MouseEvent&) { hits.push_back(name); });
  }
  void tap(Point p) {
    stage->pointerDown(p);
    stage->pointerUp(p);
  }
  // Both flags are needed: one covers the clip itself, the other what lies inside it. They are
  // plain on/off states, not counters, so one lock(false) undoes several lock(true).
  void lock(bool on) {
    mainClip->setMouseEnabled(!on);
    mainClip->setMouseChildren(!on);
  }
  SymbolLibrary lib;
  Owner owner;
  std::unique_ptr<Stage> stage;
  ClipPtr mainClip;
  std::vector<std::string> hits;
};

TEST_F(InputTest, TheTopmostObjectTakesTheTapAndItBubblesToAncestors) {
  record("under");
  record("over");
  // e.target is still the button that was hit while the handler of its ancestor runs, which gives
  // "main:over" and not "main:main".
  mainClip->addListener(MouseEventType::Tap, owner, "main", [this](const MouseEvent& e) {
    hits.push_back("main:" + e.target->name());
  });
  tap({75, 75});  // under and over overlap here; over is in front
  EXPECT_EQ(hits, (std::vector<std::string>{"over", "main:over"}));
}

TEST_F(InputTest, ObjectsWithInputOffOrHiddenLetThePointerThrough) {
  record("under");
  mainClip->child("over")->setMouseEnabled(false);
  mainClip->child("over")->setMouseChildren(false);
  tap({75, 75});
  // Input goes back on before the clip is hidden, so the second tap tests visibility alone.
  mainClip->child("over")->setMouseEnabled(true);
  mainClip->child("over")->setMouseChildren(true);
  mainClip->child("over")->setVisible(false);
  tap({75, 75});
  EXPECT_EQ(hits, (std::vector<std::string>{"under", "under"}));
}

TEST_F(InputTest, ATapNeedsPressAndReleaseOnTheSameObject) {
  record("under");
  record("dialog");
  // The press hits under and the release hits dialog; both have a recorder, and neither may hear a
  // tap.
  stage->pointerDown({10, 10});
  stage->pointerUp({650, 350});
  EXPECT_TRUE(hits.empty());
}

// A dial whose named part is made afresh on each of its frames: it turns (plays) while the
// finger is down, and the release lands on the new part.
TEST(DialInputTest, ATapIsNotLostWhenTheTappedClipTurnsUnderTheFinger) {
  SymbolLibrary lib;
  addBox(lib, "Part", 100, 100);
  ClipSymbol dial = timeline("Dial", 2, {});
  // Two placements with one name on adjacent frames: going from frame 1 to 2 replaces the part
  // object while the dial around it stays.
  dial.children.push_back(place("part", "Part", 1, 1));
  dial.children.push_back(place("part", "Part", 2, 2));
  lib.symbols["Dial"] = dial;
  ClipSymbol main = timeline("Main", 1, {});
  main.children.push_back(place("dial", "Dial", 1, 1));
  main.children.push_back(place("other", "Dial", 1, 1, 300, 0));
  lib.symbols["Main"] = main;
  Stage stage(lib);
  ClipPtr m = Clip::create(lib, "Main", "main");
  stage.root().addChild(m);
  Owner owner;
  int taps = 0, otherTaps = 0;
  // The listener sits on the dial and not on its part, so it survives the change of frame.
  m->child("dial")->addListener(MouseEventType::Tap, owner, "turn",
                                [&](const MouseEvent&) { ++taps; });
  m->child("other")->addListener(MouseEventType::Tap, owner, "turn",
                                 [&](const MouseEvent&) { ++otherTaps; });
  stage.pointerDown({50, 50});
  m->child("dial")->gotoAndStop(2);  // its animation moves on: a new part under the finger
  // The part that was pressed has gone, so comparing the exact objects hit would lose the tap. The
  // dial with the listener is common to press and release, and that is what counts.
  stage.pointerUp({50, 50});
  EXPECT_EQ(taps, 1);
  // Press and release on two different tapped clips are still no tap.
  stage.pointerDown({50, 50});
  // The second dial covers x 300 to 400, so this release lands on it.
  stage.pointerUp({350, 50});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(otherTaps, 0);
}

TEST_F(InputTest, TheLockHidesEverythingAndOneReleaseEndsAnyNumberOfLocks) {
  record("under");
  lock(true);
  lock(true);
  tap({10, 10});
  EXPECT_TRUE(hits.empty());
  // With the whole main clip locked the pointer still has a target, the stage's root.
  EXPECT_EQ(stage->inputTarget({10, 10}), &stage->root());
  lock(false);
  tap({10, 10});
  EXPECT_EQ(hits, std::vector<std::string>{"under"});
}

TEST_F(InputTest, HandlersAttachedTwiceRunOnceAndRemovedHandlersDoNotRun) {
  int n = 0;
  auto under = mainClip->child("under");
  under->addListener(MouseEventType::Tap, owner, "PLAY_FUN", [&](const MouseEvent&) { ++n; });
  // Same event type, owner and name as the line above, so this adds no second handler, and the
  // single removal below is enough.
  under->addListener(MouseEventType::Tap, owner, "PLAY_FUN", [&](const MouseEvent&) { ++n; });
  tap({10, 10});
  EXPECT_EQ(n, 1);
  under->removeListener(MouseEventType::Tap, owner, "PLAY_FUN");
  tap({10, 10});
  EXPECT_EQ(n, 1);
}

TEST_F(InputTest, AHandlerThatDetachesAnotherDuringTheSameEventStopsIt) {
  int second = 0;
  auto under = mainClip->child("under");
  // Handlers on one clip run in the order they were attached. This one removes the next while the
  // event is being delivered, so delivery has to notice removals made since it began.
  under->addListener(MouseEventType::Tap, owner, "first", [&](const MouseEvent&) {
    under->removeListener(MouseEventType::Tap, owner, "second");
  });
  under->addListener(MouseEventType::Tap, owner, "second", [&](const MouseEvent&) { ++second; });
  tap({10, 10});
  EXPECT_EQ(second, 0);
}

TEST_F(InputTest, HandCursorFollowsButtonMode) {
  mainClip->child("dialog")->setButtonMode(true);
  // The point lies within dialog's 600 to 700 by 300 to 400; (10, 10) hits under, which has no
  // button mode.
  EXPECT_TRUE(stage->handCursorAt({650, 350}));
  EXPECT_FALSE(stage->handCursorAt({10, 10}));
}

TEST_F(InputTest, OverlapTestUsesBoundingRectanglesInStageCoordinates) {
  auto under = mainClip->child("under");
  auto over = mainClip->child("over");
  auto dialog = mainClip->child("dialog");
  EXPECT_TRUE(under->hitTestObject(*over));
  EXPECT_FALSE(under->hitTestObject(*dialog));
  // In stage coordinates under now spans x -40 to 60 and over 10 to 110: still 50 in common.
  mainClip->setX(-40);  // moving the parent moves both
  EXPECT_TRUE(under->hitTestObject(*over));
  // In the main clip under ends at x = 100, just where over now begins.
  over->setPosition(100, 0);  // edges touching do not overlap
  EXPECT_FALSE(under->hitTestObject(*over));
}

TEST_F(InputTest, PointerPositionInAClipsCoordinates) {
  mainClip->setPosition(100, 20);
  mainClip->setScaleX(2);
  // The offset comes off before the scale: (300 - 100) / 2 = 100 and (120 - 20) / 1 = 100.
  Point p = mainClip->globalToLocal({300, 120});
  EXPECT_DOUBLE_EQ(p.x, 100);
  EXPECT_DOUBLE_EQ(p.y, 100);
}

}  // namespace
}  // namespace vantor
