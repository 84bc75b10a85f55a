#pragma once
// The ordered press puzzle: keys "c" + k pressed in a stored order. Every press answers with a
// short response under the input lock; nothing tells the player whether it was right. The puzzle
// opens on press L when presses 1 to L since the keys were set up were exactly the sequence, each
// made while the gate flag was set; any other entry stays dead until the keys are set up again.
//
// Where the face's art has a small display, its slots "typed1", "typed2", ... beside the keys
// show the keys pressed so far, filled from the left: slot i shows the key of press i (frame 1
// blank, frame 2 the first key, frame 3 the next, ...), and the set-up blanks them all. The
// display shows what was pressed, never whether it was right; presses past its last slot leave
// it as it is.
#include <span>
#include <string_view>

#include "puzzles/inner_clip_scripts.h"
#include "puzzles/name_with_number.h"
#include "puzzles/number_list.h"
#include "puzzles/puzzle_faces.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

enum class PressResponse {
  FrameWhenReleased,  // the key shows frame 2 and comes back; a key not on frame 1 ignores presses
  Frame,              // the key shows frame 2; the delayed step brings the last key back
  LastingGlow,        // the key lights up and stays lit for the rest of the visit
  Glow,               // the key lights up until the delayed step
};

// The face on which the keys stand: the puzzle face behind `clickmc`, or the closed face itself
// (then there is no sub-view, and the success label comes straight after it).
enum class KeysStandOn { PuzzleFace, ClosedFace };

// When the item that the solution uses up leaves the panel.
enum class UseUpAt { None, Success, SuccessLabel };

struct OrderedPressNames {
  std::string_view keyPress;         // Z6_ORDER_CLICK: the handler on every key
  std::string_view responseStep;     // the delayed response (checkFun, ...); empty if unnamed
  std::string_view closedFaceClick;  // the handler on `clickmc`, for keys behind it
};

struct OrderedPressInstance {
  OrderedPressNames names{};
  int firstKey = 1;
  int lastKey = 1;
  std::span<const int> sequence{};  // entry i is the key press i must hit; entry 0 is not read
  int gateFlag = 0;
  int solvedFlag = 0;
  PressResponse response = PressResponse::Frame;
  Millis responseMs = 300;
  KeysStandOn keysOn = KeysStandOn::PuzzleFace;
  std::string_view successLabel = "a3";
  std::string_view solvedGoesTo = "a4";  // where the closed face sends a solved puzzle
  bool closedFaceUnlocksFirst = false;
  // Keys on the puzzle face that the close-up opens on at once, with no closed face to tap
  // first (a box whose closed face would show the same keys).
  bool opensOnPuzzleFace = false;
  int usedUpItem = 0;
  UseUpAt useUpAt = UseUpAt::None;
  OpenState openState = OpenState::LaysOutItems;
  std::string_view openLabel = "a4";
  NumberList reveals{};

  constexpr int presses() const { return static_cast<int>(sequence.size()) - 1; }
};

// Hotspot n's keys as a level's table writes them: the handlers Zn_ORDER_CLICK (every key) and,
// for keys behind the closed face, Z_n_CLIP_CLICK (`clickmc`), the delayed response's name, the
// keys, the sequence, the gate and solved flags, the items the open state lays out, and in
// `rest` how the keys answer and where they go.
template <int Hotspot>
constexpr OrderedPressInstance keysOn(std::string_view responseStep, int firstKey, int lastKey,
                                      std::span<const int> sequence, int gateFlag, int solvedFlag,
                                      NumberList reveals, OrderedPressInstance rest = {}) {
  rest.names = {.keyPress = nameWithNumber<"Z", Hotspot, "_ORDER_CLICK">,
                .responseStep = responseStep,
                .closedFaceClick = rest.keysOn == KeysStandOn::ClosedFace
                                       ? std::string_view{}
                                       : nameWithNumber<"Z_", Hotspot, "_CLIP_CLICK">};
  rest.firstKey = firstKey;
  rest.lastKey = lastKey;
  rest.sequence = sequence;
  return gatedPuzzle(rest, gateFlag, solvedFlag, reveals);
}

inline constexpr Millis kPressSuccessMs = 300;

// The display slot of press `press` (from 1) on the face, if the art has one.
ClipPtr typedSlot(const Clip& face, int press);

// Attaches the inner clip's scripts for the face that holds the keys, the success label and,
// when the mechanic writes it, the open state; `levelScripts` add or replace labels.
void attachOrderedPress(PuzzleHost& host, const ClipPtr& inner,
                        const OrderedPressInstance& instance, InnerClipScripts levelScripts = {});

}  // namespace vantor
