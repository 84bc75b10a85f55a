// What Level 2 requires of its art, built from the same rows as its scripts: the labels of every
// hotspot clip, inner clip and window content in timeline order, the tap areas on the labels
// where a tap is awaited, the dials, the items' pictures and world clips where the scripts hide
// or lay them out, and the in-room clip m26. The engine adds what it needs for the level's data
// (rooms, panel, window frames, drop areas, the exit door inside m19_2).
#include "engine/art_requirements.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_data.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_tables.h"

namespace vantor {
namespace {

using namespace level2;

void itemsOn(art::Requirements& req, const std::string& clip, const std::string& label,
             const std::vector<int>& items) {
  for (int k : items) req.child(clip, numbered("obj", k, "_0"), {label});
}

// The children a content clip needs on its labels, by the form its scripts follow.
struct ContentNeeds {
  art::Requirements& req;
  const std::string& clip;
  int hotspot;  // 0 for a window's content

  void operator()(const patterns::Drop& p) const { itemsOn(req, clip, "a3", p.reveal); }
  void operator()(const patterns::DropAutoClose&) const {}
  void operator()(const patterns::Tap& p) const {
    req.child(clip, "clickmc", {"a1"});
    itemsOn(req, clip, "a3", p.reveal);
  }
  void operator()(const patterns::View& p) const { itemsOn(req, clip, "a1", p.reveal); }
  void operator()(const Dials&) const { addDialRequirements(req, hotspot, clip); }
  void operator()(const Clue&) const {}
};

void roomViewNeeds(art::Requirements& req, const std::string& hotspot, int n,
                   const patterns::RoomView& view, const ExitDoor& door) {
  if (const auto* state = std::get_if<patterns::RoomState>(&view)) {
    // Every done state of this level is "a3"; a spot without one has only "a1" and "a2".
    std::vector<std::string> labels{"a1", "a2"};
    if (!state->done.empty()) labels.push_back("a3");
    req.labels(hotspot, labels);
    itemsOn(req, hotspot, "a3", state->pictures);
    return;
  }
  const auto& state = std::get<patterns::RoomChildState>(view);
  req.labels(hotspot, {"a1", "a2"});
  const std::string child = numbered("m", n, "_2");
  req.child(hotspot, child, {"a1"});
  std::vector<std::string> labels{state.otherwise};
  if (state.exitDoor) labels.push_back(door.doorLabel);
  req.labels(hotspot + "@a1/" + child, labels);
}

}  // namespace

art::Requirements level2ArtRequirements() {
  const LevelData data = level2Data();
  art::Requirements req = levelArtRequirements(data);
  const std::string& root = data.rootSymbol;
  auto roomPath = [&](int r) { return root + "@" + labelOf(r) + "/" + numbered("Clip", r); };

  for (const HotspotRow& row : hotspotRows()) {
    const std::string hotspot =
        roomPath(data.roomOfHotspot(row.number)) + "/" + numbered("m", row.number);
    roomViewNeeds(req, hotspot, row.number, row.room, data.exitDoor);
    const std::string inner = hotspot + "@a2/" + numbered("m", row.number, "_1");
    req.labels(inner, contentLabels(row.inner));
    std::visit(ContentNeeds{req, inner, row.number}, row.inner);
  }

  // The in-room clip of room "a3": its tap area on "a1", its animation to its resting "a4".
  const std::string inRoom = roomPath(3) + "/" + kInRoomClip;
  req.labels(inRoom, {"a1", "a2", "a3", "a4"});
  req.child(inRoom, "clickmc", {"a1"});

  const std::string window = root + "@a1/IN_WIN_PAN";
  for (const WindowRow& row : windowRows()) {
    const std::string content =
        window + "@" + labelOf(row.number) + "/" + numbered("in_", row.number);
    req.labels(content, contentLabels(row.content));
    std::visit(ContentNeeds{req, content, 0}, row.content);
  }
  return req;
}

}  // namespace vantor
