// Number wheels: the three close-ups of Level 3 opened by their shortest taps, the wrap past the
// last position, the gate, the frozen wheels and the 300 ms opening.
#include "puzzles/number_wheels.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

#include "levels/level3/level3_puzzle_instances.h"
#include "puzzle_scene.h"

namespace vantor {
namespace {

using testing::PuzzleScene;

// Plays Level 3's number wheels in the same kind of scene as the dials: data and a scene from each
// case, taps on the wheels, and checks on the label and on the FakeHost's records. A matching set
// of wheels with the gate flag set locks input and freezes the wheels at once; 300 ms later the
// close-up opens, sets its solved flag and finally lays out one item. Without the gate the same
// positions do nothing, and leaving the close-up puts the wheels back to 1. The gate therefore has
// to be set before the last tap.
struct WheelCase {
  const char* name;
  int hotspot;
  const NumberWheelInstance* instance;
  int shortestTaps;
};

// Names the case in GoogleTest's failure messages.
void PrintTo(const WheelCase& c, std::ostream* os) {
  *os << c.name;
}

// Each wheel gets one frame more than it has positions, the wrap frame: 4 positions would make 5
// frames. The instance is captured by reference and must outlive the scene, while the case may be
// a temporary.
std::unique_ptr<PuzzleScene> sceneFor(const WheelCase& c) {
  const NumberWheelInstance& data = *c.instance;
  auto scene = std::make_unique<PuzzleScene>(
      c.hotspot,
      testing::puzzleBehindClosedFace("c", 1, data.wheelCount(),
                                      [wrapFrame = data.positions + 1](int) { return wrapFrame; }),
      [&data](PuzzleHost& host, const ClipPtr& inner) { attachNumberWheels(host, inner, data); });
  // Has to be set before the scene is opened, as it tells openPuzzleFace() and the tests whether a
  // closed face comes first.
  scene->opensOnPuzzleFace = data.opensOnPuzzleFace;
  return scene;
}

// From position 1, wheel k needs (target - 1) taps; returns how many taps that made.
int turnToTargets(PuzzleScene& scene, const NumberWheelInstance& data) {
  int taps = 0;
  // Wheels count from 1, as the targets do. Targets of 3 and 2 would make 2 + 1 = 3 taps.
  for (int k = 1; k <= data.wheelCount(); ++k)
    for (int t = 1; t < data.targets[static_cast<std::size_t>(k)]; ++t, ++taps) scene.tapPiece(k);
  return taps;
}

class EveryNumberWheelPuzzle : public ::testing::TestWithParam<WheelCase> {};

TEST_P(EveryNumberWheelPuzzle, TheShortestTapsFreezeTheWheelsAndOpen300msLater) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->host.flags[data.gateFlag] = 1;
  scene->openPuzzleFace();
  ASSERT_EQ(scene->innerLabel(), "a2");
  EXPECT_EQ(scene->host.downClip, scene->puzzleFaceDownClip());

  // The expected count is written out in the case and not worked out from the data, so a changed
  // target shows up here.
  EXPECT_EQ(turnToTargets(*scene, data), GetParam().shortestTaps);
  EXPECT_TRUE(scene->host.locked());
  // Checked before any time passes: the wheels lose their button mode and their tap listener with
  // the matching tap, not when the close-up opens.
  for (int k = 1; k <= data.wheelCount(); ++k) {
    EXPECT_FALSE(scene->piece(k)->buttonMode());
    EXPECT_FALSE(scene->piece(k)->hasListener(MouseEventType::Tap, scene->host.owner(),
                                              data.names.wheelTap));
  }
  // 299 ms and then 1 ms pin the delay to exactly 300 ms.
  scene->advance(299);
  EXPECT_EQ(scene->innerLabel(), "a2");
  scene->advance(1);
  EXPECT_EQ(scene->innerLabel(), "a3");
  EXPECT_TRUE(scene->inner()->isPlaying());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 1);
  EXPECT_EQ(scene->host.downClip, nullptr);
  EXPECT_TRUE(scene->host.locked());

  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  // Ends the test on a wrong count, since the lines below read the first entry.
  ASSERT_EQ(scene->host.revealed.size(), 1u);
  EXPECT_EQ(scene->host.revealed[0].first, scene->inner().get());
  EXPECT_EQ(scene->host.revealed[0].second, std::vector<int>{data.revealedItem});
}

