/*
 * Builds the data of a small level and ties its hotspots and windows to the engine's patterns. The
 * constructor hands the data to Level, while the two overrides take a number and a clip and pick
 * the pattern for that number. Data and patterns meet only through shared flag and item numbers,
 * so a number changed on one side must be changed on the other.
 */
#include "test_level.h"

#include "engine/hotspot_patterns.h"

namespace vantor::enginetest {

using namespace patterns;

LevelData testLevelData() {
  LevelData d;
  d.rootClipName = "MainGameMc1";
  d.rootSymbol = "Level1Root";
  d.itemCount = 8;
  d.flagCount = 14;
  d.hotspotCount = 8;
  d.rooms[0] = {1, 3, {}, {}, false, "a2", "", true, false};
  d.rooms[1] = {4, 5, {}, {6}, false, "a3", "a1", false, true};
  d.rooms[2] = {6, 7, {}, {}, false, "a4", "a2", false, true};
  d.rooms[3] = {8, 8, {}, {}, false, "", "a3", false, true};
  using C = Condition;
  // Entry k - 1 belongs to hotspot k: the second entry names items 2 and 3, which hotspot 2's view
  // holds.
  d.completionRules = {{C::itemTaken(1)}, {C::itemTaken(2), C::itemTaken(3)},
                       {C::itemTaken(4)}, {C::flag(4)},
                       {C::itemTaken(7)}, {C::itemTaken(5)},
                       {C::flag(11)},     {C::flag(14)}};
  // Entry k - 1 belongs to item k. Item 6 sets flag 7 on hotspot 5 at "a3", while item 4 sets flag
  // 6 there at "a1", so item 4 has to go first. Items 3, 5 and 7 are not dropped on a hotspot.
  d.dropRecords = {DropRecord::zoomView(3, 3, "a1"),
                   DropRecord::zoomView(4, 4, "a1"),
                   DropRecord::none(),
                   DropRecord::zoomView(6, 5, "a1"),
                   DropRecord::none(),
                   DropRecord::zoomView(7, 5, "a3"),
                   DropRecord::none(),
                   DropRecord::zoomView(11, 7, "a1")};
  d.windowItems = {3, 7};
  // In step with windowItems: item 3 stays in the panel for good, and item 7 leaves once item 8 is
  // taken.
  d.releaseRules = {{ReleaseCondition::never()}, {ReleaseCondition::itemTaken(8)}};
  d.exitDoor = {3, 7, "m7_2", "a2", 12, 13};
  return d;
}

TestLevel::TestLevel(const LevelPlace& place, ClipPtr root, LevelHost& main)
    : Level(testLevelData(), place, std::move(root), main) {}

void TestLevel::setUpHotspot(int n, const ClipPtr& clip) {
  using C = Condition;
  // Hotspot 6's face opens into a sub-view: the down arrow steps back to the face first.
  CustomScripts subView = [this](const ClipPtr& inner) -> LabelScripts {
    // The closures hold the clip weakly, so they do not keep it alive themselves.
    std::weak_ptr<Clip> weak = inner;
    return {{"a1",
             [this, weak] {
               ClipPtr c = weak.lock();
               c->stop();
               armTap(*this, c, "clickmc", "Z_6_CLIP_CLICK", [this, weak] {
                 ClipPtr face = weak.lock();
                 setDownClip(face);
                 face->gotoAndStop("a2");
               });
             }},
            {"a2", [this, weak] {
               ClipPtr c = weak.lock();
               c->stop();
               revealItems(c, {5});
             }}};
  };
  // Hotspot 8's puzzle is one button, c1, whose tap solves it as a mechanic would.
  Puzzle::SetUp oneButton = [this](const ClipPtr& inner) {
    std::weak_ptr<Clip> weak = inner;
    armTap(*this, inner, "c1", "Z_8_CLIP_fun1", [this, weak] {
      lock();
      if (ClipPtr c = weak.lock()) c->gotoAndPlay("a3");
    });
  };
  // Row 5's flags 6 and 7 are those of the drop records for items 4 and 6, and row 8's flag 14 is
  // that hotspot's completion flag.
  const Hotspot table[] = {
      {1, RoomState{{{"a3", C::flag(1)}}, {1}}, Tap{1, {1}}},
      {2, RoomState{}, View{0, {2, 3}}},
      {3, RoomState{{{"a3", C::flag(3)}}, {4}}, Drop{3, {4}}},
      {4, RoomState{{{"a3", C::flag(4)}}}, DropAutoClose{4, AutoClose{5, RightArrow, 3}}},
      {5, RoomState{{{"a3", C::flag(7)}, {"a4", C::flag(6)}}}, TwoDrops{6, 7, {7}}},
      {6, RoomState{}, subView},
      {7, RoomChildState{{}, "a1", {}, true}, DropAutoClose{11, AutoClose{12}}},
      {8, RoomState{}, Puzzle{14, oneButton, {}, {5}}},
  };
  // Hotspots count from 1 and the table from 0, so hotspot 5 reads table[4]. The range check keeps
  // other numbers from reading past the table.
  if (n >= 1 && n <= 8) patterns::setUpHotspot(*this, clip, table[n - 1]);
}

void TestLevel::setUpWindow(int w, const ClipPtr& content) {
  if (w == 1) setUpWindowContent(*this, 1, content, Tap{8});
  if (w == 2) setUpWindowContent(*this, 2, content, Tap{9, {8}});
}

}  // namespace vantor::enginetest
