// What Level 1 requires of its art, built from the same rows as its scripts: the labels of every
// hotspot clip, inner clip and window content in timeline order, the tap areas on the labels
// where a tap is awaited, the puzzles' pieces, the items' pictures and world clips where the
// scripts hide or lay them out, and the parts of window 7. The engine adds what it needs for
// the level's data (rooms, panel, window frames, drop areas, the exit door).
#include "engine/art_requirements.h"
#include "engine/pattern_art_requirements.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_data.h"
#include "levels/level1/level1_tables.h"
#include "puzzles/puzzle_art_requirements.h"

namespace vantor {
namespace {

using namespace level1;

// The children a content clip needs on its labels, by the form its scripts follow.
struct ContentNeeds {
  art::Requirements& req;
  const std::string& clip;
  int window;  // 0 for a hotspot's inner clip

  template <typename Pattern>
  void operator()(const Pattern& p) const {
    patterns::addArtRequirements(req, p, clip);
  }
  void operator()(const Puzzle& p) const {
    addArtRequirements(req, p.instance, clip);
    if (p.after) patterns::addArtRequirements(req, *p.after, clip);
  }
  void operator()(const OwnScripts& own) const {
    for (const auto& [name, label] : own.children) {
      req.child(clip, name, {label});
      // Its tap areas are tap targets.
      if (name.starts_with("clickmc")) patterns::requireTapChild(req, clip, name, label);
    }
    // Window 7's parts open through labels of their own, each tapped.
    if (window == 7)
      for (int k = 1; k <= 4; ++k) {
        req.labels(clip + "@a1/" + numbered("mc", k), {"a1", "a2", "a3"});
        patterns::requireTapChild(req, clip, numbered("mc", k), "a1");
      }
  }
};

}  // namespace

art::Requirements level1ArtRequirements() {
  const LevelData data = level1Data();
  art::Requirements req = levelArtRequirements(data);
  const std::string& root = data.rootSymbol;

  patterns::addHotspotRowNeeds(req, data, hotspotRows(), contentLabels,
                               [&req](const std::string& inner, const HotspotRow& row) {
                                 std::visit(ContentNeeds{req, inner, 0}, row.inner);
                               });
  // Hotspot 1's second tap shows the dark picture of hotspot 2, which its room state follows.
  req.child(root + "@a1/Clip1/m2", "DarkMc", {"a1"});

  patterns::addWindowRowNeeds(req, data, windowRows(), contentLabels,
                              [&req](const std::string& content, const WindowRow& row) {
                                std::visit(ContentNeeds{req, content, row.number}, row.content);
                              });
  return req;
}

}  // namespace vantor
