// Cycling dials: every instance of Levels 1 and 2 opened by its shortest taps, one and two gates,
// the wrap to frame 1, the 100 ms opening and its lock.
#include "puzzles/cycling_dials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "puzzle_scene.h"
#include "levels/level1/level1_puzzle_instances.h"
#include "levels/level2/level2_puzzle_instances.h"

namespace vantor {
namespace {

using testing::PuzzleScene;

// Plays each dial puzzle in a PuzzleScene whose FakeHost records flags, locks, used items and
// laid-out items. A case pairs a puzzle's data with a frame count for the test's dials; sceneFor
// builds the scene, the gates are opened by setting flags, and the dials are turned by taps. The
// inner clip's label tells the stage reached: a1 closed face, a2 dials, a3 opening, a4 open. Gates
// have to be set before the last matching tap, because it is a tap that checks the dials. The
// parameterised tests take their expectations from the instance data, and the single tests at the
// end pin rules of particular puzzles.
struct DialCase {
  const char* name;
  int hotspot;
  const CyclingDialInstance* instance;
  int dialFrames;  // the art's choice; at least every target
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure, not
// the bytes of the struct.
void PrintTo(const DialCase& c, std::ostream* os) {
  *os << c.name;
}

// The scripts capture the instance data by reference and the frame count by value, so the case
// itself may be a temporary, as in some tests below, while the instance must outlive the scene.
std::unique_ptr<PuzzleScene> sceneFor(const DialCase& c) {
  const CyclingDialInstance& data = *c.instance;
  return std::make_unique<PuzzleScene>(
      c.hotspot,
      testing::puzzleBehindClosedFace("c", 1, data.dialCount(),
                                      [frames = c.dialFrames](int) { return frames; }),
      [&data](PuzzleHost& host, const ClipPtr& inner) {
        // Data marked ByLevel gets its open state from scripts supplied by the level; the other
        // kinds pass an empty set.
        attachCyclingDials(host, inner, data,
                           data.openState == OpenState::ByLevel
                               ? testing::levelOpenState(host, inner)
                               : InnerClipScripts{});
      });
}

void openGates(PuzzleScene& scene, const CyclingDialInstance& data) {
  scene.host.flags[data.gateFlag] = 1;
  // A second gate of 0 means that the puzzle has one gate, so flag 0 is left untouched.
  if (data.secondGateFlag != 0) scene.host.flags[data.secondGateFlag] = 1;
}

// From frame 1, dial k needs (target - 1) taps.
void turnToTargets(PuzzleScene& scene, const CyclingDialInstance& data) {
  // Dials count from 1 and slot 0 of targetFrames is unused. A target of 6 takes five taps, and a
  // target of 1 takes none.
  for (int k = 1; k <= data.dialCount(); ++k)
    for (int t = 1; t < data.targetFrames[static_cast<std::size_t>(k)]; ++t) scene.tapPiece(k);
}

// The dials' face: behind the closed face's tap, or at once for a close-up that opens on them.
void openDials(PuzzleScene& scene, const CyclingDialInstance& data) {
  if (data.opensOnDials)
    scene.openZoom();
  else
    scene.openPuzzleFace();
}

// Skips the unused slot 0, so that the result lines up with pieceFrames().
std::vector<int> targetsOf(const CyclingDialInstance& data) {
  return {data.targetFrames.begin() + 1, data.targetFrames.end()};
}

class EveryDialPuzzle : public ::testing::TestWithParam<DialCase> {};

TEST_P(EveryDialPuzzle, TheShortestTapsOpenThePuzzle100msAfterTheLastOne) {
  const CyclingDialInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  openGates(*scene, data);
  openDials(*scene, data);
  ASSERT_EQ(scene->innerLabel(), "a2");
  // The down arrow steps back to the closed face, or out of a close-up that opened on the dials.
  EXPECT_EQ(scene->host.downClip, data.opensOnDials ? nullptr : scene->inner());

  turnToTargets(*scene, data);
  EXPECT_EQ(scene->pieceFrames(), targetsOf(data));
  // The lock comes with the last matching tap, not with the opening, so no further tap can turn a
  // dial during the delay.
  EXPECT_TRUE(scene->host.locked());
  // 99 ms and then 1 ms pin the delay to exactly 100 ms: still a2 before, a3 on the hundredth.
  scene->advance(99);
  EXPECT_EQ(scene->innerLabel(), "a2");
  scene->advance(1);
  EXPECT_EQ(scene->innerLabel(), "a3");
  EXPECT_TRUE(scene->inner()->isPlaying());
  // Holds for the puzzle that lets go of the lock as well, since it locks again in the same
  // moment.
  EXPECT_TRUE(scene->host.locked());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 1);
  EXPECT_EQ(scene->host.downClip, nullptr);
  // An item number of 0 means that the puzzle uses up nothing, and the expected list is then
  // empty.
  EXPECT_EQ(scene->host.usedUp,
            data.usedUpItem ? std::vector<int>{data.usedUpItem} : std::vector<int>{});

  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  if (data.openState == OpenState::LaysOutItems) {
    // Must stop the test on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(scene->host.revealed.size(), 1u);
    EXPECT_EQ(scene->host.revealed[0].second, data.reveals.toVector());
  }
}

TEST_P(EveryDialPuzzle, MatchingDialsOpenNothingWhileAGateIsShut) {
  const CyclingDialInstance& data = *GetParam().instance;
  std::vector<std::vector<int>> gateSets = {{}};
  // With two gates, neither one alone may do: the rounds are no gate, the first alone and the
  // second alone. With a single gate, the one round leaves it shut.
  if (data.secondGateFlag != 0) gateSets = {{}, {data.gateFlag}, {data.secondGateFlag}};
  for (const auto& gates : gateSets) {
    SCOPED_TRACE(gates.empty() ? "no gate" : "gate " + std::to_string(gates[0]) + " alone");
    auto scene = sceneFor(GetParam());
    for (int g : gates) scene->host.flags[g] = 1;
    openDials(*scene, data);
    turnToTargets(*scene, data);
    // Lets a wrongly started opening run its course, so that it would show in the label, the flag
    // or the lock.
    scene->settle();
    EXPECT_EQ(scene->innerLabel(), "a2");
    EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
    EXPECT_FALSE(scene->host.locked());
    EXPECT_TRUE(scene->host.usedUp.empty());
  }
}

TEST_P(EveryDialPuzzle, ADialOnItsLastFrameTurnsBackToFrameOne) {
  auto scene = sceneFor(GetParam());
  openDials(*scene, *GetParam().instance);
  std::vector<int> seen;
  // The gates stay shut, so passing a target cannot lock the dials on the way. With 5 frames the
  // five taps show 2, 3, 4, 5, 1.
  for (int t = 0; t < GetParam().dialFrames; ++t) {
    scene->tapPiece(1);
    seen.push_back(scene->piece(1)->currentFrame());
  }
  std::vector<int> expected;
  for (int f = 2; f <= GetParam().dialFrames; ++f) expected.push_back(f);
  expected.push_back(1);
  EXPECT_EQ(seen, expected);
}

TEST_P(EveryDialPuzzle, EnteringThePuzzleFaceAgainSetsEveryDialToFrameOne) {
  const CyclingDialInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  openDials(*scene, data);
  // No gate is set, so the matching dials neither lock nor open and the down arrow still works.
  turnToTargets(*scene, data);
  const std::vector<int> ones(static_cast<std::size_t>(data.dialCount()), 1);
  // Shows that the dials did move; otherwise the later comparison with all ones would pass without
  // a reset.
  ASSERT_NE(scene->pieceFrames(), ones);

  ASSERT_TRUE(scene->pressDownArrow());
  // A close-up that opens on its dials closes with one press and is opened again from outside. The
  // others step back to a1, come in again by a tap on the closed face, and then need two presses
  // to get out.
  if (data.opensOnDials) {
    EXPECT_EQ(scene->innerLabel(), "(closed)");
    scene->openZoom();
    EXPECT_EQ(scene->pieceFrames(), ones);
    ASSERT_TRUE(scene->pressDownArrow());
  } else {
    EXPECT_EQ(scene->innerLabel(), "a1");
    scene->tapClickArea();
    EXPECT_EQ(scene->pieceFrames(), ones);
    ASSERT_TRUE(scene->pressDownArrow());
    ASSERT_TRUE(scene->pressDownArrow());
  }
  EXPECT_EQ(scene->innerLabel(), "(closed)");
}

TEST_P(EveryDialPuzzle, WithTheSolvedFlagSetTheCloseUpOpensOnItsOpenState) {
  const CyclingDialInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  // Set before the close-up opens, as in a game continued after the puzzle was solved.
  scene->host.flags[data.solvedFlag] = 1;
  scene->openZoom();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->host.locked());
  EXPECT_TRUE(scene->host.usedUp.empty()) << "the item was used up when it was solved";
}

TEST_P(EveryDialPuzzle, ClosingTheZoomViewDuringTheOpeningDelayLetsGoOfTheLock) {
  const CyclingDialInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam());
  openGates(*scene, data);
  openDials(*scene, data);
  turnToTargets(*scene, data);
  ASSERT_TRUE(scene->host.locked());
  // Closes the view between the last tap and the opening. The pending opening must not go through
  // afterwards: the lock would stay on with no view to release it, or the flag would count a
  // puzzle that never opened.
  scene->closeZoom();
  scene->settle();
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    TwoLevels, EveryDialPuzzle,
    ::testing::Values(DialCase{"Level1Hotspot3", 3, &level1::Z_3_CLIP_DIALS, 5},
                      DialCase{"Level1Hotspot8", 8, &level1::Z_8_CLIP_DIALS, 6},
                      DialCase{"Level1Hotspot18", 18, &level1::Z_18_CLIP_DIALS, 4},
                      DialCase{"Level1Hotspot26", 26, &level1::Z_26_CLIP_DIALS, 4},
                      DialCase{"Level1Hotspot27", 27, &level1::Z_27_CLIP_DIALS, 5},
                      DialCase{"Level2Hotspot3", 3, &level2::Z_3_CLIP_DIALS, 9},
                      DialCase{"Level2Hotspot6", 6, &level2::Z_6_CLIP_DIALS, 5},
                      DialCase{"Level2Hotspot9", 9, &level2::Z_9_CLIP_DIALS, 6},
                      DialCase{"Level2Hotspot10", 10, &level2::Z_10_CLIP_DIALS, 6},
                      DialCase{"Level2Hotspot14", 14, &level2::Z_14_CLIP_DIALS, 2},
                      DialCase{"Level2Hotspot25", 25, &level2::Z_25_CLIP_DIALS, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single instances

TEST(DialRules, Level1Hotspot8OpensOnTheFifthTap) {
  // Eight frames put the target, 6, short of the last frame, so the opening cannot come from
  // reaching the end of the dial. Four taps show frame 5 and the fifth shows 6.
  auto scene = sceneFor({"", 8, &level1::Z_8_CLIP_DIALS, 8});
  scene->host.flags[2] = 1;
  scene->openPuzzleFace();
  for (int t = 1; t <= 4; ++t) scene->tapPiece(1);
  EXPECT_FALSE(scene->host.locked());
  scene->tapPiece(1);
  EXPECT_EQ(scene->piece(1)->currentFrame(), 6);
  scene->advance(100);
  EXPECT_EQ(scene->innerLabel(), "a3");
}

TEST(DialRules, OnlyLevel1Hotspot18LetsGoOfTheLockAsItsOpeningStarts) {
  for (const DialCase& c : {DialCase{"18", 18, &level1::Z_18_CLIP_DIALS, 4},
                            DialCase{"26", 26, &level1::Z_26_CLIP_DIALS, 4}}) {
    SCOPED_TRACE(c.name);
    auto scene = sceneFor(c);
    openGates(*scene, *c.instance);
    scene->openPuzzleFace();
    turnToTargets(*scene, *c.instance);
    // Forgets the lock taken by the last tap, so that only the calls made as the opening starts
    // are compared.
    scene->host.lockCalls.clear();
    scene->advance(100);
    // The opening locks in both cases; with opensUnlocked an unlock comes just before it.
    const std::vector<bool> expected =
        c.instance->opensUnlocked ? std::vector<bool>{false, true} : std::vector<bool>{true};
    EXPECT_EQ(scene->host.lockCalls, expected);
  }
}

TEST(DialRules, Level1Hotspot3MatchedBeforeItsGateMustBeTurnedThroughACycleToOpen) {
  const DialCase c{"", 3, &level1::Z_3_CLIP_DIALS, 5};
  auto scene = sceneFor(c);
  scene->openPuzzleFace();
  turnToTargets(*scene, *c.instance);
  scene->host.flags[c.instance->gateFlag] = 1;  // the clue found in a window over the close-up
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a2") << "nothing checks the dials until a tap";
  // Five taps on a dial of 5 frames bring it round to where it stood. The first four leave it off
  // its target, so the match is made anew by the fifth, now with the gate open.
  for (int t = 0; t < c.dialFrames; ++t) scene->tapPiece(2);
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
}

}  // namespace
}  // namespace vantor
