#pragma once
// The faces that the puzzle close-ups share. An inner clip shows a closed face on "a1" with the
// area `clickmc` to tap, the puzzle itself on "a2" as a sub-view (the down arrow steps back to
// "a1"), and, once solved, an open state that lays out what the puzzle held. A solved puzzle is
// never shown again: both faces send the clip straight on to the open state.
#include <functional>
#include <string>
#include <string_view>

#include "puzzles/delayed_step.h"
#include "puzzles/inner_clip_scripts.h"
#include "puzzles/number_list.h"
#include "puzzles/puzzle_host.h"

namespace vantor {

// Who writes the open state's script: the mechanic (stop, unlock, lay out `reveals`), or the
// level, whose close-up goes on after the puzzle (an item to drop, an auto-close).
enum class OpenState { LaysOutItems, ByLevel };

// A puzzle instance with the flags and items every gated puzzle has: its gate flag, the flag its
// solution sets, the items its open state lays out (the builders of the levels' tables).
template <typename Instance>
constexpr Instance gatedPuzzle(Instance instance, int gateFlag, int solvedFlag,
                               NumberList reveals) {
  instance.gateFlag = gateFlag;
  instance.solvedFlag = solvedFlag;
  instance.reveals = reveals;
  return instance;
}

struct ClosedFaceRules {
  int solvedFlag = 0;
  std::string_view clickHandler;  // the name of the handler on `clickmc`
  std::string_view solvedGoesTo = "a4";
  bool unlocksFirst = false;  // a close-up whose animation may still hold the lock
  // Told of the stage point of the tap that opens the puzzle face, before the face is shown, so
  // that a tap on a piece drawn on the closed face acts on that piece too (empty: not told).
  std::function<void(Point stagePos)> opensAt = {};
  // A closed face that would look the same as the pieces behind it is passed straight through:
  // the close-up opens on the puzzle face, and the down arrow leaves the close-up from there.
  bool opensOnPuzzleFace = false;
};

// "a1": sends a solved puzzle on, otherwise waits for a tap on `clickmc`, which sets DOWN_CLIP
// and shows the puzzle face (or, when it opens on its puzzle face, shows it at once).
void addClosedFace(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                   const ClosedFaceRules& rules);

// "a2": sends a solved puzzle on to "a4", otherwise stops there and sets the pieces up afresh.
void addPuzzleFace(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                   int solvedFlag, InnerStep setUp);

// The open state on `label`: stop, unlock, lay out `reveals` for pickup.
void addOpenState(InnerClipScripts& scripts, PuzzleHost& host, const ClipPtr& inner,
                  std::string label, const NumberList& reveals);

// The whole frame pattern of a puzzle behind a closed face, attached to its inner clip: the
// closed face on "a1", the puzzle face on "a2" (set up by `setUp`), the puzzle's success label
// "a3" (which leaves the clip playing), and the open state on "a4" laying out `reveals` when the
// mechanic writes it. The level's own scripts win where they name a label.
struct FacedPuzzle {
  int solvedFlag = 0;
  std::string_view closedFaceClick;  // the handler on `clickmc`
  bool opensOnPuzzleFace = false;    // no closed face to tap first (see ClosedFaceRules)
  InnerStep setUp;
  std::function<void(Point stagePos)> opensAt = {};  // as in ClosedFaceRules
  Script onSuccessLabel;
  bool writesOpenState = true;
  NumberList reveals;
};
void attachFacedPuzzle(PuzzleHost& host, const ClipPtr& inner, FacedPuzzle puzzle,
                       InnerClipScripts levelScripts);

// The piece "prefix" + number of the inner clip; warns, naming the operation that wanted it,
// when the art lacks it.
ClipPtr puzzlePiece(const Clip& inner, std::string_view prefix, int number,
                    std::string_view operation);

// The stage rectangle that the pieces "prefix" + first to last of the inner clip cover as they
// stand now (where the solved burst shows); empty when none is drawn.
Rect piecesBounds(const Clip& inner, std::string_view prefix, int first, int last);

}  // namespace vantor
