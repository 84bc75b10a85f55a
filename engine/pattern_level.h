#pragma once
// A level whose hotspots and windows follow the rows of the level shape (engine/level_shape.h):
// it holds their patterns, built once by the level's constructor, and sets each hotspot and
// window up from them. A level with more of its own overrides what it needs.
#include <vector>

#include "engine/hotspot_patterns.h"
#include "engine/level.h"
#include "engine/level_shape.h"

namespace vantor {

class PatternLevel : public Level {
 protected:
  using Level::Level;

  // Hotspot n's pattern; rows come in number order, from 1.
  void addHotspot(int number, patterns::RoomView room, patterns::Inner inner,
                  shape::OwnRoomState roomState = nullptr);
  // Window w's content; windows come in number order, from 1.
  void addWindow(patterns::Inner content);

  void setUpHotspot(int hotspot, const ClipPtr& clip) override;
  void setUpWindow(int window, const ClipPtr& content) override;

 private:
  struct HotspotPattern {
    patterns::Hotspot hotspot;
    shape::OwnRoomState roomState = nullptr;
  };
  std::vector<HotspotPattern> hotspots_;
  std::vector<patterns::Inner> windows_;
};

}  // namespace vantor
