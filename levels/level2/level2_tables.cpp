#include "levels/level2/level2_tables.h"

#include "engine/pattern_art_requirements.h"
#include "levels/level2/level2_data.h"
#include "levels/level2/level2_puzzles.h"

namespace vantor::level2 {
namespace {

using namespace patterns;
using namespace shape;

// ---- room views
// Three-label form: the spot shows its done state "a3" once its room flag is set; `pictures`
// are the items it gives, shown on "a3" and hidden there once taken.
RoomState room(int flag, std::vector<int> pictures = {}) {
  return {{{"a3", Condition::flag(flag)}}, std::move(pictures), {}};
}
// Two-label form: only "a1" in the room ("a2" is the zoom view).
RoomState onlyFirst() {
  return {};
}
// The exit: the hotspot stays on "a1" and its room child m19_2 shows the door on "a2" once the
// door trigger flag is set, "a1" before.
RoomChildState withDoor() {
  return {{}, "a1", {}, true};
}

// ---- close-ups and window contents

// The labels of a content clip by the form it follows.
struct LabelsOf {
  template <typename Pattern>
  std::vector<std::string> operator()(const Pattern& p) const {
    return patterns::contentLabels(p);
  }
  std::vector<std::string> operator()(const Dials&) const { return dialLabels(); }
  std::vector<std::string> operator()(const Clue&) const { return {"a1"}; }
};

}  // namespace

const std::vector<HotspotRow>& hotspotRows() {
  // Row n is the set-up routine of hotspot n (Z_1_FUN to Z_25_FUN); its label scripts are
  // Z_n_CLIP_FUN_1 to _3 for the clip and Z_n_CLIP_SUB_FUN_1... for the inner clip "m" + n +
  // "_1", and Z_n_CLIP_CLICK is the tap handler of its clickmc. For hotspot 3: Z_3_FUN,
  // Z_3_CLIP_FUN_1, Z_3_CLIP_FUN_2, Z_3_CLIP_FUN_3, Z_3_CLIP_SUB_FUN_1 to Z_3_CLIP_SUB_FUN_4 and
  // Z_3_CLIP_CLICK; hotspot 22's tap is Z_22_CLIP_CLICK.
  static const std::vector<HotspotRow> rows{
      // ---- room "a1", Clip1
      {1, room(1, {1}), drop(1, {1})},
      {2, room(2), drop(2)},
      {3, room(3, {2}), Dials{}},
      {4, room(4, {3}), drop(4, {3})},
      {5, room(5, {4}), drop(5, {4})},
      {6, room(6, {5}), Dials{}},
      // ---- room "a2", Clip2
      {7, onlyFirst(), Clue{7}},  // one of hotspot 25's two gates
      {8, room(8, {6}), drop(8, {6})},
      {9, room(9, {7}), Dials{}},
      {10, room(10, {8}), Dials{}},
      {11, room(11, {9}), drop(11, {9})},
      // ---- room "a3", Clip3
      {12, room(12), drop(12)},
      {13, room(13, {10}), drop(13, {10})},
      {14, room(14, {11}), Dials{}},
      {15, room(15, {12}), drop(15, {12})},
      {16, room(16, {13}), drop(16, {13})},
      {17, room(17), drop(17)},
      {18, room(18, {14}), drop(18, {14})},
      {kExitHotspot, withDoor(), dropClosing(19, kDoorTriggerFlag)},
      // ---- room "a4", Clip4
      {20, room(20, {17}), drop(20, {17})},
      {21, room(21, {18}), drop(21, {18})},
      {22, room(22, {19}), tap(22, {19})},
      {23, room(23, {20}), drop(23, {20})},
      {24, room(24, {21}), drop(24, {21})},
      {25, room(25, {15, 16}), Dials{}},
  };
  return rows;
}

const std::vector<WindowRow>& windowRows() {
  // Row w holds the content scripts of "in_" + w (IN_WIN_2_FUN_1 to IN_WIN_2_FUN_3 for window
  // 2), which the window's label script (IN_WIN_1_FUN to IN_WIN_4_FUN) attaches; the tap
  // handlers of windows 3 and 4 are Z_IN_3_CLIP_CLICK and Z_IN_4_CLIP_CLICK. No window reveals
  // an item.
  static const std::vector<WindowRow> rows{
      {1, seen(26)},  // item 4: showing it is the gate of hotspot 14
      {2, drop(27)},  // item 14: takes item 19, the gate of hotspot 10
      {3, tap(28)},   // item 17: a gate of hotspot 25
      {4, tap(29)},   // item 21: a gate of hotspot 9
  };
  return rows;
}

std::vector<std::string> contentLabels(const ContentForm& form) {
  return std::visit(LabelsOf{}, form);
}

}  // namespace vantor::level2
