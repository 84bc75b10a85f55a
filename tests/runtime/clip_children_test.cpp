// Children placed by the art on frame ranges: identity while the playhead stays, fresh objects
// after it comes back, depth order, keyframed motion.
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "test_library.h"

namespace vantor {
namespace {

using testing::addBox;
using testing::place;
using testing::timeline;

// Checks which objects a clip holds as its playhead crosses the frame ranges its art gives to
// children, and how keyframes move such a child. The fixture builds a six-frame Root in its own
// library and creates one clip from it. Tests then jump by label and compare the pointers child()
// gives before and after. They keep the old pointers, so a dropped child can still be asked about
// its state and a new one can be told from it.
class ChildrenTest : public ::testing::Test {
 protected:
  ChildrenTest() {
    addBox(lib, "Box", 10, 10);
    lib.symbols["Item"] = timeline("Item", 3, {{"a1", 1}});
    ClipSymbol root = timeline("Root", 6, {{"PLAYPAGE", 1}, {"a1", 2}, {"a2", 3}, {"a4", 5}});
    root.children.push_back(place("back", "Box", 1, 6));
    // Labels a1, a2 and a4 (frames 2, 3 and 5) lie inside this range and PLAYPAGE (frame 1)
    // outside, so a jump by label is enough to stay in it or leave it.
    root.children.push_back(place("panel", "Item", 2, 5, 700, 0));  // spans the four rooms
    root.children.push_back(place("room", "Item", 2, 2));
    root.children.push_back(place("room", "Item", 3, 3));
    root.children.push_back(place("front", "Box", 1, 6));
    lib.symbols["Root"] = root;
    clip = Clip::create(lib, "Root");
  }
  SymbolLibrary lib;
  Owner owner;
  ClipPtr clip;
};

TEST_F(ChildrenTest, AChildSpanningARangeIsTheSameObjectAcrossIt) {
  clip->gotoAndStop("a1");
  ClipPtr panel = clip->child("panel");
  ASSERT_TRUE(panel);
  // Both changes differ from what a new panel would have (x 700, frame 1), so a panel rebuilt on
  // the way would show.
  panel->setX(123);
  panel->gotoAndStop(3);
  clip->gotoAndStop("a2");
  clip->gotoAndStop("a4");
  EXPECT_EQ(clip->child("panel"), panel);
  EXPECT_EQ(panel->x(), 123);
  EXPECT_EQ(panel->currentFrame(), 3);
}

TEST_F(ChildrenTest, LeavingTheRangeRemovesAndComingBackCreatesAfreshOnFrameOne) {
  clip->gotoAndStop("a1");
  ClipPtr panel = clip->child("panel");
  panel->gotoAndStop(3);
  // Frame 1 comes before the panel's first frame, 2, so the clip lets go of it and clears its
  // parent; the local pointer keeps the object alive for the next check.
  clip->gotoAndStop("PLAYPAGE");
  EXPECT_EQ(clip->child("panel"), nullptr);
  EXPECT_EQ(panel->parent(), nullptr);
  clip->gotoAndStop("a1");
  ClipPtr again = clip->child("panel");
  ASSERT_TRUE(again);
  // The old panel is still held here, so the new one cannot have been given the same address by
  // chance.
  EXPECT_NE(again, panel);
  EXPECT_EQ(again->currentFrame(), 1);
  EXPECT_EQ(again->x(), 700);
}

TEST_F(ChildrenTest, ChildrenOfTheSameNameOnTwoRangesAreTwoObjects) {
  clip->gotoAndStop("a1");
  ClipPtr first = clip->child("room");
  clip->gotoAndStop("a2");
  ClipPtr second = clip->child("room");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
}

TEST_F(ChildrenTest, NewChildrenTakeTheirDepthFromTheArtAndBringToFrontWorks) {
  clip->gotoAndStop("a1");
  // Frame 2 shows four of the five placements, as the second room starts on frame 3. Indexes
  // follow the order in which the fixture pushed them, back to front.
  ASSERT_EQ(clip->numChildren(), 4);
  EXPECT_EQ(clip->childAt(0)->name(), "back");
  EXPECT_EQ(clip->childAt(1)->name(), "panel");
  EXPECT_EQ(clip->childAt(2)->name(), "room");
  EXPECT_EQ(clip->childAt(3)->name(), "front");
  ClipPtr room = clip->child("room");
  const int before = clip->childIndex(*room);
  clip->setChildIndex(*room, clip->numChildren() - 1);
  EXPECT_EQ(clip->childIndex(*room), 3);
  clip->setChildIndex(*room, before);
  EXPECT_EQ(clip->childIndex(*room), before);
}

TEST_F(ChildrenTest, AScriptSeesTheChildrenOfItsOwnFrame) {
  bool sawRoom = false;
  // Attached on frame 1, where there is no room, so the script first runs on arrival at frame 3.
  // It finds one only if the frame's children are placed before its script runs.
  clip->setLabelScript("a2", owner, [&] { sawRoom = clip->child("room") != nullptr; });
  clip->gotoAndStop("a2");
  EXPECT_TRUE(sawRoom);
}

TEST_F(ChildrenTest, FindFollowsAPathOfNames) {
  lib.symbols["Outer"] = timeline("Outer", 1, {});
  lib.symbols["Outer"].children.push_back(place("inner", "Root", 1, 1));
  auto outer = Clip::create(lib, "Outer");
  EXPECT_TRUE(outer->find("inner/front"));
  EXPECT_FALSE(outer->find("inner/nothing"));
}

TEST(Keyframes, TweenedPropertiesMoveLinearlyAndHoldAfterTheLastKey) {
  SymbolLibrary lib;
  addBox(lib, "Box", 10, 10);
  ClipSymbol anim = timeline("Anim", 11, {});
  Placement door = place("door", "Box", 1, 11);
  Keyframe k1;
  k1.frame = 1;
  k1.x = 0;
  k1.tweenToNext = true;
  Keyframe k2;
  k2.frame = 11;
  k2.x = 100;
  Keyframe hide;
  hide.frame = 6;
  hide.alpha = 0.5;
  // The middle key sets only alpha, so x runs from k1 straight to k2: on frame 6 it is 100 * 5 /
  // 10 = 50.
  door.keys = {k1, hide, k2};
  anim.children.push_back(door);
  lib.symbols["Anim"] = anim;
  auto clip = Clip::create(lib, "Anim");
  ClipPtr d = clip->child("door");
  for (auto [frame, x] : {std::pair{1, 0.0}, {6, 50.0}, {11, 100.0}}) {
    clip->gotoAndStop(frame);
    EXPECT_DOUBLE_EQ(d->x(), x) << "frame " << frame;
  }
  clip->gotoAndStop(3);
  // Alpha does not tween towards the key on frame 6: it is still 1 on frame 3 and jumps to 0.5
  // once that key is reached.
  EXPECT_DOUBLE_EQ(d->alpha(), 1);
  clip->gotoAndStop(7);
  EXPECT_DOUBLE_EQ(d->alpha(), 0.5);
  // Once code moves it, the timeline no longer does.
  d->setX(5);
  // The tween alone would give 100 * 8 / 10 = 80 here.
  clip->gotoAndStop(9);
  EXPECT_DOUBLE_EQ(d->x(), 5);
}

}  // namespace
}  // namespace vantor
