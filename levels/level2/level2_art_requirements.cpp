// What Level 2 requires of its art, built from the same rows as its scripts: the labels of every
// hotspot clip, inner clip and window content in timeline order, the tap areas on the labels
// where a tap is awaited, the dials, the items' pictures and world clips where the scripts hide
// or lay them out, and the in-room clip m26. The engine adds what it needs for the level's data
// (rooms, panel, window frames, drop areas, the exit door inside m19_2).
#include "engine/art_requirements.h"
#include "engine/pattern_art_requirements.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_data.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_tables.h"

namespace vantor {
namespace {

using namespace level2;

// The children a content clip needs on its labels, by the form its scripts follow.
struct ContentNeeds : patterns::PatternNeeds {
  using PatternNeeds::operator();
  // A dial needs at least its target frames (the wrap comes from the art), not two at least as
  // the shared dial rule asks: Level 2 keeps its own.
  void operator()(const Dials&) const { addDialRequirements(req, hotspot, clip); }
  void operator()(const Clue&) const {}
};

}  // namespace

art::Requirements level2ArtRequirements() {
  const LevelData data = level2Data();
  art::Requirements req = levelArtRequirements(data);

  // Every done state of this level is "a3", and only spots with one give pictures.
  patterns::addHotspotRowNeeds(req, data, hotspotRows(), contentLabels,
                               [&req](const std::string& inner, const HotspotRow& row) {
                                 std::visit(ContentNeeds{{req, inner, row.number}}, row.inner);
                               });

  // The in-room clip of room "a3": its tap area on "a1", its animation to its resting "a4".
  const std::string inRoom =
      data.rootSymbol + "@" + labelOf(3) + "/" + numbered("Clip", 3) + "/" + kInRoomClip;
  req.labels(inRoom, {"a1", "a2", "a3", "a4"});
  req.child(inRoom, "clickmc", {"a1"});
  req.tapTarget(inRoom + "@a1/clickmc", {art::tapView("room", data.rootSymbol + "@" + labelOf(3))});

  patterns::addWindowRowNeeds(req, data, windowRows(), contentLabels,
                              [&req](const std::string& content, const WindowRow& row) {
                                std::visit(ContentNeeds{{req, content, 0}}, row.content);
                              });
  return req;
}

}  // namespace vantor
