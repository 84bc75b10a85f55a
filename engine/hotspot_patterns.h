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
  std::vector<StateLabel> done;
  std::vector<int> pictures;
  std::vector<int> revealInRoom;
};

// Room-child form: the hotspot clip stays on "a1" and its room child "m" + n + "_2" shows the
// first state whose condition holds, otherwise `otherwise`. With exitDoor, the level's door
// trigger flag comes first and shows the exit door.
struct RoomChildState {
  std::vector<StateLabel> states;
  std::string otherwise = "a1";
  std::vector<int> pictures;
  bool exitDoor = false;
};

using RoomView = std::variant<RoomState, RoomChildState>;

// After the open state is reached the first time, the zoom view closes by itself 120 ms later;
// the flag records it, and a way can open with it (an arrow of a room, by room frame).
struct AutoClose {
  int flag = 0;
  int arrow = 0;      // RightArrow or LeftArrow; 0 for none
  int roomFrame = 0;  // the room whose way opens
};

// The inner patterns: D, DA, DD/D2, T and V.
struct Drop {  // waits on "a1" for an item; "a2" animates; "a3" is open
  int flag = 0;
  std::vector<int> reveal;
};
struct DropAutoClose {  // as Drop, the open state closing the zoom view by itself
  int flag = 0;
  AutoClose close;
};
struct TwoDrops {  // the first item on "a1", the second on "a3", open on "a5"
  int firstFlag = 0;
  int secondFlag = 0;
  std::vector<int> reveal;
};
struct Tap {  // a tap on clickmc plays "a2"; "a3" is open
  int flag = 0;
  std::vector<int> reveal;
  std::optional<Condition> revealOnlyIf;  // the items can be taken only while this holds
};
struct View {  // one label: the close-up is seen (a flag) or shows an item
  int setsFlag = 0;
  std::vector<int> reveal;
};
// Scripts of a content clip written by the level itself.
using CustomScripts = std::function<LabelScripts(const ClipPtr& content)>;

using Inner = std::variant<Drop, DropAutoClose, TwoDrops, Tap, View, CustomScripts>;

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
// The hand cursor on the content's `clickChild` and a tap handler that runs `onTap` once.
void armTap(Level& level, const ClipPtr& content, const std::string& clickChild,
            const std::string& handler, std::function<void()> onTapped);

}  // namespace patterns
}  // namespace vantor
