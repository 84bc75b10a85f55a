/*
 * Turns a level's data into a list of demands on its art: labels, children, frame counts and tap
 * targets, each addressed by a clip path. The demands are gathered in one Requirements object and
 * returned; nothing is compared with real art here. levelArtRequirements works from the root's
 * frames through the play page, the parts shared by the rooms, the panel and the window to the
 * rooms themselves, then adds what the drop records and the exit door name. The names are built
 * with the same helpers, labelOf and numbered, that the hotspot scripts use, so a change of naming
 * has to be made on both sides.
 */
#include "engine/art_requirements.h"

#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "engine/solved_sparkle.h"

namespace vantor {
namespace {

const std::vector<std::string> kRoomLabels{"a1", "a2", "a3", "a4"};

// Names a clip as it stands on a label: at("root", "a1") + "/HINT_BTN" is "root@a1/HINT_BTN".
std::string at(const std::string& path, const std::string& label) {
  return path + "@" + label;
}

// The views of a level where the level bar, the panel and the down arrow are live.
std::vector<std::string> everyCloseUp(const std::string& root) {
  return {art::tapView("close-up", root + "*")};
}
// For what can be tapped in a room as well as over a close-up: the home and hint buttons, the
// panel's arrows and its items.
std::vector<std::string> everyRoomAndCloseUp(const std::string& root) {
  return {art::tapView("room", root + "*"), art::tapView("close-up", root + "*")};
}

}  // namespace

art::Requirements overTheLevelArtRequirements() {
  art::Requirements r;
  r.framesAtLeast(SolvedSparkle::kSymbol, 2)
      .labels(SolvedSparkle::kSymbol, {SolvedSparkle::kStillLabel})
      .frames(kSpotCornerSymbol, 1);
  return r;
}

art::Requirements levelArtRequirements(const LevelData& data) {
  art::Requirements req;
  const std::string root = data.rootSymbol;
  req.labels(root, {"PLAYPAGE", "a1", "a2", "a3", "a4", "FinalPage"});
  req.labelAt(root, "PLAYPAGE", 1);
  // The play page takes frame 1, so room r stands on frame r + 1: a1 on 2, a4 on 5. FinalPage must
  // exist, but its frame number is left open.
  for (int r = 1; r <= 4; ++r) req.labelAt(root, labelOf(r), r + 1);

  // The play page, and the arrows that stand from the play page on.
  for (const char* name : {"LOADBTN", "Play_level", "rateBtn"}) req.child(root, name, {"PLAYPAGE"});
  req.frames(at(root, "PLAYPAGE") + "/LOADBTN", 2);
  for (const char* name : {"LOADBTN", "Play_level", "rateBtn"})
    req.tapTarget(at(root, "PLAYPAGE") + "/" + name, {art::tapView("page", root, "PLAYPAGE")});
  for (const char* arrow : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
    req.child(root, arrow, {"PLAYPAGE", "a1", "a2", "a3", "a4"});
  // The right and left arrows stand in the rooms they lead out of (the up arrow never shows),
  // the down arrow over close-ups and sub-views.
  for (int r = 1; r <= 4; ++r) {
    // The arrow clips are required in all the rooms above; they have to be tappable only where the
    // layout names a room to go to.
    const RoomLayout& layout = data.room(r);
    const std::string room = at(root, labelOf(r));
    if (!layout.rightTo.empty()) req.tapTarget(room + "/RightBtn", {art::tapView("room", room)});
    if (!layout.leftTo.empty()) req.tapTarget(room + "/LeftBtn", {art::tapView("room", room)});
  }
  req.tapTarget(at(root, "a1") + "/DownBtn", everyCloseUp(root));

  // What every room frame holds besides its room.
  for (const char* name : {"HOME_BTN", "HINT_BTN", "HomeMc", "watch_vid", "popUp", "IN_WIN_PAN",
                           "CloseBtn", "PAN_MC", "called", "Scoretxt", "TimeTxt"})
    req.child(root, name, kRoomLabels);
  // The shared parts are required in all four rooms, but what lies inside them is asked for
  // through the a1 frame alone.
  const std::string room1 = at(root, "a1");
  req.child(room1 + "/HomeMc", "hmeYesBtn").child(room1 + "/HomeMc", "hmeNoBtn");
  req.child(room1 + "/watch_vid", "vid_Btn").child(room1 + "/watch_vid", "vidNo_Btn");
  req.child(room1 + "/watch_vid", "spotBtn");
  req.child(room1 + "/popUp", "okBtn");
  req.tapTarget(room1 + "/HOME_BTN", everyRoomAndCloseUp(root))
      .tapTarget(room1 + "/HINT_BTN", everyRoomAndCloseUp(root));
  // Adds the tap targets for the popup buttons whose presence is required just above; a new button
  // needs an entry in both places.
  for (const auto& [popup, buttons] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"HomeMc", {"hmeYesBtn", "hmeNoBtn"}},
           {"watch_vid", {"vid_Btn", "spotBtn", "vidNo_Btn"}},
           {"popUp", {"okBtn"}}})
    for (const std::string& button : buttons)
      req.tapTarget(room1 + "/" + popup + "/" + button, {art::tapView("popup", root, popup)});
  // The window's close button stands with every window.
  req.tapTarget(room1 + "/CloseBtn", {art::tapView("window", root + "*")});

