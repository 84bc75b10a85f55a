#pragma once
// The engine's test level: four rooms with a hotspot of every pattern, eight items, a tap
// window and a container window, and an exit door. Its data and its content are small enough
// to read beside a test.
//
//   room "a1": 1 tap (item 1), 2 view (items 2, 3), 3 drop of item 1 (item 4)
//   room "a2": 4 drop of item 2 that closes itself and opens the way to "a3",
//              5 two drops (items 4, then 6 which lies loose in the room) giving item 7
//   room "a3": 6 a face whose tap opens a sub-view holding item 5,
//              7 the exit: item 8 on it closes it and shows the door (trigger 12, opened 13)
//   room "a4" (its way opened by the test): 8 a puzzle behind a closed face, one button c1,
//              that uses up item 5 when solved (flag 14)
//   window 1: opened by item 3, a tap sets flag 8;  window 2: opened by item 7, a tap lays
//   out item 8, and taking it releases item 7 from the panel.
#include "engine/level.h"

namespace vantor::enginetest {

LevelData testLevelData();

class TestLevel final : public Level {
 public:
  TestLevel(const LevelPlace& place, ClipPtr root, LevelHost& main);

 protected:
  void setUpHotspot(int hotspot, const ClipPtr& clip) override;
  void setUpWindow(int window, const ClipPtr& content) override;
};

}  // namespace vantor::enginetest
