// What Level 3 requires of its art, built from the same rows as its scripts: the room child of
// every hotspot with its labels in timeline order and the pictures of the items it gives, the
// labels of every inner clip and window content, the tap areas on the labels where a tap is
// awaited, the puzzles' pieces, the items' world clips where the scripts lay them out, the slots
// of the exit hotspot and the board. The engine adds what it needs for the level's data (rooms,
// panel, window frames, drop areas on their waiting labels, the exit door).
#include <algorithm>
#include <set>

#include "engine/art_requirements.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_data.h"
#include "levels/level3/level3_tables.h"
#include "puzzles/puzzle_art_requirements.h"

namespace vantor {
namespace {

using namespace level3;

const std::vector<std::string> kSlots{"s_13", "s_14"};

std::string worldClip(int item) {
  return numbered("obj", item, "_0");
}

void itemsOn(art::Requirements& req, const std::string& clip, const std::string& label,
             const std::vector<int>& items) {
  for (int k : items) req.child(clip, worldClip(k), {label});
}

// "a1" < "a2" < ...: labels by their number.
std::vector<std::string> inOrder(std::set<std::string> labels) {
  std::vector<std::string> ordered(labels.begin(), labels.end());
  std::sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
  });
  return ordered;
}

// The children a content clip needs on its labels, by the form its scripts follow.
struct ContentNeeds {
  art::Requirements& req;
  const std::string& clip;
  int hotspot;  // 0 for a window's content

  void operator()(const patterns::Drop& p) const { itemsOn(req, clip, "a3", p.reveal); }
  void operator()(const patterns::DropAutoClose&) const {}
  void operator()(const patterns::TwoDrops& p) const { itemsOn(req, clip, "a5", p.reveal); }
  void operator()(const patterns::Tap& p) const {
    req.child(clip, "clickmc", {"a1"});
    itemsOn(req, clip, "a3", p.reveal);
  }
  void operator()(const patterns::View& p) const { itemsOn(req, clip, "a1", p.reveal); }
  void operator()(const patterns::StepChain& chain) const {
    patterns::addChainRequirements(req, clip, chain);
  }
  void operator()(const Puzzle& p) const { addArtRequirements(req, p.instance, clip); }
  void operator()(const OwnScripts&) const {
    if (hotspot == 19) {
      // The slots stand on "a1" and fill by their own labels.
      for (const std::string& slot : kSlots) {
        req.child(clip, slot, {"a1"});
        req.labels(clip + "@a1/" + slot, {"a1", "a2", "a3"});
      }
    }
  }
};

void roomViewNeeds(art::Requirements& req, const std::string& hotspot, int n,
                   const patterns::RoomView& view) {
  req.labels(hotspot, {"a1", "a2"});
  const auto* state = std::get_if<patterns::RoomChildState>(&view);
  if (!state) return;  // hotspots 9 and 10: the clip itself shows the spot
  const std::string child = numbered("m", n, "_2");
  req.child(hotspot, child, {"a1"});
  std::set<std::string> labels{state->otherwise};
  for (const patterns::StateLabel& s : state->states) labels.insert(s.label);
  if (state->exitDoor) labels.insert(level3Data().exitDoor.doorLabel);
  const std::string childPath = hotspot + "@a1/" + child;
  req.labels(childPath, inOrder(labels));
  itemsOn(req, childPath, picturesLabel(*state), state->pictures);
  if (state->exitDoor) {
    // Until the door shows, the room child pictures the two slots, empty "a1" or filled "a2".
    for (const std::string& slot : kSlots) {
      req.child(childPath, slot, {state->otherwise});
      req.labels(childPath + "@" + state->otherwise + "/" + slot, {"a1", "a2"});
    }
  }
}

}  // namespace

art::Requirements level3ArtRequirements() {
  const LevelData data = level3Data();
  art::Requirements req = levelArtRequirements(data);
  const std::string& root = data.rootSymbol;

  for (const HotspotRow& row : hotspotRows()) {
    const int r = data.roomOfHotspot(row.number);
    const std::string hotspot =
        root + "@" + labelOf(r) + "/" + numbered("Clip", r) + "/" + numbered("m", row.number);
    roomViewNeeds(req, hotspot, row.number, row.room);
    const std::string inner = hotspot + "@a2/" + numbered("m", row.number, "_1");
    req.labels(inner, contentLabels(row.inner));
    std::visit(ContentNeeds{req, inner, row.number}, row.inner);
  }

  // The board of room "a2": waiting, playing, done.
  req.labels(root + "@a2/Clip2/board", {"a1", "a2", "a3"});

  const std::string window = root + "@a1/IN_WIN_PAN";
  for (const WindowRow& row : windowRows()) {
    const std::string content =
        window + "@" + labelOf(row.number) + "/" + numbered("in_", row.number);
    const ContentForm form = row.content;
    req.labels(content, contentLabels(form));
    std::visit(ContentNeeds{req, content, 0}, form);
  }
  return req;
}

}  // namespace vantor
