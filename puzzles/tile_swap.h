#pragma once
// The tile swap puzzle: tiles "m1".."mN" on the puzzle face, each showing a picture piece, that
// the player rearranges two at a time along each position's list of permitted partners. Once
// every position shows its target piece while the gate flag is set, the close-up plays on from
// "a3" to its open state.
#include <span>
#include <string_view>

#include "puzzles/inner_clip_scripts.h"
#include "puzzles/name_with_number.h"
#include "puzzles/number_list.h"
#include "puzzles/puzzle_faces.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

// What a second tap that is not a permitted partner does.
enum class TileSwapForm {
  Hold,        // keeps the first tile selected; tapping the first tile again clears it (200 ms)
  QuickReset,  // clears the selection after 50 ms
};

// Where the input lock goes on when the tiles are solved: on "a3", or already in the check.
enum class TileSwapSuccessLock { OnSuccessLabel, InCheck };

// The names that an instance's operations go by in its level; the tile handler's name keys the
// tile listeners, the closed face's keys the one on `clickmc`.
struct TileSwapNames {
  std::string_view setUp;            // ..._MoveFun1
  std::string_view tileClick;        // ..._fun1
  std::string_view swapEnd;          // ..._endFun
  std::string_view check;            // ..._checkFun
  std::string_view closedFaceClick;  // ..._CLICK
};

// The tables count positions from 1; entry 0 of each is a placeholder that is never read.
struct TileSwapInstance {
  TileSwapNames names{};
  std::span<const int> startFrames{};
  std::span<const NumberList> partners{};
  std::span<const int> targetFrames{};
  int gateFlag = 0;
  int solvedFlag = 0;
  TileSwapForm form = TileSwapForm::QuickReset;
  TileSwapSuccessLock successLock = TileSwapSuccessLock::OnSuccessLabel;
  bool setsSolvedFlagInCheck = false;  // the solved flag is set at once, before "a3"
  // The closed face draws the tiles where the puzzle face has them: the tap that opens the face
  // also acts on the tile it fell on, so that no first tap on a tile is lost.
  bool openingTapSelects = false;
  // The close-up opens on the tiles, with no closed face to tap first (a lid whose closed face
  // would show the same tiles).
  bool opensOnPuzzleFace = false;
  OpenState openState = OpenState::LaysOutItems;
  NumberList reveals{};  // laid out on "a4" when the mechanic writes the open state

  constexpr int tileCount() const { return static_cast<int>(targetFrames.size()) - 1; }
};

// Hotspot n's tiles as a level's table writes them: the handlers Z_n_CLIP_MoveFun1 (set-up),
// Z_n_CLIP_fun1 (a tile's tap), Z_n_CLIP_endFun, Z_n_CLIP_checkFun and Z_n_CLIP_CLICK
// (`clickmc`), the start frames, partners and targets, the gate and solved flags, the items the
// open state lays out, and in `rest` what only some tiles have.
template <int Hotspot>
constexpr TileSwapInstance tilesOn(std::span<const int> startFrames,
                                   std::span<const NumberList> partners,
                                   std::span<const int> targetFrames, int gateFlag, int solvedFlag,
                                   NumberList reveals, TileSwapInstance rest = {}) {
  rest.names = {.setUp = nameWithNumber<"Z_", Hotspot, "_CLIP_MoveFun1">,
                .tileClick = nameWithNumber<"Z_", Hotspot, "_CLIP_fun1">,
                .swapEnd = nameWithNumber<"Z_", Hotspot, "_CLIP_endFun">,
                .check = nameWithNumber<"Z_", Hotspot, "_CLIP_checkFun">,
                .closedFaceClick = nameWithNumber<"Z_", Hotspot, "_CLIP_CLICK">};
  rest.startFrames = startFrames;
  rest.partners = partners;
  rest.targetFrames = targetFrames;
  return gatedPuzzle(rest, gateFlag, solvedFlag, reveals);
}

// Both run under the input lock, so they stay short enough that the next tap is not lost.
inline constexpr double kTileSwapSeconds = 0.2;
inline constexpr Millis kHoldResetMs = 200;
inline constexpr Millis kQuickResetMs = 50;

// Attaches the inner clip's scripts: "a1" closed face, "a2" puzzle face (set up afresh on every
// entry), "a3" solved, and "a4" when the mechanic writes the open state; `levelScripts` add the
// labels that follow or replace any of these.
void attachTileSwap(PuzzleHost& host, const ClipPtr& inner, const TileSwapInstance& instance,
                    InnerClipScripts levelScripts = {});

}  // namespace vantor
