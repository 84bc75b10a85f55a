#pragma once
// A level as data: its sizes, rooms, ways, completion rules, item uses, windows and exit door.
// The engine plays any level from one of these; a level's content adds only its scripts.
#include <array>
#include <string>
#include <vector>

#include "engine/numbered.h"

namespace vantor {

// One condition of a completion rule: a target flag set, or an item taken.
struct Condition {
  enum class Kind { Flag, ItemTaken };
  Kind kind = Kind::Flag;
  int number = 0;

  static Condition flag(int k) { return {Kind::Flag, k}; }
  static Condition itemTaken(int k) { return {Kind::ItemTaken, k}; }
  bool operator==(const Condition&) const = default;
};
using Rule = std::vector<Condition>;

// The four arrows of a room, by their number in GME_VIS_BTNARR.
enum Arrow { RightArrow = 1, LeftArrow = 2, UpArrow = 3, DownArrow = 4 };

// Room "a" + r on frame r + 1 of the level root clip, its room clip "Clip" + r.
struct RoomLayout {
  int firstHotspot = 0;  // hotspot numbers firstHotspot..lastHotspot; 0 and 0 for none
  int lastHotspot = 0;
  std::vector<std::string> inRoomClips;  // set up after the hotspots; never zoomed
  std::vector<int> looseItems;           // laid out on every entry
  bool looseItemsFirst = false;          // lay them out before the set-up routines
  // Where the right and left arrows lead ("a1".."a4", empty for nowhere) and whether they show
  // on a new game.
  std::string rightTo, leftTo;
  bool rightShown = false, leftShown = false;
};

// Where a dragged item can be used. Every level's records hold one target entry or none.
struct DropTarget {
  int flag = 0;             // the entry's target flag
  int hotspot = 0;          // zoom-view and sub-clip targets: hotspot "m" + n, inner "m" + n + "_1"
  std::string innerLabel;   // the inner clip's label in which it accepts
  std::string subLabel;     // sub-clip targets: the label of the inner clip's "s_" + item
  int window = 0;           // window targets: frame w of IN_WIN_PAN, content "in_" + w
  std::string windowLabel;  // window targets: the content clip's label in which it accepts
};

struct DropRecord {
  enum class Form { None, ZoomView, SubClip, Window };
  Form form = Form::None;
  std::vector<DropTarget> targets;

  // Drop kind 1 (targets in a zoom view) or 2 (in an inspection window); 0 for no drag.
  int kind() const {
    if (form == Form::None || targets.empty()) return 0;
    return form == Form::Window ? 2 : 1;
  }
  static DropRecord none() { return {}; }
  static DropRecord zoomView(int flag, int hotspot, std::string label) {
    return {Form::ZoomView, {DropTarget{flag, hotspot, std::move(label), {}, 0, {}}}};
  }
  static DropRecord subClip(int flag, int hotspot, std::string innerLabel, std::string subLabel) {
    return {Form::SubClip,
            {DropTarget{flag, hotspot, std::move(innerLabel), std::move(subLabel), 0, {}}}};
  }
  static DropRecord window(int flag, int window, std::string label) {
    return {Form::Window, {DropTarget{flag, 0, {}, {}, window, std::move(label)}}};
  }
};

// When a window item leaves the panel: every condition met while its window is open. A rule
// holding a Never condition marks a window item that is no container.
struct ReleaseCondition {
  enum class Kind { ItemTaken = 0, Never = 1 };
  Kind kind = Kind::Never;
  int item = 0;

  static ReleaseCondition itemTaken(int k) { return {Kind::ItemTaken, k}; }
  static ReleaseCondition never() { return {Kind::Never, 0}; }
};
using ReleaseRule = std::vector<ReleaseCondition>;

// The hotspot whose room child holds the exit door, and the door's two flags.
struct ExitDoor {
  int room = 1;           // room clip "Clip" + room
  int hotspot = 0;        // "m" + n
  std::string roomChild;  // "m" + n + "_2", holding the door clip "door"
  std::string doorLabel;  // the room child's label that shows the door
  int triggerFlag = 0;    // set when the last puzzle is solved
  int openedFlag = 0;     // set when the door starts to open
};

struct LevelData {
  // Its place in the level list, set by the level object from the list's row.
  int levelNumber = 1;       // the main object's slot and walkthrough
  std::string storeName;     // "Vantor01"...
  std::string rootClipName;  // the level root clip's instance name, "MainGameMc1"...
  std::string rootSymbol;    // the level root clip's symbol in the art
  int itemCount = 0;         // GME_TOTAL
  int flagCount = 0;         // entries of HIT_ID_ARR
  int hotspotCount = 0;      // entries of COMPLETE_ARR
  std::array<RoomLayout, 4> rooms;
  std::vector<int> startComplete;      // hotspots that start complete
  Numbered<Rule> completionRules;      // per hotspot (the completion table)
  Numbered<DropRecord> dropRecords;    // per item (OBJECT_PROC_ARR)
  Numbered<int> windowItems;           // per window: the item that opens it, 0 none
  Numbered<ReleaseRule> releaseRules;  // per window (GME_IN_WIN_OBJ_ARR)
  ExitDoor exitDoor;

  int windowCount() const { return windowItems.count(); }
  // The room (1 to 4) whose hotspot range holds n; 0 if none.
  int roomOfHotspot(int n) const {
    for (int r = 1; r <= 4; ++r) {
      const RoomLayout& room = rooms[static_cast<std::size_t>(r - 1)];
      if (n >= 1 && n >= room.firstHotspot && n <= room.lastHotspot) return r;
    }
    return 0;
  }
  const RoomLayout& room(int r) const { return rooms[static_cast<std::size_t>(r - 1)]; }
};

// What is wrong with a level's data (numbers out of range, tables of the wrong size), one line
// each; empty when the engine can play it.
std::vector<std::string> checkLevelData(const LevelData& data);

}  // namespace vantor
