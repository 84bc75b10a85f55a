// Ordered press: every instance opened by its sequence, the gate, dead entries that only a new
// set-up clears, the four responses with their delays, and the lock around all of them.
#include "puzzles/ordered_press.h"

#include <gtest/gtest.h>

#include <ostream>

#include "levels/level1/level1_puzzle_instances.h"
#include "levels/level3/level3_puzzle_instances.h"
#include "puzzle_scene.h"

namespace vantor {
namespace {

using testing::PuzzleScene;

// One row of the parameterized suite. It holds a pointer to the level's instance instead of a
// copy, and the scene's attach step later refers to that same object, so the instance has to
// outlive the scene.
struct OrderedPressCase {
  const char* name;
  int hotspot;
  const OrderedPressInstance* instance;
};

// gtest finds this overload by the type of its argument and prints the readable name in failure
// messages; without it the parameter would be dumped as raw bytes.
void PrintTo(const OrderedPressCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds the scene in the shape the instance asks for: keys behind a closed face or on it. The
// attach lambda keeps a reference to `data` and runs again each time the zoom view opens, so
// `data` must not be a temporary.
std::unique_ptr<PuzzleScene> sceneFor(int hotspot, const OrderedPressInstance& data) {
  // Frame 1 is the key at rest and frame 2 the key pressed, so two frames are enough to observe a
  // press.
  auto twoFrames = [](int) { return 2; };
  const testing::InnerArt art =
      data.keysOn == KeysStandOn::PuzzleFace
          ? testing::puzzleBehindClosedFace("c", data.firstKey, data.lastKey, twoFrames)
          : testing::piecesOnClosedFace("c", data.firstKey, data.lastKey, twoFrames);
  auto scene =
      std::make_unique<PuzzleScene>(hotspot, art, [&data](PuzzleHost& host, const ClipPtr& inner) {
        // An instance whose open state belongs to the level needs a script on its open label that
        // stops the clip and lets go of the lock; the test supplies a minimal one. Other kinds of
        // open state get no extra scripts.
        attachOrderedPress(host, inner, data,
                           data.openState == OpenState::ByLevel
                               ? testing::levelOpenState(host, inner, std::string(data.openLabel))
                               : InnerClipScripts{});
      });
  scene->opensOnPuzzleFace = data.opensOnPuzzleFace;
  return scene;
}

// The label the inner clip rests on while the keys can be pressed, used to check that nothing has
// opened.
std::string keyFace(const OrderedPressInstance& data) {
  return data.keysOn == KeysStandOn::PuzzleFace ? "a2" : "a1";
}

void showKeys(PuzzleScene& scene, const OrderedPressInstance& data) {
  if (data.keysOn == KeysStandOn::PuzzleFace)
    scene.openPuzzleFace();
  else
    scene.openZoom();
}

// Leaves the keys and comes back, which sets them up again.
void showKeysAgain(PuzzleScene& scene, const OrderedPressInstance& data) {
  // Both branches go through the down arrow, which refuses while input is locked, so call this
  // only after the last response has run out.
  if (data.keysOn == KeysStandOn::PuzzleFace) {
    scene.leaveAndReturnToPuzzleFace();
  } else {
    ASSERT_TRUE(scene.pressDownArrow());  // no sub-view: the zoom view closes
    scene.openZoom();
  }
}

// Presses the keys one by one, each after the previous response has let go of the lock.
void press(PuzzleScene& scene, const OrderedPressInstance& data, std::vector<int> keys) {
  // Advancing by `responseMs` after each tap matters: the stage drops taps under the lock, so
  // without the wait the second key would never be heard. After the last key of a right sequence
  // the opening may still be pending, hence the settle() that callers add.
  for (int k : keys) {
    scene.tapPiece(k);
    scene.advance(data.responseMs);
  }
}

// Slot 0 of the table is not a press; the sequence counts from 1, so the copy starts one element
// in.
std::vector<int> sequenceOf(const OrderedPressInstance& data) {
  return {data.sequence.begin() + 1, data.sequence.end()};
}

class EveryOrderedPress : public ::testing::TestWithParam<OrderedPressCase> {};

// Splits the sequence so that the final tap happens with no time passed after it. That allows the
// checks at 0, 299 and 300 ms to pin down the opening delay exactly.
TEST_P(EveryOrderedPress, TheSequenceOpensThePuzzle300msAfterItsLastPress) {
  const OrderedPressInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam().hotspot, data);
  // The gate is opened before the keys are shown, because presses made while it is shut spoil the
  // entry.
  scene->host.flags[data.gateFlag] = 1;
  showKeys(*scene, data);
  ASSERT_EQ(scene->innerLabel(), keyFace(data));

  std::vector<int> keys = sequenceOf(data);
  const int last = keys.back();
  keys.pop_back();
  press(*scene, data, keys);
  scene->tapPiece(last);
  EXPECT_TRUE(scene->host.locked());
  // An item used up at success must be gone with the last tap itself, before the delay starts; for
  // the other settings the list must still be empty here.
  EXPECT_EQ(scene->host.usedUp, data.useUpAt == UseUpAt::Success ? std::vector<int>{data.usedUpItem}
                                                                 : std::vector<int>{});
  // One millisecond short of the opening: the face has not changed yet. The single millisecond
  // after it must bring the success label, the solved flag and the running animation together.
  scene->advance(299);
  EXPECT_EQ(scene->innerLabel(), keyFace(data));
  EXPECT_TRUE(scene->host.locked()) << "the key's answer ended, the lock runs on to the opening";
  scene->advance(1);
  EXPECT_EQ(scene->innerLabel(), data.successLabel);
  EXPECT_TRUE(scene->inner()->isPlaying());
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 1);
  EXPECT_TRUE(scene->host.locked());
  // With no down clip, the arrow no longer steps back from the opened puzzle to the closed face.
  EXPECT_EQ(scene->host.downClip, nullptr);

