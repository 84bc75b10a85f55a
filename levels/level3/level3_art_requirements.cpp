// What Level 3 requires of its art, built from the same rows as its scripts: the room child of
// every hotspot with its labels in timeline order and the pictures of the items it gives, the
// labels of every inner clip and window content, the tap areas on the labels where a tap is
// awaited, the puzzles' pieces, the items' world clips where the scripts lay them out, the slots
// of the exit hotspot and the board. The engine adds what it needs for the level's data (rooms,
// panel, window frames, drop areas on their waiting labels, the exit door).
#include "engine/art_requirements.h"
#include "engine/pattern_art_requirements.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_data.h"
#include "levels/level3/level3_tables.h"
#include "puzzles/puzzle_art_requirements.h"

namespace vantor {
namespace {

using namespace level3;

// The children a content clip needs on its labels, by the form its scripts follow.
struct ContentNeeds : patterns::PatternNeeds {
  using PatternNeeds::operator();
  void operator()(const Puzzle& p) const { addArtRequirements(req, p.instance, clip); }
  void operator()(const OwnScripts& own) const {
    // The slots stand on "a1" and fill by their own labels.
    for (const std::string& slot : own.slots) {
      req.child(clip, slot, {"a1"});
      req.labels(clip + "@a1/" + slot, {"a1", "a2", "a3"});
    }
  }
};

// Until the door shows, the exit hotspot's room child pictures the two slots, empty "a1" or
// filled "a2".
void slotPictureNeeds(art::Requirements& req, const std::string& hotspot, const HotspotRow& row) {
  const auto* state = std::get_if<patterns::RoomChildState>(&row.room);
  const auto* own = std::get_if<OwnScripts>(&row.inner);
  if (!state || !state->exitDoor || !own) return;
  const std::string child = patterns::roomChildPath(hotspot, row.number);
  for (const std::string& slot : own->slots) {
    req.child(child, slot, {state->otherwise});
    req.labels(child + "@" + state->otherwise + "/" + slot, {"a1", "a2"});
  }
}

}  // namespace

art::Requirements level3ArtRequirements() {
  const LevelData data = level3Data();
  art::Requirements req = levelArtRequirements(data);
  const std::string& root = data.rootSymbol;

  // Hotspots 9 and 10 have no room child: the clip itself shows the spot.
  patterns::addHotspotRowNeeds(
      req, data, hotspotRows(), contentLabels,
      [&req](const std::string& inner, const HotspotRow& row) {
        std::visit(ContentNeeds{{req, inner, row.number}}, row.inner);
      },
      [&req](const std::string& hotspot, const HotspotRow& row) {
        slotPictureNeeds(req, hotspot, row);
      });

  // The board of room "a2": waiting, playing, done.
  req.labels(root + "@a2/Clip2/board", {"a1", "a2", "a3"});

  patterns::addWindowRowNeeds(req, data, windowRows(), contentLabels,
                              [&req](const std::string& content, const WindowRow& row) {
                                const ContentForm form = row.content;
                                std::visit(ContentNeeds{{req, content, 0}}, form);
                              });
  return req;
}

}  // namespace vantor
