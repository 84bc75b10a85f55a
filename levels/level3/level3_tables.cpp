#include "levels/level3/level3_tables.h"

#include "engine/pattern_art_requirements.h"
#include "levels/level3/level3_own_scripts.h"
#include "levels/level3/level3_puzzle_instances.h"

namespace vantor::level3 {
namespace {

using namespace patterns;
using namespace shape;

// ---- room views
// The room child shows the first label whose flag is set, "a1" otherwise; the pictures of the
// items the hotspot gives hide once taken.
RoomChildState child(std::vector<StateLabel> states, std::vector<int> pictures = {}) {
  return {std::move(states), "a1", std::move(pictures)};
}
// No room child: the hotspot clip only stops on "a1".
RoomState bare() {
  return {};
}
// The exit: the room child shows the door once the level's door trigger flag is set.
RoomChildState exitDoor() {
  return {{}, "a1", {}, true};
}

// ---- close-ups and window contents
Puzzle puzzle(PuzzleInstance instance) {
  return {instance, nullptr};
}

// The labels of a content clip by the form it follows.
struct LabelsOf {
  template <typename Pattern>
  std::vector<std::string> operator()(const Pattern& p) const {
    return patterns::contentLabels(p);
  }
  // Closed face, puzzle face, opening, open state.
  std::vector<std::string> operator()(const Puzzle&) const { return {"a1", "a2", "a3", "a4"}; }
  std::vector<std::string> operator()(const OwnScripts& own) const { return own.labels; }
};

}  // namespace

const std::vector<HotspotRow>& hotspotRows() {
  // Row n is the set-up routine of hotspot n (Z_1_FUN to Z_19_FUN); its label scripts are
  // Z_n_CLIP_FUN_1 and _2 for the clip, Z_n_CLIP_SUB_FUN_1... for the inner clip "m" + n + "_1",
  // and Z_n_CLIP_CLICK is the tap handler of its clickmc. For hotspot 4: Z_4_FUN,
  // Z_4_CLIP_FUN_1, Z_4_CLIP_FUN_2, Z_4_CLIP_SUB_FUN_1 to Z_4_CLIP_SUB_FUN_5; hotspot 7's tap is
  // Z_7_CLIP_CLICK.
  static const std::vector<HotspotRow> rows{
      // ---- room "a1", Clip1
      {1, child({{"a2", flag(1)}}, {1}), puzzle(&Z_1_CLIP_TILES)},  // tiles, gated by flag 18
      {2, child({{"a2", flag(2)}}, {2}), tap(2, {2})},
      {3, child({{"a2", flag(3)}}, {3}), drop(3, {3})},
      {4, child({{"a3", flag(5)}, {"a2", flag(4)}}, {4}), twoDrops(4, 5, {4})},
      // Flag 6 opens room "a1"'s way out at the room entry that the auto-close brings.
      {5, child({{"a2", flag(6)}}), dropClosing(6, 7)},
      {6, child({{"a3", flag(9)}, {"a2", flag(8)}}), twoDrops(8, 9)},
      {7, child({{"a2", flag(10)}}, {5, 17}), tap(10, {5, 17})},
      {8, child({{"a2", flag(11)}}, {6}), puzzle(&Z_8_CLIP_WHEELS)},  // wheels, gated by flag 19
      // ---- room "a2", Clip2 (and the board)
      // keys, gated by flag 36; closes itself once open (flag 14)
      {9, bare(), Puzzle{&Z9_ORDER, hotspot9OpenScript}},
      {10, bare(), seen(17)},  // starts closed; the board opens it
      {11, child({{"a2", flag(18)}}), drop(18)},
      // ---- room "a3", Clip3
      {12, child({{"a2", flag(19)}}), drop(19)},
      {13, child({{"a2", flag(20)}}, {9}), puzzle(&Z_13_CLIP_WHEELS)},  // wheels, gated by flag 9
      // Its room state also opens hotspot 15 once the auto-close has run (level3_own_scripts).
      // Z_14_CLIP_FUN_1 opens hotspot 15 besides the pattern's room state.
      {14, child({{"a2", flag(21)}}), dropClosing(21, 22),
       [](Level& level, const ClipPtr&, Script pattern) {
         return hotspot14RoomScript(level, std::move(pattern));
       }},
      // Starts closed; item 4 on "a1", then Z_15_CLIP_CLICK on "a3".
      {15, child({{"a3", flag(25)}, {"a2", flag(24)}}, {10}),
       chain({Wait::item(24), Wait::tap(25)}, {10})},
      // ---- room "a4", Clip4
      {16, child({{"a2", flag(26)}}, {11}), puzzle(&Z_16_CLIP_WHEELS)},  // wheels, gated by flag 17
      {17, child({{"a3", flag(28)}, {"a2", flag(27)}}, {12}), twoDrops(27, 28, {12})},
      {18, child({{"a2", flag(29)}}, {13, 14}), drop(29, {13, 14})},
      // Items 13 and 14 into their slots, then the exit door (level3_exit.cpp).
      // Z_19_CLIP_FUN_1 shows the slots or the door.
      {19, exitDoor(), OwnScripts{{"a1", "a2", "a3"}, hotspot19Scripts, {"s_13", "s_14"}},
       hotspot19RoomScript},
  };
  return rows;
}

const std::vector<WindowRow>& windowRows() {
  // Row w holds the content scripts of "in_" + w (IN_WIN_1_FUN_1 to IN_WIN_1_FUN_3 for window
  // 1), which the window's label script (IN_WIN_1_FUN, IN_WIN_2_FUN) attaches.
  static const std::vector<WindowRow> rows{
      {1, tap(36), "Z_IN_WIN_CLIP_in_1_CLICK"},        // the clue of hotspot 9's keys
      {2, tap(37, {18}), "Z_IN_WIN_CLIP_in_2_CLICK"},  // item 8 holds item 18
  };
  return rows;
}

std::vector<std::string> contentLabels(const ContentForm& form) {
  return std::visit(LabelsOf{}, form);
}

}  // namespace vantor::level3
