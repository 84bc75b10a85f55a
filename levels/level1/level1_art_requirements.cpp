// What Level 1 requires of its art, built from the same rows as its scripts: the labels of every
// hotspot clip, inner clip and window content in timeline order, the tap areas on the labels
// where a tap is awaited, the puzzles' pieces, the items' pictures and world clips where the
// scripts hide or lay them out, and the parts of window 7. The engine adds what it needs for
// the level's data (rooms, panel, window frames, drop areas, the exit door).
#include <algorithm>
#include <set>

#include "engine/art_requirements.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_data.h"
#include "levels/level1/level1_tables.h"
#include "puzzles/puzzle_art_requirements.h"

namespace vantor {
namespace {

using namespace level1;

std::string worldClip(int item) {
  return numbered("obj", item, "_0");
}

void itemsOn(art::Requirements& req, const std::string& clip, const std::string& label,
             const std::vector<int>& items) {
  for (int k : items) req.child(clip, worldClip(k), {label});
}

// "a1" < "a2" < ... < "a10": room labels by their number.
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
  int window;  // 0 for a hotspot's inner clip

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
  void operator()(const Puzzle& p) const {
    addArtRequirements(req, p.instance, clip);
    if (p.after) patterns::addChainRequirements(req, clip, *p.after);
  }
  void operator()(const OwnScripts& own) const {
    for (const auto& [name, label] : own.children) req.child(clip, name, {label});
    // Window 7's parts open through labels of their own.
    if (window == 7)
      for (int k = 1; k <= 4; ++k)
        req.labels(clip + "@a1/" + numbered("mc", k), {"a1", "a2", "a3"});
  }
};

void roomViewNeeds(art::Requirements& req, const std::string& hotspot, int n,
                   const patterns::RoomView& view) {
  if (const auto* state = std::get_if<patterns::RoomState>(&view)) {
    std::set<std::string> labels{"a1", "a2"};
    for (const patterns::StateLabel& done : state->done) labels.insert(done.label);
    req.labels(hotspot, inOrder(labels));
    // The pictures of the items hide on the done state, or on "a1" for a spot that has none.
    itemsOn(req, hotspot, state->done.empty() ? "a1" : "a3", state->pictures);
    itemsOn(req, hotspot, "a3", state->revealInRoom);
    return;
  }
  const auto& state = std::get<patterns::RoomChildState>(view);
  req.labels(hotspot, {"a1", "a2"});
  const std::string child = numbered("m", n, "_2");
  req.child(hotspot, child, {"a1"});
  std::set<std::string> labels{state.otherwise};
  for (const patterns::StateLabel& s : state.states) labels.insert(s.label);
  if (state.exitDoor) labels.insert(level1Data().exitDoor.doorLabel);
  req.labels(hotspot + "@a1/" + child, inOrder(labels));
}

}  // namespace

art::Requirements level1ArtRequirements() {
  const LevelData data = level1Data();
  art::Requirements req = levelArtRequirements(data);
  const std::string& root = data.rootSymbol;

  for (const HotspotRow& row : hotspotRows()) {
    const int r = data.roomOfHotspot(row.number);
    const std::string hotspot =
        root + "@" + labelOf(r) + "/" + numbered("Clip", r) + "/" + numbered("m", row.number);
    roomViewNeeds(req, hotspot, row.number, row.room);
    const std::string inner = hotspot + "@a2/" + numbered("m", row.number, "_1");
    req.labels(inner, contentLabels(row.inner));
    std::visit(ContentNeeds{req, inner, 0}, row.inner);
  }
  // Hotspot 1's second tap shows the dark picture of hotspot 2, which its room state follows.
  req.child(root + "@a1/Clip1/m2", "DarkMc", {"a1"});

  const std::string window = root + "@a1/IN_WIN_PAN";
  for (const WindowRow& row : windowRows()) {
    const std::string content =
        window + "@" + labelOf(row.number) + "/" + numbered("in_", row.number);
    req.labels(content, contentLabels(row.content));
    std::visit(ContentNeeds{req, content, row.number}, row.content);
  }
  return req;
}

}  // namespace vantor
