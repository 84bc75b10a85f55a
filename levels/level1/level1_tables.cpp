#include "levels/level1/level1_tables.h"

#include "engine/pattern_art_requirements.h"
#include "levels/level1/level1_data.h"
#include "levels/level1/level1_own_scripts.h"
#include "levels/level1/level1_puzzle_instances.h"
#include "puzzles/puzzle_art_requirements.h"

namespace vantor::level1 {
namespace {

using namespace patterns;
using namespace shape;

// ---- room views
// The spot as it stands in the room: the first done label whose condition holds; `pictures`
// are the items shown on "a3" that hide once taken.
RoomState room(std::vector<StateLabel> done, std::vector<int> pictures = {}) {
  return {std::move(done), std::move(pictures), {}};
}
// The done state "a3" holds an item that lies in the room, to be picked up there.
RoomState roomHolding(StateLabel done, int item) {
  return {{std::move(done)}, {}, {item}};
}
// Only "a1" in the room ("a2" is the zoom view); its picture of `item` hides once taken.
RoomState onlyFirst(std::vector<int> pictures = {}) {
  return {{}, std::move(pictures), {}};
}

// ---- close-ups and window contents
View holding(int item) {
  return {0, {item}};
}
// After a puzzle's opening on "a3": an item to drop on "a4", then the open state "a6".
Puzzle thenItem(PuzzleInstance instance, int flag, std::vector<int> reveal,
                std::optional<AutoClose> close = {}) {
  return {instance, StepChain{4, {Wait::item(flag)}, true, std::move(reveal), close}};
}
// After a puzzle's opening on "a3": the open state "a4" closes the zoom view by itself.
Puzzle thenCloses(PuzzleInstance instance, AutoClose close) {
  return {instance, StepChain{4, {}, false, {}, close}};
}
Puzzle puzzle(PuzzleInstance instance) {
  return {instance, {}};
}

// The labels of a content clip by the form it follows.
struct LabelsOf {
  template <typename Pattern>
  std::vector<std::string> operator()(const Pattern& p) const {
    return patterns::contentLabels(p);
  }
  std::vector<std::string> operator()(const Puzzle& p) const {
    std::vector<std::string> labels = innerClipLabels(p.instance);
    if (p.after)
      for (std::string& label : p.after->labels()) labels.push_back(std::move(label));
    return labels;
  }
  std::vector<std::string> operator()(const OwnScripts& own) const { return own.labels; }
};

}  // namespace

const std::vector<HotspotRow>& hotspotRows() {
  using W = Wait;
  // Row n is the set-up routine of hotspot n (Z_1_FUN to Z_38_FUN); its label scripts are
  // Z_n_CLIP_FUN_1 to _3 for the clip, Z_n_CLIP_SUB_FUN_1... for the inner clip "m" + n + "_1",
  // and Z_n_CLIP_CLICK (then Z_n_CLIP_CLICK1) is the tap handler of its clickmc. For hotspot 13:
  // Z_13_FUN, Z_13_CLIP_FUN_1, Z_13_CLIP_FUN_2, Z_13_CLIP_FUN_3, Z_13_CLIP_SUB_FUN_1 to
  // Z_13_CLIP_SUB_FUN_7, Z_13_CLIP_CLICK and Z_13_CLIP_CLICK1.
  static const std::vector<HotspotRow> rows{
      // ---- room "a1", Clip1
      // The light switch: a tap on clickmc turns it one way, on clickmc1 the other.
      {1, room({{"a3", flag(1)}}),
       OwnScripts{
           {"a1", "a2", "a3", "a4"}, lightSwitchScripts, {{"clickmc", "a1"}, {"clickmc1", "a3"}}}},
      // Its DarkMc follows flag 4: the room state is the level's own (level1_own_scripts.cpp).
      {2, onlyFirst(), seen(2),
       [](Level& level, const ClipPtr& clip, Script) { return darkPictureScript(level, clip); }},
      {3, room({{"a3", flag(6)}}, {1, 41}), puzzle(&Z_3_CLIP_DIALS)},
      {4, room({{"a3", flag(7)}, {"a4", flag(13)}}, {2}), thenItem(&Z_4_CLIP_TILES, 7, {2})},
      {5, room({{"a3", taken(3)}}), holding(3)},
      {6, room({{"a3", flag(8)}}, {4}), puzzle(&Z6_ORDER)},
      {7, room({{"a3", flag(9)}}), dropClosing(9, 10, RightArrow, kRoom1Frame)},
      {8, room({{"a3", flag(11)}}), thenCloses(&Z_8_CLIP_DIALS, {12, LeftArrow, kRoom1Frame})},
      // The exit: the room child m9_2 shows the keypad solved on "a2", the door on "a3", whose
      // scripts are Z_9_CLIP_door_FUN_1 to Z_9_CLIP_door_FUN_4.
      {9, RoomChildState{{{"a2", flag(65)}}, "a1", {}, true},
       thenItem(&Z9_ORDER, 66, {}, AutoClose{67, 0, 0})},
      // ---- room "a2", Clip2
      {10, roomHolding({"a3", flag(14)}, 5), dropClosing(14, 15)},
      {11, room({{"a3", flag(16)}}), drop(16)},
      {12, room({{"a3", flag(18)}, {"a4", flag(17)}}, {6, 7}), twoDrops(17, 18, {6, 7})},
      // Item 29, then Z_13_CLIP_CLICK and Z_13_CLIP_CLICK1; the second tap is hotspot 27's gate.
      {13, room({{"a3", flag(70)}, {"a4", flag(19)}}),
       chain({W::item(19), W::tap(70), W::tap(72)})},
      {14, room({{"a3", flag(20)}}, {8}), puzzle(&Z_14_CLIP_TILES)},
      {15, room({{"a3", flag(21)}}, {9}), tap(21, {9})},  // Z_15_CLIP_CLICK
      // Item 14, then a tap on the face "p" into a sub-view, where item 22 is used.
      {16, room({{"a3", flag(23)}, {"a4", flag(22)}}),
       OwnScripts{{"a1", "a2", "p", "a3", "a4", "a5"}, hotspot16Scripts, {{"clickmc", "p"}}}},
      {17, room({{"a3", flag(24)}}, {10}), drop(24, {10})},
      {18, room({{"a3", flag(25)}}, {11, 12}), puzzle(&Z_18_CLIP_DIALS)},
      // ---- room "a3", Clip3
      {19, roomHolding({"a3", flag(26)}, 13), dropClosing(26, 27)},
      {20, room({{"a3", flag(28)}}, {14}), drop(28, {14})},
      {21, room({{"a3", flag(29)}}, {15}), tap(29, {15})},  // Z_21_CLIP_CLICK
      {22, onlyFirst({16}), holding(16)},
      {23, room({{"a3", flag(30)}}), drop(30)},
      {24, onlyFirst(), holding(18)},
      {25, onlyFirst(), seen(31)},
      {26, room({{"a3", flag(32)}}, {19}), puzzle(&Z_26_CLIP_DIALS)},
      {27, room({{"a3", flag(33)}}, {40}), puzzle(&Z_27_CLIP_DIALS)},
      // Item 31, Z_28_CLIP_CLICK, item 39.
      {28, room({{"a3", flag(35)}, {"a5", flag(36)}, {"a4", flag(34)}}, {20}),
       chain({W::item(34), W::tap(36), W::item(35)}, {20})},
      {29, room({{"a3", flag(37)}}), dropClosing(37, 38, RightArrow, kRoom3Frame)},
      // ---- room "a4", Clip4
      {30, room({{"a3", flag(39)}}, {22}), tap(39, {22})},  // Z_30_CLIP_CLICK
      {31, room({{"a3", flag(40)}}, {21}), drop(40, {21})},
      {32, onlyFirst(), seen(41)},
      // Z_33_CLIP_CLICK; item 23 can be taken only once hotspot 32 has been seen.
      {33, room({{"a3", flag(42)}}, {23}), tap(42, {23}, flag(41))},
      {34, room({{"a3", flag(47)}}, {24}), puzzle(&Z34_ORDER)},
      {35, room({{"a3", flag(43)}}), drop(43)},
      {36, room({{"a3", flag(44)}}, {25}), tap(44, {25})},  // Z_36_CLIP_CLICK
      {37, room({{"a3", flag(46)}, {"a4", flag(45)}}, {29}), twoDrops(45, 46, {29})},
      {38, room({{"a3", taken(30)}}), holding(30)},
  };
  return rows;
}

const std::vector<WindowRow>& windowRows() {
  using W = Wait;
  // Row w holds the content scripts IN_WIN_w_FUN_1... of "in_" + w, which the window's label
  // script IN_WIN_w_FUN attaches; Z_IN_w_CLIP_CLICK is the tap handler of its clickmc. For
  // window 4: IN_WIN_4_FUN attaches IN_WIN_4_FUN_1 to IN_WIN_4_FUN_5, and its tap is
  // Z_IN_4_CLIP_CLICK.
  static const std::vector<WindowRow> rows{
      {1, seen(48)},       // no item opens it
      {2, tap(58)},        // Z_IN_2_CLIP_CLICK uncovers the clue of hotspot 34's keys
      {3, tap(50, {31})},  // Z_IN_3_CLIP_CLICK
      {4, chain({W::tap(51), W::item(52)}, {32})},  // Z_IN_4_CLIP_CLICK, then item 12
      {5, drop(53)},                                // the clue of hotspot 18's dial
      {6, tap(54, {33})},                           // Z_IN_6_CLIP_CLICK
      // Four parts to open in any order (level1_windows.cpp).
      {7,
       OwnScripts{{"a1", "a2"},
                  window7Scripts,
                  {{"mc1", "a1"}, {"mc2", "a1"}, {"mc3", "a1"}, {"mc4", "a1"}, {"obj34_0", "a2"}}}},
      {8, drop(55, {38})},
      {9, chain({W::item(56), W::item(57)})},  // the clue of hotspot 3's dials
  };
  return rows;
}

std::vector<std::string> contentLabels(const ContentForm& form) {
  return std::visit(LabelsOf{}, form);
}

}  // namespace vantor::level1