  // Runs the opening animation to its end, where the open state stops the clip and releases the
  // lock.
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), data.openLabel);
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  ASSERT_EQ(scene->host.solvedAt.size(), 1u) << "solved once, over the keys";
  EXPECT_FALSE(scene->host.solvedAt[0].empty());
  // By now the item has gone whichever moment the instance chose. Comparing the whole list also
  // catches an item used up twice, once at success and again in the open state.
  EXPECT_EQ(scene->host.usedUp,
            data.useUpAt == UseUpAt::None ? std::vector<int>{} : std::vector<int>{data.usedUpItem});
  // Only this kind of open state puts items out itself, so the single reveal and its contents are
  // checked for it alone.
  if (data.openState == OpenState::LaysOutItems) {
    ASSERT_EQ(scene->host.revealed.size(), 1u);
    EXPECT_EQ(scene->host.revealed[0].second, data.reveals.toVector());
  }
}

// Three rounds of the same right sequence: gate shut, gate opened afterwards, and gate open with
// freshly set-up keys. Only the third may open the puzzle.
TEST_P(EveryOrderedPress, PressesWithoutTheGateAreDeadUntilTheKeysAreSetUpAgain) {
  const OrderedPressInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam().hotspot, data);
  showKeys(*scene, data);
  press(*scene, data, sequenceOf(data));
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), keyFace(data));
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
  // The keys still answer and release the lock although the entry is dead; otherwise the second
  // round would tap against locked input and prove nothing.
  EXPECT_FALSE(scene->host.locked());

  // The gate opening afterwards does not bring the dead entry back.
  scene->host.flags[data.gateFlag] = 1;
  press(*scene, data, sequenceOf(data));
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), keyFace(data));

  // The flag stays set from here on, so the only difference from the failed second round is the
  // new set-up of the keys.
  showKeysAgain(*scene, data);
  press(*scene, data, sequenceOf(data));
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), data.openLabel);
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 1);
  EXPECT_FALSE(scene->host.locked());
}

// The flag is set before the zoom view opens, since it decides the first label shown. No keys are
// shown or tapped, and the open state must be reached without time advancing.
TEST_P(EveryOrderedPress, WithTheSolvedFlagSetTheCloseUpOpensOnItsOpenState) {
  const OrderedPressInstance& data = *GetParam().instance;
  auto scene = sceneFor(GetParam().hotspot, data);
  scene->host.flags[data.solvedFlag] = 1;
  scene->openZoom();
  EXPECT_EQ(scene->innerLabel(), data.openLabel);
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  // Coming back to a solved close-up must not use up the item a second time.
  EXPECT_TRUE(scene->host.usedUp.empty());
}

TEST_P(EveryOrderedPress, ClosingTheZoomViewBeforeADelayEndsLetsGoOfTheLockAndOpensNothing) {
  const OrderedPressInstance& data = *GetParam().instance;
  // A fresh scene for each round. The first taps the sequence's last key as the very first press,
  // so just the key's response is pending; the second enters all earlier keys first, so the same
  // tap also starts the delay to the opening.
  for (bool duringSuccess : {false, true}) {
    SCOPED_TRACE(duringSuccess ? "success delay" : "response delay");
    auto scene = sceneFor(GetParam().hotspot, data);
    scene->host.flags[data.gateFlag] = 1;
    showKeys(*scene, data);
    std::vector<int> keys = sequenceOf(data);
    if (duringSuccess) {
      keys.pop_back();
      press(*scene, data, keys);
    }
    scene->tapPiece(sequenceOf(data).back());
    ASSERT_TRUE(scene->host.locked());
    // closeZoom() ignores the lock, where the down arrow would be refused. The pending step then
    // comes due with the inner clip gone.
    scene->closeZoom();
    scene->settle();
    EXPECT_FALSE(scene->host.locked());
    // The solved flag is written at the opening, not at the last press, so leaving during the
    // delay leaves the puzzle unsolved.
    EXPECT_EQ(scene->host.flag(data.solvedFlag), 0);
  }
}

// The last argument turns each case's name into the test's suffix. gtest accepts only letters,
// digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    ThreeLevels, EveryOrderedPress,
    ::testing::Values(OrderedPressCase{"Level1Hotspot6", 6, &level1::Z6_ORDER},
                      OrderedPressCase{"Level1Hotspot9", 9, &level1::Z9_ORDER},
                      OrderedPressCase{"Level1Hotspot34", 34, &level1::Z34_ORDER},
                      OrderedPressCase{"Level3Hotspot9", 9, &level3::Z9_ORDER}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single instances

TEST(OrderedPressRules,
     Level1Hotspot9WrongCodeThenTheRightOneStaysShutUntilTheKeypadIsOpenedAgain) {
  const OrderedPressInstance& data = level1::Z9_ORDER;
  auto scene = sceneFor(9, data);
  scene->host.flags[data.gateFlag] = 1;
  showKeys(*scene, data);
  // Wrong code 1-6-2-4, then the right one 1-6-2-3 without leaving. The last four presses match,
  // so a check on just the latest presses would open here; the entry must count from the first
  // press since set-up.
  press(*scene, data, {1, 6, 2, 4, 1, 6, 2, 3});
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a2");
  EXPECT_FALSE(scene->host.locked());

  showKeysAgain(*scene, data);
  press(*scene, data, {1, 6, 2, 3});
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_EQ(scene->host.flag(data.solvedFlag), 1);
}

TEST(OrderedPressRules, Level1Hotspot6PressOnAKeyStillShowingItsPressedFrameIsIgnored) {
  const OrderedPressInstance& data = level1::Z6_ORDER;
  auto scene = sceneFor(6, data);
  scene->host.flags[data.gateFlag] = 1;
  showKeys(*scene, data);
  // Puts the key on its pressed frame by hand, without a press, so no response is pending that
  // could set it back.
  scene->piece(2)->gotoAndStop(2);
  scene->tapPiece(2);
  EXPECT_FALSE(scene->host.locked()) << "an ignored press gives no response";
  // Were a response running, it would have returned the key to frame 1 by now.
  scene->advance(300);
  EXPECT_EQ(scene->piece(2)->currentFrame(), 2);

  // Had it counted, the twelve presses below would be presses 2 to 13 and open nothing.
  scene->piece(2)->gotoAndStop(1);
  press(*scene, data, sequenceOf(data));
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
}

TEST(OrderedPressRules, Level1Hotspot6KeyShowsItsPressedFrameFor200msUnderTheLock) {
  const OrderedPressInstance& data = level1::Z6_ORDER;
  auto scene = sceneFor(6, data);
  // The gate flag is left unset on purpose: a key answers a press whether or not the entry can
  // still count.
  showKeys(*scene, data);
  scene->tapPiece(3);
  EXPECT_EQ(scene->piece(3)->currentFrame(), 2);
  EXPECT_TRUE(scene->host.locked());
  scene->tapPiece(4);  // locked out
  EXPECT_EQ(scene->piece(4)->currentFrame(), 1);
  // 199 ms and then 1 more bracket the 200 ms response from both sides.
  scene->advance(199);
  EXPECT_TRUE(scene->host.locked());
  scene->advance(1);
  EXPECT_EQ(scene->piece(3)->currentFrame(), 1);
  EXPECT_FALSE(scene->host.locked());
}

TEST(OrderedPressRules, Level1Hotspot6ClosedFaceLetsGoOfALockLeftByTheCloseUp) {
  const OrderedPressInstance& data = level1::Z6_ORDER;
  auto scene = sceneFor(6, data);
  // Stands in for a close-up that was left while locked. openZoom() moves the clip directly, so
  // the lock does not stop it.
  scene->host.lock();
  scene->openZoom();
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->innerLabel(), "a1");
}

TEST(OrderedPressRules, GlowingKeysStayLitOnLevel1AndGoOutOnLevel3) {
  struct Case {
    const OrderedPressInstance* data;
    bool glowStays;
  };
  // The same presses on both instances, with the gate shut so nothing opens. Both light the key
  // and hold the lock during the response; they differ in whether the glow survives it.
  for (const Case& c : {Case{&level1::Z9_ORDER, true}, Case{&level3::Z9_ORDER, false}}) {
    auto scene = sceneFor(9, *c.data);
    showKeys(*scene, *c.data);
    scene->tapPiece(1);
    EXPECT_TRUE(scene->piece(1)->glow().has_value());
    EXPECT_TRUE(scene->host.locked());
    scene->advance(300);
    EXPECT_FALSE(scene->host.locked());
    scene->tapPiece(2);
    scene->advance(300);
    // Key 1 is checked after key 2's response too, so a glow that is cleared by the next press
    // would be noticed.
    EXPECT_EQ(scene->piece(1)->glow().has_value(), c.glowStays);
    EXPECT_EQ(scene->piece(2)->glow().has_value(), c.glowStays);
  }
}

TEST(OrderedPressRules, Level1Hotspot34KeyAnswers200msAndTheLastPressHoldsTheLockIntoTheOpening) {
  const OrderedPressInstance& data = level1::Z34_ORDER;
  auto scene = sceneFor(34, data);
  scene->host.flags[data.gateFlag] = 1;
  scene->openZoom();
  EXPECT_EQ(scene->host.downClip, nullptr) << "the keys stand on the first face";
  scene->tapPiece(1);
  scene->advance(199);
  EXPECT_TRUE(scene->host.locked());
  EXPECT_EQ(scene->piece(1)->currentFrame(), 2);
  scene->advance(1);
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->piece(1)->currentFrame(), 1);
  // With the first tap above, the entry is now 1-1-2-1, and the tap on 2 that follows completes
  // it.
  press(*scene, data, {1, 2, 1});
  scene->tapPiece(2);
  EXPECT_EQ(scene->piece(2)->currentFrame(), 2);
  scene->advance(200);
  EXPECT_EQ(scene->piece(2)->currentFrame(), 1) << "the key's answer is over";
  EXPECT_TRUE(scene->host.locked()) << "no tap between the last press and the opening";
  // 200 + 100 ms make up the 300 ms opening delay, which runs from the press and not from the end
  // of the key's answer.
  scene->advance(100);
  EXPECT_EQ(scene->innerLabel(), "a2");
  EXPECT_EQ(scene->host.usedUp, std::vector<int>{19});
  EXPECT_TRUE(scene->host.locked());
  EXPECT_TRUE(scene->inner()->isPlaying());
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a3");
  EXPECT_FALSE(scene->host.locked());
}

TEST(OrderedPressRules, Level1Hotspot34WrongEntryIsClearedOnlyByOpeningTheZoomViewAgain) {
  const OrderedPressInstance& data = level1::Z34_ORDER;
  auto scene = sceneFor(34, data);
  scene->host.flags[data.gateFlag] = 1;
  scene->openZoom();
  // A stray 2 followed by the complete right sequence 1-1-2-1-2: the extra first press alone must
  // spoil the entry.
  press(*scene, data, {2, 1, 1, 2, 1, 2});
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a1");

  // Here the keys stand on the first face, so there is no sub-view to step back from and the arrow
  // closes the whole zoom view.
  ASSERT_TRUE(scene->pressDownArrow());
  EXPECT_EQ(scene->innerLabel(), "(closed)");
  scene->openZoom();
  press(*scene, data, sequenceOf(data));
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a3");
}

}  // namespace
}  // namespace vantor