  // The panel: items, slot markers, scroll arrows; the drag image with a frame per item.
  const std::string panel = room1 + "/PAN_MC";
  req.child(panel, "CONT_MC").child(panel, "Up_Arr").child(panel, "Down_Arr");
  // Items count from 1 and slot markers from 0: three items need md1 to md3 and nn0 to nn2.
  for (int k = 1; k <= data.itemCount; ++k) req.child(panel + "/CONT_MC", numbered("md", k));
  for (int s = 0; s < data.itemCount; ++s) req.child(panel + "/CONT_MC", numbered("nn", s));
  req.framesAtLeast(room1 + "/called", data.itemCount);
  req.lockedStretch(root + ": a page of the panel scrolling", kPanelScrollSeconds * 1000);
  req.tapTarget(panel + "/Up_Arr", everyRoomAndCloseUp(root))
      .tapTarget(panel + "/Down_Arr", everyRoomAndCloseUp(root));
  for (int k = 1; k <= data.itemCount; ++k)
    req.tapTarget(panel + "/CONT_MC/" + numbered("md", k), everyRoomAndCloseUp(root), true);

  // The inspection window: a frame per window, then "empty".
  const std::string window = room1 + "/IN_WIN_PAN";
  // Window w stands on frame w under label a<w> and holds its content in_<w> there. Three windows
  // need the labels a1, a2, a3 and "empty"; the frame of "empty" is not fixed.
  std::vector<std::string> windowLabels;
  for (int w = 1; w <= data.windowCount(); ++w) {
    windowLabels.push_back(labelOf(w));
    req.labelAt(window, labelOf(w), w);
    req.child(window, numbered("in_", w), {labelOf(w)});
  }
  windowLabels.push_back("empty");
  req.labels(window, windowLabels);

  // The rooms: hotspots with their zoom view and inner clip, in-room clips, loose items.
  for (int r = 1; r <= 4; ++r) {
    const RoomLayout& layout = data.room(r);
    req.child(root, numbered("Clip", r), {labelOf(r)});
    const std::string room = at(root, labelOf(r)) + "/" + numbered("Clip", r);
    // A first hotspot below 1 means the room has none, whatever the last one says. From 4 to 6 the
    // loop asks for m4, m5 and m6.
    for (int n = layout.firstHotspot; n >= 1 && n <= layout.lastHotspot; ++n) {
      const std::string hotspot = room + "/" + numbered("m", n);
      req.child(room, numbered("m", n));
      // Label a1 is the hotspot's picture in the room and a2 its zoom view. Hotspot 5 holds the
      // inner clip m5_1 on a2, and that clip needs an a1 of its own, where the content scripts
      // begin.
      req.labelAt(hotspot, "a1", 1).labelAt(hotspot, "a2", 2);
      req.child(hotspot, numbered("m", n, "_1"), {"a2"});
      req.labels(at(hotspot, "a2") + "/" + numbered("m", n, "_1"), {"a1"});
      req.tapTarget(at(hotspot, "a1"), {art::tapView("room", at(root, labelOf(r)))});
    }
    for (const std::string& name : layout.inRoomClips) req.child(room, name);
    for (int k : layout.looseItems) {
      // The same obj<k>_0 naming by which hideTakenPictures finds a picture to hide.
      req.child(room, numbered("obj", k, "_0"));
      req.tapTarget(room + "/" + numbered("obj", k, "_0"),
                    {art::tapView("room", at(root, labelOf(r)))});
    }
  }

  // Drop areas of the item uses, where their labels apply.
  for (int k = 1; k <= data.dropRecords.count(); ++k) {
    const DropRecord& record = data.dropRecords[k];
    for (const DropTarget& t : record.targets) {
      // A window target has its drop area in the window's content, so the search for a hotspot's
      // room does not apply to it.
      if (record.form == DropRecord::Form::Window) {
        const std::string content = at(window, labelOf(t.window)) + "/" + numbered("in_", t.window);
        req.child(content, "hitMc", {t.windowLabel});
        continue;
      }
      const int r = data.roomOfHotspot(t.hotspot);
      // Room 0 means that no room holds the hotspot; without a room there is no path to build, and
      // the target asks for nothing.
      if (r == 0) continue;
      // For hotspot 12 in room 2 this is root@a2/Clip2/m12@a2/m12_1, the inner clip of the open
      // zoom view.
      const std::string inner = at(root, labelOf(r)) + "/" + numbered("Clip", r) + "/" +
                                at(numbered("m", t.hotspot), "a2") + "/" +
                                numbered("m", t.hotspot, "_1");
      req.child(inner, "hitMc", {t.innerLabel});
      // This form needs the sub-clip besides the drop area, on the same inner label, and the
      // sub-clip must have the label that the target names.
      if (record.form == DropRecord::Form::SubClip) {
        req.child(inner, numbered("s_", k), {t.innerLabel});
        req.labels(at(inner, t.innerLabel) + "/" + numbered("s_", k), {t.subLabel});
      }
    }
  }

  // The exit door inside the exit hotspot's room child.
  const ExitDoor& door = data.exitDoor;
  // Hotspot 0 means the level has no exit door, and then none of these paths would name a real
  // clip.
  if (door.hotspot != 0) {
    const std::string hotspot = at(root, labelOf(door.room)) + "/" + numbered("Clip", door.room) +
                                "/" + numbered("m", door.hotspot);
    req.child(hotspot, door.roomChild);
    req.child(hotspot + "/" + door.roomChild, "door", {door.doorLabel});
    req.labels(hotspot + "/" + at(door.roomChild, door.doorLabel) + "/door",
               {"a1", "a2", "a3", "a4"});
  }

  // The final page.
  for (const char* name : {"total_txt", "again_btn", "rateBtn", "NextLevel"})
    req.child(root, name, {"FinalPage"});
  // total_txt is required above but is not a button, so it is missing from this list.
  for (const char* name : {"again_btn", "rateBtn", "NextLevel"})
    req.tapTarget(at(root, "FinalPage") + "/" + name, {art::tapView("page", root, "FinalPage")});
  req.sound("Button");
  return req;
}

}  // namespace vantor
