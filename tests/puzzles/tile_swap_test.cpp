// Tile swap: every instance solved by its shortest swaps, the gate, the two forms of refusing a
// partner, the start frames on every entry, and the lock around swaps and resets.
#include "puzzles/tile_swap.h"

#include <gtest/gtest.h>

#include <ostream>

#include "levels/level1/level1_puzzle_instances.h"
#include "levels/level3/level3_puzzle_instances.h"
#include "puzzle_scene.h"

namespace vantor {
namespace {

using testing::PuzzleScene;

// A puzzle with the swaps that solve it. The order inside a pair matters, because one instance
// refuses a partner in one direction and accepts it in the other.
struct TileSwapCase {
  const char* name;
  int hotspot;
  const TileSwapInstance* instance;
  std::vector<std::pair<int, int>> solution;  // the position tapped first stands first
};

// Lets gtest print the case by name instead of by its bytes.
void PrintTo(const TileSwapCase& c, std::ostream* os) {
  *os << c.name;
}

// The frame tables count from 1, so slot 0 is skipped; the result lines up with pieceFrames(),
// whose first element is tile 1.
std::vector<int> fromOne(std::span<const int> table) {
  return {table.begin() + 1, table.end()};
}

// The attach lambda captures `data`, the level's instance, and not `c`: several callers pass a
// temporary case that is gone before the zoom view first opens.
std::unique_ptr<PuzzleScene> sceneFor(const TileSwapCase& c) {
  const TileSwapInstance& data = *c.instance;
  const int n = data.tileCount();
  // Each of the n tiles has n frames, one for each picture it can show, so a swap of pictures can
  // be read from the frame numbers.
  auto scene = std::make_unique<PuzzleScene>(
      c.hotspot, testing::puzzleBehindClosedFace("m", 1, n, [n](int) { return n; }),
      [&data](PuzzleHost& host, const ClipPtr& inner) {
        attachTileSwap(host, inner, data,
                       data.openState == OpenState::ByLevel ? testing::levelOpenState(host, inner)
                                                            : InnerClipScripts{});
      });
  scene->opensOnPuzzleFace = data.opensOnPuzzleFace;
  return scene;
}

// 200 ms is the length of the slide. Without waiting for it, the next swap's taps would fall under
// the lock and be lost.
void swapTiles(PuzzleScene& scene, std::pair<int, int> swap) {
  scene.tapPiece(swap.first);
  scene.tapPiece(swap.second);
  scene.advance(200);
}

class EveryTileSwap : public ::testing::TestWithParam<TileSwapCase> {};

// Makes all swaps but the last, then times that one by hand, so that the opening is tied to the
// end of the slide and not to the second tap.
TEST_P(EveryTileSwap, TheShortestSolutionOpensOnceBothTweensHaveEnded) {
  const TileSwapCase& c = GetParam();
  auto scene = sceneFor(c);
  scene->host.flags[c.instance->gateFlag] = 1;
  scene->openPuzzleFace();
  ASSERT_EQ(scene->innerLabel(), "a2");
  EXPECT_EQ(scene->host.downClip, scene->puzzleFaceDownClip());
  EXPECT_EQ(scene->pieceFrames(), fromOne(c.instance->startFrames));

  // Written as `i + 1 < size()` because `size() - 1` would wrap around for an empty solution.
  for (std::size_t i = 0; i + 1 < c.solution.size(); ++i) swapTiles(*scene, c.solution[i]);
  scene->tapPiece(c.solution.back().first);
  scene->tapPiece(c.solution.back().second);
  // The order is already settled by the taps, but at 199 ms the tiles are still on their way and
  // the face must not change.
  scene->advance(199);
  EXPECT_EQ(scene->innerLabel(), "a2") << "the puzzle opened before the tiles arrived";
  EXPECT_TRUE(scene->host.locked());
  scene->advance(1);
  EXPECT_EQ(scene->innerLabel(), "a3");
  EXPECT_TRUE(scene->inner()->isPlaying());
  EXPECT_EQ(scene->host.flag(c.instance->solvedFlag), 1);
  // No down clip any more: the arrow cannot step back from the opening to the closed face.
  EXPECT_EQ(scene->host.downClip, nullptr);

  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  ASSERT_EQ(scene->host.solvedAt.size(), 1u) << "solved once, over the tiles";
  EXPECT_FALSE(scene->host.solvedAt[0].empty());
  // An open state that lays out items does so once, on the inner clip itself, with exactly the
  // items the instance lists.
  if (c.instance->openState == OpenState::LaysOutItems) {
    ASSERT_EQ(scene->host.revealed.size(), 1u);
    EXPECT_EQ(scene->host.revealed[0].first, scene->inner().get());
    EXPECT_EQ(scene->host.revealed[0].second, c.instance->reveals.toVector());
  }
}

// A right order with the gate shut is not a dead end: the tiles reach the target frames and still
// take taps.
TEST_P(EveryTileSwap, WithoutTheGateTheSameSolutionOpensNothingAndTheTilesStayLive) {
  const TileSwapCase& c = GetParam();
  auto scene = sceneFor(c);
  scene->openPuzzleFace();
  for (const auto& swap : c.solution) swapTiles(*scene, swap);
  scene->settle();
  // Proves that the solution really was completed, so the puzzle stayed shut because of the gate
  // and not because a swap went missing.
  EXPECT_EQ(scene->pieceFrames(), fromOne(c.instance->targetFrames));
  EXPECT_EQ(scene->innerLabel(), "a2");
  EXPECT_EQ(scene->host.flag(c.instance->solvedFlag), 0);
  EXPECT_FALSE(scene->host.locked());
  scene->tapPiece(1);
  EXPECT_TRUE(scene->piece(1)->glow().has_value());
}

TEST_P(EveryTileSwap, EnteringThePuzzleFaceAgainShowsTheStartFrames) {
  const TileSwapCase& c = GetParam();
  auto scene = sceneFor(c);
  scene->host.flags[c.instance->gateFlag] = 1;
  scene->openPuzzleFace();
  swapTiles(*scene, c.solution.front());
  // Guards the test itself: had the first swap changed nothing, the start frames below would prove
  // nothing.
  ASSERT_NE(scene->pieceFrames(), fromOne(c.instance->startFrames));

  // The first way back is the down arrow and the closed face's tap; the second, below, closes the
  // whole zoom view and opens it anew. Both must set the tiles up again.
  scene->leaveAndReturnToPuzzleFace();
  EXPECT_EQ(scene->pieceFrames(), fromOne(c.instance->startFrames));

  scene->closeZoom();
  scene->openPuzzleFace();
  EXPECT_EQ(scene->pieceFrames(), fromOne(c.instance->startFrames));
  // And the arrangement from the start still solves it.
  for (const auto& swap : c.solution) swapTiles(*scene, swap);
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
}

// The solved flag is read when the close-up opens, so it is set first. The open state must come at
// once, with no animation, no lock and no tiles to step back from.
TEST_P(EveryTileSwap, WithTheSolvedFlagSetTheCloseUpOpensOnItsOpenState) {
  const TileSwapCase& c = GetParam();
  auto scene = sceneFor(c);
  scene->host.flags[c.instance->solvedFlag] = 1;
  scene->openZoom();
  EXPECT_EQ(scene->innerLabel(), "a4");
  EXPECT_FALSE(scene->inner()->isPlaying());
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->host.downClip, nullptr);
}

// Positions, not pictures, are tapped. Hotspot 4 starts as 3 1 4 2: swapping 2 and 4 gives 3 2 4
// 1, then 3 and 4 gives 3 2 1 4, then 3 and 1 gives 1 2 3 4. Hotspot 14 refuses 3 followed by 1,
// so its solution taps that pair as 1, then 3. When a start table changes, its solution has to be
// worked out again.
INSTANTIATE_TEST_SUITE_P(
    ThreeLevels, EveryTileSwap,
    ::testing::Values(
        TileSwapCase{"Level1Hotspot4", 4, &level1::Z_4_CLIP_TILES, {{2, 4}, {3, 4}, {3, 1}}},
        TileSwapCase{"Level1Hotspot14",
                     14,
                     &level1::Z_14_CLIP_TILES,
                     {{2, 4},
                      {6, 4},
                      {2, 4},
                      {2, 3},
                      {1, 3},
                      {5, 3},
                      {5, 8},
                      {8, 7},
                      {5, 4},
                      {2, 4},
                      {5, 8}}},
        TileSwapCase{"Level3Hotspot1", 1, &level3::Z_1_CLIP_TILES, {{1, 2}, {2, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single instances

class TileSwapRules : public ::testing::Test {
 protected:
  // Shows the puzzle face with the gate already open. The name and solution of the case stay
  // empty, as the rules below make their own taps.
  std::unique_ptr<PuzzleScene> open(int hotspot, const TileSwapInstance& data) {
    auto scene = sceneFor({"", hotspot, &data, {}});
    scene->host.flags[data.gateFlag] = 1;
    scene->openPuzzleFace();
    return scene;
  }
};

TEST_F(TileSwapRules, TheSwappedTilesSlideAcrossAndEndHomeWithTheirPicturesExchanged) {
  auto scene = open(4, level1::Z_4_CLIP_TILES);
  // Tiles 1 and 4 stand diagonally in the square of four, so the slide has to move along both
  // axes.
  const ClipPtr one = scene->piece(1), four = scene->piece(4);
  const double oneX = one->x(), oneY = one->y(), fourX = four->x(), fourY = four->y();
  // Were the two tiles in one row or column, the movement checks for that axis would be
  // meaningless.
  ASSERT_NE(oneX, fourX);
  ASSERT_NE(oneY, fourY);
  scene->tapPiece(1);
  EXPECT_TRUE(one->glow().has_value());
  scene->tapPiece(4);
  EXPECT_TRUE(four->glow().has_value());
  EXPECT_TRUE(scene->host.locked());

  // Halfway through, just the direction is checked and not an exact place, which leaves the shape
  // of the easing open.
  scene->advance(100);
  EXPECT_GT(one->x(), oneX);
  EXPECT_GT(one->y(), oneY);
  EXPECT_LT(four->x(), fourX);

  scene->advance(100);
  // The tiles do not stay where they slid to: both are back at their exact home places and the
  // frames have changed hands instead, from 3 1 4 2 to 2 1 4 3. A tile's number therefore always
  // means the same position here.
  EXPECT_EQ(one->x(), oneX);
  EXPECT_EQ(one->y(), oneY);
  EXPECT_EQ(four->x(), fourX);
  EXPECT_EQ(four->y(), fourY);
  EXPECT_EQ(scene->pieceFrames(), (std::vector<int>{2, 1, 4, 3}));
  EXPECT_FALSE(one->glow() || four->glow());
  EXPECT_FALSE(scene->host.locked());
}

// The hold form of letting go: the glow goes out with the second tap, while the lock runs on for
// 200 ms.
TEST_F(TileSwapRules, Hotspot4TappingTheSelectedTileAgainLetsGoOfItAfter200ms) {
  auto scene = open(4, level1::Z_4_CLIP_TILES);
  scene->tapPiece(2);
  scene->tapPiece(2);
  EXPECT_TRUE(scene->host.locked());
  EXPECT_FALSE(scene->piece(2)->glow().has_value());
  scene->advance(199);
  EXPECT_TRUE(scene->host.locked());
  scene->advance(1);
  EXPECT_FALSE(scene->host.locked());
  EXPECT_EQ(scene->pieceFrames(), (std::vector<int>{3, 1, 4, 2})) << "nothing was swapped";

  // Tile 2 is no longer held: the next two taps swap 3 and 4, not 2 and 3.
  scene->tapPiece(3);
  EXPECT_TRUE(scene->piece(3)->glow().has_value());
  scene->tapPiece(4);
  scene->settle();
  EXPECT_EQ(scene->pieceFrames(), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_FALSE(scene->host.locked());
}

// The refusal depends on direction. After 3, a tap on 1 locks input and leaves 3 glowing until the
// reset at 50 ms; after 1, a tap on 3 is an ordinary swap.
TEST_F(TileSwapRules, Hotspot14ThreeThenOneIsRefusedAndClearedAfter50msButOneThenThreeSwaps) {
  auto scene = open(14, level1::Z_14_CLIP_TILES);
  scene->tapPiece(3);
  scene->tapPiece(1);
  EXPECT_TRUE(scene->host.locked());
  EXPECT_TRUE(scene->piece(3)->glow().has_value());
  scene->advance(49);
  EXPECT_TRUE(scene->host.locked());
  scene->advance(1);
  EXPECT_FALSE(scene->host.locked());
  EXPECT_FALSE(scene->piece(3)->glow().has_value());
  EXPECT_EQ(scene->pieceFrames(), fromOne(level1::Z_14_CLIP_frmArr));

  // The selection is gone: 1 is a fresh first tile, and 3 is its partner.
  swapTiles(*scene, {1, 3});
  EXPECT_EQ(scene->pieceFrames(), (std::vector<int>{4, 6, 7, 8, 3, 1, 5, 2}));
  EXPECT_FALSE(scene->host.locked());
}

// In this form the first tile is not a valid partner for itself, so a second tap on it takes the
// 50 ms reset and not the 200 ms one of hotspot 4.
TEST_F(TileSwapRules, QuickResetFormRefusesTheFirstTileTappedAgain) {
  auto scene = open(14, level1::Z_14_CLIP_TILES);
  scene->tapPiece(5);
  scene->tapPiece(5);
  EXPECT_TRUE(scene->host.locked());
  scene->advance(50);
  EXPECT_FALSE(scene->host.locked());
  EXPECT_FALSE(scene->piece(5)->glow().has_value());
  EXPECT_EQ(scene->pieceFrames(), fromOne(level1::Z_14_CLIP_frmArr));
}

// The closed face draws the same tiles as the puzzle face: the tap that opens the face is a tap
// on the tile it fell on (a swap needs only its partner next), while one off the tiles, or on the
// seam between two, only opens the face.
TEST_F(TileSwapRules, TheTapThatOpensTheFaceOnATileSelectsThatTile) {
  struct Case {
    const char* where;
    Point at;
    int selected;  // 0: none
  };
  // Tile 1 covers x from 20 to 60 and tile 2 from 80 to 120. So x = 40 and x = 100 fall on tiles,
  // 70 falls in the gap, and 60 is the right edge of tile 1, which no longer counts as the tile.
  for (const Case& c :
       {Case{"on tile 1", {40, 120}, 1}, Case{"on tile 2", {100, 110}, 2},
        Case{"between tiles 1 and 2", {70, 120}, 0}, Case{"on the seam of tile 1", {60, 120}, 0}}) {
    SCOPED_TRACE(c.where);
    auto scene = sceneFor({"", 4, &level1::Z_4_CLIP_TILES, {}});
    scene->host.flags[level1::Z_4_CLIP_TILES.gateFlag] = 1;
    scene->openZoom();
    ASSERT_TRUE(scene->clickArea());
    // The area is 100 by 40, so from here it spans x 10 to 110 and y 95 to 135 and takes in all
    // four points.
    scene->clickArea()->setPosition(10, 95);  // over the top row of tiles, as in the art
    // Sent to the stage directly because tapClickArea() would hit the area's centre at (60, 115)
    // in each case.
    scene->player.stage().pointerDown(c.at);
    scene->player.stage().pointerUp(c.at);
    ASSERT_EQ(scene->innerLabel(), "a2");
    // Checks all four tiles, so a second glowing tile fails as well; a `selected` of 0 matches
    // none of them.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(scene->piece(k)->glow().has_value(), k == c.selected) << "tile " << k;
    if (c.selected != 1) continue;
    // A single tap is enough to swap only if the opening tap had already selected tile 1.
    scene->tapPiece(4);
    scene->settle();
    EXPECT_EQ(scene->pieceFrames(), (std::vector<int>{2, 1, 4, 3})) << "1 and 4 swapped";
  }
}

// The zoom view going while the lock is on (a room change, the level being left): the step
// that was due finds nothing to act on but still lets go of the lock, and the next visit starts
// clean.
TEST_F(TileSwapRules, ClosingTheZoomViewDuringASwapOrAResetNeverLeavesInputLocked) {
  // Two taps that turn the lock on, and in `runsFor` the time after which their pending step comes
  // due.
  struct Step {
    const char* what;
    int hotspot;
    const TileSwapInstance* data;
    std::pair<int, int> taps;
    Millis runsFor;
  };
  // The three ways a pair of taps locks input: a swap, a tile tapped again on hotspot 4, and a
  // refused partner on hotspot 14.
  for (const Step& step : {Step{"swap", 4, &level1::Z_4_CLIP_TILES, {1, 2}, 200},
                           Step{"hold reset", 4, &level1::Z_4_CLIP_TILES, {1, 1}, 200},
                           Step{"quick reset", 14, &level1::Z_14_CLIP_TILES, {3, 1}, 50}}) {
    SCOPED_TRACE(step.what);
    auto scene = open(step.hotspot, *step.data);
    scene->tapPiece(step.taps.first);
    scene->tapPiece(step.taps.second);
    ASSERT_TRUE(scene->host.locked());
    // Takes the tiles away without regard to the lock, so the pending step runs against a clip
    // that is gone.
    scene->closeZoom();
    scene->advance(step.runsFor);
    EXPECT_FALSE(scene->host.locked());
    // A second look after a full second, in case a later step turned the lock back on.
    scene->settle();
    EXPECT_FALSE(scene->host.locked());

    scene->openPuzzleFace();
    EXPECT_EQ(scene->pieceFrames(), fromOne(step.data->startFrames));
    scene->tapPiece(1);
    EXPECT_TRUE(scene->piece(1)->glow().has_value()) << "the new face takes taps";
  }
}

// Opening the gate after the order is complete does not solve the puzzle by itself; the tiles have
// to be set up and solved afresh.
TEST_F(TileSwapRules, TheSwapThatCompletesTheOrderWhileTheGateIsShutCountsOnlyAfterANewStart) {
  auto scene = sceneFor({"", 4, &level1::Z_4_CLIP_TILES, {}});
  scene->openPuzzleFace();
  for (const auto& swap : {std::pair{2, 4}, {3, 4}, {3, 1}}) swapTiles(*scene, swap);
  scene->settle();
  ASSERT_EQ(scene->innerLabel(), "a2");

  scene->host.flags[level1::Z_4_CLIP_TILES.gateFlag] = 1;
  // The flag alone changes nothing on the face. Entering again brings back the start frames, so
  // the same three swaps apply once more.
  scene->closeZoom();
  scene->openPuzzleFace();
  EXPECT_EQ(scene->pieceFrames(), fromOne(level1::Z_4_CLIP_frmArr));
  for (const auto& swap : {std::pair{2, 4}, {3, 4}, {3, 1}}) swapTiles(*scene, swap);
  scene->settle();
  EXPECT_EQ(scene->innerLabel(), "a4");
}

// The level's own labels after the puzzle (hotspot 4 waits for an item on "a4" and shows it
// taken on "a6") are attached with the puzzle's, so a solved close-up finds its way through them.
TEST(TileSwapLevelScripts, ASolvedPuzzleGoesOnThroughTheLevelsLaterLabels) {
  // `data` and `ran` are declared before the scene, so they outlive it; the scripts hold
  // references to them.
  const TileSwapInstance& data = level1::Z_4_CLIP_TILES;
  std::vector<std::string> ran;
  PuzzleScene scene(4, testing::puzzleBehindClosedFace("m", 1, 4, [](int) { return 4; }),
                    [&](PuzzleHost& host, const ClipPtr& inner) {
                      // A weak pointer, so the script does not keep the inner clip alive. It can
                      // be locked without a check because the script runs while that clip is on
                      // the stage.
                      std::weak_ptr<Clip> weak = inner;
                      attachTileSwap(host, inner, data,
                                     {{"a4",
                                       [&host, &ran, weak] {
                                         ran.push_back("a4");
                                         // Jumping to "a6" from within the script of "a4" has to
                                         // run the script of "a6" as well, which is what the
                                         // recorded order shows.
                                         if (host.flag(7) == 1) weak.lock()->gotoAndStop("a6");
                                       }},
                                      {"a6", [&ran] { ran.push_back("a6"); }}});
                    });
  // Both flags are set before the zoom view opens. The way from the solved state through "a4" to
  // "a6" then runs inside openZoom(), with no time advanced.
  scene.host.flags[data.solvedFlag] = 1;
  scene.host.flags[7] = 1;
  scene.openZoom();
  EXPECT_EQ(ran, (std::vector<std::string>{"a4", "a6"}));
  EXPECT_EQ(scene.innerLabel(), "a6");
}

}  // namespace
}  // namespace vantor