TEST_P(EveryNumberWheelPuzzle, WithoutTheGateTheCombinationOpensNothingAndTheWheelsTurnOn) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->openPuzzleFace();
  turnToTargets(*scene, data);
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a2");
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
  // A tap after the match must still move the wheel, which shows that the wheels were not frozen
  // when the gate was shut.
  const int before = scene->piece(1)->currentFrame();
  scene->tapPiece(1);
  EXPECT_NE(scene->piece(1)->currentFrame(), before);
}

TEST_P(EveryNumberWheelPuzzle, AWheelRunsThroughItsPositionsAndNeverShowsTheWrapFrame) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->openPuzzleFace();
  std::vector<int> seen;
  // Two full turns, so that the step from the last position to 1 is seen twice and the wheel is
  // shown to go on after it.
  for (int t = 0; t < 2 * data.positions; ++t) {
    scene->tapPiece(1);
    seen.push_back(scene->piece(1)->currentFrame());
  }
  std::vector<int> expected(static_cast<std::size_t>(data.positions));
  // Counts 2 up to positions + 1, then replaces that last value, the wrap frame, by 1. With 4
  // positions, 2, 3, 4, 5 becomes 2, 3, 4, 1.
  std::iota(expected.begin(), expected.end(), 2);
  expected.back() = 1;
  expected.insert(expected.end(), expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
}

TEST_P(EveryNumberWheelPuzzle, ASetCombinationIsForgottenOnLeavingAndTheGateCountsOnlyAfter) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->openPuzzleFace();
  // The combination is set while the gate is shut, so nothing opens and the down arrow is free to
  // leave.
  turnToTargets(*scene, data);
  ASSERT_TRUE(scene->pressDownArrow());
  if (!scene->opensOnPuzzleFace) {  // back to the closed face first
    EXPECT_EQ(scene->innerLabel(), "a1");
    ASSERT_TRUE(scene->pressDownArrow());
  }
  EXPECT_EQ(scene->innerLabel(), "(closed)");

  // Opening the gate while the view is closed must not bring the old combination back: the wheels
  // stand at 1 and have to be turned again.
  scene->host.flags[data.gateFlag] = 1;
  scene->openPuzzleFace();
  EXPECT_EQ(scene->pieceFrames(), std::vector<int>(static_cast<std::size_t>(data.wheelCount()), 1));
  turnToTargets(*scene, data);
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
}

TEST_P(EveryNumberWheelPuzzle, WithTheSolvedFlagSetTheCloseUpOpensOnItsOpenState) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->host.flags[data.solvedFlag] = 1;
  scene->openZoom();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->host.locked());
  // The item is laid out here too, although no opening was played, so a player who left without it
  // can still take it.
  ASSERT_EQ(scene->host.revealed.size(), 1u);
  EXPECT_EQ(scene->host.revealed[0].second, std::vector<int>{data.revealedItem});
}

TEST_P(EveryNumberWheelPuzzle, ClosingTheZoomViewDuringTheOpeningDelayLetsGoOfTheLock) {
  const NumberWheelInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  scene->host.flags[data.gateFlag] = 1;
  scene->openPuzzleFace();
  turnToTargets(*scene, data);
  ASSERT_TRUE(scene->host.locked());
  // Leaves within the 300 ms. The lock must be released and the solved flag must stay 0, so the
  // puzzle is still to be solved.
  scene->closeZoom();
  scene->settle();
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
}

// The last number is the sum of (target - 1) over the wheels, kept by hand: it has to change along
// with an instance's targets.
INSTANTIATE_TEST_SUITE_P(Level3, EveryNumberWheelPuzzle,
                         ::testing::Values(WheelCase{"Hotspot8", 8, &level3::Z_8_CLIP_WHEELS, 3},
                                           WheelCase{"Hotspot13", 13, &level3::Z_13_CLIP_WHEELS, 8},
                                           WheelCase{"Hotspot16", 16, &level3::Z_16_CLIP_WHEELS,
                                                     5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor
