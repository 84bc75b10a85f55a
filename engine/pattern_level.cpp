/*
 * Keeps a level's hotspot and window patterns in two vectors and sets up each clip from the
 * matching entry. Entries are found by position alone, hotspot n at index n - 1, so they must be
 * added in number order, without gaps, before the set-up calls that need them. Numbers outside the
 * rows are ignored.
 */
#include "engine/pattern_level.h"

#include <utility>

namespace vantor {
namespace {

// The pattern's room-state script "a1" of a hotspot, for a level's own to wrap.
Script patternRoomState(Level& level, const ClipPtr& clip, const patterns::Hotspot& hotspot) {
  for (auto& [label, script] : patterns::roomViewScripts(level, hotspot.number, clip, hotspot.room))
    if (label == "a1") return script;
  // With no "a1" script in the room view, the level's own room state receives an empty script to
  // wrap.
  return {};
}

}  // namespace

void PatternLevel::addHotspot(int number, patterns::RoomView room, patterns::Inner inner,
                              shape::OwnRoomState roomState) {
  hotspots_.push_back({{number, std::move(room), std::move(inner)}, roomState});
}

void PatternLevel::addWindow(patterns::Inner content) {
  windows_.push_back(std::move(content));
}

void PatternLevel::setUpHotspot(int n, const ClipPtr& clip) {
  if (n < 1 || n > static_cast<int>(hotspots_.size()) || !clip) return;
  const HotspotPattern& row = hotspots_[static_cast<std::size_t>(n - 1)];
  if (row.roomState) {
    patterns::setUpHotspot(
        *this, clip, row.hotspot,
        {{"a1", row.roomState(*this, clip, patternRoomState(*this, clip, row.hotspot))}});
    return;
  }
  patterns::setUpHotspot(*this, clip, row.hotspot);
}

void PatternLevel::setUpWindow(int w, const ClipPtr& content) {
  if (w < 1 || w > static_cast<int>(windows_.size())) return;
  patterns::setUpWindowContent(*this, w, content, windows_[static_cast<std::size_t>(w - 1)]);
}

}  // namespace vantor
