// The handler names of every puzzle of the three levels, as the game knows them: the level tables
// build them from the hotspot's number (dialsOn<3>, tilesOn<4>, keysOn<6>, wheelsOn<8>), and this
// table holds them written out, so that each can be found by its name and a slip in the building
// (a digit, a suffix, the keys on the closed face, hotspot 13's handler numbered 14) fails here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "levels/level1/level1_puzzle_instances.h"
#include "levels/level2/level2_puzzle_instances.h"
#include "levels/level3/level3_puzzle_instances.h"

namespace vantor {
namespace {

// Copies the views into owned strings through the range constructor. Empty views are kept as empty
// strings, so a handler that a puzzle lacks still holds its place in the list.
std::vector<std::string> joined(std::initializer_list<std::string_view> names) {
  return {names.begin(), names.end()};
}

// The overloads are picked by the type of an instance's names. Each returns them in a fixed order
// that the written column has to follow, because the lists are compared position by position: here
// the dial tap, the check, then the closed face's click.
std::vector<std::string> namesOf(const CyclingDialNames& n) {
  return joined({n.dialTap, n.check, n.closedFaceClick});
}
// Five names in the order tiles are used: setting up, the tap, the end of a swap, the check, and
// last the closed face's click.
std::vector<std::string> namesOf(const TileSwapNames& n) {
  return joined({n.setUp, n.tileClick, n.swapEnd, n.check, n.closedFaceClick});
}
// Either of the last two may be empty: level 1's `Z6_ORDER` has no response step name and
// `Z34_ORDER` no closed face click. The empty string is compared like any other, so a name
// appearing there fails.
std::vector<std::string> namesOf(const OrderedPressNames& n) {
  return joined({n.keyPress, n.responseStep, n.closedFaceClick});
}
// The two fixed names come first and the label scripts follow in table order. `Z_8_CLIP_WHEELS`
// gives six strings this way: the wheel tap, the click and four scripts. A missing or extra script
// changes the length and fails the comparison.
std::vector<std::string> namesOf(const NumberWheelNames& n) {
  std::vector<std::string> out = joined({n.wheelTap, n.closedFaceClick});
  for (std::string_view script : n.labelScripts) out.emplace_back(script);
  return out;
}

// One row of the comparison. `built` comes from the level's table and `written` is typed out by
// hand; never derive one from the other, or a slip would show up on both sides and pass.
struct NamedPuzzle {
  const char* instance;
  std::vector<std::string> built;
  std::vector<std::string> written;
};

// A new puzzle is covered only once it has a row here, since nothing walks the level tables. Names
// are compared exactly, including case: `checkFun` on one level and `checkfun2` on another are
// both intended.
TEST(PuzzleNames, EveryPuzzleCarriesTheGamesNames) {
  // The level stands in the row's label because instance names repeat across levels;
  // `Z_3_CLIP_DIALS` exists on level 1 and level 2 with the same three handler names.
  const std::vector<NamedPuzzle> puzzles{
      {"level1 Z_3_CLIP_DIALS",
       namesOf(level1::Z_3_CLIP_DIALS.names),
       {"CLICK_Z_3_CLIP_FUNCTION", "Z_3_CLIP_Function", "Z_3_CLIP_CLICK"}},
      {"level1 Z_8_CLIP_DIALS",
       namesOf(level1::Z_8_CLIP_DIALS.names),
       {"CLICK_Z_8_CLIP_FUNCTION", "Z_8_CLIP_Function", "Z_8_CLIP_CLICK"}},
      {"level1 Z_18_CLIP_DIALS",
       namesOf(level1::Z_18_CLIP_DIALS.names),
       {"CLICK_Z_18_CLIP_FUNCTION", "Z_18_CLIP_Function", "Z_18_CLIP_CLICK"}},
      {"level1 Z_26_CLIP_DIALS",
       namesOf(level1::Z_26_CLIP_DIALS.names),
       {"CLICK_Z_26_CLIP_FUNCTION", "Z_26_CLIP_Function", "Z_26_CLIP_CLICK"}},
      {"level1 Z_27_CLIP_DIALS",
       namesOf(level1::Z_27_CLIP_DIALS.names),
       {"CLICK_Z_27_CLIP_FUNCTION", "Z_27_CLIP_Function", "Z_27_CLIP_CLICK"}},
      {"level2 Z_3_CLIP_DIALS",
       namesOf(level2::Z_3_CLIP_DIALS.names),
       {"CLICK_Z_3_CLIP_FUNCTION", "Z_3_CLIP_Function", "Z_3_CLIP_CLICK"}},
      {"level2 Z_6_CLIP_DIALS",
       namesOf(level2::Z_6_CLIP_DIALS.names),
       {"CLICK_Z_6_CLIP_FUNCTION", "Z_6_CLIP_Function", "Z_6_CLIP_CLICK"}},
      {"level2 Z_9_CLIP_DIALS",
       namesOf(level2::Z_9_CLIP_DIALS.names),
       {"CLICK_Z_9_CLIP_FUNCTION", "Z_9_CLIP_Function", "Z_9_CLIP_CLICK"}},
      {"level2 Z_10_CLIP_DIALS",
       namesOf(level2::Z_10_CLIP_DIALS.names),
       {"CLICK_Z_10_CLIP_FUNCTION", "Z_10_CLIP_Function", "Z_10_CLIP_CLICK"}},
      {"level2 Z_14_CLIP_DIALS",
       namesOf(level2::Z_14_CLIP_DIALS.names),
       {"CLICK_Z_14_CLIP_FUNCTION", "Z_14_CLIP_Function", "Z_14_CLIP_CLICK"}},
      {"level2 Z_25_CLIP_DIALS",
       namesOf(level2::Z_25_CLIP_DIALS.names),
       {"CLICK_Z_25_CLIP_FUNCTION", "Z_25_CLIP_Function", "Z_25_CLIP_CLICK"}},
      {"level1 Z_4_CLIP_TILES",
       namesOf(level1::Z_4_CLIP_TILES.names),
       {"Z_4_CLIP_MoveFun1", "Z_4_CLIP_fun1", "Z_4_CLIP_endFun", "Z_4_CLIP_checkFun",
        "Z_4_CLIP_CLICK"}},
      {"level1 Z_14_CLIP_TILES",
       namesOf(level1::Z_14_CLIP_TILES.names),
       {"Z_14_CLIP_MoveFun1", "Z_14_CLIP_fun1", "Z_14_CLIP_endFun", "Z_14_CLIP_checkFun",
        "Z_14_CLIP_CLICK"}},
      {"level3 Z_1_CLIP_TILES",
       namesOf(level3::Z_1_CLIP_TILES.names),
       {"Z_1_CLIP_MoveFun1", "Z_1_CLIP_fun1", "Z_1_CLIP_endFun", "Z_1_CLIP_checkFun",
        "Z_1_CLIP_CLICK"}},
      {"level1 Z6_ORDER",
       namesOf(level1::Z6_ORDER.names),
       {"Z6_ORDER_CLICK", "", "Z_6_CLIP_CLICK"}},
      {"level1 Z9_ORDER",
       namesOf(level1::Z9_ORDER.names),
       {"Z9_ORDER_CLICK", "checkFun", "Z_9_CLIP_CLICK"}},
      // Its keys stand on the closed face: no handler on clickmc.
      {"level1 Z34_ORDER",
       namesOf(level1::Z34_ORDER.names),
       {"Z34_ORDER_CLICK", "checkFun112", ""}},
      {"level3 Z9_ORDER",
       namesOf(level3::Z9_ORDER.names),
       {"Z9_ORDER_CLICK", "checkfun2", "Z_9_CLIP_CLICK"}},
      {"level3 Z_8_CLIP_WHEELS",
       namesOf(level3::Z_8_CLIP_WHEELS.names),
       {"NUM_CHANGE_FUN_8", "Z_8_CLIP_CLICK", "Z_8_CLIP_SUB_FUN_1", "Z_8_CLIP_SUB_FUN_2",
        "Z_8_CLIP_SUB_FUN_3", "Z_8_CLIP_SUB_FUN_4"}},
      {"level3 Z_13_CLIP_WHEELS",
       namesOf(level3::Z_13_CLIP_WHEELS.names),
       {"NUM_CHANGE_FUN_14", "Z_13_CLIP_CLICK", "Z_13_CLIP_SUB_FUN_1", "Z_13_CLIP_SUB_FUN_2",
        "Z_13_CLIP_SUB_FUN_3", "Z_13_CLIP_SUB_FUN_4"}},
      {"level3 Z_16_CLIP_WHEELS",
       namesOf(level3::Z_16_CLIP_WHEELS.names),
       {"NUM_CHANGE_FUN_16", "Z_16_CLIP_CLICK", "Z_16_CLIP_SUB_FUN_1", "Z_16_CLIP_SUB_FUN_2",
        "Z_16_CLIP_SUB_FUN_3", "Z_16_CLIP_SUB_FUN_4"}},
  };
  // EXPECT instead of ASSERT lets the loop go on after a mismatch, so one run reports each wrong
  // row, labelled with its instance.
  for (const NamedPuzzle& p : puzzles) EXPECT_EQ(p.built, p.written) << p.instance;
}

}  // namespace
}  // namespace vantor
