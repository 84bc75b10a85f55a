#pragma once
// The patterns that hotspot clips, their inner clips and inspection-window contents follow,
// written once and filled with data by each level's content. A typical hotspot is one line:
//
//   {17, RoomState{{{"a3", Condition::flag(24)}}, {10}}, Drop{24, {10}}},
//
// Every script reads the flags when it runs, so a clip always shows the state the flags call
// for, however often it is shown and after a saved game is continued.
//
// Label scripts on a clip hold that clip weakly: a clip never keeps itself alive, and a delayed
// step whose clip has left the stage does nothing.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/clip_wiring.h"
#include "engine/level_data.h"

namespace vantor {

class Level;

namespace patterns {

// A label that a clip shows when its condition holds.
struct StateLabel {
  std::string label;
  Condition when;
};

// Room-state form: the hotspot clip goes to the first done label whose condition holds, or stays
// on "a1". Pictures of the listed items hide once taken; items listed in revealInRoom lie in the
// room on the done frame "a3" and can be picked up there.
struct RoomState {
  RoomState(std::vector<StateLabel> done = {}, std::vector<int> pictures = {},
            std::vector<int> revealInRoom = {})
      : done(std::move(done)),
        pictures(std::move(pictures)),
        revealInRoom(std::move(revealInRoom)) {}
  std::vector<StateLabel> done;
  std::vector<int> pictures;
  std::vector<int> revealInRoom;
};

// Room-child form: the hotspot clip stays on "a1" and its room child "m" + n + "_2" shows the
// first state whose condition holds, otherwise `otherwise`. With exitDoor, the level's door
// trigger flag comes first and shows the exit door.
struct RoomChildState {
  RoomChildState(std::vector<StateLabel> states = {}, std::string otherwise = "a1",
                 std::vector<int> pictures = {}, bool exitDoor = false)
      : states(std::move(states)),
        otherwise(std::move(otherwise)),
        pictures(std::move(pictures)),
        exitDoor(exitDoor) {}
  std::vector<StateLabel> states;
  std::string otherwise;
  std::vector<int> pictures;
  bool exitDoor;
};

using RoomView = std::variant<RoomState, RoomChildState>;

// After the open state is reached the first time, the zoom view closes by itself 120 ms later;
// the flag records it, and a way can open with it (an arrow of a room, by room frame).
struct AutoClose {
  AutoClose(int flag = 0, int arrow = 0, int roomFrame = 0)
      : flag(flag), arrow(arrow), roomFrame(roomFrame) {}
  int flag;
  int arrow;      // RightArrow or LeftArrow; 0 for none
  int roomFrame;  // the room whose way opens
};

// The inner patterns: D, DA, DD/D2, T, V, and P for a puzzle behind a closed face. Items in
// useUp leave the panel when the animation starts (the event used them).
struct Drop {  // waits on "a1" for an item; "a2" animates; "a3" is open
  Drop(int flag, std::vector<int> reveal = {}, std::vector<int> useUp = {})
      : flag(flag), reveal(std::move(reveal)), useUp(std::move(useUp)) {}
  int flag;
  std::vector<int> reveal;
  std::vector<int> useUp;
};
struct DropAutoClose {  // as Drop, the open state closing the zoom view by itself
  DropAutoClose(int flag, AutoClose close) : flag(flag), close(close) {}
  int flag;
  AutoClose close;
};
struct TwoDrops {  // the first item on "a1", the second on "a3", open on "a5"
  TwoDrops(int firstFlag, int secondFlag, std::vector<int> reveal = {}, std::vector<int> useUp = {})
      : firstFlag(firstFlag),
        secondFlag(secondFlag),
        reveal(std::move(reveal)),
        useUp(std::move(useUp)) {}
  int firstFlag;
  int secondFlag;
  std::vector<int> reveal;
  std::vector<int> useUp;
};
struct Tap {  // a tap on clickmc plays "a2"; "a3" is open
  Tap(int flag, std::vector<int> reveal = {}, std::optional<Condition> revealOnlyIf = {},
      std::vector<int> useUp = {})
      : flag(flag),
        reveal(std::move(reveal)),
        revealOnlyIf(revealOnlyIf),
        useUp(std::move(useUp)) {}
  int flag;
  std::vector<int> reveal;
  std::optional<Condition> revealOnlyIf;  // the items can be taken only while this holds (the
                                          // child `unreachable`, if any, shows while it fails)
  std::vector<int> useUp;
};
// A closed face on "a1" whose tap opens the puzzle as a sub-view on "a2"; the solved puzzle
// plays "a3" (the flag is set, the sub-view ends) into the open state "a4".
struct Puzzle {
  using SetUp = std::function<void(const ClipPtr& inner)>;
  Puzzle(int solvedFlag, SetUp setUp, std::vector<int> reveal = {}, std::vector<int> useUp = {},
         bool lockOnSolve = false, std::optional<AutoClose> close = {})
      : solvedFlag(solvedFlag),
        setUp(std::move(setUp)),
        reveal(std::move(reveal)),
        useUp(std::move(useUp)),
        lockOnSolve(lockOnSolve),
        close(close) {}
  int solvedFlag;
  SetUp setUp;  // lays the puzzle out on "a2"
  std::vector<int> reveal;
  std::vector<int> useUp;
  bool lockOnSolve;                // "a3" locks (wheels, ordered presses)
  std::optional<AutoClose> close;  // the open state closes the zoom view instead of unlocking
};
struct View {  // one label: the close-up is seen (a flag) or shows an item
  View(int setsFlag = 0, std::vector<int> reveal = {})
      : setsFlag(setsFlag), reveal(std::move(reveal)) {}
  int setsFlag;
  std::vector<int> reveal;
};
// Scripts of a content clip written by the level itself.
using CustomScripts = std::function<LabelScripts(const ClipPtr& content)>;

using Inner = std::variant<Drop, DropAutoClose, TwoDrops, Tap, View, Puzzle, CustomScripts>;

struct Hotspot {
  int number = 0;
  RoomView room;
  Inner inner;
};

// ---- whole set-up routines

// The set-up routine (Z_n_FUN) of a hotspot that follows the patterns: its clip's room-state,
// zoom-view and done-state scripts, and through "a2" its inner clip's scripts.
void setUpHotspot(Level& level, const ClipPtr& clip, const Hotspot& hotspot);
// The same, with the hotspot's own room-view scripts added after (or replacing) the pattern's.
void setUpHotspot(Level& level, const ClipPtr& clip, const Hotspot& hotspot, LabelScripts extra);

// The content scripts of inspection window w (IN_WIN_w_FUN_1...): tap form (Tap), drop form
// (Drop), two drops (TwoDrops), view (View), or the level's own.
void setUpWindowContent(Level& level, int window, const ClipPtr& content, const Inner& pattern);

// ---- building blocks for hotspots that do more than a pattern

// The room-view scripts of a hotspot clip ("a1" and the done state "a3").
LabelScripts roomViewScripts(Level& level, int hotspot, const ClipPtr& clip, const RoomView& room);
// The zoom-view script "a2": stops there and attaches the inner clip's scripts.
Script zoomViewScript(Level& level, int hotspot, const ClipPtr& clip, const Inner& inner);
// The scripts of an inner clip or window content following a pattern. `tapHandler` names the
// tap handler of its clickmc ("Z_15_CLIP_CLICK", "Z_IN_3_CLIP_CLICK").
LabelScripts contentScripts(Level& level, int hotspot, const ClipPtr& hotspotClip,
                            const ClipPtr& content, const Inner& pattern,
                            const std::string& tapHandler);
// Starts the auto-close of hotspot n's zoom view unless its flag says it ran already.
void startAutoClose(Level& level, int hotspot, const ClipPtr& hotspotClip, const AutoClose& close);
// Hides the pictures "obj" + k + "_0" in `clip` of the items that have been taken.
void hideTakenPictures(const Level& level, const Clip& clip, const std::vector<int>& items);
// A clip whose event has happened already (`doneFlag` is set) goes straight to `doneLabel` and
// stops there; true when it did, and its script has nothing more to do.
bool skipToDone(const Level& level, Clip& clip, int doneFlag, const std::string& doneLabel);
// The hand cursor on the content's `clickChild` and a tap handler that runs `onTap` once.
void armTap(Level& level, const ClipPtr& content, const std::string& clickChild,
            const std::string& handler, std::function<void()> onTapped);

}  // namespace patterns
}  // namespace vantor
